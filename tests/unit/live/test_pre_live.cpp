// The pre-live change sequence: its 77 frames of 100 ms between the voices
// that mark its parts, the title card at the end, the two-second wait that
// only a click shortens, and the curtain surface gone afterwards.
#include <gtest/gtest.h>

#include <cstdio>

#include "assets/music.h"
#include "game_data/save_record.h"
#include "live/pre_live.h"
#include "support/ui_fixture.h"

namespace {

constexpr uint32_t TITLE_CARD = 0x00C0FF;

class PreLiveTest : public uitest::UiTest {
 protected:
  void run(const std::string& script) {
    std::vector<std::pair<std::string, std::string>> pictures = {
        {"changebg", uitest::solidPng(1280, 2040, 0x202020)},
        {"cch2", uitest::solidPng(1280, 800, 0x0000FF)},
        {"cch2_03", uitest::solidPng(1280, 800, 0x00FF00)},
        {"mich2", uitest::solidPng(360, 360, 0xFF0000)},
        {"catch2_03", uitest::solidPng(1280, 720, TITLE_CARD)},
    };
    char name[24];
    for (int k = 0; k < 4; ++k) {
      std::snprintf(name, sizeof name, "mic2_%d", k);
      pictures.push_back({name, uitest::solidPng(360, 360, 0xFFFF00)});
    }
    for (int k = 0; k < 7; ++k) {
      std::snprintf(name, sizeof name, "fbg%d", k);
      pictures.push_back({name, uitest::solidPng(1280, 720, 0x808080)});
    }
    for (const char* voice : {"t33", "se_change2", "se_throw", "se_reach", "se_shakin", "t01"})
      pictures.push_back({std::string(voice) + ".wav", uitest::tinyWav()});
    startRun(pictures, script);
    soundEnabled = 1;
    musicEnabled = 0;
    speedFactor = 8;
    saveRecord.selectedCharacter = 2;
    saveRecord.selectedOutfit = 3;
    runPreLive();
    endedAt = plat::headlessNow();
  }
  // Virtual time of each effect started, by name.
  uint32_t playedAt(const char* name) {
    std::string tail = std::string("sound play \"") + name + "\" once";
    for (const std::string& line : plat::headlessLogLines())
      if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        return static_cast<uint32_t>(std::stoul(line));
    ADD_FAILURE() << name << " was not played";
    return 0;
  }
  uint32_t endedAt = 0;
};

TEST_F(PreLiveTest, SeventySevenFramesThenTheTitleCardForTwoSeconds) {
  run("");
  // 10 + 5 + 10 frames after the cross-fade, then 20 + 15, 12 and 5: the
  // voices mark the parts (each 50 ms after its stop, the sound guard's gap).
  EXPECT_GE(playedAt("se_change2") - playedAt("t33"), 2500u);
  EXPECT_EQ(playedAt("se_throw") - playedAt("se_change2"), 3500u);
  EXPECT_EQ(playedAt("se_reach") - playedAt("se_throw"), 1200u);
  EXPECT_EQ(playedAt("se_shakin") - playedAt("se_reach"), 500u);
  EXPECT_EQ(playedAt("se_shakin") - playedAt("se_change2"), (PRE_LIVE_FRAMES - 25) * 100u);
  EXPECT_EQ(endedAt - playedAt("t01"), 2000u);
  EXPECT_EQ(uitest::pixel(0, 640, 360), TITLE_CARD);
  EXPECT_FALSE(surfaceExists(6));
}

TEST_F(PreLiveTest, ClicksDuringTheFramesDoNothingAndOneInTheLastWaitEndsIt) {
  std::string clicks;  // a click every 500 ms, through the frames and the last wait
  for (int t = 1000; t <= 20000; t += 500) clicks += std::to_string(t) + " click 640 360\n";
  run(clicks);
  EXPECT_EQ(playedAt("se_shakin") - playedAt("se_change2"), (PRE_LIVE_FRAMES - 25) * 100u);
  EXPECT_LT(endedAt - playedAt("t01"), 500u);
  EXPECT_EQ(endedAt % 500, 0u);  // at the first click of the wait
}

}  // namespace
