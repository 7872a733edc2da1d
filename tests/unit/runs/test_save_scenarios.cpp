// The save file across whole runs of the headless twin: a first start writes
// the initial record at exit, a kept record comes back with its values, and
// a file that is refused at start-up survives as "SORABENI_PREF.bad".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "packer/archive_writer.h"
#include "support/save_summary.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::saveImage;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

// A run of three seconds on a one-entry archive (the game starts, every
// picture is "not found"), optionally on a save file of the given bytes.
struct SaveRun {
  fs::path data = fixtures::freshTempFolder("sorabeni-save-run");
  ScenarioResult result;

  SaveRun() {
    std::string error;
    EXPECT_TRUE(packer::writeArchiveChain(data.string(), {{"unused.png", "x"}}, error)) << error;
  }
  ~SaveRun() {
    result.removeFiles();
    fs::remove_all(data);
  }
  const ScenarioResult& run(const std::string* saveBytes = nullptr) {
    Scenario s;
    s.dataDir(data.string());
    if (saveBytes) s.startingSaveBytes(*saveBytes);
    result = s.run(3000);
    return result;
  }
  std::string savePath() const { return result.home + "/sorabeni/SORABENI_PREF"; }
  SaveRecord read() const {
    EXPECT_EQ(result.saveBytes().size(), SAVE_RECORD_SIZE);
    return result.savedRecord();
  }
};

}  // namespace

TEST(SaveScenario, FirstStartWritesTheInitialRecordAtExit) {
  SaveRun s;
  const ScenarioResult& r = s.run();
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  SaveRecord saved = s.read();
  EXPECT_EQ(saved.initialized, 1);
  EXPECT_EQ(saved.messageSpeed, 2);
  EXPECT_EQ(saved.volumeLevel, 4);
  EXPECT_EQ(saved.ticketCount, 1);
  EXPECT_FALSE(fs::exists(s.savePath() + ".bad"));
}

TEST(SaveScenario, KeptRecordComesBackAndDamagedValuesAreMended) {
  SaveRun s;
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = -1;  // mended to 7 at load
  r.messageSpeed = 3;
  r.rankPoints = 262000;
  r.idolRank = 40;  // follows the points
  r.ticketCount = 2;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) r.gachaPool[i] = 2 + i % 28;
  r.gachaPoolPos = 12;
  r.recordings[4].status = 2;
  r.recordings[4].score = 123456;
  r.endingSeen = 1;
  std::string image = saveImage(r);
  ASSERT_EQ(s.run(&image).exitCode, 0);
  SaveRecord saved = s.read();
  EXPECT_EQ(saved.volumeLevel, 7);
  EXPECT_EQ(saved.messageSpeed, 3);
  EXPECT_EQ(saved.idolRank, 10);
  EXPECT_EQ(saved.ticketCount, 2);
  EXPECT_EQ(saved.gachaPoolPos, 12);
  EXPECT_EQ(saved.gachaPool[27], 29);
  EXPECT_EQ(saved.recordings[4].score, 123456);
  EXPECT_EQ(saved.endingSeen, 1);
}

TEST(SaveScenario, RefusedFileIsKeptAsBad) {
  SaveRun s;
  SaveRecord old{};
  old.initialized = 0;  // e.g. written after a failed start: no valid data
  old.rankPoints = 777777;
  old.recordings[0].status = 1;
  std::string oldBytes = saveImage(old);
  ASSERT_EQ(s.run(&oldBytes).exitCode, 0);
  EXPECT_EQ(readWholeFile(s.savePath() + ".bad"), oldBytes);
  SaveRecord saved = s.read();
  EXPECT_EQ(saved.initialized, 1);
  EXPECT_EQ(saved.rankPoints, 0);
  EXPECT_EQ(saved.recordings[0].status, 0);
}
