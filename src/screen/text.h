// Text output: Shift-JIS strings rendered white at twice the size and
// averaged down 2 x 2 into an anti-aliased mask, through which the text colour
// is blended onto a surface.
#pragma once

#include <cstdint>

// White text of the given size at (0,0) of slot 98 (font cell size + size / 4).
void draw_text(const char* sjis, int size);
// Anti-aliased text of the colour (0x00BBGGRR) at (x, y) of dest; nothing is presented.
void drawSmoothText(int dest, const char* sjis, int x, int y, int size, uint32_t colour);
// Width of the mask of a string of that many bytes: bytes x (size / 2),
// rounded up to a multiple of 4 (a two-byte character is size wide).
int smoothTextWidth(int bytes, int size);
