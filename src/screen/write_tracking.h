// Write tracking of the surface table, so that a whole copy of one slot into
// another costs what changed: a few mirrors, each a pair of same-sized slots
// of which one was made a whole copy of the other, with the cells (16 rows by
// 1/32 of the width) where either has been written since. Every write path of
// the screen code reports what it may have changed; one that cannot say
// reports the whole surface.
#pragma once

#include "platform/common/pixels.h"

// Rows and column cells in which a mirror keeps what may differ.
constexpr int TRACKED_BAND_ROWS = 16;
constexpr int TRACKED_COLUMN_CELLS = 32;

// The slot's pixels inside r (which may reach outside the surface) changed.
void noteSurfaceWrite(int slot, plat::Rect r);
// Any or all of the slot's pixels changed (also: written without telling where).
void noteSurfaceRewritten(int slot);
// The slot was created, deleted or resized: its mirrors end.
void forgetSurfaceMirrors(int slot);
// Makes dest (same size as source, another slot) a whole copy of source:
// where dest was last made a copy of source, only the cells written in
// either since then are copied.
void copyWholeSurface(int source, int dest);
