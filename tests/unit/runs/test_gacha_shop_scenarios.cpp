// The gacha shop played from outside (the scenario harness): the whole game
// in the headless twin from a prepared save, the main menu's gacha button and
// the shop's buttons clicked at their places, then the sounds of the log and
// the save file the run leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <sstream>
#include <string>

#include "game_data/save_record.h"
#include "support/scenario.h"

namespace {

const char* const DRAW_BUTTON = "click 630 655";
const char* const EMPTY_SPOT = "click 700 300";  // the machine: no button there

SaveRecord startingSave(int coins) {
  SaveRecord r = fixtures::returningPlayerSave();
  r.gachaCoins = coins;
  return r;
}

// A run that enters the shop from the main menu at `enter`; the shop's
// buttons are ready by `draw`.
struct ShopRun {
  fixtures::Scenario scenario;
  int enter = 0, draw = 0;
  fixtures::ScenarioResult result;
  SaveRecord saved{};

  explicit ShopRun(const SaveRecord& start) {
    scenario.startingSave(start);
    enter = scenario.reachMainMenu();
    draw = enter + 2000;
    scenario.at(enter, "click 470 590");  // the menu's gacha button
  }
  // Clicks on an empty spot every 400 ms in [from, to): through a draw's
  // waits and messages.
  ShopRun& clicks(int from, int to) {
    for (int t = from; t < to; t += 400) scenario.at(t, EMPTY_SPOT);
    return *this;
  }
  ShopRun& at(int ms, const std::string& verb) {
    scenario.at(ms, verb);
    return *this;
  }
  void run(int untilMs) {
    result = scenario.run(untilMs);
    saved = result.savedRecord();
  }
  // Time of the first start of one of the effects at or after `from`; -1 if none.
  int played(std::initializer_list<const char*> names, int from = 0) const {
    int first = -1;
    for (const char* n : names) {
      int t = result.timeOf(std::string("sound play \"") + n + "\"", from);
      if (t >= 0 && (first < 0 || t < first)) first = t;
    }
    return first;
  }
  int musicOpened(int track, int from = 0) const {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "music open \"data\\\\%02d\"", track);
    return result.timeOf(prefix, from);
  }
};

std::array<int, 30> valueCounts(const SaveRecord& r) {
  std::array<int, 30> counts{};
  for (int v : r.gachaPool)
    if (v >= 0 && v < 30) counts[v] += 1;
  return counts;
}

const std::initializer_list<const char*> ROOM_ENTRY_VOICES = {"t06", "t26", "t29",
                                                              "t38", "t42", "t52", "t37"};

}  // namespace

