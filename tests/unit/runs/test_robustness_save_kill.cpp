// Kills during a save: a child process writes the save record over and over,
// alternating two records, and is killed with SIGKILL at random moments; and
// the whole game killed while its progress check writes the save. The file
// on disk must always be one whole record, the old one or the new one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "game_data/save_file.h"
#include "resources/menu109.h"
#include "shell/app_globals.h"
#include "support/headless_run.h"
#include "support/save_summary.h"
#include "support/scenario.h"

extern char** environ;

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

// ---- the whole game killed while its progress check saves ----------------------
//
// The headless twin draws once in the gacha shop; the progress check that ends
// the draw writes the save. The moment its temporary file appears (inotify),
// the game is killed with SIGKILL after a random delay of up to twice the time
// a whole write takes. The file left behind must be the old record or the new
// one, byte for byte, and the next start, on whatever the kill left (the file,
// a stale temporary file, the lock file), must reach the main menu.
// SORABENI_SAVE_KILLS sets the number of kills (make soak: 500).

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;


// The boot, the gacha entry, one draw, then clicks on a quiet spot through the
// prize, the ticket story and the notice; the window closes soon after.
std::string drawScript() {
  fixtures::Scenario boot;
  boot.clickThroughBoot();
  std::string script = boot.script() + "11000 click 700 300\n13500 click 470 600\n16000 click 600 660\n";
  for (int t = 17000; t < 29000; t += 700) script += std::to_string(t) + " click 700 300\n";
  return script;
}

