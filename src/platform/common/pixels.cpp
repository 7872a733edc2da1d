// Pixel primitives (first version: stubs).
#include "platform/common/pixels.h"

namespace plat {

// allocSurface returns false without touching its surface, and the four drawing calls leave their
// destination as it was.
bool allocSurface(Surface&, int, int) { return false; }
void blitRect(Surface&, int, int, const Surface&, Rect) {}
void stretchRectNearest(Surface&, Rect, const Surface&, Rect) {}
void fillRect(Surface&, Rect, uint32_t) {}
void drawImage(Surface&, const Image&, Rect, Rect, float) {}

}  // namespace plat