TEST(GachaShopScenario, NoCoinsNoGreetingTheMessageAndBackToTheMenu) {
  REQUIRE_CONTENT();
  ShopRun r(startingSave(0));
  r.clicks(r.draw, r.draw + 2000).run(r.draw + 5000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int shop = r.musicOpened(18, r.enter);
  ASSERT_GT(shop, 0) << r.result.dump();
  int message = r.played({"t34"}, r.enter);
  EXPECT_GT(message, shop);
  EXPECT_EQ(r.played(ROOM_ENTRY_VOICES, r.enter), -1);
  EXPECT_EQ(r.played({"t30"}, r.enter), -1);
  EXPECT_GT(r.musicOpened(2, message), message);  // the main menu again
  EXPECT_EQ(r.saved.gachaCoins, 0);
}

TEST(GachaShopScenario, LastCoinDrawsInItsFramesAndReturnsToTheMenu) {
  REQUIRE_CONTENT();
  SaveRecord start = startingSave(1);
  start.gachaPool[0] = 2;  // outfit 2, tier 0, not owned
  ShopRun r(start);
  r.at(r.draw, DRAW_BUTTON).clicks(r.draw + 400, r.draw + 15000).run(r.draw + 17000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  EXPECT_GT(r.played(ROOM_ENTRY_VOICES, r.enter), 0);
  int welcome = r.played({"t30"}, r.enter);
  int machine = r.played({"t2031"}, r.draw);
  int capsule = r.played({"t2032"}, machine);
  int opened = r.played({"se_change2"}, capsule);
  int voice = r.played({"t2007"}, opened);
  int reaction = r.played({"t2029", "t2030", "t2034"}, voice);
  int presenter = r.played({"t28", "t23"}, reaction);
  ASSERT_GT(welcome, 0);
  ASSERT_GT(presenter, 0) << r.result.dump();
  // 18 machine frames and 11 capsule frames of 100 ms; effects start up to
  // 50 ms after they are asked for (the sound service's spacing).
  EXPECT_NEAR(capsule - machine, 1800, 50);
  EXPECT_NEAR(opened - capsule, 1100, 50);
  EXPECT_GT(r.musicOpened(2, presenter), presenter);  // back in the menu, no second shop
  EXPECT_EQ(r.played({"t30"}, welcome + 1), -1);
  EXPECT_EQ(r.saved.gachaCoins, 0);
  EXPECT_EQ(r.saved.gachaPoolPos, 1);
  EXPECT_EQ(r.saved.outfitOwned[2], 1);
}

TEST(GachaShopScenario, FiftiethDrawReshufflesAndTheFiftyFirstTakesEntryZero) {
  REQUIRE_CONTENT();
  SaveRecord start = startingSave(2);
  start.gachaPoolPos = 49;
  ShopRun r(start);
  const int second = r.draw + 12000;
  r.at(r.draw, DRAW_BUTTON).clicks(r.draw + 400, second - 1000);
  r.at(second, DRAW_BUTTON).clicks(second + 400, second + 13000).run(second + 15000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  ASSERT_GT(r.played({"t2031"}, second), 0) << "the second draw did not start";
  EXPECT_EQ(r.saved.gachaCoins, 0);
  EXPECT_EQ(r.saved.gachaPoolPos, 1);
  EXPECT_EQ(valueCounts(r.saved), valueCounts(start));
  bool reordered = false;
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) reordered |= r.saved.gachaPool[i] != start.gachaPool[i];
  EXPECT_TRUE(reordered);
  auto owned = [&](int v) { return v >= 10 ? r.saved.itemOwned[v - 10] : r.saved.outfitOwned[v]; };
  EXPECT_EQ(owned(start.gachaPool[49]), 1);
  EXPECT_EQ(owned(r.saved.gachaPool[0]), 1);
}

TEST(GachaShopScenario, RightClickLeavesWithTheCoinsKept) {
  REQUIRE_CONTENT();
  ShopRun r(startingSave(3));
  r.at(r.draw, "rclick 700 300").run(r.draw + 3000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int drop = r.played({"se_drop"}, r.draw);
  EXPECT_GT(drop, 0);
  EXPECT_GT(r.musicOpened(2, drop), 0);
  EXPECT_EQ(r.played({"t2031"}, r.draw), -1);
  EXPECT_EQ(r.saved.gachaCoins, 3);
}

// Closing the window saves the record at once: coin and prize are spent
// together, or neither is.
TEST(GachaShopScenario, WindowClosedMidDrawKeepsCoinAndPrizeTogether) {
  REQUIRE_CONTENT();
  struct Case {
    int closeMs;  // after the draw click
    int coins, poolPos, owned;
  };
  const Case cases[] = {
      {1000, 2, 0, 0},  // the machine turns
      {3000, 2, 0, 0},  // the capsule falls
      {3400, 1, 1, 1},  // the prize is being revealed
      {6000, 1, 1, 1},  // the presenter speaks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeMs);
    SaveRecord start = startingSave(2);
    start.gachaPool[0] = 12;  // item 2
    ShopRun r(start);
    r.at(r.draw, DRAW_BUTTON).at(r.draw + c.closeMs, "close").run(r.draw + 20000);
    ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
    EXPECT_EQ(r.saved.gachaCoins, c.coins);
    EXPECT_EQ(r.saved.gachaPoolPos, c.poolPos);
    EXPECT_EQ(r.saved.itemOwned[2], c.owned);
  }
}

TEST(GachaShopScenario, DuplicateTurnsIntoPointsAndTheCheckIntoANewTicket) {
  REQUIRE_CONTENT();
  SaveRecord start = startingSave(1);
  start.gachaPool[0] = 2;
  start.outfitOwned[2] = 1;  // a duplicate worth 1200 points
  start.rankPoints = 4000;   // rank 0; 5200 reaches rank 1
  ShopRun r(start);
  r.at(r.draw, DRAW_BUTTON).clicks(r.draw + 400, r.draw + 25000).run(r.draw + 27000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int message = r.played({"t34"}, r.draw);
  ASSERT_GT(message, 0);
  EXPECT_GT(r.played({"se_score"}, message), message);  // the count
  EXPECT_GT(r.played({"t2028b"}, message), message);    // and the rank it raised
  EXPECT_GT(r.musicOpened(5, message), message);        // ticket story 1 in the check
  EXPECT_EQ(r.saved.rankPoints, 5200);
  EXPECT_EQ(r.saved.idolRank, 1);
  EXPECT_EQ(r.saved.ticketCount, 2);
  EXPECT_EQ(r.saved.gachaCoins, 0);
}

TEST(GachaShopScenario, WindowClosedBeforeOrDuringTheConversionKeepsThePoints) {
  REQUIRE_CONTENT();
  struct Case {
    int closeMs;  // after the draw click
    std::initializer_list<int> clicks;
  };
  const Case cases[] = {
      {4500, {}},            // the prize shows, nothing counted yet
      {7200, {}},            // "すでにおもちですので" waits for its click
      {8300, {7000, 7400}},  // the count runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeMs);
    SaveRecord start = startingSave(2);
    start.gachaPool[0] = 19;  // item 9, owned: 16800 points
    start.itemOwned[9] = 1;
    start.rankPoints = 100;
    ShopRun r(start);
    r.at(r.draw, DRAW_BUTTON);
    for (int ms : c.clicks) r.at(r.draw + ms, EMPTY_SPOT);
    r.at(r.draw + c.closeMs, "close").run(r.draw + 20000);
    ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
    EXPECT_EQ(r.saved.gachaCoins, 1);
    EXPECT_EQ(r.saved.rankPoints, 16900);
    EXPECT_EQ(r.saved.idolRank, 1);
  }
}
