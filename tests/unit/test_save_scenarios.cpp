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
#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

struct SaveRun {
  fs::path root, data, home;
  std::string savePath() const { return (home / "sorabeni" / "SORABENI_PREF").string(); }

  explicit SaveRun(const std::string& name) {
    root = fs::temp_directory_path() / ("sorabeni_save_run_" + name);
    fs::remove_all(root);
    data = root / "data";
    home = root / "home";
    fs::create_directories(data);
    fs::create_directories(home / "sorabeni");
    std::string error;
    // A one-entry archive: the game starts, every picture is "not found".
    EXPECT_TRUE(packer::writeArchiveChain(data.string(), {{"unused.png", "x"}}, error)) << error;
  }
  ~SaveRun() { fs::remove_all(root); }

  HeadlessResult run() {
    HeadlessRun r;
    r.dataDir = data.string();
    r.homeDir = home.string();
    r.options = {"--until", "3000"};
    return runHeadless(r);
  }
  void write(const std::string& bytes) {
    std::ofstream f(savePath(), std::ios::binary);
    f << bytes;
  }
  SaveRecord read() {
    std::string bytes = readWholeFile(savePath());
    EXPECT_EQ(bytes.size(), SAVE_RECORD_SIZE);
    SaveRecord r{};
    decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
    return r;
  }
};

std::string imageOf(const SaveRecord& r) {
  std::string b(SAVE_RECORD_SIZE, '\0');
  encodeSaveRecord(r, reinterpret_cast<uint8_t*>(b.data()));
  return b;
}

}  // namespace

TEST(SaveScenario, FirstStartWritesTheInitialRecordAtExit) {
  SaveRun s("first");
  HeadlessResult r = s.run();
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  SaveRecord saved = s.read();
  EXPECT_EQ(saved.initialized, 1);
  EXPECT_EQ(saved.messageSpeed, 2);
  EXPECT_EQ(saved.volumeLevel, 4);
  EXPECT_EQ(saved.ticketCount, 1);
  EXPECT_FALSE(fs::exists(s.savePath() + ".bad"));
}

TEST(SaveScenario, KeptRecordComesBackAndDamagedValuesAreMended) {
  SaveRun s("kept");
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
  s.write(imageOf(r));
  ASSERT_EQ(s.run().exitCode, 0);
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
  SaveRun s("refused");
  SaveRecord old{};
  old.initialized = 0;  // e.g. written after a failed start: no valid data
  old.rankPoints = 777777;
  old.recordings[0].status = 1;
  std::string oldBytes = imageOf(old);
  s.write(oldBytes);
  ASSERT_EQ(s.run().exitCode, 0);
  EXPECT_EQ(readWholeFile(s.savePath() + ".bad"), oldBytes);
  SaveRecord saved = s.read();
  EXPECT_EQ(saved.initialized, 1);
  EXPECT_EQ(saved.rankPoints, 0);
  EXPECT_EQ(saved.recordings[0].status, 0);
}
