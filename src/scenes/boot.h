// Boot scenes: the animated logo, the attention screen and the title, the
// first steps of the main flow. The scene functions prepare pictures, set a
// flag and wait; bootTick, run by the tick timer, draws the animation frames.
#pragma once

#include "platform/media/pixels.h"

extern int logoActive;       // 1 while the logo animation runs
extern int logoFrame;        // ticks counted by the logo animation, from 0
extern plat::Rect logoRect;  // (300,120)-(980,600): where the logo canvas is shown
extern int titleAnimation;   // 13 while the title animation runs, else 0

void logoScene();
void logoEnd();
void attentionScene();
void titleScene();
// The title logo ("logo1") faded in over the picture at its corner (15, 161)
// in `steps` steps of 50 ms; nothing for 0 steps or once drawing has stopped.
void fadeInLogo(int steps);
// Tick work of the logo and the title; draws nothing when neither runs.
void bootTick();

// The logo's and the title's state at their start-up values, the pictures
// released.
void resetTitle();
