// The building blocks every frame of the live is made of: the HUD (score
// label, score, mode mark), the frame end (crowd texts, the presentation,
// then the 100 ms wait, with any work for the frames ahead between the two),
// the frame end with the random crowd text, and the section
// bonus check of the appeal and the stage.
#pragma once

#include "assets/png_image.h"

// "score" at (12, 12), the live score "%10d" and the mode mark at (1172, 16).
void drawHud(int surface);
// Moves and draws the crowd texts, presents the frame and waits it out.
void endLiveFrame();
// The frame end without the crowd texts (the rank-up frames of the finish).
void endPlainLiveFrame();
// Work for the frames ahead, done in a frame's idle time: after its picture
// is presented, before its wait. It must not draw onto the screen.
using FrameIdleWork = void (*)();
// maybeAddCrowdText, then endLiveFrame, with `work` (if any) between the
// presentation and the wait.
void endLiveFrameWithChance(FrameIdleWork work = nullptr);
// Loads a picture whose name is formed like printf's.
ImageBlock loadPngNamed(const char* format, int a, int b = 0);
// worth = sectionWorth(first..last); at threshold or more the section's bonus
// is earned: the bonus flag is set, a random "fbg%d" covers surface 4, and
// "bonus" (below perfectValue: +1000, "t2024") or "perfect" (+1500, "t2020"
// and one crowd reaction more) becomes the bonus picture, with one crowd
// reaction in both cases. Returns the flag.
int runBonusCheck(int firstBeat, int lastBeat, int threshold, int perfectValue);
// A live cut short by a data reset: every wait returns at once, so the
// sections that wait for the music clock give up instead of spinning.
bool liveCutShort();
