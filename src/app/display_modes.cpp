// Full screen through the platform's display modes: the candidate table by
// desktop class, the letterbox offsets, the menu strip and the check marks
// of the two screen-size items.
#include "app/display_modes.h"

#include <iterator>

#include "game_data/save_record.h"
#include "resources/menu109.h"
#include "shell/app_globals.h"

namespace {

constexpr DisplayCandidate narrowCandidates[] = {{1280, 1024}, {1280, 960}};
constexpr DisplayCandidate wideCandidates[] = {{1366, 768}, {1280, 768}, {1280, 800}};

}  // namespace

int aspectOf(const plat::DisplayMode& mode) {
  if (mode.h <= 0 || mode.w < 0) return 0;
  return static_cast<int>(static_cast<unsigned>(mode.w) * 100u / static_cast<unsigned>(mode.h));
}

int displayCandidates(int aspect, const DisplayCandidate*& list) {
  if (aspect <= NARROW_ASPECT_MAX) {
    list = narrowCandidates;
    return static_cast<int>(std::size(narrowCandidates));
  }
  list = wideCandidates;
  return static_cast<int>(std::size(wideCandidates));
}

bool switchToFullScreenMode() {
  const DisplayCandidate* list = nullptr;
  int count = displayCandidates(desktopAspect, list);
  for (int i = 0; i < count; ++i) {
    if (!plat::enterFullScreenMode(list[i].w, list[i].h)) continue;
    screenOffsetX = (list[i].w - SCREEN_W) / 2;
    screenOffsetY = (list[i].h - SCREEN_H) / 2;
    return true;
  }
  return false;
}

void markScreenSize(bool fullScreen) {
  plat::checkMenuItem(CMD_FULL_SCREEN, fullScreen);
  plat::checkMenuItem(CMD_WINDOW, !fullScreen);
}

void enterFullScreen() {
  if (saveRecord.fullScreen) return;
  plat::setMenuStripVisible(false);
  if (!switchToFullScreenMode()) {
    plat::beep();
    return;
  }
  saveRecord.fullScreen = 1;
  menuStripShown = 0;
  markScreenSize(true);
  plat::invalidateWindow();
  plat::updateWindow();
}

void leaveFullScreen() {
  plat::setMenuStripVisible(false);
  saveRecord.fullScreen = 0;
  menuStripShown = 0;
  plat::leaveFullScreenMode();
  screenOffsetX = screenOffsetY = 0;
  markScreenSize(false);
  plat::invalidateWindow();
  plat::updateWindow();
}

void createMenuStrip() {
  // The platform draws the strip from menu 109 over the top rows; it only
  // has to start hidden.
  plat::setMenuStripVisible(false);
}

void centreOnDesktop() { plat::centreOnDesktop(); }
