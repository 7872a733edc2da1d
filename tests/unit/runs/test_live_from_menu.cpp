// A daily live reached from the main menu, out of process: the boot scenes,
// the menu's first button, the three selects, the pre-live sequence and a
// live with no input, to the coin message and back to the menu; what it
// leaves in the save file.
#include <gtest/gtest.h>

#include "game_data/save_record.h"
#include "support/scenario.h"

using fixtures::Scenario;
using fixtures::ScenarioResult;

TEST(LiveFromMenu, ADailyLiveWithoutInputIsKeptPaysACoinAndReturnsToTheMenu) {
  REQUIRE_CONTENT();
  SaveRecord start = fixtures::returningPlayerSave();
  start.characterSelectHelpShown = 1;

  Scenario s;
  s.startingSave(start);
  s.clicksBetween(1000, 11400, 400);  // boot and title
  s.at(13000, "click 150 120");       // the daily live
  s.at(15000, "click 640 224");       // character
  s.at(18000, "click 640 224");       // song
  s.at(21000, "click 300 360");       // outfit
  // Nothing during the live; then clicks through the rank-up, the coin message and the check.
  s.clicksBetween(125000, 140000, 500);
  ScenarioResult r = s.run(145000);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  const int preLive = r.timeOf("sound play \"t33\" once");
  const int live = r.timeOf("sound play \"se_kansei2\" once", preLive);
  const int coins = r.timeOf("sound play \"se_hit\" once", live);
  ASSERT_GT(preLive, 21000);
  ASSERT_GT(live, preLive);
  ASSERT_GT(coins, live);
  EXPECT_GT(r.timeOf("music open \"data\\\\06\" ok", live), 0);  // song 0: track 6
  EXPECT_GT(r.timeOf("music open \"data\\\\02\" ok", coins), 0);  // the menu's music again

  ASSERT_EQ(r.saveBytes().size(), SAVE_RECORD_SIZE);
  SaveRecord saved = r.savedRecord();
  const LiveRecording& kept = saved.recordings[0];
  EXPECT_EQ(kept.status, 1);
  EXPECT_EQ(kept.song, 0);
  EXPECT_EQ(kept.outfit, 0);
  EXPECT_EQ(kept.livePoints, 0);
  EXPECT_EQ(kept.score, 1000);  // the outfit's bonus alone
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) EXPECT_EQ(kept.rowJudgements[b], -3) << b;
  EXPECT_EQ(kept.recordedAt.year, 2026);
  EXPECT_EQ(saved.gachaCoins, 1);
  EXPECT_EQ(saved.rankPoints, 1000);
  EXPECT_EQ(saved.recordings[1].status, 0);
  r.removeFiles();
}
