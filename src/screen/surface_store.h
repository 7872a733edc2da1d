// The storage of the surface table, private to screen/ (tests/layer_order.sh
// fails on an include from any other folder): the 100 pictures and which
// slots hold one, with the pixels of a reserved slot made at its first use.
// Everything outside screen/ reads through surfaceAt and writes through a
// SurfaceWriter (screen/surfaces.h), which tells the write tracking.
#pragma once

#include "platform/media/pixels.h"

// The slot's surface as stored, or nullptr when the slot is out of range or
// empty; a reserved slot's pixels may not be made yet.
plat::Surface* storedSlot(int slot);
// The same with its pixels made (nullptr when they cannot be: the failure
// has been reported and the window closed).
plat::Surface* readySlot(int slot);
// Makes the slot's black pixels at w x h, retried while memory is short.
bool createSlotPixels(int slot, int w, int h);
// Marks the slot as holding a w x h surface whose pixels come at first use.
void reserveSlot(int slot, int w, int h);
// Empties the slot and releases its memory.
void releaseSlot(int slot);
