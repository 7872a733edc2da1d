// The output stream's clock: the block tick a backend sets and the mixer
// moves on, the frames done, and the steadied pace of a backend's figures.
#include "platform/media/mixer_clock.h"

#include <algorithm>
#include <atomic>

namespace {
double blockTick = 0;
std::atomic<uint64_t> framesDone{0};

struct PaceMark {
  uint64_t frame;
  double epoch;  // the figure less the frames done before it, in ms
};
constexpr int PACE_MARKS = 256;  // more than a second of blocks of 4 ms or more
PaceMark paceMarks[PACE_MARKS];
int paceCount = 0;
}  // namespace

double mixerPacedBlockTick(double nextHeardTick) {
  const uint64_t now = framesDone.load();
  const double doneMs = static_cast<double>(now) * 1000.0 / MIXER_RATE;
  paceMarks[paceCount++ % PACE_MARKS] = {now, nextHeardTick - doneMs};
  double earliest = nextHeardTick - doneMs;
  for (int i = 0; i < std::min(paceCount, PACE_MARKS); ++i)
    if (paceMarks[i].frame + MIXER_RATE >= now) earliest = std::min(earliest, paceMarks[i].epoch);
  return earliest + doneMs;
}

void mixerResetPace() { paceCount = 0; }

void mixerClockAdvance(int frames) {
  blockTick += frames * 1000.0 / MIXER_RATE;
  framesDone += static_cast<uint64_t>(frames);
}

void mixerSetBlockTick(double tick) { blockTick = tick; }
double mixerBlockTick() { return blockTick; }
uint64_t mixerFramesDone() { return framesDone.load(); }
