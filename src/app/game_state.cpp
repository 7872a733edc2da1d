// One place that knows the start-up value of every global of the game.
#include "app/game_state.h"

#include "app/shutdown.h"
#include "assets/archive.h"
#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "scenes/boot.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/menu_state.h"
#include "shell/waits.h"
#include "ui/buttons.h"

namespace {

void resetShellCore() {
  screenRect = {0, 0, SCREEN_W, SCREEN_H};
  messageWindowRect = {0, 456, SCREEN_W, SCREEN_H};
  screenOffsetX = screenOffsetY = 0;
  menuStripShown = 0;
  quitting = 0;
  dataResetPending = 0;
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
  dataResetAvailable = 0;
  beginSceneVisit();  // no fault shown yet
}

void resetSoundAndPictures() {
  shutdownScreen();
  closeArchive();
  resetColorMatrix();
  soundEnabled = 1;
  currentSound.clear();
  currentSoundLoops = 0;
  soundImage.clear();
  lastSoundCall = 0;
  musicEnabled = 1;
  currentTrack = 0;
  currentTrackLoops = 0;
  savedWaveVolume[0] = savedWaveVolume[1] = 100;
}

void resetScenes() {
  initButtonTable();
  releasePortrait();
  hintMode = HINT_NONE;
  hintLine = "";
  portraitPhase = portraitCount = 0;
  portraitFrameShown = -1;
  for (int& s : songSlots) s = 0;
  for (int& s : outfitSlots) s = 0;
  logoActive = 0;
  logoFrame = 0;
  logoRect = {300, 120, 980, 600};
  titleAnimation = 0;
  greetingPending = 1;
}

}  // namespace

void resetGameState() {
  rearmDestroySequence();
  resetShellCore();
  resetSoundAndPictures();
  saveRecord = SaveRecord{};
  resetScenes();
}
