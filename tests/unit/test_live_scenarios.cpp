// Whole lives, each started in-process on the generated content: what a
// live with no input, a perfect one, one a press short of the bar, and one
// with every recording slot locked leave in the recording and the save.
#include <gtest/gtest.h>

#include "live/live_sequence.h"
#include "live_run_fixture.h"

namespace {

using liverun::LiveChoice;

class LiveScenario : public liverun::WholeLiveTest {};

TEST_F(LiveScenario, NoInputAtAll) {
  START_GAME_OR_SKIP();
  runLiveWith({1, 8, 3, 4});
  for (const Line& l : logged("")) printf("%u %s\n", l.at, l.text.c_str());
  printf("score %d live %d coins %d marks %d\n", liveRecording.score, liveRecording.livePoints,
         saveRecord.gachaCoins, liveRecording.markCount);
}

}  // namespace
