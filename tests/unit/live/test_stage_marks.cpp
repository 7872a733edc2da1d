// Stage marks: placement through the mask with singles and pairs by hype
// item, the order of the random draws, the guards of a full mark list, no
// free animation slot and an empty mask, the animation scripts and drawing
// formulas, replays landing where the live put its marks, and the choice of
// the recording slot.
#include <gtest/gtest.h>

#include <cstdio>

#include "live/judgement.h"
#include "live/song_tables.h"
#include "support/live_fixture.h"
#include "shell/random_below.h"

namespace {

constexpr uint32_t STAGE = 0x202020;

uint32_t shapeColour(int shape) { return 0x101010u * uint32_t(shape + 1) + 0x000080u; }

bool markFits(const Mark& m, int fullHeight) {
  const int mx = m.x + MASK_TO_STAGE_X, my = m.y + MASK_TO_STAGE_Y;
  if (!fullHeight && (my < 50 || my >= 700)) return false;
  return shapeFits(m.shape, mx, my);
}

class StageMarks : public livetest::LiveTest {
 protected:
  // Mark pictures of 4 x 4 in a colour per shape (zoom 0 and 1), one-pixel
  // animation frames, and the given mask for character 0.
  void startMarks(const std::string& mask) {
    std::vector<std::pair<std::string, std::string>> entries;
    char name[32];
    for (int zoom = 0; zoom < ZOOM_LEVELS; ++zoom) {
      for (int shape = 0; shape < MARK_SHAPES; ++shape) {
        std::snprintf(name, sizeof name, "ovly%d_%02d", zoom, shape);
        entries.push_back({name, uitest::solidPng(4, 4, shapeColour(shape))});
      }
      std::snprintf(name, sizeof name, "ovlyk%d", zoom);
      entries.push_back({name, uitest::solidPng(1, 1, 0xFFFFFF)});
    }
    for (int zoom = 0; zoom < 2; ++zoom)
      for (int frame = 1; frame <= 26; ++frame) {
        std::snprintf(name, sizeof name, "pn%d_%02d", zoom, frame);
        if (frame <= 9) entries.push_back({name, uitest::solidPng(1, 1, 0x00FF00)});
        std::snprintf(name, sizeof name, "sp%d_%02d", zoom, frame);
        entries.push_back({name, uitest::solidPng(1, 1, 0xFF0000)});
      }
    entries.push_back({"zmap0.bin", mask});
    startLive(entries);
    liveRecording.character = 0;
    loadMarkAssets();
    initScreen(4, SCREEN_W, SCREEN_H);
    paintScreen(4, STAGE, screenRect);
    paintScreen(0, 0, screenRect);
    setStageView(600, 300, 0);
  }
  void drainAnimations() {
    for (int step = 0; step < 30 && anyMarkAnimationRunning(); ++step) runMarkAnimations();
    ASSERT_EQ(anyMarkAnimationRunning(), 0);
  }
};

}  // namespace

