// Sparkle effects: a burst (a swelling ball and 16 stars flying outwards,
// drawn in ten steps) and a field of 12 floating balls drifting up or down.
// The images are loaded once and kept for the whole run.
#pragma once

constexpr int BURST_STAR_COUNT = 16;
constexpr int BURST_STEPS = 10;
constexpr int FLOATING_BALL_COUNT = 12;

extern const int ballSizes[4];  // 48, 64, 80, 96 by ball kind

extern int burstSize;                  // size of the current burst
extern int burstDx[BURST_STAR_COUNT];  // star offsets at full size
extern int burstDy[BURST_STAR_COUNT];
extern int burstStarSize[BURST_STAR_COUNT];

extern int ballSpeed;                      // > 0 falling, <= 0 rising
extern int ballKind[FLOATING_BALL_COUNT];  // 0..3
extern int ballX[FLOATING_BALL_COUNT];
extern int ballY[FLOATING_BALL_COUNT];
extern int ballVy[FLOATING_BALL_COUNT];

void loadSparkleImages();
void loadBallImages();
void startSparkleBurst(int size);
void drawSparkleBurst(int slot, int x, int y, int step);
void startFloatingBalls(int speed);
void drawFloatingBalls();
// The larger side of the loaded picture of that kind of ball (0: none).
int floatingBallPictureSide(int kind);

// The burst and the floating balls as at start-up: none running, no picture held.
void resetSparkles();
