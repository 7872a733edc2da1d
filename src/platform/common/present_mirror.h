// What a backend knows of its window picture against the last picture the
// game presented whole: whether the picture still holds it at the same
// place, so that a present of the same picture that names what changed
// since may compare only that. Both backends keep one.
#pragma once

#include "platform/media/pixels.h"

namespace plat {

struct PresentMirror {
  const Surface* source = nullptr;  // presented whole at (x, y), or nullptr
  int x = 0, y = 0;                 // where its (0, 0) lands in the picture
};

// Called for every present before it copies. True when this present (of the
// whole of src, naming its changes) may copy only those changes: the
// picture holds src as last presented whole at the same place, nothing else
// having been presented over it or drawn into it since.
bool presentMayCopyChangesOnly(PresentMirror& m, const Surface& src, Rect srcRect, int dstX, int dstY,
                               bool namesChanges);
// The picture was filled, reallocated or otherwise written.
inline void windowPictureChanged(PresentMirror& m) { m.source = nullptr; }

}  // namespace plat
