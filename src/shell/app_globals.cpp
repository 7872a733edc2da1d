// Definitions of the application globals declared in app_globals.h.
#include "shell/app_globals.h"

std::string startDirectory;
std::string dataFolder;
plat::Rect screenRect = {0, 0, SCREEN_W, SCREEN_H};
plat::Rect messageWindowRect = {0, 456, SCREEN_W, SCREEN_H};
plat::DisplayMode desktopMode = {0, 0, 0, 0};
int desktopAspect = 0;
int screenOffsetX = 0, screenOffsetY = 0;
int menuStripShown = 0;
int quitting = 0;
int dataResetPending = 0;

void resetAppGlobals() {
  // These values repeat the initialisers above by hand, so a changed start-up value must be
  // changed in both places.
  screenRect = {0, 0, SCREEN_W, SCREEN_H};
  messageWindowRect = {0, 456, SCREEN_W, SCREEN_H};
  screenOffsetX = screenOffsetY = 0;
  menuStripShown = 0;
  // Left at 1, quitting would send the next waitFrame into exitFromWait(0); with both flags 0,
  // drawingStopped() is false again.
  quitting = 0;
  dataResetPending = 0;
}
