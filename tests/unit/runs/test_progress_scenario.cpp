// The progress check seen from outside: a whole run of the headless twin on
// the generated content, from a save file prepared by hand, through one gacha
// draw (every draw ends with the check) to the save file read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "support/headless_run.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

// Index of the first log line at or after `from` that ends with `tail`; -1 if none.
int findLine(const HeadlessResult& r, const std::string& tail, int from = 0) {
  for (int i = from; i < static_cast<int>(r.log.size()); ++i) {
    const std::string& line = r.log[i];
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return i;
  }
  return -1;
}

}  // namespace

TEST(ProgressScenario, AGachaDrawAtRankOnePlaysTicketStoryOneAndSavesTheTicket) {
  REQUIRE_CONTENT();
  SaveRecord r = fixtures::rankOneBeforeADrawSave();

  HeadlessRun run;
  run.homeDir = (fs::temp_directory_path() / "sorabeni_progress_scenario").string();
  fs::remove_all(run.homeDir);
  fs::create_directories(fs::path(run.homeDir) / "sorabeni");
  std::string bytes(SAVE_RECORD_SIZE, '\0');
  encodeSaveRecord(r, reinterpret_cast<uint8_t*>(bytes.data()));
  const fs::path savePath = fs::path(run.homeDir) / "sorabeni" / "SORABENI_PREF";
  std::ofstream(savePath, std::ios::binary) << bytes;

  // Through the boot scenes and the greeting, the gacha entry, one draw, then
  // clicks on a quiet spot through the prize, the story and the notice.
  fixtures::Scenario boot;
  boot.clickThroughBoot();
  run.script = boot.script() + "11000 click 700 300\n13500 click 470 600\n"
                               "16000 click 600 660\n";
  for (int t = 17000; t < 29000; t += 700) run.script += std::to_string(t) + " click 700 300\n";
  run.options = {"--until", "30000"};
  HeadlessResult result = runHeadless(run);
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  int story = findLine(result, "music open \"data\\\\05\" ok");
  ASSERT_GE(story, 0) << "ticket story 1 did not start";
  int voice = findLine(result, "sound play \"t06\" once", story);
  int notice = findLine(result, "sound play \"se_win\" once", voice);
  EXPECT_GE(voice, 0);
  EXPECT_GE(notice, 0);
  for (const char* other : {"\"t35\"", "\"t2045\"", "\"t34\"", "\"data\\\\22\""})
    EXPECT_EQ(findLine(result, std::string(other) + " once"), -1) << other;
  EXPECT_FALSE(logHas(result, "write error!\" -> ok"));

  SaveRecord saved{};
  std::string after = readWholeFile(savePath.string());
  ASSERT_EQ(after.size(), SAVE_RECORD_SIZE);
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(after.data()), after.size(), saved);
  EXPECT_EQ(saved.ticketCount, 2);
  EXPECT_EQ(saved.gachaCoins, 0);
  for (int i = 1; i < SONG_COUNT; ++i) EXPECT_EQ(saved.songUnlocked[i], 0) << i;
  for (int32_t s : saved.storyState) EXPECT_EQ(s, 0);
  EXPECT_EQ(saved.hypeItemCount, 0);
  fs::remove_all(run.homeDir);
}
