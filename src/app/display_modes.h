// Display modes: the full-screen candidates by desktop class, entering and
// leaving full screen with the letterbox offsets, the full-screen menu strip
// and centring on the desktop.
#pragma once

#include "platform/platform.h"

struct DisplayCandidate {
  int w, h;
};
constexpr int NARROW_ASPECT_MAX = 145;  // 4:3 and 5:4; wider desktops are "wide"

// desktop width x 100 / height, unsigned division; 0 for a zero height.
int aspectOf(const plat::DisplayMode& mode);
// The candidates of the class of an aspect, in the order they are tried.
int displayCandidates(int aspect, const DisplayCandidate*& list);
// Tries the candidates of desktopAspect's class; on the first accepted one
// sets the screen offsets and returns true. Nothing changes on refusal.
bool switchToFullScreenMode();

void enterFullScreen();  // the full-screen command; nothing when already in full screen
void leaveFullScreen();  // Escape and the window command
void createMenuStrip();  // the strip starts hidden
void centreOnDesktop();  // the main window
// Check marks of the two screen-size items.
void markScreenSize(bool fullScreen);
