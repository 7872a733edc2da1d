// Write tracking of the surface table, so that a whole copy of one slot into
// another costs what changed: a few mirrors, each a pair of same-sized slots
// of which one was made a whole copy of the other, with the cells (8 rows by
// 1/128 of the width) where either has been written since; likewise a slot
// and the window's picture, for presents. Every write path of
// the screen code reports what it may have changed; one that cannot say
// reports the whole surface. Private to screen/ (tests/layer_order.sh): the
// rest of the game writes through a SurfaceWriter (screen/surfaces.h).
#pragma once

#include <vector>

#include "platform/media/pixels.h"

// Rows and column cells in which a mirror keeps what may differ.
constexpr int TRACKED_BAND_ROWS = 8;
constexpr int TRACKED_COLUMN_CELLS = 128;

// The slot's pixels inside r (which may reach outside the surface) changed.
void noteSurfaceWrite(int slot, plat::Rect r);
// Any or all of the slot's pixels changed (also: written without telling where).
void noteSurfaceRewritten(int slot);
// The slot was created, deleted or resized: its mirrors end.
void forgetSurfaceMirrors(int slot);
// The window's picture, as the copy in a slot's mirror of its presents.
constexpr int WINDOW_PICTURE = -2;
// For a present of the whole slot: the rectangles of it written since its
// last whole present, counting afresh from now; false (and nothing) when
// that is not known, as at its first.
bool takeChangesSincePresent(int slot, std::vector<plat::Rect>& changed);
// Makes dest (same size as source, another slot) a whole copy of source:
// where dest was last made a copy of source, only the cells written in
// either since then are copied.
void copyWholeSurface(int source, int dest);
