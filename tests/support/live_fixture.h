// Shared set-up of the live's rule tests: a headless run with a tiny archive
// (pictures made in the test, placement masks drawn as rectangles), a fresh
// working recording and live state, and the log lines since the last look.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "live/live_assets.h"
#include "live/live_state.h"
#include "live/stage_marks.h"
#include "support/ui_fixture.h"

namespace livetest {

// A placement mask whose allowed points are the rectangle [x0, x1) x [y0, y1).
inline std::string rectangleMask(int x0, int y0, int x1, int y1) {
  std::string mask(MASK_ROW_BYTES * MASK_HEIGHT, '\0');
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) mask[size_t(y) * MASK_ROW_BYTES + x / 8] |= char(1 << (x % 8));
  return mask;
}

// Every effect the rules play, as silent WAVE entries.
inline const char* const liveSounds[] = {"se_boo",   "se_hit",   "se_hit2", "se_snare", "se_bassdrum",
                                         "se_cymbal", "t2019",   "t2023",   "t2020",    "t2024"};

class LiveTest : public uitest::UiTest {
 protected:
  // A fresh run; a test may start several (one per case of its table).
  void startLive(std::vector<std::pair<std::string, std::string>> entries = {},
                 const std::string& script = "") {
    for (const char* sound : liveSounds) entries.push_back({std::string(sound) + ".wav", uitest::tinyWav()});
    startRun(entries, script);
    saveRecord = SaveRecord{};
    liveRecording = LiveRecording{};
    for (int32_t& r : liveRecording.rowJudgements) r = 100;
    liveScore = liveMarkCount = liveOverlayFlag = liveBonusFlag = hitThisFrame = 0;
    clearMarkAnimations();
    setStageView(0, 0, 0);
    mark = plat::headlessLogLines().size();
  }
  // Runs frames 0..count-1 at virtual times startMs, startMs + 100, ...
  // (the game's frame pacing); the sound service's spacing may make a frame
  // end late, never the next one start late.
  template <typename Frame>
  void runFrames(uint32_t startMs, int count, Frame frame) {
    const uint32_t tickAtZero = plat::tickMs() - plat::headlessNow();
    frameClock = tickAtZero + startMs - 100;
    waitFrame(100);
    for (int i = 0; i < count; ++i) {
      frame(i);
      frameClock += 100;
      waitFrame(100);
    }
  }
  // Log lines since the last call, without their time stamps.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    const auto& all = plat::headlessLogLines();
    for (size_t i = mark; i < all.size(); ++i) out.push_back(all[i].substr(all[i].find(' ') + 1));
    mark = all.size();
    return out;
  }
  // Only the lines that start with prefix ("sound play", "box").
  std::vector<std::string> lines(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  size_t mark = 0;
};

}  // namespace livetest
