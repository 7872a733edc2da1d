// The select and story scenes in process on the generated content: the
// in-process harness with a first start's record, the game's sound and
// sparkle start-up, a log of presented rectangles and queries on the sounds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/music.h"
#include "game_data/data_reset.h"
#include "game_data/save_record.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "app/window_proc.h"
#include "support/game_harness.h"
#include "support/scenario.h"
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
    REQUIRE_CONTENT();
  }
  // The game on the generated content with a first start's record for the
  // test to change; a second call starts over.
  void startGame(const std::string& script) {
    setPresentObserver(nullptr);
    game.reset();
    game = std::make_unique<fixtures::GameHarness>();
    fixtures::HarnessOptions o;
    o.script = script;
    o.contentDir = SORABENI_CONTENT_DIR;
    ASSERT_NO_FATAL_FAILURE(game->start(o));
    buildFirstStartRecord();
    soundSetUp();
    createStandingSurfaces();
    loadSparkleImages();
    loadBallImages();
    speedFactor = 32;  // what a virtual clock measures at start-up
    waitState = WAIT_NONE;
    plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
    presented.clear();
    setPresentObserver(recordPresent);
  }
  void TearDown() override {
    setPresentObserver(nullptr);
    game.reset();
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
  std::unique_ptr<fixtures::GameHarness> game;
};

}  // namespace scenetest
