// Application globals: the process-wide state of the shell that every
// subsystem that draws or waits reads. Each global is defined once, in
// app_globals.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "platform/media/pixels.h"
#include "platform/platform.h"

constexpr int SCREEN_W = 1280;  // the logical picture
constexpr int SCREEN_H = 720;
constexpr int LETTERBOX_W = 1366;  // widest and tallest display-mode candidate
constexpr int LETTERBOX_H = 1024;

constexpr int START_TIMER = 1;  // fires once, starts the main flow
constexpr int TICK_TIMER = 2;   // every 100 ms: music loop, star, boot and hint animations
constexpr int START_DELAY_MS = 500;
constexpr int START_DELAY_AFTER_MODE_SWITCH_MS = 2000;
constexpr int TICK_PERIOD_MS = 100;

extern std::string startDirectory;        // working directory at process start
extern std::string dataFolder;            // per-user folder of the save file
extern plat::Rect screenRect;             // (0,0)-(1280,720)
extern plat::Rect messageWindowRect;      // (0,456)-(1280,720)
extern plat::DisplayMode desktopMode;     // display mode at start-up
extern int desktopAspect;                 // desktop width x 100 / height
extern int screenOffsetX, screenOffsetY;  // picture position inside the window
extern int menuStripShown;                // full-screen menu strip visible
extern int quitting;                      // main window destroyed: draw nothing, waits end the process
extern int dataResetPending;              // data reset: draw nothing, waits return, no sound starts

// Nothing is drawn or presented: the window is gone or a data reset unwinds.
inline bool drawingStopped() { return quitting || dataResetPending; }

// The screen's rectangles and offset, the menu strip, quitting and the data
// reset flag at their start-up values (the folders and the desktop's mode
// are the process's own, set once from the system at start-up).
void resetAppGlobals();
