// The main window: the start-up sequence, the window procedure with its
// letterbox painting, keys and destroy, and the main flow.
#include "app/window_proc.h"
#include "app/test_hooks.h"

#include "app/display_modes.h"
#include "app/game_state.h"
#include "app/input_handlers.h"
#include "app/menu_commands.h"
#include "app/shutdown.h"
#include "assets/archive.h"
#include "assets/music.h"
#include "assets/sound.h"
#include "game_data/save_check.h"
#include "game_data/save_record.h"
#include "resources/menu109.h"
#include "scenes/scene_table.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/menu_state.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"

namespace {

constexpr uint32_t BLACK = 0x000000;

void setMenuMarks() {
  const SaveRecord& r = saveRecord;
  if (int id = volumeItemId(r.volumeLevel)) plat::checkMenuItem(id, true);
  applyVolumeLevel(r.volumeLevel);
  plat::checkMenuItem(CMD_SOUND, r.soundEffectsOff == 0);
  plat::checkMenuItem(CMD_MUSIC, r.musicOff == 0);
  plat::checkMenuItem(CMD_NO_CLICK_WAIT, r.noClickWait != 0);
  plat::checkMenuItem(CMD_SUBTITLES_OFF, r.subtitlesOff != 0);
  if (int id = messageSpeedItemId(r.messageSpeed)) plat::checkMenuItem(id, true);
  setDataResetAvailable(false);  // the title screen enables it
}

// Full screen when the player left the game so; otherwise (or when no mode
// is accepted) a centred window. Returns the start timer's delay.
int chooseStartDisplay() {
  markScreenSize(false);
  menuStripShown = 0;
  if (saveRecord.fullScreen) {
    plat::showMainWindow();
    if (switchToFullScreenMode()) {
      markScreenSize(true);
      return START_DELAY_AFTER_MODE_SWITCH_MS;
    }
    plat::beep();
    saveRecord.fullScreen = 0;
  }
  centreOnDesktop();
  plat::showMainWindow();
  markScreenSize(false);
  return START_DELAY_MS;
}

void paintLetterbox() {
  const int ox = screenOffsetX, oy = screenOffsetY;
  if (waitState == WAIT_NOT_STARTED) {
    plat::fillWindowRect({0, 0, LETTERBOX_W, LETTERBOX_H}, BLACK);
    return;
  }
  if (oy != 0) {
    plat::fillWindowRect({0, 0, LETTERBOX_W, oy}, BLACK);
    plat::fillWindowRect({0, oy + SCREEN_H, LETTERBOX_W, LETTERBOX_H}, BLACK);
  }
  if (ox != 0) {
    plat::fillWindowRect({0, oy, ox, oy + SCREEN_H}, BLACK);
    plat::fillWindowRect({ox + SCREEN_W, oy, LETTERBOX_W, oy + SCREEN_H}, BLACK);
  }
}

void onKeyDown(const plat::Msg& m) {
  if (m.a == plat::KEY_ESCAPE && saveRecord.fullScreen) leaveFullScreen();
  onWaitKey(m.a, m.shift, m.repeat);
}

void onChar(int ch) {
  // The character of a key that chose a button is not a click on what follows.
  if (takeCharOfChoice(ch)) return;
  // Backspace, tab, return and escape would get the default handling, which
  // does nothing here; every other character outside a click-wait is dropped.
  if (waitState != WAIT_CLICK) return;
  clicked = 1;
  onLeftButton(0, 0);
}

MainFlowHook mainFlowHook = nullptr;

}  // namespace

bool setUpDataFolder() {
  std::string base = plat::appDataFolder();
  if (base.empty()) {
    dataFolder = startDirectory;
    return false;
  }
  dataFolder = plat::joinPath(base, "sorabeni");
  plat::makeDirectory(dataFolder);
  return true;
}

void createStandingSurfaces() {
  for (int slot = BACK_BUFFER; slot <= STRETCH_SURFACE; ++slot) reserveScreen(slot, SCREEN_W, SCREEN_H);
  paintScreen(BACK_BUFFER, BLACK, screenRect);
}

bool initInstance() {
  resetGameState();
  setExitHook(endProcess);
  setSceneTick(usualSceneTick);
  plat::seedRandom(plat::wallClockSeconds());
  initSaveRecord();
  // Menu 109 lives with the window in this layer, so the window (hidden
  // until shown below) comes first and the marks are set on its menu.
  int itemCount = 0;
  const plat::MenuItemSpec* items = menu109Items(itemCount);
  if (!plat::createMainWindow(sjisText("そら☆べに"), items, itemCount)) return false;
  plat::setWindowProc(mainWindowProc);
  soundSetUp();
  setMenuMarks();
  screenRect = {0, 0, SCREEN_W, SCREEN_H};
  messageWindowRect = {0, 456, SCREEN_W, SCREEN_H};
  desktopMode = plat::desktopMode();
  desktopAspect = aspectOf(desktopMode);
  int startDelay = chooseStartDisplay();
  createMenuStrip();
  createStandingSurfaces();
  plat::showMainWindow();
  plat::updateWindow();
  setSoundEnabled(saveRecord.soundEffectsOff == 0);
  setMusicEnabled(saveRecord.musicOff == 0);
  if (!openArchive()) {
    showErrorBox("File Error", sjisText("正常にインストールされていません"));
    // Nothing has been played or changed yet, so nothing is written: a save
    // file that could not be read this time stays as it is for the next start.
    plat::exitProcess(0);
  }
  initButtonTable();
  waitState = WAIT_NOT_STARTED;
  plat::setTimer(START_TIMER, static_cast<uint32_t>(startDelay));
  plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
  return true;
}

void paintMainWindow() {
  if (screenOffsetX != 0 || screenOffsetY != 0) paintLetterbox();
  if (drawingStopped() || !surfaceAt(BACK_BUFFER)) return;
  paintWindow();
}

void mainWindowProc(const plat::Msg& m) {
  using plat::MsgKind;
  switch (m.kind) {
    case MsgKind::Paint: paintMainWindow(); break;
    case MsgKind::KeyDown: onKeyDown(m); break;
    case MsgKind::Char: onChar(m.a); break;
    case MsgKind::Command: onCommand(m.a); break;
    case MsgKind::Timer: onTimer(m.a); break;
    case MsgKind::MouseMove: onMouseMove(m.a, m.b); break;
    case MsgKind::LeftDown:
      clicked = 1;
      clickShift = m.shift ? 1 : 0;
      onLeftButton(m.a, m.b);
      break;
    case MsgKind::RightDown:
      clicked = 1;
      clickShift = m.shift ? 1 : 0;
      onRightButton(m.a, m.b);
      break;
    case MsgKind::Close: plat::destroyMainWindow(); break;
    case MsgKind::Destroy: runDestroySequence(); break;
    default: break;
  }
}

void setMainFlowHook(MainFlowHook hook) { mainFlowHook = hook; }

void runMainFlow() {
  if (mainFlowHook) {
    mainFlowHook();
    endProcess(0);
  }
  mainFlow();
}
