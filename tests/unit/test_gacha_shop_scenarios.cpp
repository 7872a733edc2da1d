// The gacha shop played from outside: the whole game in the headless twin
// from a prepared save, the main menu's gacha button and the shop's buttons
// clicked at their places, then the sounds of the log and the save file the
// run leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

bool contentPresent() { return fs::exists(fs::path(SORABENI_CONTENT_DIR) / "data.bin"); }

#define REQUIRE_CONTENT() \
  if (!contentPresent()) GTEST_SKIP() << "no generated content in " << SORABENI_CONTENT_DIR

// The shop is entered at ENTER_MS; its draw button is ready by DRAW_MS.
constexpr int ENTER_MS = 13000;
constexpr int DRAW_MS = 15000;
const char* const DRAW_BUTTON = "630 655";
const char* const EMPTY_SPOT = "700 300";  // the machine: no button there

std::string at(int ms, const std::string& verb) { return std::to_string(ms) + " " + verb + "\n"; }

// Clicks on an empty spot every 400 ms: through the boot scenes and the
// greeting, or through a draw's waits and messages.
std::string clicks(int from, int to) {
  std::string s;
  for (int t = from; t < to; t += 400) s += at(t, std::string("click ") + EMPTY_SPOT);
  return s;
}

SaveRecord startingSave(int coins) {
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = 4;
  r.messageSpeed = 2;
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  r.menuIntroShown = r.menuGuideShown = 1;
  buildGachaPool(r);
  r.gachaCoins = coins;
  return r;
}

struct Sound {
  int ms;
  std::string name;
};

struct ShopRun {
  HeadlessResult result;
  SaveRecord saved{};
  std::vector<Sound> sounds;  // "sound play" lines in order

  // Time of the first play of one of the names at or after `from`; -1 if none.
  int played(std::initializer_list<const char*> names, int from = 0) const {
    for (const Sound& s : sounds)
      for (const char* n : names)
        if (s.ms >= from && s.name == n) return s.ms;
    return -1;
  }
  int musicOpened(int track, int from = 0) const {
    char want[32];
    std::snprintf(want, sizeof want, "music open \"data\\\\%02d\"", track);
    for (const std::string& line : result.log) {
      std::istringstream ls(line);
      int ms = 0;
      std::string rest;
      ls >> ms;
      std::getline(ls >> std::ws, rest);
      if (ms >= from && rest.rfind(want, 0) == 0) return ms;
    }
    return -1;
  }
};

ShopRun runShop(const SaveRecord& start, const std::string& script, int untilMs) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path home = fs::temp_directory_path() /
                  (std::string("sorabeni_gacha_") + info->name());
  fs::remove_all(home);
  fs::create_directories(home / "sorabeni");
  std::string image(SAVE_RECORD_SIZE, '\0');
  encodeSaveRecord(start, reinterpret_cast<uint8_t*>(image.data()));
  std::ofstream(home / "sorabeni" / "SORABENI_PREF", std::ios::binary) << image;

  HeadlessRun run;
  run.homeDir = home.string();
  run.script = clicks(1000, 11400) + at(ENTER_MS, "click 470 590") + script;
  run.options = {"--until", std::to_string(untilMs)};
  ShopRun r;
  r.result = runHeadless(run);
  std::string bytes = readWholeFile((home / "sorabeni" / "SORABENI_PREF").string());
  EXPECT_EQ(bytes.size(), SAVE_RECORD_SIZE);
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r.saved);
  for (const std::string& line : r.result.log) {
    std::istringstream ls(line);
    Sound s;
    std::string verb, what;
    if (!(ls >> s.ms >> verb >> what) || verb != "sound" || what != "play") continue;
    ls >> std::quoted(s.name);
    r.sounds.push_back(s);
  }
  fs::remove_all(home);
  return r;
}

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
  ShopRun r = runShop(startingSave(0), clicks(DRAW_MS, 17000), 20000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int shop = r.musicOpened(18, ENTER_MS);
  ASSERT_GT(shop, 0);
  int message = r.played({"t34"}, ENTER_MS);
  EXPECT_GT(message, shop);
  EXPECT_EQ(r.played(ROOM_ENTRY_VOICES, ENTER_MS), -1);
  EXPECT_EQ(r.played({"t30"}, ENTER_MS), -1);
  EXPECT_GT(r.musicOpened(2, message), message);  // the main menu again
  EXPECT_EQ(r.saved.gachaCoins, 0);
}

