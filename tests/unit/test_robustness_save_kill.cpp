// Kills during a save: a child process writes the save record over and over,
// alternating two records, and is killed with SIGKILL at random moments. The
// file on disk must always be one whole record, the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "shell/app_globals.h"
#include "support/headless_run.h"
#include "support/save_summary.h"

using fixtures::saveImage;

TEST(SaveKill, FileIsAlwaysAWholeOldOrNewRecord) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sorabeni_kill_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  dataFolder = folder.string();

  SaveRecord a{}, b{};
  a.initialized = b.initialized = 1;
  a.gachaCoins = 111;
  b.gachaCoins = 222;
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) {
    a.gachaPool[i] = 2 + i % 28;
    b.gachaPool[i] = 29 - i % 28;
  }
  const std::string imageA = saveImage(a), imageB = saveImage(b);
  ASSERT_EQ(storeSaveRecord(a), 1);

  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int kills = 0, sawA = 0, sawB = 0;
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned n = 0;; ++n) storeSaveRecord(n % 2 ? a : b);
    }
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ++kills;
    std::string onDisk = readWholeFile((folder / "SORABENI_PREF").string());
    ASSERT_EQ(onDisk.size(), SAVE_RECORD_SIZE) << "round " << round;
    ASSERT_TRUE(onDisk == imageA || onDisk == imageB) << "torn record in round " << round;
    (onDisk == imageA ? sawA : sawB)++;
  }
  EXPECT_EQ(kills, 60);
  // A later normal start reads the survivor.
  SaveRecord loaded{};
  EXPECT_EQ(loadSaveRecord(loaded), 1);
  EXPECT_TRUE(loaded.gachaCoins == 111 || loaded.gachaCoins == 222);
  RecordProperty("records_a", sawA);
  RecordProperty("records_b", sawB);
  std::filesystem::remove_all(folder);
}
