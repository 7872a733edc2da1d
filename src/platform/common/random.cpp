// The game's one random generator: the classic linear congruential generator
// of 15-bit values (state x 214013 + 2531011, output bits 16..30). Every
// "(r x n) / 32768" of the game relies on the 0..32767 range.
#include "platform/platform.h"

namespace plat {

static uint32_t randomState = 1;  // seeded once at start-up

void seedRandom(uint32_t seed) { randomState = seed; }

int nextRandom() {
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}

}  // namespace plat
