// The title's tick on the generated content: drawn from the background with
// the logo composed once, it gives every frame exactly the picture of the
// background, the balls, the logo over them and the button drawn in that
// order, with balls passing under the logo's edges, inside it and apart.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/png_image.h"
#include "scenes/boot.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "support/game_harness.h"
#include "support/scenario.h"
#include "ui/sparkles.h"

namespace {

struct Balls {
  int kind[FLOATING_BALL_COUNT], x[FLOATING_BALL_COUNT], y[FLOATING_BALL_COUNT], vy[FLOATING_BALL_COUNT];
};

Balls currentBalls() {
  Balls b;
  std::memcpy(b.kind, ballKind, sizeof b.kind);
  std::memcpy(b.x, ballX, sizeof b.x);
  std::memcpy(b.y, ballY, sizeof b.y);
  std::memcpy(b.vy, ballVy, sizeof b.vy);
  return b;
}

void setBalls(const Balls& b) {
  std::memcpy(ballKind, b.kind, sizeof b.kind);
  std::memcpy(ballX, b.x, sizeof b.x);
  std::memcpy(ballY, b.y, sizeof b.y);
  std::memcpy(ballVy, b.vy, sizeof b.vy);
}

}  // namespace

TEST(TitleTick, EveryFrameIsTheBackgroundBallsLogoAndButtonDrawnInOrder) {
  REQUIRE_CONTENT();
  fixtures::GameHarness game;
  fixtures::HarnessOptions o;
  o.contentDir = SORABENI_CONTENT_DIR;
  o.script = "9000 click 700 300\n";  // ends the title's wait, not its animation
  ASSERT_NO_FATAL_FAILURE(game.start(o));
  loadBallImages();  // as the game's start does
  ASSERT_EQ(game.runScene(titleScene), -1);
  ASSERT_NE(titleAnimation, 0);
  ImageBlock logo = loadPngEntry("logo1"), button = loadPngEntry("startbtn");
  // Rising balls of every kind: around the logo (15, 161)-(635, 541), on
  // its corners and edges, inside it (two of them overlapping), under the
  // start button and far from it.
  Balls start{};
  const int places[FLOATING_BALL_COUNT][2] = {{-40, 150}, {600, 140}, {0, 520}, {590, 530}, {300, 300},
                                              {100, 200}, {620, 400}, {10, 350}, {120, 220}, {1200, 50},
                                              {340, 560}, {450, 170}};
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) {
    start.kind[i] = i % 4;
    start.x[i] = places[i][0];
    start.y[i] = places[i][1];
    start.vy[i] = -3 - 2 * i;
  }
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    blinkTick = frame;
    Balls before = frame == 0 ? start : currentBalls();
    setBalls(before);
    bootTick();
    const std::vector<uint8_t> ticked = storedSurface(0).pixels;
    Balls after = currentBalls();
    // The same frame drawn plainly.
    setBalls(before);
    copyMaskRectMain(1, 0, screenRect, 0, 0, 0);
    drawFloatingBalls();
    drawPngBlock(0, logo, {15, 161, 0, 0});
    if ((blinkTick / 8) % 2 == 1) drawPngBlock(0, button, {342, 568, 0, 0});
    ASSERT_EQ(std::memcmp(ticked.data(), storedSurface(0).pixels.data(), ticked.size()), 0);
    setBalls(after);
  }
}
