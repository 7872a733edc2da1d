// The game's one way to choose among n: a draw of the 15-bit generator
// scaled to 0..n-1 as (r x n) / 32768. Each call draws exactly one number.
#pragma once

#include "platform/platform.h"

// 0..n-1 for n >= 1.
inline int randomBelow(int n) { return plat::nextRandom() * n / 32768; }
