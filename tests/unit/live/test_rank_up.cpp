// The rank-up display: the count of rankPoints over frames 0..20, the rank
// and tier following it (with the tier icon reloaded), the blinking
// "rankup", the closing voice, the points to the next rank, and the final
// value that an interrupted count or a huge gain leaves.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "live/results.h"
#include "ui/message_window.h"
#include "support/ui_fixture.h"

namespace {

using uitest::pixel;

constexpr uint32_t BACKGROUND = 0x404040;
constexpr uint32_t RANKUP_COLOUR = 0x0000FF;
constexpr uint32_t TIER_COLOUR[2] = {0x00FF00, 0xFF0000};

class RankUpTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    startRun({{"status", uitest::solidPng(1, 1, BACKGROUND)},
              {"rankup", uitest::solidPng(240, 80, RANKUP_COLOUR)},
              {"pt_result", uitest::solidPng(1, 1, BACKGROUND)},
              {"myt_iclass0", uitest::solidPng(456, 200, TIER_COLOUR[0])},
              {"myt_iclass1", uitest::solidPng(456, 200, TIER_COLOUR[1])},
              {"se_score.wav", uitest::tinyWav()},
              {"se_win.wav", uitest::tinyWav()},
              {"t2028b.wav", uitest::tinyWav()}});
    soundEnabled = 1;
  }
  void TearDown() override {
    releaseRankUpPictures();
    UiTest::TearDown();
  }
  void startAt(int32_t points) {
    saveRecord.rankPoints = points;
    saveRecord.idolRank = rankForPoints(points);
    saveRecord.rankTier = tierForRank(saveRecord.idolRank);
  }
  void drawFrame(int a) {
    paintScreen(0, BACKGROUND, screenRect);
    drawRankUpFrame(a);
  }
  // The sound effects started since the run began, by name.
  std::vector<std::string> soundsPlayed() {
    std::vector<std::string> out;
    for (const std::string& line : plat::headlessLogLines()) {
      size_t at = line.find("sound play \"");
      if (at != std::string::npos) out.push_back(line.substr(at + 12));
    }
    return out;
  }
  // True when the screen rectangle holds exactly `text` drawn as the
  // display draws its numbers, over the plain background.
  bool numberShown(const char* text, int x, int y, uint32_t colour) {
    plat::Rect area = {x, y, x + 200, y + 40};
    initScreen(10, SCREEN_W, SCREEN_H);
    copyMaskRectMain(0, 0, area, 10, x, y);
    paintScreen(0, BACKGROUND, area);
    drawMessageText(0, text, x, y, 32, 0, colour);
    for (int py = area.top; py < area.bottom; ++py)
      for (int px = area.left; px < area.right; ++px)
        if (pixel(0, px, py) != pixel(10, px, py)) return false;
    return true;
  }
};

TEST_F(RankUpTest, CountsTheGainInTwentiethsAndEndsOnTheWholeTensWithinTheRank) {
  startAt(140000);
  prepareRankUp(RANK_UP_AFTER_LIVE, 16800);
  for (int a = 0; a <= 20; ++a) {
    drawFrame(a);
    EXPECT_EQ(saveRecord.rankPoints, 140000 + 840 * a) << "frame " << a;
    EXPECT_EQ(saveRecord.idolRank, 6);
    EXPECT_NE(pixel(0, 600, 540), RANKUP_COLOUR) << "frame " << a;  // the rank did not rise
  }
  drawFrame(25);  // after the count nothing moves
  EXPECT_EQ(saveRecord.rankPoints, 156800);
  EXPECT_TRUE(numberShown("     13200", 204, 600, 0x7F7F7F));  // 170000 - 156800
  EXPECT_TRUE(numberShown("    156800", 204, 530, 0x3500A3));
  EXPECT_TRUE(numberShown("     16800", 204, 134, 0x3500A3));
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"se_score\" loop", "se_win\" once"}));
}

TEST_F(RankUpTest, ARankAndTierRiseReloadsTheIconBlinksRankupAndPlaysTheVoice) {
  startAt(160000);  // rank 6, tier 0; 170000 is rank 7, tier 1
  prepareRankUp(RANK_UP_AFTER_LIVE, 20000);
  std::vector<uint32_t> icon, badge;
  for (int a = 0; a <= 24; ++a) {
    drawFrame(a);
    icon.push_back(pixel(0, 100, 300));
    badge.push_back(pixel(0, 600, 540));
  }
  EXPECT_EQ(saveRecord.rankPoints, 180000);
  EXPECT_EQ(saveRecord.idolRank, 7);
  EXPECT_EQ(saveRecord.rankTier, 1);
  // 160000 + 1000 a reaches 170000 at frame 10: the icon of tier 1 from there on.
  EXPECT_EQ(icon[9], TIER_COLOUR[0]);
  EXPECT_EQ(icon[10], TIER_COLOUR[1]);
  EXPECT_EQ(icon[24], TIER_COLOUR[1]);
  // "rankup" shows on the frames with a / 2 odd once the rank has risen.
  for (int a = 10; a <= 24; ++a) EXPECT_EQ(badge[a] == RANKUP_COLOUR, (a / 2) % 2 == 1) << a;
  for (int a = 0; a < 10; ++a) EXPECT_NE(badge[a], RANKUP_COLOUR) << a;
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"se_score\" loop", "t2028b\" once"}));
}

TEST_F(RankUpTest, AtTheTopRankThePointsToTheNextRankShowZero) {
  startAt(1000000);
  prepareRankUp(RANK_UP_GACHA_PRIZE, 500);
  for (int a = 0; a <= 20; ++a) drawFrame(a);
  EXPECT_EQ(saveRecord.idolRank, 30);
  EXPECT_TRUE(numberShown("         0", 204, 600, 0x7F7F7F));
}

// The final value of a count: whole tens of the gain, held at INT32_MAX.
TEST_F(RankUpTest, FinalPointsTable) {
  struct Case { int32_t before, gain, after; };
  const Case cases[] = {
      {140000, 16800, 156800}, {0, 9, 0},  {0, 19, 10},  {5, 4995, 4995},
      {INT32_MAX - 5, 16800, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rankUpFinalPoints(c.before, c.gain), c.after) << c.before << " + " << c.gain;
    startAt(c.before);
    prepareRankUp(RANK_UP_AFTER_LIVE, c.gain);
    for (int a = 0; a <= 20; ++a) drawFrame(a);
    EXPECT_EQ(saveRecord.rankPoints, c.after) << c.before << " + " << c.gain;
    EXPECT_EQ(saveRecord.idolRank, rankForPoints(c.after));
  }
}

TEST_F(RankUpTest, AnInterruptedCountIsCompletedWithTheFinalValueRankAndTier) {
  startAt(160000);
  prepareRankUp(RANK_UP_AFTER_LIVE, 20005);
  for (int a = 0; a <= 7; ++a) drawFrame(a);
  EXPECT_EQ(saveRecord.rankPoints, 167000);  // half-counted
  completeRankUpCount();
  EXPECT_EQ(saveRecord.rankPoints, 180000);
  EXPECT_EQ(saveRecord.idolRank, 7);
  EXPECT_EQ(saveRecord.rankTier, 1);
  // Once complete (or after frame 20) nothing more is added.
  completeRankUpCount();
  EXPECT_EQ(saveRecord.rankPoints, 180000);
  prepareRankUp(RANK_UP_AFTER_LIVE, 100);
  for (int a = 0; a <= 20; ++a) drawFrame(a);
  completeRankUpCount();
  EXPECT_EQ(saveRecord.rankPoints, 180100);
}

}  // namespace
