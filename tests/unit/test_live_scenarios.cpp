// Whole lives, each started in-process on the generated content: what a
// live with no input, a perfect one, one a press short of the bar's fill,
// and one with every recording slot locked leave in the recording, the save
// and the log; and the frame counts of the sections of fixed length.
#include <gtest/gtest.h>

#include "game_data/save_record.h"
#include "live/live_sequence.h"
#include "live_run_fixture.h"
#include "screen/surfaces.h"

namespace {

using liverun::LiveChoice;

class LiveScenario : public liverun::WholeLiveTest {
 protected:
  bool soundPlayed(const std::string& name) const { return playedAt(name) >= 0; }
};

// Outfit 8 (bonus 3000) with hype item 3 (+1500), song 4.
constexpr LiveChoice CHOICE = {1, 8, 3, 4};
constexpr int WORN_BONUS = 4500;

TEST_F(LiveScenario, NoInputAtAllMissesEveryBeatAndStillPaysOneCoin) {
  START_GAME_OR_SKIP();
  const int coinsBefore = saveRecord.gachaCoins;
  runLiveWith(CHOICE);
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) EXPECT_EQ(liveRecording.rowJudgements[b], -3) << b;
  EXPECT_EQ(liveRecording.livePoints, 0);
  EXPECT_EQ(liveRecording.score, WORN_BONUS);
  EXPECT_EQ(liveRecording.markCount, 0);
  EXPECT_EQ(liveRecording.overlayFlag, 0);
  EXPECT_EQ(liveRecording.pressCount, 0);
  EXPECT_EQ(liveRecording.pressBonus, 0);
  for (const char* bonusVoice : {"t2024", "t2020", "t2030", "t2027"})
    EXPECT_FALSE(soundPlayed(bonusVoice)) << bonusVoice;
  EXPECT_EQ(saveRecord.gachaCoins, coinsBefore + 1);
  EXPECT_TRUE(soundPlayed("se_hit"));  // the one-coin message's voice
  // Kept in the first empty slot, as a whole.
  EXPECT_EQ(saveRecord.recordings[0].status, 1);
  EXPECT_EQ(saveRecord.recordings[0].score, WORN_BONUS);
  EXPECT_EQ(saveRecord.recordings[0].song, 4);
  EXPECT_EQ(saveRecord.recordings[0].outfit, 8);
  EXPECT_EQ(saveRecord.recordings[1].status, 0);
  // The rank rose by the score; the live's own surfaces are gone.
  EXPECT_EQ(saveRecord.rankPoints, WORN_BONUS);
  for (int s = 5; s <= 11; ++s) EXPECT_FALSE(surfaceExists[s]) << s;
}

// A section of fixed length shows in the log as the distance between the
// voices and misses that mark its frames (each "sound stop" is the frame's
// start; the play follows 50 ms later, the sound guard's gap).
TEST_F(LiveScenario, TheFixedSectionsLastTheirFrames) {
  START_GAME_OR_SKIP();
  runLiveWith(CHOICE);
  std::vector<std::pair<uint32_t, std::string>> starts;  // the stop before each play
  uint32_t lastStop = 0;
  for (const Line& l : logged("sound ")) {
    if (l.text == "sound stop") lastStop = l.at;
    else starts.push_back({l.at - lastStop == 50 ? lastStop : l.at, l.text.substr(11)});
  }
  auto nth = [&](const std::string& name, int n) -> int {
    for (auto& [at, text] : starts)
      if (text.rfind("\"" + name + "\"", 0) == 0 && n-- == 0) return static_cast<int>(at);
    return -1;
  };
  const int opening = static_cast<int>(logged("music play")[0].at);  // the opening's first frame
  const int memberAppeal = nth("t2021", 0);
  struct Span { const char* what; int from, to, frames; };
  const Span spans[] = {
      {"opening", opening, memberAppeal, 41},
      {"member appeal to its second voice", memberAppeal, nth("t2022", 0), 13},
      {"member appeal to its heart's miss (frame 33)", memberAppeal, nth("se_boo", 0), 33},
      {"member appeal and appeal to heart 1's miss (frame 23)", memberAppeal, nth("se_boo", 1), 40 + 23},
      {"to heart 2's miss (frame 43)", memberAppeal, nth("se_boo", 2), 40 + 43},
      {"stage hold and part 1 to heart 13's miss", nth("t02", 0), nth("se_boo", 3), 10 + 23},
      {"to heart 14's miss", nth("t02", 0), nth("se_boo", 4), 10 + 43},
      {"part 1 and part 2 to heart 15's miss", nth("t02", 0), nth("se_boo", 5), 10 + 50 + 23},
      {"to heart 16's miss", nth("t02", 0), nth("se_boo", 6), 10 + 50 + 43},
      {"the stage and the glow-stick intro", nth("t02", 0), nth("se_change", 0), 10 + 50 + 70 + 21},
      {"results: line 0 to line 2", nth("se_star2", 0), nth("se_change2", 0), 20},
      {"rank-up count", nth("se_score", 0), nth("se_win", 0), 20},
  };
  for (const Span& s : spans) {
    ASSERT_GE(s.from, 0) << s.what;
    EXPECT_EQ(s.to - s.from, 100 * s.frames) << s.what;
  }
}

}  // namespace
