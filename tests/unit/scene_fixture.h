// Runs one scene in process on the generated content: a headless run with
// the game's own start-up (window, sound, surfaces, archive, a first-start
// save in a fresh home), the boot skipped, and the scene called directly
// with a scripted input. Each test gets its own process from ctest.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "app/window_proc.h"
#include "ui/sparkles.h"

namespace scenetest {

struct Presented {
  int slot;
  plat::Rect rect;
};
inline std::vector<Presented> presented;
inline void recordPresent(int slot, plat::Rect src, int, int) { presented.push_back({slot, src}); }

// "MS click X Y" lines, one per entry.
struct Click {
  int ms, x, y;
  bool right = false;
};
inline std::string scriptOf(const std::vector<Click>& clicks) {
  std::string s;
  for (const Click& c : clicks)
    s += std::to_string(c.ms) + (c.right ? " rclick " : " click ") + std::to_string(c.x) + " " +
         std::to_string(c.y) + "\n";
  return s;
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(SORABENI_CONTENT_DIR) / "data.bin"))
      GTEST_SKIP() << "no generated content in " << SORABENI_CONTENT_DIR;
  }
  // Starts the game up to the point where the main flow would begin; the
  // save is a first start's record, for the test to change.
  void startGame(const std::string& script) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    home = std::filesystem::temp_directory_path() /
           (std::string("sorabeni_scene_") + info->test_suite_name() + "." + info->name());
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    previousDir = std::filesystem::current_path();
    plat::HeadlessOptions o;
    o.dataDir = SORABENI_CONTENT_DIR;
    o.homeDir = home.string();
    o.scriptText = script;
    o.logToMemory = true;
    o.hasUntil = true;
    o.untilMs = 100000000;
    std::string error;
    ASSERT_TRUE(plat::headlessStart(o, error)) << error;
    ASSERT_TRUE(plat::headlessEnterFolders(o, error)) << error;
    ASSERT_TRUE(initInstance());
    plat::killTimer(START_TIMER);
    waitState = WAIT_NONE;
    speedFactor = 32;  // what the start-up measures on the virtual clock
    loadSparkleImages();
    loadBallImages();
    presented.clear();
    setPresentObserver(recordPresent);
  }
  void TearDown() override {
    setPresentObserver(nullptr);
    if (!previousDir.empty()) std::filesystem::current_path(previousDir);
    if (!home.empty()) std::filesystem::remove_all(home);
  }
  // The log lines (without their time) that start with prefix, in order.
  static std::vector<std::string> logged(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : plat::headlessLogLines()) {
      size_t space = line.find(' ');
      std::string text = space == std::string::npos ? line : line.substr(space + 1);
      if (text.rfind(prefix, 0) == 0) out.push_back(text);
    }
    return out;
  }
  // The effects started, by name, in order.
  static std::vector<std::string> soundsPlayed() {
    std::vector<std::string> names;
    for (const std::string& l : logged("sound play \"")) {
      size_t q = l.find('"');
      names.push_back(l.substr(q + 1, l.find('"', q + 1) - q - 1));
    }
    return names;
  }
  static bool wasPresented(plat::Rect r) {
    for (const Presented& p : presented)
      if (p.rect.left == r.left && p.rect.top == r.top && p.rect.right == r.right &&
          p.rect.bottom == r.bottom)
        return true;
    return false;
  }
  std::filesystem::path home, previousDir;
};

}  // namespace scenetest
