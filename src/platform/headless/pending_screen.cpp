// Stand-ins for the pixel primitives until the shared ones land: surfaces
// are allocated black, copies and fills do nothing, no PNG is written.
#include "platform/common/pixels.h"

namespace plat {

__attribute__((weak)) bool allocSurface(Surface& s, int w, int h) {
  if (w <= 0 || h <= 0) return false;
  s.width = w;
  s.height = h;
  s.pitch = (w * 3 + 3) & ~3;
  s.pixels.assign(static_cast<size_t>(s.pitch) * h, 0);
  return true;
}
__attribute__((weak)) void blitRect(Surface&, int, int, const Surface&, Rect) {}
__attribute__((weak)) void fillRect(Surface&, Rect, uint32_t) {}
__attribute__((weak)) bool savePng(const Surface&, const char*) { return false; }

}  // namespace plat
