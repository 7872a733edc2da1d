// The two timers and the input handlers. Handlers act only through
// waitState: what a click or a key means depends on the wait that is current.
// The tick timer's work runs inside whatever wait is current.
#include "app/input_handlers.h"

#include "app/help_pages.h"
#include "app/window_proc.h"
#include "assets/music.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/text.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/button_focus.h"
#include "ui/buttons.h"

namespace {

constexpr plat::Rect starRect = {1170, 638, 1202, 670};  // the click-wait star
constexpr int STAR_SIZE = 32;
constexpr uint32_t STAR_COLOUR = 0xFF00FF;
constexpr uint32_t MIN_CALIBRATION_MS = 50;  // the second fade step alone waits this long
constexpr int CALIBRATION_BUDGET_MS = 1600;

// Two-step fade to black, timed: the transitions' step count for this machine.
void calibrateSpeed() {
  uint32_t start = plat::tickMs();
  fadeToBlack();
  uint32_t elapsed = plat::tickMs() - start;
  if (speedFactor != 0) return;
  // A clock coarser than the fade (or a virtual one) can measure 0 ms.
  if (elapsed < MIN_CALIBRATION_MS) elapsed = MIN_CALIBRATION_MS;
  speedFactor = static_cast<int>(CALIBRATION_BUDGET_MS / elapsed);
  if (speedFactor < 1) speedFactor = 1;
}

void onStartTimer() {
  plat::killTimer(START_TIMER);
  if (waitState != WAIT_NOT_STARTED) return;
  waitState = WAIT_NONE;
  calibrateSpeed();
  fadeToWhite(speedFactor);
  runMainFlow();
}

// Shown for two ticks, hidden for two; never drawn into surface 0 itself.
void blinkStar() {
  if (blinkTick % 2 != 0) return;
  if ((blinkTick / 2) % 2 == 0) {
    copyMaskRectMain(BACK_BUFFER, NO_MASK, starRect, SECOND_SURFACE, starRect.left, starRect.top);
    drawSmoothText(SECOND_SURFACE, sjisText("★"), starRect.left, starRect.top, STAR_SIZE, STAR_COLOUR);
    updateScreenRect(starRect, SECOND_SURFACE, starRect);
  } else {
    updateScreenRect(starRect, BACK_BUFFER, starRect);
  }
}

// With click-waits off, the click-wait ends by itself after a 100 ms pause.
void autoAdvance() {
  waitState = WAIT_AUTO_ADVANCE;
  beginFrame();
  endFrame(100);
  waitState = WAIT_NONE;
}

void onTickTimer() {
  if (dataResetPending) return;
  musicLoopCheck();
  if (transitionActive) return;
  blinkTick += 1;
  if (waitState == WAIT_CLICK) {
    if (saveRecord.noClickWait)
      autoAdvance();
    else
      blinkStar();
  }
  if (SceneTick tick = currentSceneTick()) tick();
}

void endTimedWaitByInput() {
  if (skipSound) stopAndPlay(skipSound);
  waitState = WAIT_NONE;
}

void updatePointer(int x, int y) {
  prevMouseX = mouseX;
  prevMouseY = mouseY;
  mouseX = x & 0xFFFF;
  mouseY = y & 0xFFFF;
}

}  // namespace

void onTimer(int id) {
  if (quitting) {
    plat::killTimer(id);
    return;
  }
  plat::nextRandom();
  if (id == START_TIMER)
    onStartTimer();
  else if (id == TICK_TIMER)
    onTickTimer();
  reportFailedOpeners();
}

void onMouseMove(int x, int y) {
  plat::nextRandom();
  updatePointer(x, y);
  plat::showCursor();
  if (waitState == WAIT_BUTTONS) trackButtonHover();
  if (!saveRecord.fullScreen) return;
  if (mouseY <= plat::menuBarHeight()) {
    if (menuStripShown == 0) {
      plat::setMenuStripVisible(true);
      menuStripShown = 1;
    }
  } else if (menuStripShown == 1) {
    plat::setMenuStripVisible(false);
    menuStripShown = 0;
  }
}

void onLeftButton(int x, int y) {
  updatePointer(x, y);
  switch (waitState) {
    case WAIT_CLICK:
      waitState = WAIT_NONE;
      // Whatever the last blink left in surface 1 stays on screen.
      if (!drawingStopped()) {
        copyMaskRectMain(SECOND_SURFACE, NO_MASK, starRect, BACK_BUFFER, starRect.left, starRect.top);
        updateScreenRect(starRect, BACK_BUFFER, starRect);
      }
      break;
    case WAIT_TIMED: endTimedWaitByInput(); break;
    case WAIT_BUTTONS: pressButton(); break;
    default: break;
  }
}

namespace {

int charOfChoice = 0;  // the character still to come of the key that chose

bool focusMoveOfKey(int key, bool shift, FocusMove& move) {
  switch (key) {
    case plat::KEY_LEFT: move = FocusMove::Left; return true;
    case plat::KEY_UP: move = FocusMove::Up; return true;
    case plat::KEY_RIGHT: move = FocusMove::Right; return true;
    case plat::KEY_DOWN: move = FocusMove::Down; return true;
    case plat::KEY_TAB: move = shift ? FocusMove::Previous : FocusMove::Next; return true;
    default: return false;
  }
}

}  // namespace

void onWaitKey(int key, bool shift, bool repeat) {
  charOfChoice = 0;
  const bool choice = key == plat::KEY_ENTER || key == plat::KEY_SPACE || key == plat::KEY_BACKSPACE;
  // A press of these is a click to the loops that wait for one (the rank-up,
  // the results, a replay, a message being typed); a held key's repeats are not.
  if (choice && !repeat) clicked = 1;
  if (waitState == WAIT_TIMED && choice && !repeat) {
    endTimedWaitByInput();
    charOfChoice = key;
    return;
  }
  if (waitState != WAIT_BUTTONS) return;
  FocusMove move;
  if (focusMoveOfKey(key, shift, move)) {
    moveButtonFocus(move);
    return;
  }
  // A held key chooses once: its repeats would choose on the screens after.
  if (repeat) return;
  if (key == plat::KEY_ENTER || key == plat::KEY_SPACE) {
    chooseFocusedButton(shift ? 1 : 0);
  } else if (key == plat::KEY_BACKSPACE) {
    chooseCancelButton(shift ? 1 : 0);
  } else {
    return;
  }
  if (waitState != WAIT_BUTTONS) charOfChoice = key;
}

bool takeCharOfChoice(int ch) {
  bool taken = charOfChoice != 0 && ch == charOfChoice;
  charOfChoice = 0;
  return taken;
}

void onRightButton(int, int) {
  if (waitState == WAIT_TIMED) {
    endTimedWaitByInput();
  } else if (waitState == WAIT_BUTTONS) {
    rightClickCancel();  // chooses cancelButton, if there is one
  }
}
