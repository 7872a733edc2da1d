// Wait states, the input state and the nested waits that pace every scene.
// The game has no frame loop: a scene draws, presents and calls one of these
// waits, which dispatch window messages until their condition holds.
#pragma once

#include <cstdint>

#include "platform/platform.h"

enum WaitState : int {
  WAIT_NOT_STARTED = 0,
  WAIT_NONE = -1,
  WAIT_CLICK = 1,
  WAIT_TIMED = 3,
  WAIT_BUTTONS = 5,
  WAIT_AUTO_ADVANCE = 6,
};

extern int waitState;               // what the current wait expects
extern int clicked;                 // set by every button press (and a key in WAIT_CLICK)
extern int mouseX, mouseY;          // last pointer position, client coordinates
extern int prevMouseX, prevMouseY;  // position before the last move or left click
extern int speedFactor;             // step count of a full-length transition; 0 until measured
extern int transitionActive;        // a transition is running
extern int blinkTick;               // tick-timer ticks that reached the blink step
extern uint32_t waitStart;          // reference of waitTimed
extern uint32_t frameClock;         // reference of waitFrame
extern uint32_t transitionClock;    // reference of pumpFor
extern const char* skipSound;       // effect played when an input ends a waitTimed
extern int chosenButton;            // the button wait's result: the button hovered during it,
                                    // the one chosen after it; -1 none
extern int clickShift;              // Shift was held at the last mouse-button press (the
                                    // press's own state, not the key's state now)
extern int chosenWithShift;         // the press that chose chosenButton had Shift held

// True once (now - reference) has reached ms, across the 32-bit wrap.
inline bool tickReached(uint32_t now, uint32_t reference, uint32_t ms) {
  return static_cast<uint32_t>(now - reference) >= ms;
}

// The clock rule. Each timed wait measures from a reference clock, never
// from its own call: waitTimed from waitStart, waitFrame from frameClock,
// pumpFor from transitionClock. Set the reference with the helper of its
// pair, at the moment the measured span begins:
//   startWaitClock(); ...draw...; waitTimed(ms, sound);   a scene's timed wait
//   waitTimedFromNow(ms, sound);                           the same, nothing between
//   beginFrame(); ...draw...; endFrame(ms);                one paced frame
//   beginTransitionStep(); ...present...; endTransitionStep(ms);  one step
// Spans after the first of a sequence (the title's voices at 1, 2, 3... s)
// keep the clock and call waitTimed again with the larger span.
void startWaitClock();  // waitStart = now
void beginFrame();      // frameClock = now
void endFrame(int ms);  // until ms after beginFrame (or a reset)
// endFrame, then the next frame begins where this one was due to end, so a
// wait that woke late does not make every later frame late; a frame that
// overran by a whole frame or more starts the schedule again from now.
void endFrameOnSchedule(int ms);
void beginTransitionStep();                       // transitionClock = now
void endTransitionStep(int ms);                   // until ms after beginTransitionStep (or quit/reset)
int waitTimedFromNow(int ms, const char* sound);  // startWaitClock(), then waitTimed

// The waits themselves. ms == 0 in waitTimed: without limit, until an input.
int waitTimed(int ms, const char* sound);  // 1: an input ended it; 0: time or reset
void waitClick();
int waitButtons();       // the chosen button
void waitFrame(int ms);  // ms after frameClock; ends the hit input's frame
void pumpFor(int ms);    // ms after transitionClock; main window only

// The way out of the process from inside a wait (the window is gone, or the
// queue ended). Start-up registers the shutdown sequence's exit; without a
// hook, or when the hook returns, the process exits with the code at once.
using ExitHook = void (*)(int code);
void setExitHook(ExitHook hook);
[[noreturn]] void exitFromWait(int code);

// The current scene's share of each tick-timer tick: the animations drawn
// while it waits. Start-up sets the scenes' usual tick work; a scene with
// tick work of its own sets it around its waits and sets the old one back.
using SceneTick = void (*)();
void setSceneTick(SceneTick tick);  // nullptr: no tick work
SceneTick currentSceneTick();

// Tells the platform the buttons of the screen as a button wait begins
// (plat::noteButtons). The button focus sets it (ui/button_focus.h); without
// it the platform hears of none.
using ButtonReport = void (*)();
void setButtonReport(ButtonReport report);

// One message of a pump: an accelerator becomes its command, Quit ends the
// process, anything else goes to the window procedure.
void dispatchGameMessage(const plat::Msg& m);

// The waits' and the input's state at their start-up values (the hooks stay
// as registered).
void resetWaitState();
