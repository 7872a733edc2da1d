// Text output (first version: declarations only, behaviour follows).
#include "screen/text.h"

void draw_text(const char*, int) {}
void drawSmoothText(int, const char*, int, int, int, uint32_t) {}
