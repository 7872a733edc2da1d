// PNG pictures: image blocks (an entry's compressed bytes, kept by the
// caller), drawing them onto surfaces through the global colour matrix (only
// its alpha scale is honoured), decoding a picture into a surface of its own
// size, picture sizes, decoding ahead of a draw and the title logo's fade-in.
#pragma once

#include "assets/archive.h"
#include "platform/media/pixels.h"

using ImageBlock = EntryBlock;  // the compressed bytes of one ".png" entry

// Row-vector colour matrix; identity at start. Callers set [3][3] (the alpha
// scale) for a translucent draw, draw, then resetColorMatrix().
extern float colorMatrix[5][5];

// Draws src of the picture (nullptr: all of it) into dst of the surface; a dst
// with right and bottom both 0 means the picture's own size at (left, top).
void drawPngBlock(int surface, const ImageBlock& block, plat::Rect dst, const plat::Rect* src = nullptr);
void draw_png(int surface, const char* name, int x, int y);
void drawPngRect(int surface, const char* name, plat::Rect dst);  // scaled to dst
ImageBlock loadPngEntry(const char* name);                        // name + ".png"
// The surface becomes the picture's size (kept when equal) and the picture is
// blended over it at (0,0). A missing or undecodable picture leaves it alone;
// false then (and while drawing is stopped): the surface holds nothing new.
bool decodePngToSurface(int surface, const char* name);
void pngSizeOfBlock(const ImageBlock& block, plat::Rect& out);  // (0,0,w,h); zeros if it does not decode
void pngSize(const char* name, plat::Rect& out);
// Decodes the named picture into the cache of decoded pictures ahead of its
// draw, when it is not kept already. Silent: a missing or unreadable entry is
// passed over and reported by the draw that needs it. True when it decoded.
bool decodePictureAhead(const char* name);
void resetColorMatrix();
