// The songs' charts and the rhythm schedule on the music clock, and what
// loading the live's pictures does to the working recording.
#include <gtest/gtest.h>

#include "live/song_tables.h"
#include "support/live_fixture.h"

// The two assertions that return early matter here: beats must not be null before it is indexed.
// Steps must rise strictly, so no two beats of a section can fall due at the same moment.
TEST(SongCharts, EverySectionRisesToTheClosingCymbalWithFiveMarks) {
  for (int song = 0; song < SONG_COUNT; ++song) {
    for (int section = 0; section < RHYTHM_SECTIONS; ++section) {
      SCOPED_TRACE(testing::Message() << "song " << song << " section " << section);
      const ChartBeat* beats = chartSection(song, section);
      ASSERT_NE(beats, nullptr);
      int marks = 0;
      for (int k = 0; k < RHYTHM_BEATS; ++k) {
        if (k > 0) {
          EXPECT_LT(beats[k - 1].step, beats[k].step);
        }
        EXPECT_GE(beats[k].drum, 0);
        EXPECT_LE(beats[k].drum, 2);
        marks += beats[k].addsMark;
      }
      EXPECT_EQ(marks, 5);
      // Beat 9 is itself one of the five marks, so four fall on the beats before it. Steps 0 and
      // 16 at the ends are what let the schedule test expect its last time 16 step lengths after
      // the first.
      const ChartBeat& last = beats[9];
      EXPECT_EQ(beats[0].step, 0);
      EXPECT_TRUE(last.step == 16 && last.drum == 2 && last.x == 160 && last.y == 420 && last.addsMark == 1);
    }
  }
  EXPECT_EQ(chartSection(8, 0), nullptr);
  EXPECT_EQ(chartSection(-1, 0), nullptr);
  EXPECT_EQ(chartSection(0, 2), nullptr);
}

// The rows fit q = (now + 2000 - offset) / period and base = (q + 1) x period, with beat 0 at base
// + offset. Song 0 has offset 14572 and period 2909: at 3000, -9572 / 2909 gives -3, base is -5818
// and the first beat is 8754. Rounding down to -4 would give 5845. A step is an eighth of the
// period, truncated before it is multiplied: 2909 / 8 = 363, so the last beat is 5808 after the
// first, not 5818.
TEST(SongCharts, ScheduleRoundsQTowardZero) {
  struct Case {
    int song, section, now, first, last;
  } cases[] = {
      {4, 0, 20000, 24027, 32027},               // q = 3, base 16000
      {0, 0, 3000, 8754, 8754 + 16 * 363},       // q = -3 (not -4), base -5818
      {0, 0, 14572 - 2000, 14572 + 2909, 14572 + 2909 + 16 * 363},  // q = 0 exactly
      {6, 1, 0, 3029 + 3000, 3029 + 3000 + 16 * 375},              // q = (0 - 1029) / 3000 = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "song " << c.song << " at " << c.now);
    int times[RHYTHM_BEATS];
    computeRhythmSchedule(c.song, c.section, c.now, times);
    EXPECT_EQ(times[0], c.first);
    EXPECT_EQ(times[9], c.last);
  }
  // Song 4 section 1 beat 3 sits at step 5: 24027 + 5 x 500.
  int times[RHYTHM_BEATS];
  computeRhythmSchedule(4, 0, 20000, times);
  EXPECT_EQ(times[3], 26527);
  // A song without a chart: every beat now, so the section runs out.
  computeRhythmSchedule(12, 0, 5000, times);
  for (int t : times) EXPECT_EQ(t, 5000);
}

class LiveAssets : public livetest::LiveTest {};

TEST_F(LiveAssets, ScheduleRunsOnTheMusicClockAcrossTheTickWrap) {
  startLive();
  liveRecording.song = 4;
  musicStartTick = plat::tickMs() - 20000u;  // wraps below zero when the run is young
  sectionVoicePlayed = 1;
  scheduleRhythmSection(0);
  // The same times as the table's row for song 4. Any clock from 18027 to 22026 keeps q at 3, so a
  // few milliseconds passing would not change them.
  EXPECT_EQ(rhythmSchedule[0], 24027);
  EXPECT_EQ(rhythmSchedule[9], 32027);
  EXPECT_EQ(sectionVoicePlayed, 0);
  musicStartTick = plat::tickMs() + 500u;  // the music starts in half a second
  // The start tick lies ahead of the clock, so the unsigned difference has to be read as signed,
  // or it would be a huge positive time.
  EXPECT_EQ(musicClockMs(), -500);
}

