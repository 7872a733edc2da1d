// The pad's buttons and axes into the game's keys: the direction followed
// (a new one is one key-down, a held one repeats), the choices and the way
// back, and the hit buttons' state.
#include "platform/common/pad_input.h"

#include <cstdlib>

#include "platform/common/key_latch.h"

namespace plat {

namespace {

// Each event is first stored in held_ or axes_, and the direction and the hit state are then
// worked out afresh from everything stored. follow compares that direction with direction_ and
// posts a key-down only on a change; repeat posts the later ones once repeatDue_ has come, so the
// caller has to keep calling it and can ask nextRepeat when. button and axis hand follow their
// queue, while noteButton and noteAxis hand it none and so only move the state on.
const char* const kButtonNames[] = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "guide",
                                    "start",
                                    "leftstick",
                                    "rightstick",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpup",
                                    "dpdown",
                                    "dpleft",
                                    "dpright"};
const char* const kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// The tables are indexed by the enum's value: a differing count stops the build, but a swapped
// order would not.
static_assert(sizeof kButtonNames / sizeof *kButtonNames == static_cast<size_t>(PadButton::Count));
static_assert(sizeof kAxisNames / sizeof *kAxisNames == static_cast<size_t>(PadAxis::Count));

void keyDown(MessageQueue& q, int key, bool shift, bool repeat) {
  Msg m{MsgKind::KeyDown, key, 0};
  m.shift = shift;
  m.repeat = repeat;
  q.postInput(m);
}

}  // namespace

bool padButtonNamed(const std::string& name, PadButton& out) {
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (name == kButtonNames[i]) {
      out = static_cast<PadButton>(i);
      return true;
    }
  return false;
}

bool padAxisNamed(const std::string& name, PadAxis& out) {
  for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i)
    if (name == kAxisNames[i]) {
      out = static_cast<PadAxis>(i);
      return true;
    }
  return false;
}

bool PadInput::button(PadButton b, bool down, uint32_t now, MessageQueue& q) {
  const bool was = held_[static_cast<int>(b)];
  // Taken before the store, so only the first hit input latches: with A held, pressing B adds no
  // latch.
  const bool hitWas = hitHeld();
  held_[static_cast<int>(b)] = down;
  if (!hitWas && hitHeld()) latchKeyDown(Key::PadHit, now);  // a tap between two samples still counts
  // Runs for releases too, since letting go of the D-pad also changes the direction.
  follow(now, &q);
  if (!down || was) return false;
  switch (b) {
    case PadButton::A:
    case PadButton::Y:
      keyDown(q, KEY_ENTER, b == PadButton::Y, false);
      q.postInput(Msg{MsgKind::Char, KEY_ENTER, 0});  // a message's click-wait goes on, as with Enter
      return false;
    case PadButton::B:  // as Backspace, its character included (a message goes on by it too)
      keyDown(q, KEY_BACKSPACE, false, false);
      q.postInput(Msg{MsgKind::Char, KEY_BACKSPACE, 0});
      return false;
    case PadButton::Start: return true;
    default: return false;
  }
}

void PadInput::axis(PadAxis a, int value, uint32_t now, MessageQueue& q) {
  const bool hitWas = hitHeld();
  axes_[static_cast<int>(a)] = value;
  // A trigger going from 7000 to 9000 latches; from 9000 to 12000 it was already held.
  if (!hitWas && hitHeld()) latchKeyDown(Key::PadHit, now);
  follow(now, &q);
}

void PadInput::noteButton(PadButton b, bool down, uint32_t now) {
  held_[static_cast<int>(b)] = down;
  follow(now, nullptr);
}

void PadInput::noteAxis(PadAxis a, int value, uint32_t now) {
  axes_[static_cast<int>(a)] = value;
  follow(now, nullptr);
}

// The D-pad wins over the stick, and up, down, left, right is the precedence when several are
// held.
int PadInput::direction() const {
  if (held_[static_cast<int>(PadButton::DpadUp)]) return KEY_UP;
  if (held_[static_cast<int>(PadButton::DpadDown)]) return KEY_DOWN;
  if (held_[static_cast<int>(PadButton::DpadLeft)]) return KEY_LEFT;
  if (held_[static_cast<int>(PadButton::DpadRight)]) return KEY_RIGHT;
  const int x = axes_[static_cast<int>(PadAxis::LeftX)], y = axes_[static_cast<int>(PadAxis::LeftY)];
  if (std::abs(x) < PAD_STICK_DEAD_ZONE && std::abs(y) < PAD_STICK_DEAD_ZONE) return 0;
  // The larger deflection decides and a tie goes sideways: x -20000 with y 18000 gives left.
  if (std::abs(x) >= std::abs(y)) return x < 0 ? KEY_LEFT : KEY_RIGHT;
  return y < 0 ? KEY_UP : KEY_DOWN;  // the stick's y grows downwards
}

void PadInput::follow(uint32_t now, MessageQueue* q) {
  const int d = direction();
  if (d == direction_) return;
  direction_ = d;
  // With direction_ now 0, repeat and nextRepeat stop before they read the old repeatDue_.
  if (d == 0) return;
  // Without a queue the direction is still recorded, so a later button or axis call posts no first
  // key-down for it; its repeats start after the delay.
  if (q) keyDown(*q, d, false, false);
  repeatDue_ = now + PAD_REPEAT_DELAY_MS;
}

void PadInput::repeat(uint32_t now, MessageQueue& q) {
  if (direction_ == 0 || !tickReached(now, repeatDue_)) return;
  keyDown(q, direction_, false, true);
  // Counted from now, not from the old due time: a repeat due at 1000 but served at 1500 posts one
  // key, and the next is due at 1650.
  repeatDue_ = now + PAD_REPEAT_MS;  // missed repeats collapse into this one
}

bool PadInput::nextRepeat(uint32_t& due) const {
  if (direction_ == 0) return false;
  due = repeatDue_;
  return true;
}

bool isPadHitButton(PadButton b) {
  switch (b) {
    case PadButton::A:
    case PadButton::B:
    case PadButton::X:
    case PadButton::Y:
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder: return true;
    default: return false;
  }
}

bool PadInput::hitHeld() const {
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (held_[i] && isPadHitButton(static_cast<PadButton>(i))) return true;
  return axes_[static_cast<int>(PadAxis::LeftTrigger)] > PAD_TRIGGER_HELD ||
         axes_[static_cast<int>(PadAxis::RightTrigger)] > PAD_TRIGGER_HELD;
}

}  // namespace plat
