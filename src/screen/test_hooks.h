// The screen's hooks for tests only; no game file includes this header but
// the one that defines them (tests/layer_order.sh checks it).
#pragma once

#include "platform/platform.h"

// Called after every present with the slot and the clipped source rectangle
// and window position. nullptr turns it off.
using PresentObserver = void (*)(int slot, plat::Rect src, int dstX, int dstY);
void setPresentObserver(PresentObserver observer);
