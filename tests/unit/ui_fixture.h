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
#include "assets/sound.h"
#include "packer/archive_writer.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "resources/menu109.h"
#include "shell/waits.h"
#include "shell/window_proc.h"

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

// A short silent 16-bit mono WAVE file.
inline std::string tinyWav() {
  auto le = [](std::string& s, uint32_t v, int n) {
    for (int k = 0; k < n; ++k) s.push_back(static_cast<char>(v >> (8 * k)));
  };
  const uint32_t frames = 800, rate = 8000;
  std::string w = "RIFF";
  le(w, 36 + frames * 2, 4);
  w += "WAVEfmt ";
  le(w, 16, 4); le(w, 1, 2); le(w, 1, 2); le(w, rate, 4); le(w, rate * 2, 4); le(w, 2, 2); le(w, 16, 2);
  w += "data";
  le(w, frames * 2, 4);
  w.append(frames * 2, '\0');
  return w;
}

inline uint32_t pixel(int slot, int x, int y) {
  const uint8_t* p = surfaceAt(slot)->at(x, y);
  return static_cast<uint32_t>(p[2]) | p[1] << 8 | p[0] << 16;  // 0x00BBGGRR
}

class UiTest : public ::testing::Test {
 protected:
  // pictures: name (without ".png") and picture bytes; script: headless input.
  void startRun(const std::vector<std::pair<std::string, std::string>>& pictures = {},
                const std::string& script = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("sorabeni_ui_") + info->test_suite_name() + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<packer::PackEntry> entries;
    // A name with an extension (a ".wav") is taken as it is.
    for (auto& [name, bytes] : pictures)
      entries.push_back({name.find('.') == std::string::npos ? name + ".png" : name, bytes});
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
    // The game's own window procedure, so the waits see scripted input.
    int count = 0;
    const plat::MenuItemSpec* items = menu109Items(count);
    ASSERT_TRUE(plat::createMainWindow("t", items, count));
    plat::setWindowProc(mainWindowProc);
    plat::showMainWindow();
    plat::Msg first;
    ASSERT_TRUE(plat::getMessage(first));  // the first paint
    waitState = WAIT_NONE;
    clicked = 0;
    mouseX = mouseY = 0;
    blinkTick = 0;
    transitionActive = 0;
    lastSoundCall = 0;  // the sound guard must not remember an earlier run's clock
    currentSound.clear();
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
