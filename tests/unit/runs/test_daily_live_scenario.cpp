// The daily live seen from outside: a whole run of the headless twin on the
// generated content, from the main menu through the three select screens
// (clicked at their cards' places), the pre-live sequence and the live, to
// the coin message, the progress check and the main menu again; the save
// file is read back.
#include <gtest/gtest.h>

#include <string>

#include "game_data/save_record.h"
#include "support/scenario.h"

namespace {

TEST(DailyLiveScenario, FromTheMainMenuToTheCoinsAndBack) {
  REQUIRE_CONTENT();
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = 4;
  r.messageSpeed = 2;
  r.ticketCount = 2;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = r.songUnlocked[2] = 1;
  r.menuIntroShown = r.menuGuideShown = r.characterSelectHelpShown = 1;

  fixtures::Scenario s;
  s.startingSave(r);
  int menu = s.reachMainMenu();
  // Daily live; character 1 (the right neighbour, then the centre); song 2
  // (the right neighbour, then the centre); the centre outfit; then clicks
  // on an empty spot of the main menu all through the live and its messages.
  s.at(menu, "click 100 100")
      .at(menu + 3000, "click 1200 224")
      .at(menu + 5000, "click 640 224")
      .at(menu + 9000, "click 1200 224")
      .at(menu + 11000, "click 640 224")
      .at(menu + 15000, "click 300 360")
      .clicksBetween(menu + 18000, menu + 150000, 500);
  fixtures::ScenarioResult result = s.run(menu + 160000);
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  int live = result.timeOf("music open \"data\\\\08\" ok", menu + 15000);
  ASSERT_GT(live, 0) << "song 2's live did not start\n" << result.dump();
  int coins = result.timeOf("sound play \"se_hit", live);
  EXPECT_GT(coins, live) << "no coin message";
  EXPECT_GT(result.timeOf("menu grey 32792 off", coins), coins) << "the main menu came back";

  SaveRecord saved = result.savedRecord();
  EXPECT_EQ(saved.selectedCharacter, 1);
  EXPECT_EQ(saved.selectedSong, 2);
  EXPECT_EQ(saved.selectedOutfit, 0);
  EXPECT_GE(saved.gachaCoins, 1);
  EXPECT_GT(saved.rankPoints, 0);
  EXPECT_EQ(saved.recordings[0].status, 1);
  EXPECT_EQ(saved.recordings[0].song, 2);
  EXPECT_EQ(saved.recordings[0].character, 1);
}

}  // namespace
