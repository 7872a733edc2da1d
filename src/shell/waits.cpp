// The nested waits: each sets its wait state, dispatches window messages
// until its condition holds and leaves through the exit hook when the window
// is gone.
// Non-blocking waits hand their deadline to the platform, which sleeps until
// then or until a message arrives, so waiting costs no CPU.
#include "shell/waits.h"

#include "platform/twin_calls.h"
#include "resources/accelerators.h"
#include "shell/app_globals.h"
#include "shell/hit_input.h"

int waitState = WAIT_NOT_STARTED;
int clicked = 0;
int mouseX = 0, mouseY = 0;
int prevMouseX = 0, prevMouseY = 0;
int speedFactor = 0;
int transitionActive = 0;
int blinkTick = 0;
uint32_t waitStart = 0;
uint32_t frameClock = 0;
uint32_t transitionClock = 0;
const char* skipSound = nullptr;
int chosenButton = -1;
int clickShift = 0;
int chosenWithShift = 0;

static ExitHook exitHook = nullptr;

void setExitHook(ExitHook hook) { exitHook = hook; }

void exitFromWait(int code) {
  if (exitHook) exitHook(code);
  plat::exitProcess(code);
}

static SceneTick sceneTick = nullptr;
static ButtonReport buttonReport = nullptr;

void setButtonReport(ButtonReport report) { buttonReport = report; }

// The platform hears which buttons the wait offers, and that it offers none
// once the wait is over.
static void offerButtons() {
  if (buttonReport) buttonReport();
}
static void withdrawButtons() { plat::noteButtons(nullptr, 0, -1); }

void setSceneTick(SceneTick tick) { sceneTick = tick; }
SceneTick currentSceneTick() { return sceneTick; }

void dispatchGameMessage(const plat::Msg& m) {
  if (m.kind == plat::MsgKind::Quit) exitFromWait(m.a);
  if (int command = translateAccelerator(m)) {
    plat::dispatchMessage(plat::Msg{plat::MsgKind::Command, command, 0});
    return;
  }
  plat::dispatchMessage(m);
}

// Blocks until a message is there and dispatches it; the waits that call it
// wait for the player. With a data reset pending the wait must end without
// time passing, so it only polls.
static void dispatchNextMessage() {
  plat::Msg m;
  if (dataResetPending) {
    if (plat::peekMessage(m, false, plat::tickMs())) dispatchGameMessage(m);
    return;
  }
  plat::noteWaitingForPlayer(true);
  bool got = plat::getMessage(m);
  plat::noteWaitingForPlayer(false);
  if (!got) exitFromWait(m.a);
  dispatchGameMessage(m);
}

// Dispatches one waiting message, if any; with none the platform may let
// time pass until the deadline (not when a data reset already ends the wait).
// `forPlayer`: a timed wait that an input may cut short, not a paced frame.
static void dispatchWaitingMessage(uint32_t deadline, bool forPlayer) {
  plat::Msg m;
  uint32_t idleUntil = dataResetPending ? plat::tickMs() : deadline;
  if (forPlayer) plat::noteWaitingForPlayer(true);
  bool got = plat::peekMessage(m, false, idleUntil);
  if (forPlayer) plat::noteWaitingForPlayer(false);
  if (got) dispatchGameMessage(m);
}

int waitTimed(int ms, const char* sound) {
  skipSound = sound;
  waitState = WAIT_TIMED;
  plat::showCursor();
  const uint32_t span = static_cast<uint32_t>(ms);
  for (;;) {
    if (ms == 0)
      dispatchNextMessage();
    else
      dispatchWaitingMessage(waitStart + span, true);
    if (quitting) exitFromWait(0);
    if (waitState != WAIT_TIMED) return 1;
    if (dataResetPending || (ms != 0 && tickReached(plat::tickMs(), waitStart, span))) {
      waitState = WAIT_NONE;
      return 0;
    }
  }
}

void waitClick() {
  startWaitClock();
  waitState = WAIT_CLICK;
  plat::showCursor();
  for (;;) {
    dispatchNextMessage();
    if (quitting) exitFromWait(0);
    if (waitState != WAIT_CLICK) return;
    if (dataResetPending) {
      waitState = WAIT_NONE;
      return;
    }
  }
}

int waitButtons() {
  waitState = WAIT_BUTTONS;
  chosenButton = -1;
  plat::showCursor();
  offerButtons();
  for (;;) {
    dispatchNextMessage();
    if (quitting) exitFromWait(0);
    if (waitState != WAIT_BUTTONS) {
      if (chosenButton >= 0) {
        withdrawButtons();
        return chosenButton;
      }
      waitState = WAIT_BUTTONS;  // a nested wait ended without a choice
      offerButtons();
    }
    if (dataResetPending) {
      waitState = WAIT_NONE;
      withdrawButtons();
      return chosenButton;
    }
  }
}

void waitFrame(int ms) {
  endHitInputFrame();
  const uint32_t span = static_cast<uint32_t>(ms);
  for (;;) {
    dispatchWaitingMessage(frameClock + span, false);
    if (quitting) exitFromWait(0);
    if (tickReached(plat::tickMs(), frameClock, span)) return;
    if (dataResetPending) return;
  }
}

void pumpFor(int ms) {
  const uint32_t span = static_cast<uint32_t>(ms);
  for (;;) {
    plat::Msg m;
    // The main window's messages only, and no accelerators.
    uint32_t idleUntil = dataResetPending ? plat::tickMs() : transitionClock + span;
    if (plat::peekMessage(m, true, idleUntil)) plat::dispatchMessage(m);
    if (tickReached(plat::tickMs(), transitionClock, span) || drawingStopped()) return;
  }
}

void startWaitClock() { waitStart = plat::tickMs(); }
void beginFrame() { frameClock = plat::tickMs(); }
void endFrame(int ms) { waitFrame(ms); }
void endFrameOnSchedule(int ms) {
  waitFrame(ms);
  const uint32_t due = frameClock + static_cast<uint32_t>(ms);
  const uint32_t now = plat::tickMs();
  frameClock = tickReached(now, due, static_cast<uint32_t>(ms)) ? now : due;
}
void beginTransitionStep() { transitionClock = plat::tickMs(); }
void endTransitionStep(int ms) { pumpFor(ms); }

int waitTimedFromNow(int ms, const char* sound) {
  startWaitClock();
  return waitTimed(ms, sound);
}

void resetWaitState() {
  waitState = WAIT_NOT_STARTED;
  clicked = 0;
  mouseX = mouseY = prevMouseX = prevMouseY = 0;
  speedFactor = 0;
  transitionActive = 0;
  blinkTick = 0;
  waitStart = frameClock = transitionClock = 0;
  skipSound = nullptr;
  chosenButton = -1;
  clickShift = chosenWithShift = 0;
}
