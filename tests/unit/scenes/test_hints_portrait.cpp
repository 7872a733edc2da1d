// The tick-driven hint blinks (phases of the line and the arrows, drawn only
// into surface 1) and the animated portrait's frame sequence.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game_data/save_record.h"
#include "scenes/hints_portrait.h"
#include "shell/sjis_text.h"
#include "support/ui_fixture.h"

using uitest::pixel;
using uitest::Present;
using uitest::presents;

// Runs hint ticks by hand: each test picks a mode and sets the global blinkTick, then reads from
// the recorded presents which surface was shown. The four dir pictures are solid green, so a drawn
// arrow can be told by one pixel.
class Hints : public uitest::UiTest {
 protected:
  void SetUp() override {
    startRun({{"dir0", fixtures::solidPng(32, 32, 0x00FF00)},
              {"dir1", fixtures::solidPng(32, 32, 0x00FF00)},
              {"dir2", fixtures::solidPng(32, 32, 0x00FF00)},
              {"dir3", fixtures::solidPng(32, 32, 0x00FF00)}});
    waitState = WAIT_BUTTONS;
  }
  // Mode and wait state are globals, so they are put back before the base class tears down;
  // otherwise the next test would start with a hint active.
  void TearDown() override {
    hintMode = 0;
    waitState = WAIT_NONE;
    UiTest::TearDown();
  }
  // The slot presented on each tick 0..n-1 (-1 none; the first present's slot).
  std::vector<int> slotsByTick(int n) {
    std::vector<int> slots;
    // The loop drives the global blinkTick itself and leaves it at n, so a test that checks one
    // phase afterwards has to set it again.
    for (blinkTick = 0; blinkTick < n; ++blinkTick) {
      presents.clear();
      hintAndPortraitTick();
      slots.push_back(presents.empty() ? -1 : presents[0].slot);
    }
    return slots;
  }
};

TEST_F(Hints, MenuLineShowsForSixTicksAndHidesForSix) {
  const char* line = sjisText("ボタンをえらんでね");
  hintLine = line;
  hintMode = HINT_MAIN_MENU;
  // A cycle is 12 ticks: a present from surface 1 shows the line, one from surface 0 six ticks
  // later hides it, and the ticks between present nothing.
  std::vector<int> want(25, -1);
  for (int t : {0, 12, 24}) want[t] = 1;
  for (int t : {6, 18}) want[t] = 0;
  EXPECT_EQ(slotsByTick(25), want);
  // Length in bytes, not characters: nine kana of two bytes give 18, so the line is 360 pixels
  // wide, from x 600 to 960.
  const int L = static_cast<int>(std::strlen(line));
  blinkTick = 12;
  presents.clear();
  hintAndPortraitTick();
  EXPECT_EQ(presents, (std::vector<Present>{{1, {600, 432, 600 + 20 * L, 472}}}));
  int magenta = 0;
  for (int x = 600; x < 600 + 20 * L; ++x)
    for (int y = 432; y < 472; ++y) {
      magenta += pixel(1, x, y) == 0xFE00FE;
      ASSERT_EQ(pixel(0, x, y), 0x404040u);  // surface 0 never receives it
    }
  EXPECT_GT(magenta, 50);
  // blinkTick is still 12, a showing tick. This mode centres the line on x 640: 18 bytes span 460
  // to 820.
  hintMode = HINT_GACHA;
  presents.clear();
  hintAndPortraitTick();
  EXPECT_EQ(presents, (std::vector<Present>{{1, {640 - 10 * L, 56, 640 + 10 * L, 96}}}));
}

