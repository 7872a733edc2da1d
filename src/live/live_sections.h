// The sections of the live in their order, each in the file of its part of
// the performance; runLive calls them one after the other. Shared between
// the section files only (the surfaces the live builds are named in
// screen/surface_slots.h).
#pragma once

#include <cstdint>

#include "assets/png_image.h"

constexpr int BAR_PRESSES_TO_FILL = 16;
constexpr int FULL_PICTURE = 10;  // the picture number of a filled glow-stick bar

void runLiveSetup();
void runOpening();
void runMemberAppeal();
void runAppeal();
void runRhythmSection1();
void runStageSection();
void runGlowStickIntro();
void runGlowStickBar();
void runRhythmSection2();
void runLiveFinish();
// Until the rhythm section's frame reports its end: HUD, frame end with chance.
void runRhythmFrames(int section, int firstBeat);
