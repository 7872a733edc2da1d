// Transitions (first version: declarations only, behaviour follows).
#include "screen/transitions.h"

void crossFade(int, plat::Rect, int, int, int) {}
void copyBlendMain(plat::Rect, int, int, int) {}
void fadeToBlack() {}
void fadeToWhite(int) {}
void revealFromCentre() {}
void stripeWipe() {}
void whiteFlash() {}
void shakeScreen() {}
