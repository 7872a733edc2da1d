// Timed transitions over the surface table: cross-fades, fades to black and
// white, the centre reveal, the stripe wipe, the white flash and the shake.
// Each presents its steps, paces them with the transition-step clock and stops
// at once when the game is quitting or a data reset is pending.
#pragma once

#include "platform/media/pixels.h"

// Blends slot 2 (the old picture) into slot 0 towards rect of source at (x, y).
void crossFade(int source, plat::Rect rect, int x, int y, int steps);
// Snapshot of the destination area into slot 2, then crossFade from slot 4.
void copyBlendMain(plat::Rect rect, int x, int y, int steps);
void fadeToBlack();
void fadeToWhite(int steps);
void revealFromCentre();  // presents slot 0 through a rectangle opening from the centre
void stripeWipe();        // presents slot 0 in 41 stripes of one-pixel columns
void whiteFlash();
void shakeScreen();
