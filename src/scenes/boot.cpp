// Boot scenes: logo animation, attention screen, title screen, and the tick
// work that animates the logo and the title.
#include "scenes/boot.h"

int logoActive = 0;
int logoFrame = 0;
plat::Rect logoRect = {300, 120, 980, 600};
int titleAnimation = 0;

void logoScene() {}
void logoEnd() {}
void attentionScene() {}
void titleScene() {}
void bootTick() {}
