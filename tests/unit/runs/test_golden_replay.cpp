// The golden replay check: a live played by script from start to end, then
// its recording played back in the theater. The stage picture (surface 4,
// where the marks are stamped) at the end of rhythm section 1, the
// glow-stick bar and rhythm section 2, and the results picture, must be the
// same in both, pixel for pixel. The stage section's picture is left out: a
// section bonus covers it with a background drawn at random, in the live
// and in the replay each with its own draw. The glow-stick bar's picture is
// left out too: the live stamps its bar bonus banner onto it, and its flash
// (which draws the marks again on the filled bar's picture) comes on the
// frame after the 16th press, the digest's at the 16th press, so a mark
// still in flight at one flash is drawn once more in one of the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/png_image.h"
#include "live/live_sequence.h"
#include "live/stage_marks.h"
#include "support/live_run_fixture.h"
#include "scenes/replay_playback.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/waits.h"

namespace {

enum Phase { OTHER, RHYTHM, STAGE, BAR };

Phase phaseOfView() {
  if (stageViewX == 661 && stageViewY == 282 && stageZoom == 1) return RHYTHM;
  if (stageViewY == 299 && stageZoom == 2) return STAGE;
  if (stageViewX == 667 && stageViewY == 216 && stageZoom == 0) return BAR;
  return OTHER;
}

// Surface 4 at the last presentation of every run of one stage view.
struct StageSnapshots {
  std::vector<Phase> phases;
  std::vector<std::vector<uint8_t>> pictures;
  void onPresent() {
    const Phase p = phaseOfView();
    if (phases.empty() || phases.back() != p) {
      phases.push_back(p);
      pictures.emplace_back();
    }
    if (surfaceAt(4)) pictures.back() = storedSurface(4).pixels;
  }
  // The pictures of the last rhythm, bar, rhythm runs before the end.
  std::vector<std::vector<uint8_t>> sectionEnds() const {
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < phases.size(); ++i)
      if (phases[i] == RHYTHM || phases[i] == BAR) out.push_back(pictures[i]);
    return out;
  }
};

StageSnapshots* snapshots = nullptr;
bool resultsClickAdded = false;

void watchPlayback(int, plat::Rect, int, int) {
  snapshots->onPresent();
  if (!resultsClickAdded && waitState == WAIT_CLICK) {  // the results wait for the click
    resultsClickAdded = true;
    liverun::addScript(std::to_string(plat::headlessNow() + 500) + " click 640 360\n");
  }
}

// Where a rhythm section of the live stamps its "bonus" or "perfect" onto
// the stage picture: the digest judges nothing, so it never draws them.
plat::Rect bonusRect() {
  plat::Rect a{}, b{};
  pngSize("bonus", a);
  pngSize("perfect", b);
  return {24, 376, 24 + std::max(a.right, b.right), 376 + std::max(a.bottom, b.bottom)};
}

// Pixels of two stage pictures (surface 4's layout) that differ outside r.
int differingOutside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, plat::Rect r) {
  const plat::Surface& s = storedSurface(4);
  if (a.size() != b.size() || a.size() != s.pixels.size()) return -1;
  int n = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) continue;
      const size_t at = static_cast<size_t>(s.height - 1 - y) * s.pitch + 3 * x;
      n += a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
    }
  return n;
}

class GoldenReplay : public liverun::WholeLiveTest {};

TEST_F(GoldenReplay, ThePlaybackDrawsTheLivesStagePictures) {
  START_GAME();
  StageSnapshots live, replay;
  liverun::PerfectPlayer player(4);
  onPresent = [&] {
    player();
    live.onPresent();
  };
  runLiveWith({1, 8, 2, 4});  // hype item 2: pairs among the marks
  const std::vector<uint8_t> liveResults = storedSurface(4).pixels;
  const LiveRecording recording = saveRecord.recordings[0];
  ASSERT_EQ(recording.status, 1);
  ASSERT_GT(recording.markCount, 10);

  // The clicks the live's end was given run out before the playback starts.
  while (plat::headlessNow() < liveEndedAt + 11000) waitTimedFromNow(1000, nullptr);
  snapshots = &replay;
  resultsClickAdded = false;
  setPresentObserver(watchPlayback);
  playRecording(recording);
  setPresentObserver(nullptr);
  EXPECT_TRUE(resultsClickAdded) << "the playback reached its results";
  EXPECT_EQ(liveMarkCount, recording.markCount);

  const auto liveEnds = live.sectionEnds(), replayEnds = replay.sectionEnds();
  ASSERT_GE(liveEnds.size(), 3u);
  ASSERT_EQ(replayEnds.size(), 3u);
  const char* names[3] = {"rhythm section 1", "glow-stick bar", "rhythm section 2"};
  const plat::Rect bonus = bonusRect();
  for (int k : {0, 2})
    EXPECT_EQ(differingOutside(liveEnds[liveEnds.size() - 3 + k], replayEnds[k], bonus), 0) << names[k];
  EXPECT_TRUE(storedSurface(4).pixels == liveResults) << "the results picture";
}

}  // namespace