struct SaveWatch {
  int fd = -1;
  explicit SaveWatch(const std::string& folder) {
    fd = inotify_init1(IN_CLOEXEC);
    if (fd >= 0) inotify_add_watch(fd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~SaveWatch() {
    if (fd >= 0) close(fd);
  }
  // Waits for `name` to be created (IN_CREATE) or renamed into place
  // (IN_MOVED_TO); false when nothing of the kind comes within the timeout.
  bool waitFor(const char* name, uint32_t mask, int timeoutMs) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
      pollfd p{fd, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) return false;
      ssize_t n = read(fd, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const inotify_event* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((e->mask & mask) && e->len && std::strcmp(e->name, name) == 0) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
  }
};

// The game on the draw script; the window closes at `untilMs`.
pid_t startGame(const std::string& home, const std::string& scriptPath, const std::string& logPath,
                int untilMs) {
  std::vector<std::string> args = {SORABENI_HEADLESS, "--data", SORABENI_CONTENT_DIR, "--home", home,
                                   "--script", scriptPath, "--until", std::to_string(untilMs),
                                   "--log", logPath};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int waitForExit(pid_t pid, bool& killed) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The sanitizer build runs the same path a few times only: the count of
// whole saves is the optimised build's to give.
int killsWanted() {
  const char* n = std::getenv("SORABENI_SAVE_KILLS");
  if (n && std::atoi(n) > 0) return std::atoi(n);
#if defined(__SANITIZE_ADDRESS__)
  return 4;
#else
  return 20;
#endif
}

}  // namespace

TEST(SaveKill, TheGameKilledWhileItsProgressCheckSavesLeavesAWholeSaveAndStartsAgain) {
  REQUIRE_CONTENT();
  const std::string root = fixtures::freshTempFolder("sorabeni-save-kill");
  const std::string home = root + "/home", saves = home + "/sorabeni", save = saves + "/SORABENI_PREF";
  const std::string scriptPath = root + "/draw.script", logPath = root + "/log.txt";
  std::ofstream(scriptPath) << drawScript();
  const std::string before = saveImage(fixtures::rankOneBeforeADrawSave());
  auto putOldSave = [&] {
    fs::create_directories(saves);
    std::ofstream(save, std::ios::binary | std::ios::trunc) << before;
  };

  // Once without a kill: the new record, and how long its write takes.
  putOldSave();
  std::string after;
  Clock::duration writeTime{};
  {
    SaveWatch watch(saves);
    pid_t pid = startGame(home, scriptPath, logPath, 30000);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(watch.waitFor("SORABENI_PREF.tmp", IN_CREATE, 60000)) << "the progress check did not save";
    auto started = Clock::now();
    ASSERT_TRUE(watch.waitFor("SORABENI_PREF", IN_MOVED_TO, 60000));
    writeTime = Clock::now() - started;
    bool killed = false;
    ASSERT_EQ(waitForExit(pid, killed), 0);
    after = readWholeFile(save);
  }
  SaveRecord drawn{};
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(after.data()), after.size(), drawn);
  ASSERT_EQ(after.size(), SAVE_RECORD_SIZE);
  ASSERT_EQ(drawn.ticketCount, 2) << "the draw did not reach the progress check";
  ASSERT_EQ(drawn.gachaCoins, 0);

  const int kills = killsWanted();
  std::mt19937 random(20261221);
  const auto spanNs = std::max<int64_t>(
      2 * std::chrono::duration_cast<std::chrono::nanoseconds>(writeTime).count(), 200000);
  std::uniform_int_distribution<int64_t> delayNs(0, spanNs);
  // A start on what a kill left must reach the main menu. After a kill that
  // left the old record, the next round's run is that start (it passes the
  // menu on its way to the shop); after one that left the new record, a
  // start of its own checks it, and the old record is put back.
  auto nextStartReachesTheMenu = [&](int round) {
    fixtures::Scenario next;
    next.home(home);
    fixtures::ScenarioResult r = next.run(next.clickThroughBoot());
    EXPECT_EQ(r.exitCode, 0) << "after kill " << round << "\n" << r.errors;
    EXPECT_TRUE(r.reachedMainMenu()) << "after kill " << round << "\n" << r.dump();
    std::error_code ec;
    fs::remove_all(r.folder, ec);
    return r.exitCode == 0 && r.reachedMainMenu();
  };
  const std::string menuAgain = "menu grey " + std::to_string(CMD_DATA_RESET) + " off";
  int sawOld = 0, sawNew = 0;
  putOldSave();
  for (int round = 0; round < kills; ++round) {
    {
      SaveWatch watch(saves);
      // Long in the menu after the draw, so the kill finds the game running.
      pid_t pid = startGame(home, scriptPath, logPath, 3600000);
      ASSERT_GT(pid, 0);
      bool saving = watch.waitFor("SORABENI_PREF.tmp", IN_CREATE, 60000);
      // A random moment of the write, or just after it.
      auto killAt = Clock::now() + std::chrono::nanoseconds(delayNs(random));
      while (Clock::now() < killAt) {}
      kill(pid, SIGKILL);
      bool killed = false;
      waitForExit(pid, killed);
      ASSERT_TRUE(saving) << "round " << round << ": the progress check did not save\n" << readWholeFile(logPath);
      ASSERT_TRUE(killed) << "round " << round << ": the game ended before the kill";
      std::string log = readWholeFile(logPath);
      size_t first = log.find(menuAgain);
      ASSERT_TRUE(first != std::string::npos && log.find(menuAgain, first + 1) != std::string::npos)
          << "round " << round << ": the start did not reach the main menu\n" << log;
    }
    std::string onDisk = readWholeFile(save);
    ASSERT_TRUE(onDisk == before || onDisk == after)
        << "round " << round << ": the save is neither the old record nor the new one (" << onDisk.size()
        << " bytes)";
    if (onDisk == before) {
      ++sawOld;
      continue;
    }
    ++sawNew;
    ASSERT_TRUE(nextStartReachesTheMenu(round));
    putOldSave();
  }
  ASSERT_TRUE(nextStartReachesTheMenu(kills));
  std::printf("%d kills: %d left the old save, %d the new one (a write takes %lld us)\n", kills, sawOld, sawNew,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(writeTime).count()));
  RecordProperty("kills_old", sawOld);
  RecordProperty("kills_new", sawNew);
  fs::remove_all(root);
}
