// The press latches of the hit keys (plat::HIT_KEYS): one per key, set by the
// backend when the key really goes down (never on an auto-repeat), with the
// tick at which it went down, and cleared when the game takes it. Any thread
// may set or take a latch.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace plat {

// A real down of k at downTick; nothing for a key that is not a hit key. A
// latch already set keeps its earlier press.
void latchKeyDown(Key k, uint32_t downTick);
// True once per latched press (its tick into *downTick when given); false
// for other keys.
bool takeLatchedPress(Key k, uint32_t* downTick = nullptr);
void clearKeyLatches();  // presses that went to a box or the menu, not to the game

}  // namespace plat
