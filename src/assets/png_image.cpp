// PNG image blocks (first version: declarations only, behaviour follows).
#include "assets/png_image.h"

float colorMatrix[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
                           {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};

void drawPngBlock(int, const ImageBlock&, plat::Rect, const plat::Rect*) {}
void draw_png(int, const char*, int, int) {}
void drawPngRect(int, const char*, plat::Rect) {}
ImageBlock loadPngEntry(const char*) { return {}; }
void decodePngToSurface(int, const char*) {}
void pngSizeOfBlock(const ImageBlock&, plat::Rect& out) { out = {0, 0, 0, 0}; }
void pngSize(const char*, plat::Rect& out) { out = {0, 0, 0, 0}; }
void resetColorMatrix() {}
void fadeInLogo(int) {}
