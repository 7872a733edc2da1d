// The results screen: the worn bonus, the live points and their total (the
// recording's score), the three lines counting up to their values one after
// the other with their sounds, "t2027" for a high score, the tally of the
// marks, and the replay's screen that shows the values at once.
#include <gtest/gtest.h>

#include "assets/music.h"
#include "assets/sound.h"
#include "live/results.h"
#include "shell/sjis_text.h"
#include "support/live_fixture.h"
#include "ui/message_window.h"

namespace {

constexpr uint32_t STAGE = 0x303030;

class LiveResults : public livetest::LiveTest {
 protected:
  void SetUp() override {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"stage2", uitest::solidPng(1280, 720, STAGE)},
        {"res1_08", uitest::solidPng(10, 10, 0x00FF00)},
        {"res1_10", uitest::solidPng(10, 10, 0x0000FF)},
    };
    for (const char* label : {"pt_code", "pt_kirra", "pt_result"})
      entries.push_back({label, uitest::solidPng(1, 1, STAGE)});
    for (const char* sound : {"t2025", "se_star2", "se_change2", "t2027"})
      entries.push_back({std::string(sound) + ".wav", uitest::tinyWav()});
    startLive(entries);
    soundEnabled = 1;
    musicEnabled = 0;
    speedFactor = 8;
    liveRecording.character = 1;
  }
  void wear(int outfit, int hypeItem, int livePoints) {
    liveRecording.outfit = outfit;
    liveRecording.hypeItem = hypeItem;
    liveRecording.livePoints = livePoints;
  }
  // The surface shows exactly this text at (x, y) over the plain stage.
  bool textShown(int surface, const char* text, int x, int y, int size, uint32_t colour, int w) {
    plat::Rect area = {x, y, x + w, y + size + 8};
    initScreen(20, SCREEN_W, SCREEN_H);
    copyMaskRectMain(surface, 0, area, 20, x, y);
    paintScreen(surface, STAGE, area);
    drawMessageText(surface, text, x, y, size, 0, colour);
    for (int py = area.top; py < area.bottom; ++py)
      for (int px = area.left; px < area.right; ++px)
        if (uitest::pixel(surface, px, py) != uitest::pixel(20, px, py)) return false;
    return true;
  }
  int playedAt(const char* name) {
    std::string tail = std::string("sound play \"") + name + "\" once";
    for (const std::string& l : plat::headlessLogLines())
      if (l.find(tail) != std::string::npos) return std::stoi(l);
    return -1;
  }
};

TEST_F(LiveResults, TheLinesCountUpInTurnsToTheBonusThePointsAndTheTotal) {
  wear(8, 3, 12300);
  liveRecording.markCount = 5;
  liveRecording.overlayFlag = 1;
  showLiveResults(RESULTS_LIVE);
  EXPECT_EQ(liveRecording.score, 16800);  // 3000 + 3 x 500 + 12300
  EXPECT_TRUE(textShown(0, "      4500", 204, 294, 32, 0x3500A3, 180));
  EXPECT_TRUE(textShown(0, "     12300", 204, 414, 32, 0x3500A3, 180));
  EXPECT_TRUE(textShown(0, "     16800", 204, 134, 32, 0x3500A3, 180));
  char tally[32];
  std::snprintf(tally, sizeof tally, sjisText("マーク×%2d"), 6);  // five marks and the overlay
  EXPECT_TRUE(textShown(4, tally, 1080, 680, 24, 0xFF00FF, 200));
  // Lines 0, 1 and 2 reach their value 20, 30 and 40 frames in; t2027 at 50.
  int first = playedAt("se_star2");
  ASSERT_GT(first, playedAt("t2025"));
  std::vector<std::string> order;
  for (const std::string& l : plat::headlessLogLines())
    if (l.find("sound play") != std::string::npos) order.push_back(l.substr(l.find('"')));
  EXPECT_EQ(order, (std::vector<std::string>{"\"t2025\" once", "\"se_star2\" once", "\"se_star2\" once",
                                             "\"se_change2\" once", "\"t2027\" once"}));
  EXPECT_EQ(playedAt("se_change2") - first, 2000);
  EXPECT_EQ(playedAt("t2027") - first, 3000);
}

// score = outfit bonus + 500 x hype item + live points; values from a
// damaged recording outside the tables add nothing. "t2027" from 10000 live points.
TEST_F(LiveResults, TotalsAndTheHighScoreVoice) {
  struct Case { int outfit, hypeItem, livePoints, score; bool highScore; };
  const Case cases[] = {
      {0, 0, 0, 1000, false},      {9, 1, 9900, 13400, false}, {2, 2, 10000, 12200, true},
      {-1, 7, 500, 500, false},    {10, -2, 10000, 10000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outfit " << c.outfit << " item " << c.hypeItem);
    wear(c.outfit, c.hypeItem, c.livePoints);
    size_t before = plat::headlessLogLines().size();
    showLiveResults(RESULTS_LIVE);
    EXPECT_EQ(liveRecording.score, c.score);
    bool voiced = false;
    for (size_t i = before; i < plat::headlessLogLines().size(); ++i)
      voiced |= plat::headlessLogLines()[i].find("\"t2027\"") != std::string::npos;
    EXPECT_EQ(voiced, c.highScore);
  }
}

TEST_F(LiveResults, AReplayShowsTheValuesAtOnceWithoutSound) {
  wear(8, 3, 12345);  // not a multiple of 100: the replay shows it as it is
  liveRecording.pressCount = 16;
  uint32_t start = plat::headlessNow();
  showLiveResults(RESULTS_REPLAY);
  EXPECT_LT(plat::headlessNow() - start, 2000u);  // the reveal only, no 66 frames
  EXPECT_EQ(liveRecording.score, 16845);
  EXPECT_TRUE(textShown(0, "     16845", 204, 134, 32, 0x3500A3, 180));
  EXPECT_EQ(uitest::pixel(0, 305, 5), 0x0000FFu);  // "res1_10": the bar was filled
  for (const std::string& l : plat::headlessLogLines()) EXPECT_EQ(l.find("sound play"), std::string::npos) << l;
}

}  // namespace
