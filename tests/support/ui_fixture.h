// Shared set-up of the UI toolkit tests: the in-process harness with the
// game's window, the four standing surfaces in grey, a tiny archive of
// pictures made in the test, and a log of every rectangle presented.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/archive.h"
#include "assets/sound.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "support/game_harness.h"
#include "support/media.h"

namespace uitest {

// The picture and sound builders of tests/support, as the UI tests name them.
using fixtures::solidPng;
using fixtures::tinyWav;

struct Present {
  int slot;
  plat::Rect rect;
  bool operator==(const Present& o) const {
    return slot == o.slot && rect.left == o.rect.left && rect.top == o.rect.top &&
           rect.right == o.rect.right && rect.bottom == o.rect.bottom;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Present& p) {
  return os << "slot " << p.slot << " (" << p.rect.left << "," << p.rect.top << ")-("
            << p.rect.right << "," << p.rect.bottom << ")";
}

inline std::vector<Present> presents;
inline void recordPresent(int slot, plat::Rect src, int, int) { presents.push_back({slot, src}); }

inline uint32_t pixel(int slot, int x, int y) {
  const uint8_t* p = surfaceAt(slot)->at(x, y);
  return static_cast<uint32_t>(p[2]) | p[1] << 8 | p[0] << 16;  // 0x00BBGGRR
}

class UiTest : public ::testing::Test {
 protected:
  // entries: a name without an extension is a picture (".png" added), one
  // with an extension (a ".wav") is taken as it is; script: headless input.
  void startRun(const std::vector<std::pair<std::string, std::string>>& entries = {},
                const std::string& script = "") {
    game.reset();  // a test may start several runs, one after the other
    game = std::make_unique<fixtures::GameHarness>();
    for (auto& [name, bytes] : entries) {
      if (name.find('.') == std::string::npos) game->archive.picture(name, bytes);
      else game->archive.entry(name, bytes);
    }
    fixtures::HarnessOptions o;
    o.script = script;
    ASSERT_NO_FATAL_FAILURE(game->start(o));
    folder = game->dataDir();
    game->standingSurfaces(0x404040);
    presents.clear();
    setPresentObserver(recordPresent);
  }
  void TearDown() override {
    setPresentObserver(nullptr);
    game.reset();
  }
  std::unique_ptr<fixtures::GameHarness> game;
  std::filesystem::path folder;  // the run's working directory (the archive's folder)
};

}  // namespace uitest
