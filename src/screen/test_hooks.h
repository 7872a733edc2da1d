// The screen's hooks for tests only; no game file includes this header but
// the one that defines them (tests/layer_order.sh checks it).
#pragma once

#include "platform/platform.h"

// Called after every present with the slot and the clipped source rectangle
// and window position. nullptr turns it off.
using PresentObserver = void (*)(int slot, plat::Rect src, int dstX, int dstY);
void setPresentObserver(PresentObserver observer);

// The slot's surface as stored, without making a reserved slot's pixels (an
// empty surface when the slot holds none).
const plat::Surface& storedSurface(int slot);
// The slot's pixels to change without telling the write tracking, for the
// tests that show what an untold write leads to; nothing else writes so.
plat::Surface& untrackedSurface(int slot);
