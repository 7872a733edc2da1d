// The present mirror's rules: a whole present makes the picture hold its
// source at that place; a part of the same source at the same place keeps
// that true; any other present ends it.
#include "platform/common/present_mirror.h"

namespace plat {

bool presentMayCopyChangesOnly(PresentMirror& m, const Surface& src, Rect r, int dstX, int dstY,
                               bool namesChanges) {
  int x = dstX - r.left, y = dstY - r.top;  // where the source's (0, 0) lands
  bool samePlace = m.source == &src && m.x == x && m.y == y;
  bool whole = r.left == 0 && r.top == 0 && r.right == src.width && r.bottom == src.height;
  if (whole) {
    bool changesOnly = namesChanges && samePlace;
    m = PresentMirror{&src, x, y};
    return changesOnly;
  }
  if (!samePlace) m.source = nullptr;
  return false;
}

}  // namespace plat
