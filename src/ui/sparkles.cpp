// Sparkle effects: the burst (ball and 16 stars, ten steps with fixed
// opacity tables) and the field of floating balls that renew themselves
// when they leave the screen.
#include "ui/sparkles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "assets/png_image.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "shell/random_below.h"

// Two effects share the faded and plain picture drawing here, each with its own state in globals.
// A burst needs its images loaded and startSparkleBurst called once to fix the random layout;
// drawSparkleBurst then only scales that layout by the step it is given. The floating balls
// instead advance their own positions on each drawFloatingBalls call, so their pace follows the
// caller's.
const int ballSizes[4] = {48, 64, 80, 96};

int burstSize;
int burstDx[BURST_STAR_COUNT], burstDy[BURST_STAR_COUNT], burstStarSize[BURST_STAR_COUNT];
int ballSpeed;
int ballKind[FLOATING_BALL_COUNT], ballX[FLOATING_BALL_COUNT], ballY[FLOATING_BALL_COUNT],
    ballVy[FLOATING_BALL_COUNT];

static ImageBlock burstBall;
static ImageBlock burstStars[4];
static ImageBlock floatingBalls[4];

static const float ballOpacity[BURST_STEPS] = {0.25f, 0.5f,  0.75f, 1.0f,  1.0f,
                                               1.0f,  0.75f, 0.5f,  0.25f, 0.0f};
static const float starOpacity[BURST_STEPS] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f,
                                               0.8f, 0.8f, 0.6f, 0.4f, 0.2f};

void loadSparkleImages() {
  burstBall = loadPngEntry("ball256");
  for (int k = 0; k < 4; ++k) {
    char name[24];
    std::snprintf(name, sizeof name, "star64_%d", k);
    burstStars[k] = loadPngEntry(name);
  }
}

void loadBallImages() {
  for (int k = 0; k < 4; ++k) {
    char name[24];
    std::snprintf(name, sizeof name, "ball%d", ballSizes[k]);
    floatingBalls[k] = loadPngEntry(name);
  }
}

void startSparkleBurst(int s) {
  burstSize = s;
  // For s = 256, c is 192: star sizes are 12 + randomBelow(24) and each offset is 96 -
  // randomBelow(192).
  int c = 3 * s / 4;
  for (int k = 0; k < BURST_STAR_COUNT; ++k) {
    burstStarSize[k] = c / 16 + randomBelow(c / 8);
    // Draws again while the offsets are too near the centre, below 32 in summed distance for c =
    // 192, so the stars spread away from the ball.
    do {
      burstDx[k] = c / 2 - randomBelow(c);
      burstDy[k] = c / 2 - randomBelow(c);
    } while (std::abs(burstDx[k]) + std::abs(burstDy[k]) < c / 6);
  }
}

// Draws the block into the square at (left, top) with the given side and opacity.
// A square without area, or one wholly left of or above the surface, shows
// nothing; it must never reach the picture-size rule of (left, top, 0, 0).
static void drawFaded(int slot, const ImageBlock& block, int left, int top, int side, float alpha) {
  if (!block || side <= 0 || left + side <= 0 || top + side <= 0) return;
  // The matrix is shared by later drawing, so the opacity is set for this one picture and reset
  // straight after.
  colorMatrix[3][3] = alpha;
  drawPngBlock(slot, block, plat::Rect{left, top, left + side, top + side});
  resetColorMatrix();
}

void drawSparkleBurst(int slot, int x, int y, int step) {
  if (step < 0 || step >= BURST_STEPS) return;
  // Size and offsets grow linearly to full at the last step. With burstSize 256, step 4 gives m =
  // 5 and a ball side of 128, with the stars at half their offsets.
  int m = step + 1;
  int R = m * burstSize / 10;
  drawFaded(slot, burstBall, x - R / 2, y - R / 2, R, ballOpacity[step]);
  for (int k = 0; k < BURST_STAR_COUNT; ++k) {
    int ox = burstDx[k] * m / 10, oy = burstDy[k] * m / 10, z = burstStarSize[k] * m / 10;
    drawFaded(slot, burstStars[k % 4], x + ox - z / 2, y + oy - z / 2, z, starOpacity[step]);
  }
}

// Starts a ball wholly outside the screen on the side it enters from: above for a positive speed,
// below otherwise. The random extra distance staggers the arrivals.
static void placeBall(int i) {
  int v = ballSpeed;
  ballKind[i] = randomBelow(4);
  int z = ballSizes[ballKind[i]];
  ballX[i] = randomBelow(z + 1280) - z;
  if (v > 0) {
    // Speeds vary per ball: v = 8 gives 2 + randomBelow(8) pixels per draw call.
    ballVy[i] = v / 4 + randomBelow(v);
    ballY[i] = -(z + randomBelow(720));
  } else {
    ballVy[i] = v / 4 - randomBelow(-v);
    ballY[i] = 720 + randomBelow(720);
  }
}

void startFloatingBalls(int speed) {
  ballSpeed = speed;
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) placeBall(i);
}

void drawFloatingBalls() {
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) {
    ballY[i] += ballVy[i];
    int z = ballSizes[ballKind[i] & 3];
    // Tests only the edge the balls move towards, because new ones wait beyond the opposite edge.
    // A renewed ball is not drawn in this call, as it starts off screen.
    if ((ballSpeed > 0 && ballY[i] >= 720) || (ballSpeed <= 0 && ballY[i] < -z)) {
      placeBall(i);
      continue;
    }
    const ImageBlock& block = floatingBalls[ballKind[i] & 3];
    if (block) drawPngBlock(BACK_BUFFER, block, plat::Rect{ballX[i], ballY[i], 0, 0});
  }
}

int floatingBallPictureSide(int kind) {
  plat::Rect size;
  pngSizeOfBlock(floatingBalls[kind & 3], size);
  return std::max(size.right, size.bottom);
}

// Emptying the blocks makes the draw functions skip their pictures until the load functions run
// again.
void resetSparkles() {
  burstSize = 0;
  ballSpeed = 0;
  for (int k = 0; k < BURST_STAR_COUNT; ++k) burstDx[k] = burstDy[k] = burstStarSize[k] = 0;
  for (int k = 0; k < FLOATING_BALL_COUNT; ++k) ballKind[k] = ballX[k] = ballY[k] = ballVy[k] = 0;
  burstBall = ImageBlock{};
  for (ImageBlock& b : burstStars) b = ImageBlock{};
  for (ImageBlock& b : floatingBalls) b = ImageBlock{};
}
