// Shared set-up of the UI toolkit tests: a headless run with a window, the
// four standing surfaces, a tiny archive of one-colour pictures made in the
// test, and a log of every rectangle presented to the window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "packer/archive_writer.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

namespace uitest {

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

// A one-colour opaque PNG of w x h (colour 0x00BBGGRR) as file bytes.
inline std::string solidPng(int w, int h, uint32_t colour) {
  plat::Surface s;
  plat::allocSurface(s, w, h);
  plat::fillRect(s, plat::Rect{0, 0, w, h}, colour);
  // One file per test: ctest runs the tests of this binary in parallel processes.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            (std::string("sorabeni_ui_") + info->test_suite_name() + "." +
                             info->name() + ".png");
  plat::savePng(s, p.string().c_str());
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  f.close();
  std::filesystem::remove(p);
  return ss.str();
}

inline uint32_t pixel(int slot, int x, int y) {
  const uint8_t* p = surfaceAt(slot)->at(x, y);
  return static_cast<uint32_t>(p[2]) | p[1] << 8 | p[0] << 16;  // 0x00BBGGRR
}

inline void noWindowProc(const plat::Msg&) {}

class UiTest : public ::testing::Test {
 protected:
  // entries: name (without ".png") and picture bytes.
  void startRun(const std::vector<std::pair<std::string, std::string>>& pictures = {},
                const std::string& script = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("sorabeni_ui_") + info->test_suite_name() + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<packer::PackEntry> entries;
    for (auto& [name, bytes] : pictures) entries.push_back({name + ".png", bytes});
    if (entries.empty()) entries.push_back({"unused.png", solidPng(1, 1, 0)});
    std::string error;
    ASSERT_TRUE(packer::writeArchiveChain(folder.string(), entries, error)) << error;
    previousDir = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ASSERT_TRUE(openArchive());

    plat::HeadlessOptions o;
    o.scriptText = script;
    o.logToMemory = true;
    o.hasUntil = true;
    o.untilMs = 100000000;
    ASSERT_TRUE(plat::headlessStart(o, error)) << error;
    plat::setWindowProc(noWindowProc);
    static const plat::MenuItemSpec menu[] = {{0, "x", 0}};
    ASSERT_TRUE(plat::createMainWindow("t", menu, 1));
    plat::showMainWindow();
    quitting = 0;
    dataResetPending = 0;
    screenOffsetX = screenOffsetY = 0;
    for (int s = 0; s < 4; ++s) {
      initScreen(s, SCREEN_W, SCREEN_H);
      paintScreen(s, 0x404040, screenRect);
    }
    presents.clear();
    setPresentObserver(recordPresent);
  }
  void TearDown() override {
    setPresentObserver(nullptr);
    closeArchive();
    for (int s = 0; s < SURFACE_SLOTS; ++s) deleteScreen(s);
    if (!previousDir.empty()) std::filesystem::current_path(previousDir);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder, previousDir;
};

}  // namespace uitest
