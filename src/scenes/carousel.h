// The card carousels of the select screens: five card buttons (two before the
// centre, the centre, two after) whose rows slide by one card when a
// neighbour is chosen, and the bounded search for a neighbour among the
// cards that are available.
#pragma once

#include <cstdint>

#include "assets/png_image.h"

constexpr int CAROUSEL_CARDS = 5;  // buttons 0..4; 2 is the centre
constexpr int CAROUSEL_CENTRE = 2;
constexpr int CAROUSEL_RETURN = 5;  // the return button

// The first index after `from` (dir +1) or before it (dir -1), wrapping over
// 0..count-1, whose flag is set. The search stops after one lap: when no
// other card is available it gives `from` itself, so a record without any
// flag set can never hang the game.
int nextFlagged(const int32_t* flags, int count, int from, int dir);
// `current` when it is in 0..count-1 and its flag is set; otherwise the
// first flagged index (0 when none is).
int availableOrFirst(const int32_t* flags, int count, int current);
// slots[k] of buttons 0..4 from the centre value, among the flagged ones.
void fillNeighbourSlots(int slots[CAROUSEL_CARDS], const int32_t* flags, int count, int current);
// The return button "retbtn" at (x, y): "se_drop", chosen by a right-click.
void addReturnButton(int x, int y);
// One slide frame: moves buttons 0..4 by (dx, dy) and draws each at its new
// corner on `dest`, the frame block first and the whole card surface over it.
void moveCards(const int slots[CAROUSEL_CARDS], const ImageBlock& frame, int dx, int dy, int dest);
// The end of an animation frame: 100 ms from the previous presentation, then
// rect of `slot` is presented and the next frame's clock starts.
void presentFrame(int slot, plat::Rect rect);