TEST(GachaShopScenario, LastCoinDrawsInItsFramesAndReturnsToTheMenu) {
  REQUIRE_CONTENT();
  SaveRecord start = startingSave(1);
  start.gachaPool[0] = 2;  // outfit 2, tier 0, not owned
  ShopRun r = runShop(start, at(DRAW_MS, std::string("click ") + DRAW_BUTTON) +
                                 clicks(DRAW_MS + 400, 30000), 32000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  EXPECT_GT(r.played(ROOM_ENTRY_VOICES, ENTER_MS), 0);
  int welcome = r.played({"t30"}, ENTER_MS);
  int machine = r.played({"t2031"}, DRAW_MS);
  int capsule = r.played({"t2032"}, machine);
  int opened = r.played({"se_change2"}, capsule);
  int voice = r.played({"t2007"}, opened);
  int reaction = r.played({"t2029", "t2030", "t2034"}, voice);
  int presenter = r.played({"t28", "t23"}, reaction);
  ASSERT_GT(welcome, 0);
  ASSERT_GT(presenter, 0) << r.result.errors;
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
  const int second = 27000;
  ShopRun r = runShop(start, at(DRAW_MS, std::string("click ") + DRAW_BUTTON) +
                                 clicks(DRAW_MS + 400, second - 1000) +
                                 at(second, std::string("click ") + DRAW_BUTTON) +
                                 clicks(second + 400, 40000), 42000);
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
  ShopRun r = runShop(startingSave(3), at(DRAW_MS, "rclick 700 300"), 18000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int drop = r.played({"se_drop"}, DRAW_MS);
  EXPECT_GT(drop, 0);
  EXPECT_GT(r.musicOpened(2, drop), 0);
  EXPECT_EQ(r.played({"t2031"}, DRAW_MS), -1);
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
    ShopRun r = runShop(start, at(DRAW_MS, std::string("click ") + DRAW_BUTTON) +
                                   at(DRAW_MS + c.closeMs, "close"), DRAW_MS + 20000);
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
  ShopRun r = runShop(start, at(DRAW_MS, std::string("click ") + DRAW_BUTTON) +
                                 clicks(DRAW_MS + 400, 40000), 42000);
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  int message = r.played({"t34"}, DRAW_MS);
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
    const char* clicks;
  };
  const Case cases[] = {
      {4500, ""},  // the prize shows, nothing counted yet
      {7200, ""},  // "すでにおもちですので" waits for its click
      {8300, "+7000 +7400"},  // the count runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeMs);
    SaveRecord start = startingSave(2);
    start.gachaPool[0] = 19;  // item 9, owned: 16800 points
    start.itemOwned[9] = 1;
    start.rankPoints = 100;
    std::string script = at(DRAW_MS, std::string("click ") + DRAW_BUTTON);
    std::istringstream offsets(c.clicks);
    for (std::string o; offsets >> o;)
      script += at(DRAW_MS + std::stoi(o), std::string("click ") + EMPTY_SPOT);
    ShopRun r = runShop(start, script + at(DRAW_MS + c.closeMs, "close"), DRAW_MS + 20000);
    ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
    EXPECT_EQ(r.saved.gachaCoins, 1);
    EXPECT_EQ(r.saved.rankPoints, 16900);
    EXPECT_EQ(r.saved.idolRank, 1);
  }
}
