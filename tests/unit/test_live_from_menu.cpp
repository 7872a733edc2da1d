// A daily live reached from the main menu, out of process: the boot scenes,
// the menu's first button, the three selects, the pre-live sequence and a
// live with no input, to the coin message and back to the menu; what it
// leaves in the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game_data/save_record.h"
#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

bool contentPresent() { return fs::exists(fs::path(SORABENI_CONTENT_DIR) / "data.bin"); }

std::string at(int ms, const std::string& verb) { return std::to_string(ms) + " " + verb + "\n"; }

// A save past the menu's first visit and the character select's help.
SaveRecord startingSave() {
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = 4;
  r.messageSpeed = 2;
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  r.menuIntroShown = r.menuGuideShown = r.characterSelectHelpShown = 1;
  buildGachaPool(r);
  return r;
}

int timeOf(const HeadlessResult& r, const std::string& tail, int from = 0) {
  for (const std::string& line : r.log)
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0 &&
        std::stoi(line) >= from)
      return std::stoi(line);
  return -1;
}

}  // namespace

TEST(LiveFromMenu, ADailyLiveWithoutInputIsKeptPaysACoinAndReturnsToTheMenu) {
  if (!contentPresent()) GTEST_SKIP() << "no generated content in " << SORABENI_CONTENT_DIR;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path home = fs::temp_directory_path() / (std::string("sorabeni_menu_live_") + info->name());
  fs::remove_all(home);
  fs::create_directories(home / "sorabeni");
  std::string image(SAVE_RECORD_SIZE, '\0');
  encodeSaveRecord(startingSave(), reinterpret_cast<uint8_t*>(image.data()));
  std::ofstream(home / "sorabeni" / "SORABENI_PREF", std::ios::binary) << image;

  HeadlessRun run;
  run.homeDir = home.string();
  for (int t = 1000; t < 11400; t += 400) run.script += at(t, "click 700 300");  // boot and title
  run.script += at(13000, "click 150 120");  // the daily live
  run.script += at(15000, "click 640 224");  // character
  run.script += at(18000, "click 640 224");  // song
  run.script += at(21000, "click 300 360");  // outfit
  // Nothing during the live; then clicks through the rank-up, the coin message and the check.
  for (int t = 125000; t < 140000; t += 500) run.script += at(t, "click 700 300");
  run.options = {"--until", "145000"};
  HeadlessResult r = runHeadless(run);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  const int preLive = timeOf(r, "sound play \"t33\" once");
  const int live = timeOf(r, "sound play \"se_kansei2\" once", preLive);
  const int coins = timeOf(r, "sound play \"se_hit\" once", live);
  ASSERT_GT(preLive, 21000);
  ASSERT_GT(live, preLive);
  ASSERT_GT(coins, live);
  EXPECT_GT(timeOf(r, "music open \"data\\\\06\" ok", live), 0);  // song 0: track 6
  EXPECT_GT(timeOf(r, "music open \"data\\\\02\" ok", coins), 0);  // the menu's music again

  SaveRecord saved{};
  std::string bytes = readWholeFile((home / "sorabeni" / "SORABENI_PREF").string());
  ASSERT_EQ(bytes.size(), SAVE_RECORD_SIZE);
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), saved);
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
  fs::remove_all(home);
}
