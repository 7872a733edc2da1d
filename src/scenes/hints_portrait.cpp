// Hints and portrait (first version: placeholder definitions, behaviour follows).
#include "scenes/hints_portrait.h"

int hintMode = 0;
const char* hintLine = "";
int portraitAnimating = 0;
int portraitPhase = 0;
int portraitCount = 0;

void hintAndPortraitTick() {}
void blinkHintLine(int, int) {}
void blinkArrow(int, int, int, int) {}
void portraitStep() {}
void showPortraitFrame(int) {}
void loadPortrait(const char*, int, int) {}
void releasePortrait() {}
