// The main window: start-up (initInstance), its window procedure, and the
// main flow that the first start-timer message runs and never leaves.
#pragma once

#include "platform/platform.h"

// The start-up sequence; false when the window could not be created.
bool initInstance();
// Parts of it that a test harness runs on its own: the per-user data folder
// ("sorabeni" in the platform's application-data folder, else the start
// directory) and the four standing screen-sized surfaces, slot 0 black.
void setUpDataFolder();
void createStandingSurfaces();
// Every message of the main window goes through here.
void mainWindowProc(const plat::Msg& m);
// Letterbox bars and the picture; the paint message's work.
void paintMainWindow();
// Boot scenes, then the main menu and the chosen scene, forever.
[[noreturn]] void mainFlow();

// Tests: a flow to run instead of mainFlow when the start timer fires
// (nullptr restores mainFlow). The flow may return; the process then ends.
using MainFlowHook = void (*)();
void setMainFlowHook(MainFlowHook hook);
// Called by the start timer after the speed calibration.
[[noreturn]] void runMainFlow();