TEST_F(LiveAssets, LiveModeStartsTheRecordingAndLoadsInOrder) {
  // Only the score label and character 2's mask exist. Each missing picture raises one box, so the
  // boxes record the load order.
  startLive({{"score", uitest::solidPng(4, 4, 0)}, {"zmap2.bin", livetest::rectangleMask(0, 0, 8, 1)}});
  saveRecord.selectedCharacter = 2;
  saveRecord.selectedOutfit = 7;
  saveRecord.selectedHypeItem = 3;
  liveRecording.song = 5;
  // These fields and the live counters below start out dirty, so the zeros expected later can only
  // come from the load.
  liveRecording.overlayFlag = liveRecording.pressCount = liveRecording.pressBonus = 1;
  for (int32_t& r : liveRecording.rowJudgements) r = 0;
  liveScore = 900;
  liveMarkCount = 4;
  liveOverlayFlag = 1;
  markAnimations[3] = {2, 5, 0};
  loadLiveAssets(LIVE_MODE);

  EXPECT_EQ(liveRecording.character, 2);
  EXPECT_EQ(liveRecording.outfit, 7);
  EXPECT_EQ(liveRecording.hypeItem, 3);
  EXPECT_EQ(liveRecording.song, 5);  // the caller's
  for (int32_t r : liveRecording.rowJudgements) EXPECT_EQ(r, 100);
  const plat::DateTime now = plat::localDateTime();
  EXPECT_EQ(liveRecording.recordedAt.year, now.year);
  EXPECT_EQ(liveRecording.recordedAt.minute, now.minute);
  EXPECT_EQ(liveScore, 0);
  EXPECT_EQ(liveMarkCount, 0);
  EXPECT_EQ(liveOverlayFlag, 0);
  EXPECT_EQ(liveRecording.overlayFlag + liveRecording.pressCount + liveRecording.pressBonus, 0);
  EXPECT_EQ(anyMarkAnimationRunning(), 0);
  EXPECT_EQ(entryBuffer[0], 0xFF);  // zmap2.bin read through the archive's buffer
  EXPECT_TRUE(scoreLabel);

  std::vector<std::string> boxes = lines("box");
  // The sum is 128, and a wrong count stops the test before the fixed indices are used. Four zooms
  // of 12 shapes plus one overlay make the 52 boxes from 26 to 77, then two zooms of 9 pn and 16
  // sp frames follow.
  ASSERT_EQ(boxes.size(), 1u + 1 + 21 + 1 + 1 + 1 + 48 + 4 + 2 * (9 + 16));
  auto missing = [](const char* name) {
    return std::string("box \"File Error\" \"") + name + ".png not found!\" -> ok";
  };
  EXPECT_EQ(boxes[0], missing("mk_live"));
  EXPECT_EQ(boxes[1], missing("heart_waku"));
  EXPECT_EQ(boxes[2], missing("heart_waku00"));
  EXPECT_EQ(boxes[22], missing("heart_waku20"));
  EXPECT_EQ(boxes[23], missing("heart_hit"));
  EXPECT_EQ(boxes[24], missing("mtarget2"));
  EXPECT_EQ(boxes[25], missing("heart_btn"));
  EXPECT_EQ(boxes[26], missing("ovly0_00"));
  EXPECT_EQ(boxes[38], missing("ovlyk0"));
  EXPECT_EQ(boxes[39], missing("ovly1_00"));
  EXPECT_EQ(boxes[78], missing("pn0_01"));
  EXPECT_EQ(boxes[87], missing("sp0_01"));
  // The sp numbers have gaps: 16 frames reach up to 26, and number 12 is the seventh, at 87 + 6.
  EXPECT_EQ(boxes[93], missing("sp0_12"));
  EXPECT_EQ(boxes.back(), missing("sp1_26"));

  releaseLiveAssets();
  EXPECT_FALSE(scoreLabel);
}

TEST_F(LiveAssets, ReplayModeLeavesTheRecordingsChoicesAlone) {
  // Only character 1's mask is supplied while the save selects 2, so a mask taken from the save's
  // choice would leave 0x5A in the buffer.
  startLive({{"mk_rec", uitest::solidPng(4, 4, 0)}, {"zmap1.bin", livetest::rectangleMask(0, 0, 8, 1)}});
  entryBuffer[0] = 0x5A;
  saveRecord.selectedCharacter = 2;
  liveRecording.character = 1;
  liveRecording.outfit = 4;
  liveRecording.rowJudgements[7] = -1;
  liveRecording.recordedAt.year = 2001;
  liveScore = 300;
  loadLiveAssets(REPLAY_MODE);
  EXPECT_TRUE(modeMark);
  EXPECT_EQ(liveRecording.character, 1);
  EXPECT_EQ(liveRecording.outfit, 4);
  EXPECT_EQ(liveRecording.rowJudgements[7], -1);
  EXPECT_EQ(liveRecording.recordedAt.year, 2001);
  // The running score is cleared in replay mode too, although the recording keeps its own values.
  EXPECT_EQ(liveScore, 0);
  EXPECT_EQ(entryBuffer[0], 0xFF);  // the recording's character's mask
  // Another character's mask is missing: the buffer keeps what it holds.
  liveRecording.character = 3;
  loadMarkAssets();
  EXPECT_EQ(entryBuffer[0], 0xFF);
  // The archive has no mk_live, so asking for it in a replay would have left a box.
  for (const std::string& box : lines("box")) EXPECT_EQ(box.find("mk_live"), std::string::npos) << box;
}
