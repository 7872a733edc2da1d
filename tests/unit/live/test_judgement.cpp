// The judgement of timed hearts and rhythm beats on a scripted timeline
// (frames every 100 ms of virtual time, the input held by "space down" or
// tapped between two frames),
// the section bonuses and the worth of results.
#include <gtest/gtest.h>

#include "live/crowd_texts.h"
#include "live/judgement.h"
#include "live/live_frame.h"
#include "live/song_tables.h"
#include "support/live_fixture.h"
#include "ui/message_window.h"

namespace {

int usedCrowdTexts() {
  int n = 0;
  for (const CrowdText& t : crowdTexts) n += t.text[0] != '\0';
  return n;
}

class Judgement : public livetest::LiveTest {
 protected:
  void startJudging(const std::string& script) {
    startLive({{"bonus", uitest::solidPng(8, 8, 0x0000FF)},
               {"perfect", uitest::solidPng(8, 8, 0x00FF00)},
               {"zmap0.bin", livetest::rectangleMask(0, 0, MASK_WIDTH, MASK_HEIGHT)}},
              script);
    loadMarkAssets();
    for (int s = 4; s <= 5; ++s) {
      initScreen(s, SCREEN_W, SCREEN_H);
      paintScreen(s, 0x202020, screenRect);
    }
    liveRecording.song = 0;
    clearCrowdTexts();
    musicStartTick = plat::tickMs() - plat::headlessNow();  // the music started at virtual 0
    lines();
  }
};

}  // namespace

TEST_F(Judgement, TimedHeartByTheFrameOnScreenAtThePress) {
  // Frame i is judged and shown at 1000 + 100 i ms; the target is frame 30,
  // so the frame shown from 3600 ms has d = 4. A press is judged against the
  // frame on screen when it went down.
  struct Case {
    const char* script;
    int result, score, reactions;
    const char* sound;
  } cases[] = {
      {"3550 space down", 4, 0, 0, "se_boo"},  // the ring not near yet (d = 5): held into the window
      {"3650 space down", 4, 0, 0, "se_boo"},
      {"3750 space down", 3, 0, 0, "se_boo"},
      {"3850 space down", 2, 200, 1, "se_hit"},
      {"3950 space down", 1, 300, 2, "se_hit2"},
      {"4050 space down", 0, 300, 2, "se_hit2"},
      {"4150 space down", -1, 300, 2, "se_hit2"},
      {"4250 space down", -2, 200, 1, "se_hit"},
      {"4350 space down", -3, 0, 0, "se_boo"},  // d = -3 takes no press
      {"4300 space down", -3, 0, 0, "se_boo"},  // at the d = -3 sample itself: judged at it, too late
      {"", -3, 0, 0, "se_boo"},
      {"3000 space down\n3550 space up", -3, 0, 0, "se_boo"},  // released before the window
      {"3000 space down", 4, 0, 0, "se_boo"},                   // held before the ring was near
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    startJudging(c.script);
    runFrames(1000, 40, [](int i) { judgeTimedHeart(0, 200, 30, i); });
    EXPECT_EQ(liveRecording.rowJudgements[0], c.result);
    EXPECT_EQ(liveScore, c.score);
    EXPECT_EQ(usedCrowdTexts(), c.reactions);
    EXPECT_EQ(lines("sound play"), std::vector<std::string>{"sound play \"" + std::string(c.sound) + "\" once"});
  }
}

TEST_F(Judgement, TimedHeartRingClosesOntoItsFrame) {
  startJudging("");
  heartFrame = loadPngEntry("bonus");  // stand-ins with known colours
  heartRings[10] = loadPngEntry("perfect");
  paintScreen(0, 0, screenRect);
  judgeTimedHeart(1, 1080, 20, 10);  // d = 10: ring 10 at c = 150
  EXPECT_EQ(uitest::pixel(0, 1080 - 150, 360 - 150), 0x00FF00u);
  EXPECT_EQ(uitest::pixel(0, 1080 - 100, 260), 0x0000FFu);
  paintScreen(0, 0, screenRect);
  judgeTimedHeart(1, 1080, 20, 41);  // d = -21: nothing drawn
  EXPECT_EQ(uitest::pixel(0, 1080 - 100, 260), 0u);
}

