// Sparkle effects (first version: placeholder definitions, behaviour follows).
#include "ui/sparkles.h"

const int ballSizes[4] = {48, 64, 80, 96};
int burstSize;
int burstDx[BURST_STAR_COUNT], burstDy[BURST_STAR_COUNT], burstStarSize[BURST_STAR_COUNT];
int ballSpeed;
int ballKind[FLOATING_BALL_COUNT], ballX[FLOATING_BALL_COUNT], ballY[FLOATING_BALL_COUNT],
    ballVy[FLOATING_BALL_COUNT];

void loadSparkleImages() {}
void loadBallImages() {}
void startSparkleBurst(int) {}
void drawSparkleBurst(int, int, int, int) {}
void startFloatingBalls(int) {}
void drawFloatingBalls() {}