TEST_F(StageMarks, SinglesOrPairsByHypeItemAlwaysOnTheMask) {
  // The allowed region is narrow, so many drawn positions (and many second
  // halves of pairs) fall outside and are drawn again.
  startMarks(livetest::rectangleMask(150, 100, 400, 850));
  struct Case {
    int hypeItem, fullHeight, pairsLow, pairsHigh;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {3, 0, 140, 260}, {3, 1, 140, 260}, {1, 0, 40, 160},
               {2, 1, 60, 190}, {7, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hype " << c.hypeItem << " full " << c.fullHeight);
    plat::seedRandom(4242);
    liveRecording.hypeItem = c.hypeItem;
    int pairs = 0;
    for (int n = 0; n < 300; ++n) {
      liveMarkCount = 0;
      clearMarkAnimations();
      placeMark(c.fullHeight);
      const Mark& first = liveRecording.marks[0];
      ASSERT_TRUE(markFits(first, c.fullHeight));
      if (liveMarkCount == 2) {
        ++pairs;
        const Mark& second = liveRecording.marks[1];
        ASSERT_TRUE(first.kind == 4 || first.kind == 5);
        ASSERT_EQ(second.kind, 0);
        ASSERT_TRUE(shapeFits(second.shape, second.x + 240, second.y + 350));
        const int dx = first.kind == 4 ? 31 : -72, dy = first.kind == 4 ? -79 : 130;
        ASSERT_EQ(second.x - first.x, dx);
        ASSERT_EQ(second.y - first.y, dy);
      } else {
        ASSERT_EQ(liveMarkCount, 1);
        ASSERT_GE(first.kind, 1);
        ASSERT_LE(first.kind, 3);
      }
      ASSERT_EQ(markAnimations[0].kind, first.kind);
      ASSERT_EQ(markAnimations[0].markIndex, 0);
    }
    EXPECT_GE(pairs, c.pairsLow);
    EXPECT_LE(pairs, c.pairsHigh);
  }
}

TEST_F(StageMarks, DrawsComeInTheRecordedOrder) {
  // Pair, kind, then per attempt mx, my, shape 1, shape 2; a pair whose second
  // half does not fit is drawn again whole.
  startMarks(livetest::rectangleMask(150, 100, 400, 850));
  liveRecording.hypeItem = 3;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    plat::seedRandom(seed);
    bool pair = randomBelow(3) != 0;
    int kind = pair ? 4 + randomBelow(2) : 1 + randomBelow(3);
    int mx = 0, my = 0, s1 = 0, s2 = 0, attempts = 0;
    bool secondRefused = false;
    for (;;) {
      ++attempts;
      mx = randomBelow(540);
      my = randomBelow(650) + 50;
      s1 = randomBelow(12);
      if (!pair) {
        if (shapeFits(s1, mx, my)) break;
        continue;
      }
      s2 = randomBelow(12);
      const int mx2 = kind == 4 ? mx + 31 : mx - 72, my2 = kind == 4 ? my - 79 : my + 130;
      if (shapeFits(s1, mx, my) && !shapeFits(s2, mx2, my2)) secondRefused = true;
      if (shapeFits(s1, mx, my) && shapeFits(s2, mx2, my2)) break;
    }
    const int next = plat::nextRandom();
    plat::seedRandom(seed);
    liveMarkCount = 0;
    clearMarkAnimations();
    placeMark(0);
    SCOPED_TRACE(testing::Message() << "seed " << seed << " attempts " << attempts << " refused " << secondRefused);
    const Mark& m = liveRecording.marks[0];
    EXPECT_EQ(m.kind, kind);
    EXPECT_EQ(m.shape, s1);
    EXPECT_EQ(m.x, mx - 240);
    EXPECT_EQ(m.y, my - 350);
    if (pair) {
      EXPECT_EQ(liveRecording.marks[1].shape, s2);
    }
    EXPECT_EQ(plat::nextRandom(), next);  // nothing more was drawn
  }
}

TEST_F(StageMarks, GuardsKeepTheLiveGoing) {
  startMarks(livetest::rectangleMask(0, 0, MASK_WIDTH, MASK_HEIGHT));
  liveRecording.hypeItem = 0;
  // Every animation slot busy: the mark is recorded and stamped at once.
  for (auto& a : markAnimations) a = {1, 3, 0};
  liveMarkCount = 10;
  placeMark(0);
  ASSERT_EQ(liveMarkCount, 11);
  const Mark& m = liveRecording.marks[10];
  for (const auto& a : markAnimations) EXPECT_EQ(a.markIndex, 0);
  const int sx = 600 + (m.x * 60) / 100 - 32, sy = 300 + (m.y * 60) / 100 - 57;
  EXPECT_EQ(uitest::pixel(4, sx, sy), shapeColour(m.shape));

  // A full mark list refuses the placement; a pair needs two entries.
  clearMarkAnimations();
  liveMarkCount = MARK_CAPACITY;
  placeMark(1);
  EXPECT_EQ(liveMarkCount, MARK_CAPACITY);
  EXPECT_EQ(anyMarkAnimationRunning(), 0);
  liveRecording.hypeItem = 3;
  uint32_t seed = 1;
  while (true) {  // a seed whose first placement is a pair
    plat::seedRandom(seed);
    if (randomBelow(3) != 0) break;
    ++seed;
  }
  plat::seedRandom(seed);
  liveMarkCount = MARK_CAPACITY - 1;
  placeMark(1);
  EXPECT_EQ(liveMarkCount, MARK_CAPACITY - 1);
  EXPECT_EQ(anyMarkAnimationRunning(), 0);
}

