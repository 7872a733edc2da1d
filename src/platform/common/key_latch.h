// The press latches of the hit keys (plat::HIT_KEYS): one flag per key, set
// by the backend when the key really goes down (never on an auto-repeat) and
// cleared when the game takes it. Any thread may set or take a latch.
#pragma once

#include "platform/platform.h"

namespace plat {

void latchKeyDown(Key k);      // a real down of k; nothing for a key that is not a hit key
bool takeLatchedPress(Key k);  // true once per latched press; false for other keys
void clearKeyLatches();        // presses that went to a box or the menu, not to the game

}  // namespace plat
