// The main window: start-up (initInstance), its window procedure, and the
// main flow that the first start-timer message runs and never leaves.
#pragma once

#include "platform/platform.h"

// The per-user folder of the save file (dataFolder): created if missing,
// else (false) the start directory. Runs before the instance lock, which
// lives there.
bool setUpDataFolder();
// The start-up sequence, after setUpDataFolder; false when the window could
// not be created.
bool initInstance();
// The four standing screen-sized surfaces, slot 0 black (start-up; a test
// harness that runs a scene on its own).
void createStandingSurfaces();
// Every message of the main window goes through here.
void mainWindowProc(const plat::Msg& m);
// Letterbox bars and the picture; the paint message's work.
void paintMainWindow();
// Boot scenes, then the main menu and the chosen scene, forever.
[[noreturn]] void mainFlow();

// Called by the start timer after the speed calibration.
[[noreturn]] void runMainFlow();