TEST_F(StageMarks, AnEmptyMaskEndsTheSearch) {
  startMarks(std::string(MASK_ROW_BYTES * MASK_HEIGHT, '\0'));
  for (int hype : {0, 3}) {
    liveRecording.hypeItem = hype;
    liveMarkCount = 0;
    clearMarkAnimations();
    placeMark(1);
    ASSERT_GE(liveMarkCount, 1);
    const Mark& m = liveRecording.marks[0];
    EXPECT_GE(m.x, -240);
    EXPECT_LE(m.x, 299);
    EXPECT_GE(m.y, -350);
    EXPECT_LE(m.y, 549);
    EXPECT_EQ(anyMarkAnimationRunning(), 1);
  }
}

TEST_F(StageMarks, ScriptsStampTheirMarksAndEnd) {
  startMarks(livetest::rectangleMask(0, 0, MASK_WIDTH, MASK_HEIGHT));
  struct Case {
    int kind, stampFirst, stampSecond, length;
  } cases[] = {{1, 12, 0, 12}, {2, 10, 0, 10}, {3, 10, 0, 10}, {4, 12, 21, 21}, {5, 10, 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    paintScreen(4, STAGE, screenRect);
    liveRecording.marks[0] = {c.kind, 3, -100, 0};
    liveRecording.marks[1] = {0, 7, 100, 0};
    clearMarkAnimations();
    markAnimations[2] = {c.kind, 0, 0};
    int stampedFirst = 0, stampedSecond = 0, steps = 0;
    while (anyMarkAnimationRunning()) {
      runMarkAnimations();
      ++steps;
      if (!stampedFirst && uitest::pixel(4, 600 - 60 - 32, 300 - 57) != STAGE) stampedFirst = steps;
      if (!stampedSecond && uitest::pixel(4, 600 + 60 - 32, 300 - 57) != STAGE) stampedSecond = steps;
      ASSERT_LE(steps, 21);
    }
    EXPECT_EQ(steps, c.length);
    EXPECT_EQ(stampedFirst, c.stampFirst);
    EXPECT_EQ(stampedSecond, c.stampSecond);
  }
}

TEST_F(StageMarks, DrawingFollowsTheStageViewAndTruncates) {
  startMarks(livetest::rectangleMask(0, 0, MASK_WIDTH, MASK_HEIGHT));
  liveRecording.marks[0] = {1, 5, -101, 199};
  struct Case {
    int zoom, x, y;
  } cases[] = {
      // 85 %: (-101 x 85) / 100 = -85 (toward zero), 91 / 2 = 45; 16915 / 100 = 169, 163 / 2 = 81.
      {1, 400 - 85 - 45, 100 + 169 - 3 - 81},
      {0, 400 - 60 - 32, 100 + 119 - 3 - 57},
      {3, 400 - 202 - 108, 100 + 398 - 3 - 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    paintScreen(0, 0, screenRect);
    setStageView(400, 100, c.zoom);
    drawMark(0, 0, -3);
    EXPECT_EQ(uitest::pixel(0, c.x, c.y), shapeColour(5));
    EXPECT_EQ(uitest::pixel(0, c.x - 1, c.y), 0u);
    EXPECT_EQ(uitest::pixel(0, c.x, c.y - 1), 0u);
  }
  // The overlay at 200 %: (20 - 36, 262 - 180) from the view.
  paintScreen(0, 0, screenRect);
  setStageView(400, 100, 3);
  drawStageOverlay(0);
  EXPECT_EQ(uitest::pixel(0, 400 - 16, 100 + 82), 0xFFFFFFu);
  // Frames of a kind 2 animation at step 2 (B12 / A1), anchor (X - 570, Y + 156), 60 %.
  paintScreen(0, 0, screenRect);
  setStageView(400, 100, 0);
  liveRecording.marks[0] = {2, 5, 299, 20};
  clearMarkAnimations();
  markAnimations[0] = {2, 1, 0};
  runMarkAnimations();
  const int ax = 299 - 570, ay = 20 + 156;  // (-271 x 60) / 100 = -162, toward zero
  EXPECT_EQ(uitest::pixel(0, 400 + (ax * 60) / 100 - 120, 100 - 10 + (ay * 60) / 100 - 120), 0x00FF00u);
  EXPECT_EQ(uitest::pixel(0, 400 + ((ax + 326) * 60) / 100 - 156, 100 - 10 + ((ay - 137) * 60) / 100 - 97),
            0xFF0000u);
  // Damaged marks are not drawn: a shape or a place outside the stage.
  paintScreen(0, 0, screenRect);
  for (Mark bad : {Mark{1, 12, 0, 0}, Mark{1, -1, 0, 0}, Mark{1, 0, 300, 0}, Mark{1, 0, 0, -351},
                   Mark{1, 0, 2147483647, 0}}) {
    liveRecording.marks[0] = bad;
    drawMark(0, 0, 0);
  }
  drawMark(0, -1, 0);
  drawMark(0, MARK_CAPACITY, 0);
  for (int y = 0; y < SCREEN_H; y += 7)
    for (int x = 0; x < SCREEN_W; x += 7) ASSERT_EQ(uitest::pixel(0, x, y), 0u);
}

TEST_F(StageMarks, ReplayedMarksLandWhereTheLivePutThem) {
  startMarks(livetest::rectangleMask(150, 100, 400, 850));
  liveRecording.hypeItem = 3;
  plat::seedRandom(777);
  for (int n = 0; n < 12; ++n) {
    placeMark(n % 2);
    for (int step = 0; step < 4; ++step) runMarkAnimations();
  }
  drainAnimations();
  const std::vector<uint8_t> live = surfaceAt(4)->pixels;
  const int placed = liveMarkCount;
  ASSERT_GT(placed, 12);  // some pairs

  liveRecording.markCount = placed;
  liveMarkCount = 0;
  clearMarkAnimations();
  paintScreen(4, STAGE, screenRect);
  plat::seedRandom(5);
  for (int n = 0; n < 12; ++n) {
    spawnRecordedMark();
    for (int step = 0; step < 4; ++step) runMarkAnimations();
  }
  drainAnimations();
  EXPECT_EQ(liveMarkCount, placed);
  EXPECT_TRUE(surfaceAt(4)->pixels == live);
  const int next = plat::nextRandom();
  plat::seedRandom(5);
  EXPECT_EQ(plat::nextRandom(), next);  // the replay drew nothing
  spawnRecordedMark();                   // past the recorded marks: nothing
  EXPECT_EQ(liveMarkCount, placed);
  EXPECT_EQ(anyMarkAnimationRunning(), 0);
}

TEST_F(StageMarks, DamagedRecordingsSpawnSafely) {
  startMarks(livetest::rectangleMask(0, 0, MASK_WIDTH, MASK_HEIGHT));
  liveRecording.marks[0] = {2, 1, 0, 0};
  liveRecording.marks[1] = {4, 1, -50, 0};
  liveRecording.marks[2] = {0, 1, 50, 0};
  liveRecording.marks[3] = {9, 1, 0, 100};  // no script: stamped at once
  liveRecording.marks[4] = {5, 1, 0, 200};  // a pair cut short by the count
  liveRecording.markCount = 5;
  for (int n = 0; n < 4; ++n) spawnRecordedMark();
  EXPECT_EQ(liveMarkCount, 5);
  EXPECT_EQ(markAnimations[0].kind, 2);
  EXPECT_EQ(markAnimations[1].kind, 4);
  EXPECT_EQ(markAnimations[1].markIndex, 1);
  EXPECT_EQ(markAnimations[2].kind, 0);  // entry 4 alone is stamped, not animated
  EXPECT_NE(uitest::pixel(4, 600 - 32, 300 + 60 - 57), STAGE);

  // No free slot: the recorded mark is stamped and the count goes on.
  for (auto& a : markAnimations) a = {3, 1, 0};
  liveRecording.markCount = 150;  // beyond the list: only 100 are read
  liveMarkCount = 98;
  liveRecording.marks[98] = {4, 2, 0, 300};
  liveRecording.marks[99] = {0, 2, 0, 400};
  spawnRecordedMark();
  EXPECT_EQ(liveMarkCount, 100);
  spawnRecordedMark();
  EXPECT_EQ(liveMarkCount, 100);
  EXPECT_NE(uitest::pixel(4, 600 - 32, 300 + 180 - 57), STAGE);

  // What a replay re-creates from the judgements and the press count.
  liveRecording.song = 0;  // section 0 marks chart beats 0, 2, 4, 6, 9
  for (int k = 0; k < 10; ++k) liveRecording.rowJudgements[3 + k] = k == 2 ? 2 : (k % 2 ? 0 : -1);
  EXPECT_TRUE(recordedBeatPlacedMark(0, 0));
  EXPECT_FALSE(recordedBeatPlacedMark(0, 1));  // hit, but its row places no mark
  EXPECT_FALSE(recordedBeatPlacedMark(0, 2));  // a result of 2 is not a rhythm hit
  liveRecording.song = 9;
  EXPECT_FALSE(recordedBeatPlacedMark(0, 0));
  for (auto [presses, placements] : {std::pair{0, 0}, {15, 7}, {16, 8}, {50, 25}, {1000, 25}, {-4, 0}}) {
    liveRecording.pressCount = presses;
    EXPECT_EQ(recordedBarPlacements(), placements) << presses;
  }
}

TEST(RecordingSlot, OldestKeptSlotLowerOnTiesNeverLocked) {
  auto at = [](uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t ms, uint16_t weekday = 0) {
    return RecordedAt{year, month, weekday, day, hour, 0, 0, ms};
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, RecordedAt>> slots;  // status and time of slots 0..
    int expected;
  } cases[] = {
      {"first empty", {{1, at(2026, 1, 1, 0, 0)}, {0, at(2020, 1, 1, 0, 0)}}, 1},
      {"oldest by year", {{1, at(2026, 1, 1, 0, 0)}, {1, at(2025, 12, 31, 23, 999)}}, 1},
      {"oldest by milliseconds", {{1, at(2026, 5, 5, 5, 2)}, {1, at(2026, 5, 5, 5, 1)}}, 1},
      {"tie goes to the lower slot", {{1, at(2026, 5, 5, 5, 1)}, {1, at(2026, 5, 5, 5, 1)}}, 0},
      {"day of week not compared", {{1, at(2026, 5, 5, 5, 1, 6)}, {1, at(2026, 5, 5, 5, 1, 1)}}, 0},
      {"locked never chosen", {{2, at(2000, 1, 1, 0, 0)}, {1, at(2026, 1, 1, 0, 0)}}, 1},
      {"other values count as locked", {{7, at(2000, 1, 1, 0, 0)}, {-1, at(2000, 1, 1, 0, 0)}}, 2},
      {"all locked", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveRecord = SaveRecord{};
    for (int s = 0; s < RECORDING_COUNT; ++s) {
      saveRecord.recordings[s].status = c.expected == -1 ? 2 : 1;
      saveRecord.recordings[s].recordedAt = at(2030, 1, 1, 0, 0);
    }
    for (size_t s = 0; s < c.slots.size(); ++s) {
      saveRecord.recordings[s].status = c.slots[s].first;
      saveRecord.recordings[s].recordedAt = c.slots[s].second;
    }
    EXPECT_EQ(chooseRecordingSlot(), c.expected);
  }
}