TEST_F(Judgement, RhythmBeatsOnTheMusicClock) {
  // Beat 0 at 5050 ms and beat 1 at 5150 ms of the music; frames at 4000, 4100, ...
  struct Case {
    const char* script;
    int first, second, score;
    std::vector<std::string> sounds;
  } cases[] = {
      // Pressed on beat 1, 100 ms after beat 0: v = -1 (a hit) and 0, both in the frame at 5200.
      {"5150 space down", -1, 0, 400, {"sound play \"se_bassdrum\" once", "sound play \"se_snare\" once"}},
      // Pressed 300 ms ahead and held: each beat is 200..299 ms ahead at some sample, a miss, silently.
      {"4750 space down", -3, -3, 0, {}},
      // Pressed 200 ms ahead of beat 0: a miss, though the next sample is 150 ms ahead.
      {"4850 space down", -3, -3, 0, {}},
      // 190 ms ahead: beat 0 hit at v = 1 spares beat 1 at v = 2; the hold hits it at 5000.
      {"4860 space down", 1, 1, 400, {"sound play \"se_bassdrum\" once", "sound play \"se_snare\" once"}},
      // 190 ms late on beat 0, although the sample at 5300 is 250 ms late.
      {"5240 space down", -1, 0, 400, {"sound play \"se_bassdrum\" once", "sound play \"se_snare\" once"}},
      {"", -3, -3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    startJudging(c.script);
    for (int k = 0; k < RHYTHM_BEATS; ++k) rhythmSchedule[k] = 60000 + k;
    rhythmSchedule[0] = 5050;
    rhythmSchedule[1] = 5150;
    sectionVoicePlayed = 1;
    runFrames(4000, 15, [](int) { runRhythmFrame(0, RHYTHM1_FIRST_BEAT); });
    EXPECT_EQ(liveRecording.rowJudgements[3], c.first);
    EXPECT_EQ(liveRecording.rowJudgements[4], c.second);
    EXPECT_EQ(liveRecording.rowJudgements[5], NOT_JUDGED);
    EXPECT_EQ(liveScore, c.score);
    EXPECT_EQ(liveMarkCount, c.first == MISSED ? 0 : 1);  // chart beat 0 marks, beat 1 does not
    EXPECT_EQ(lines("sound play"), c.sounds);
  }
  EXPECT_EQ(sectionWorth(3, 3), 0);
}

// A tap that went down and up between two frame samples counts as held at
// the next sample, once, with every rule of the held input, judged as of its
// own moment; a tap long before a window counts at no sample inside it.
TEST_F(Judgement, ATapBetweenTwoSamplesIsJudgedAtItsMoment) {
  struct HeartCase {
    uint32_t at;
    int result;
    const char* sound;
  } hearts[] = {
      {3605, 4, "se_boo"},   // while d = 4 was on screen, before the ring was near
      {3905, 1, "se_hit2"},
      {4205, -2, "se_hit"},
      {3505, -3, "se_boo"},  // while d = 5 was on screen: outside the window, the heart passes
      {2005, -3, "se_boo"},  // taken by the sample at 2100: the heart passes
  };
  struct BeatCase {
    uint32_t at;
    int first, second;
  } beats[] = {
      {4960, 0, 1},    // beat 0 90 ms ahead, beat 1 190 ms ahead: one press hits both
      {5105, 0, 0},    // 55 ms after beat 0, 45 ms before beat 1
      {4705, -3, -3},  // 345 ms early and released: no beat sees it, both pass
  };
  for (uint32_t length : {10u, 30u, 60u, 90u}) {
    auto tap = [&](uint32_t at) {
      return std::to_string(at) + " space down\n" + std::to_string(at + length) + " space up";
    };
    for (const HeartCase& c : hearts) {
      SCOPED_TRACE(tap(c.at));
      startJudging(tap(c.at));
      runFrames(1000, 40, [](int i) { judgeTimedHeart(0, 200, 30, i); });
      EXPECT_EQ(liveRecording.rowJudgements[0], c.result);
      EXPECT_EQ(lines("sound play"), std::vector<std::string>{"sound play \"" + std::string(c.sound) + "\" once"});
    }
    for (const BeatCase& c : beats) {
      SCOPED_TRACE(tap(c.at));
      startJudging(tap(c.at));
      for (int k = 0; k < RHYTHM_BEATS; ++k) rhythmSchedule[k] = 60000 + k;
      rhythmSchedule[0] = 5050;
      rhythmSchedule[1] = 5150;
      sectionVoicePlayed = 1;
      runFrames(4000, 15, [](int) { runRhythmFrame(0, RHYTHM1_FIRST_BEAT); });
      EXPECT_EQ(liveRecording.rowJudgements[3], c.first);
      EXPECT_EQ(liveRecording.rowJudgements[4], c.second);
      const std::vector<std::string> drums = {"sound play \"se_bassdrum\" once", "sound play \"se_snare\" once"};
      EXPECT_EQ(lines("sound play"), c.first == MISSED ? std::vector<std::string>{} : drums);
    }
  }
}

TEST_F(Judgement, HeldThroughAWholeSectionMissesEveryBeat) {
  startJudging("0 space down");
  computeRhythmSchedule(0, 0, 0, rhythmSchedule);
  sectionVoicePlayed = 0;
  int frames = 0;
  bool over = false;
  runFrames(0, 400, [&](int) {
    if (!over && runRhythmFrame(0, RHYTHM1_FIRST_BEAT)) {
      over = true;
      frames = int(plat::headlessNow());
    }
  });
  ASSERT_TRUE(over);
  for (int beat = 3; beat <= 12; ++beat) EXPECT_EQ(liveRecording.rowJudgements[beat], MISSED) << beat;
  EXPECT_EQ(liveScore, 0);
  EXPECT_EQ(liveBonusFlag, 1);
  EXPECT_EQ(lines("sound play"), std::vector<std::string>{"sound play \"t2019\" once"});
  EXPECT_GT(frames, rhythmSchedule[9] + 3000);
  EXPECT_LE(frames, rhythmSchedule[9] + 3100);
}

TEST_F(Judgement, RhythmSectionBonusByHits) {
  struct Case {
    int hits, bonus, reactions;
    uint32_t picture;
    const char* sound;
  } cases[] = {
      {10, 1500, 2, 0x00FF00, "t2020"},
      {9, 1000, 1, 0x0000FF, "t2024"},
      {8, 1000, 1, 0x0000FF, "t2024"},
      {7, 0, 0, 0x202020, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hits);
    startJudging("");
    for (int k = 0; k < RHYTHM_BEATS; ++k) {
      rhythmSchedule[k] = k;  // the music is far past the section
      liveRecording.rowJudgements[RHYTHM2_FIRST_BEAT + k] = k < c.hits ? (k % 3) - 1 : MISSED;
    }
    runFrames(3000, 1, [](int) { EXPECT_EQ(runRhythmFrame(1, RHYTHM2_FIRST_BEAT), 0); });
    EXPECT_EQ(liveScore, c.bonus);
    EXPECT_EQ(usedCrowdTexts(), c.reactions);
    EXPECT_EQ(uitest::pixel(4, 24, 376), c.picture);
    std::vector<std::string> expected;
    if (c.sound) expected.push_back("sound play \"" + std::string(c.sound) + "\" once");
    EXPECT_EQ(lines("sound play"), expected);
    // Evaluated once; the section ends on the next frame past time[9] + 3000.
    runFrames(3200, 1, [](int) { EXPECT_EQ(runRhythmFrame(1, RHYTHM2_FIRST_BEAT), 1); });
    EXPECT_EQ(liveScore, c.bonus);
  }
}

TEST(SectionWorth, ResultsAndTheirWorth) {
  struct Case {
    int result, worth;
  } cases[] = {{0, 300}, {1, 300}, {-1, 300}, {2, 200}, {-2, 200}, {3, 0}, {4, 0}, {-3, 0}, {100, 0},
               {-2147483647 - 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(beatWorth(c.result), c.worth) << c.result;
  liveRecording = LiveRecording{};
  liveRecording.rowJudgements[0] = 0;
  liveRecording.rowJudgements[1] = 2;
  liveRecording.rowJudgements[2] = 100;
  EXPECT_EQ(sectionWorth(0, 2), 500);
  EXPECT_EQ(sectionWorth(-5, 40), 500 + 300 * 24);  // beats outside 0..26 count nothing
}

// The HUD on the surface it is asked for (the screen, or surface 1 where the
// filled glow-stick bar is composed): "score" at (12, 12), the live score
// "%10d" at (72, 28) in 32 pixels, and the mode mark at (1172, 16).
TEST_F(Judgement, HudDrawsLabelScoreAndModeMarkOnTheSurfaceAsked) {
  startLive({{"score", uitest::solidPng(4, 4, 0xFF0000)}, {"mk_live", uitest::solidPng(4, 4, 0x00FF00)}});
  scoreLabel = loadPngEntry("score");
  modeMark = loadPngEntry("mk_live");
  liveScore = 12300;
  const plat::Rect number = {72, 28, 72 + 200, 28 + 40};
  for (int surface : {0, 1}) {
    SCOPED_TRACE(surface);
    initScreen(1, SCREEN_W, SCREEN_H);
    initScreen(20, SCREEN_W, SCREEN_H);
    for (int s : {0, 1, 20}) paintScreen(s, 0x202020, screenRect);
    drawHud(surface);
    drawMessageText(20, "     12300", 72, 28, 32, 0, 0x3500A3);
    const int other = 1 - surface;
    EXPECT_EQ(uitest::pixel(surface, 13, 13), 0xFF0000u);
    EXPECT_EQ(uitest::pixel(surface, 1173, 17), 0x00FF00u);
    EXPECT_EQ(uitest::pixel(other, 13, 13), 0x202020u);
    int differing = 0, inked = 0;
    for (int y = number.top; y < number.bottom; ++y)
      for (int x = number.left; x < number.right; ++x) {
        differing += uitest::pixel(surface, x, y) != uitest::pixel(20, x, y);
        inked += uitest::pixel(20, x, y) != 0x202020u;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 0);
  }
  scoreLabel = ImageBlock{};
  modeMark = ImageBlock{};
}
