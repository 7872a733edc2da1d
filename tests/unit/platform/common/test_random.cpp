// The 15-bit generator: its range and its sequence for a known seed.
#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(Random, KnownSequenceAndRange) {
  plat::seedRandom(1);
  // The classic generator's first outputs for seed 1.
  EXPECT_EQ(plat::nextRandom(), 41);
  EXPECT_EQ(plat::nextRandom(), 18467);
  EXPECT_EQ(plat::nextRandom(), 6334);
  plat::seedRandom(0xDEADBEEF);
  for (int i = 0; i < 100000; ++i) {
    int r = plat::nextRandom();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}