TEST_F(Hints, ArrowsBlinkEveryTwoTicksWhenThereIsAChoice) {
  hintMode = HINT_CHARACTER_SELECT;
  saveRecord.ticketCount = 1;
  EXPECT_EQ(slotsByTick(8), std::vector<int>(8, -1));
  saveRecord.ticketCount = 2;
  // A cycle is four ticks here: shown at 0 and 4, hidden at 2 and 6. Both arrows are presented on
  // a tick, but the slot list keeps just the first.
  EXPECT_EQ(slotsByTick(8), (std::vector<int>{1, -1, 0, -1, 1, -1, 0, -1}));
  blinkTick = 0;
  presents.clear();
  hintAndPortraitTick();
  EXPECT_EQ(presents,
            (std::vector<Present>{{1, {180, 204, 220, 244}}, {1, {1060, 204, 1100, 244}}}));
  EXPECT_EQ(pixel(1, 200, 224), 0x00FF00u);
  waitState = WAIT_CLICK;  // hints only blink in a button wait
  EXPECT_EQ(slotsByTick(4), std::vector<int>(4, -1));
  waitState = WAIT_BUTTONS;
  hintMode = HINT_SONG_SELECT;
  songSlots[2] = songSlots[3] = 0;
  EXPECT_EQ(slotsByTick(4), std::vector<int>(4, -1));
  // One non-zero entry is enough for the arrows, even with songSlots[2] still 0.
  songSlots[3] = 1;
  EXPECT_EQ(slotsByTick(4), (std::vector<int>{1, -1, 0, -1}));
}

class Portrait : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The last hex digit of each colour is its frame number, so a pixel tells which frame was
    // drawn.
    startRun({{"csel2e0", fixtures::solidPng(20, 40, 0x000010)},
              {"csel2e1", fixtures::solidPng(20, 40, 0x000011)},
              {"csel2e2", fixtures::solidPng(20, 40, 0x000012)},
              {"csel2e4", fixtures::solidPng(20, 40, 0x000014)}});
  }
};

TEST_F(Portrait, FramesAlternateAndTheRareFrameReturnsToTheBase) {
  plat::seedRandom(3);
  portraitCount = 0;
  loadPortrait("csel2", 700, 100);
  EXPECT_EQ(portraitAnimating, 0);
  portraitAnimating = 1;
  std::vector<int> frames;
  for (int t = 0; t < 3000; ++t) {
    hintAndPortraitTick();
    frames.push_back(portraitFrameShown);
    // Surface 0 shows the frame's picture at the portrait position.
    ASSERT_EQ(pixel(0, 710, 120), 0x000010u + static_cast<uint32_t>(portraitFrameShown));
  }
  EXPECT_EQ(presents.back(), (Present{0, {700, 100, 720, 140}}));
  // sinceBase counts ticks since the last frame 4: odd counts expect frame 1, even ones frame 0.
  // Frame 2 may come from count 11 on, and a frame 4 must follow it and restarts the count.
  int sinceBase = 0, rare = 0;
  for (size_t t = 0; t < frames.size(); ++t) {
    int f = frames[t];
    if (f == 4) {
      ASSERT_EQ(frames[t - 1], 2);
      sinceBase = 0;
      continue;
    }
    ++sinceBase;
    if (f == 2) {
      ++rare;
      ASSERT_GT(sinceBase, 10) << t;
    } else {
      ASSERT_EQ(f, sinceBase % 2) << t;
    }
  }
  // A round takes roughly 10 + 30 + 1 ticks, so 3000 ticks give about 73 rare frames, well inside
  // both bounds.
  EXPECT_GT(rare, 30);   // about one in 30 steps past the tenth
  EXPECT_LT(rare, 200);
  loadPortrait("csel2", 0, 0);  // a new portrait stops the animation
  EXPECT_EQ(portraitAnimating, 0);
}

TEST_F(Portrait, MissingBaseFrameLoadsNothing) {
  loadPortrait("nobody", 10, 10);
  EXPECT_EQ(surfaceAt(4), nullptr);
  // Forces the flag on to show that a tick without a loaded base picture presents nothing.
  portraitAnimating = 1;
  presents.clear();
  hintAndPortraitTick();
  EXPECT_TRUE(presents.empty());
  portraitAnimating = 0;
}
