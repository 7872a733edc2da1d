// A game pad as the game sees it, shared by both backends: the buttons and
// axes a backend reads become the key-downs of the keyboard's navigation
// (D-pad and left stick: the arrows, with a dead zone and a repeat while
// held; A: Enter; B: Backspace; Y: Shift+Enter), Start asks for the menu
// bar, and the hit buttons held (A, B, X, Y, the shoulders, the triggers)
// are the live's hit input. Pure logic over a `now` the caller passes in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/common/message_queue.h"

namespace plat {

// In the order of SDL's game controller buttons and axes, with their names.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
bool padButtonNamed(const std::string& name, PadButton& out);  // "a", "dpup", "leftshoulder"...
bool padAxisNamed(const std::string& name, PadAxis& out);      // "leftx", "lefttrigger"...

// A, B, X, Y and the shoulders; the triggers count when pulled past PAD_TRIGGER_HELD.
bool isPadHitButton(PadButton b);

constexpr int PAD_STICK_DEAD_ZONE = 16000;     // of 32767: a stick inside it points nowhere
constexpr int PAD_TRIGGER_HELD = 8000;         // a trigger pulled past this is held
constexpr uint32_t PAD_REPEAT_DELAY_MS = 400;  // a held direction repeats after this...
constexpr uint32_t PAD_REPEAT_MS = 150;        // ...and then this often

class PadInput {
 public:
  // A button went down or up; its key-downs (and Enter's character) go into
  // the queue. True for Start going down: the backend opens the menu bar.
  bool button(PadButton b, bool down, uint32_t now, MessageQueue& q);
  void axis(PadAxis a, int value, uint32_t now, MessageQueue& q);
  // Only the state, no key (a menu that the backend runs takes the press, or
  // the window is gone): a direction held from here repeats from now on.
  void noteButton(PadButton b, bool down, uint32_t now);
  void noteAxis(PadAxis a, int value, uint32_t now);
  // The held direction's repeats that are due by now.
  void repeat(uint32_t now, MessageQueue& q);
  // When the held direction repeats next; false when none is held.
  bool nextRepeat(uint32_t& due) const;
  bool hitHeld() const;
  // The pad is gone: nothing is held, nothing repeats.
  void release() { *this = PadInput{}; }

 private:
  int direction() const;  // the key code the D-pad or the stick points to, 0 none
  void follow(uint32_t now, MessageQueue* q);

  bool held_[static_cast<int>(PadButton::Count)] = {};
  int axes_[static_cast<int>(PadAxis::Count)] = {};
  int direction_ = 0;
  uint32_t repeatDue_ = 0;
};

}  // namespace plat
