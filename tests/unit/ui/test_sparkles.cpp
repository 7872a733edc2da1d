// Sparkle bursts and floating balls: where the random draws may put stars
// and balls, which steps draw, and how balls leave and renew.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/sparkles.h"
#include "support/ui_fixture.h"

using uitest::pixel;

// The distance is |dx| + |dy|, not the straight line: an offset of (30, 30) just passes, (40, 10)
// does not. The draws are random, so 300 seeds are tried, and a failure prints the seed and star
// that repeat it.
TEST(Sparkles, BurstStarsKeepTheirDistanceFromTheCentre) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    plat::seedRandom(seed);
    startSparkleBurst(480);
    ASSERT_EQ(burstSize, 480);
    for (int k = 0; k < BURST_STAR_COUNT; ++k) {
      ASSERT_GE(std::abs(burstDx[k]) + std::abs(burstDy[k]), 60) << seed << " " << k;
      ASSERT_GE(burstDx[k], -179);
      ASSERT_LE(burstDx[k], 180);
      ASSERT_GE(burstDy[k], -179);
      ASSERT_LE(burstDy[k], 180);
      ASSERT_GE(burstStarSize[k], 22);
      ASSERT_LE(burstStarSize[k], 66);
    }
  }
}

// The sign of the speed picks the side where balls wait: positive ones fall from above the screen,
// negative ones rise from below it, and speed 0 also puts them below.
TEST(Sparkles, BallPlacementBySpeed) {
  struct Case {
    int speed, vyMin, vyMax;
    bool above;
  } cases[] = {{20, 5, 24, true}, {-20, -24, -5, false}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
      plat::seedRandom(seed);
      startFloatingBalls(c.speed);
      for (int i = 0; i < FLOATING_BALL_COUNT; ++i) {
        int z = ballSizes[ballKind[i]];
        ASSERT_GE(ballVy[i], c.vyMin);
        ASSERT_LE(ballVy[i], c.vyMax);
        ASSERT_GE(ballX[i], -z);
        ASSERT_LE(ballX[i], 1279);
        if (c.above) {
          // The ball's lower edge is y + z, so it starts at or above the top of the screen. With z
          // = 48, y runs from -767 to -48.
          ASSERT_LE(ballY[i], -z);
          ASSERT_GE(ballY[i], -(z + 719));
        } else {
          ASSERT_GE(ballY[i], 720);
          ASSERT_LE(ballY[i], 1439);
        }
      }
    }
  }
}

class SparkleDrawing : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The archive must be open before the images are loaded. Ball and stars of a burst differ in
    // colour, so a pixel shows which of them was drawn.
    startRun({{"ball256", fixtures::solidPng(256, 256, 0x0000FF)},
              {"star64_0", fixtures::solidPng(64, 64, 0x00FF00)},
              {"star64_1", fixtures::solidPng(64, 64, 0x00FF00)},
              {"star64_2", fixtures::solidPng(64, 64, 0x00FF00)},
              {"star64_3", fixtures::solidPng(64, 64, 0x00FF00)},
              {"ball48", fixtures::solidPng(48, 48, 0xFF0000)},
              {"ball64", fixtures::solidPng(64, 64, 0xFF0000)},
              {"ball80", fixtures::solidPng(80, 80, 0xFF0000)},
              {"ball96", fixtures::solidPng(96, 96, 0xFF0000)}});
    loadSparkleImages();
    loadBallImages();
  }
  // Counts pixels that differ from the grey startRun paints, sampling every second column and row;
  // a mark only on odd coordinates goes unnoticed.
  int changed(int slot) {
    int n = 0;
    for (int y = 0; y < SCREEN_H; y += 2)
      for (int x = 0; x < SCREEN_W; x += 2) n += pixel(slot, x, y) != 0x404040;
    return n;
  }
};

TEST_F(SparkleDrawing, OnlyStepsZeroToNineDraw) {
  plat::seedRandom(5);
  startSparkleBurst(200);
  drawSparkleBurst(3, 640, 360, -1);
  drawSparkleBurst(3, 640, 360, 10);
  EXPECT_EQ(changed(3), 0);
  drawSparkleBurst(3, 640, 360, 4);  // full ball opacity
  EXPECT_EQ(pixel(3, 640, 360), 0x0000FFu);
  // Without this repaint the ball left by step 4 would still fill the centre and the next check
  // would fail.
  paintScreen(3, 0x404040, screenRect);
  drawSparkleBurst(3, 640, 360, 9);  // the ball has faded out; stars remain
  EXPECT_NE(pixel(3, 640, 360), 0x0000FFu);
  EXPECT_GT(changed(3), 0);
}

TEST_F(SparkleDrawing, EmptyOrOffScreenSquaresDrawNothing) {
  // A ball square of side 0, and one ending exactly at (0,0): neither may be
  // taken for "the picture at its own size".
  struct Case {
    int size, x, y;
  } cases[] = {{8, 0, 0}, {200, -10, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    plat::seedRandom(5);
    startSparkleBurst(c.size);
    // Step 0 is one of the drawing steps, so an untouched surface is due to the square and not to
    // the step limit.
    drawSparkleBurst(3, c.x, c.y, 0);
    EXPECT_EQ(changed(3), 0);
  }
}

TEST_F(SparkleDrawing, BallsRenewWhenTheyLeaveAndStillBallsAreNeverSeen) {
  plat::seedRandom(11);
  startFloatingBalls(0);
  for (int step = 0; step < 30; ++step) drawFloatingBalls();
  EXPECT_EQ(changed(0), 0);
  // Rising balls only lose y, so a y above its starting value proves that the ball was renewed.
  startFloatingBalls(-40);
  int startY[FLOATING_BALL_COUNT];
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) startY[i] = ballY[i];
  bool renewed = false, drawn = false;
  for (int step = 0; step < 300 && !renewed; ++step) {
    drawFloatingBalls();
    drawn = drawn || changed(0) > 0;
    for (int i = 0; i < FLOATING_BALL_COUNT; ++i) renewed = renewed || ballY[i] > startY[i];
  }
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(renewed);
  // Still holds after the last step: a ball wholly above the screen has been renewed within the
  // same call.
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) EXPECT_GE(ballY[i], -ballSizes[ballKind[i]]);
}
