// The judgement of timed hearts and rhythm beats. Distances are integer
// divisions truncating toward zero, so a rhythm beat counts as hit while the
// music is less than 200 ms from it, and the input is sampled once per frame
// (a tap released before the sample counts as held at it, once): a press held
// down before a beat's window opens is judged on the window's first frame (a
// miss for a timed heart at d = 4, for a beat at v = 2). A press that went
// down since the last sample is judged as of its own moment: a rhythm beat
// against the music then, a timed heart against the frame then on screen
// (the one presented at the last sample), so the same press earns the same
// result wherever it falls between two samples.
#include "live/judgement.h"

#include <cstdio>

#include "assets/sound.h"
#include "live/crowd_texts.h"
#include "live/live_assets.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "live/stage_marks.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/hit_input.h"
#include "shell/waits.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

namespace {

constexpr int HEART_Y = 260;  // top of the heart frame
constexpr int RING_CENTRE_Y = 360;
constexpr uint32_t SCORE_COLOUR = 0x3500A3;
constexpr int BONUS_POINTS = 1000;    // a rhythm section worth 2400 or more
constexpr int PERFECT_POINTS = 1500;  // worth 3000: every beat perfect

// Null for a beat outside the recording; callers skip such a beat.
int* resultOf(int beat) {
  return (beat >= 0 && beat < ROW_JUDGEMENT_COUNT) ? &liveRecording.rowJudgements[beat] : nullptr;
}

void drawPicture(int surface, const ImageBlock& picture, int x, int y) {
  if (picture) drawPngBlock(surface, picture, plat::Rect{x, y, 0, 0});
}

bool isPerfectResult(int r) { return r >= -1 && r <= 1; }

// The distance an input down at this sample is judged at: a fresh press's
// own (atPress), unless it went down before the window opened (beyond
// windowOpens) and is still held: then it is a hold, judged at the sample.
int judgedDistance(const HitSample& input, int atSample, int atPress, int windowOpens) {
  return input.fresh && !(atPress > windowOpens && input.held) ? atPress : atSample;
}

// A held input inside the heart's window: sound, result, burst, crowd, score.
void scoreTimedHeart(int& result, int d) {
  // With the target at frame 100, input at frame 96 or 97 is a miss stored as 4 or 3, at 98 or 102
  // it earns 200, and from 99 to 101 it earns 300.
  if (d == 4 || d == 3) {
    stopAndPlay("se_boo");
    result = d;
  } else if (d == 2 || d == -2) {
    stopAndPlay("se_hit");
    result = d;
    startSparkleBurst(240);
    addCrowdReaction();
    liveScore += 200;
  } else if (d >= -1 && d <= 1) {
    stopAndPlay("se_hit2");
    result = d;
    startSparkleBurst(400);
    addCrowdReaction();
    addCrowdReaction();
    liveScore += 300;
  }
}

void drawTimedHeart(int result, int x, int d, int currentFrame, int targetFrame) {
  if (isPerfectResult(result)) {
    drawPicture(BACK_BUFFER, heartHit, x - 100, HEART_Y);
    drawSparkleBurst(BACK_BUFFER, x, RING_CENTRE_Y, currentFrame - targetFrame);
  } else if (result == 2 || result == -2) {
    drawSparkleBurst(BACK_BUFFER, x, RING_CENTRE_Y, currentFrame - targetFrame);
  } else if (d >= 0 && d <= 20) {
    const int c = 5 * d + 100;
    drawPicture(BACK_BUFFER, heartFrame, x - 100, HEART_Y);
    drawPicture(BACK_BUFFER, heartRings[20 - d], x - c, RING_CENTRE_Y - c);
  }
}

// Judges one rhythm beat still at NOT_JUDGED at distance v (tenths of a
// second) from the sample, and pressV from the moment the input is judged at.
void judgeBeat(int& result, const ChartBeat& beat, int v, int pressV, bool down) {
  if (down && pressV >= -1 && pressV <= 1) {
    stopAndPlay(drumSounds[beat.drum]);
    result = pressV;
    startSparkleBurst(160);
    addCrowdReaction();
    liveScore += 200;
    if (beat.addsMark == 1) placeMark(0);
    hitThisFrame = 1;
  } else if (v < -1) {
    result = MISSED;
  } else if (down && pressV == 2 && !hitThisFrame) {
    result = MISSED;
  }
}

void drawBeat(int result, const ChartBeat& beat, int v) {
  if (isPerfectResult(result)) {
    drawSparkleBurst(BACK_BUFFER, 640, 540, -2 * v);
  } else if (result == NOT_JUDGED && v >= -1) {
    if (v >= 25)
      drawPicture(BACK_BUFFER, beatButton, beat.x - 40, beat.y - 40);
    else if (v >= 1)
      drawPicture(BACK_BUFFER, beatButton, 600 + (v * (beat.x - 640)) / 25,
                  500 + (v * (beat.y - 540)) / 25);
    else
      drawPicture(BACK_BUFFER, beatButton, 600, 500);
  }
}

void judgeAndDrawBeats(int section, int first, int32_t now) {
  hitThisFrame = 0;
  const ChartBeat* beats = chartSection(liveRecording.song, section);
  if (!beats) return;
  const HitSample& input = sampleHitInput();
  const int32_t pressNow = now - static_cast<int32_t>(input.pressAgeMs);
  for (int i = 0; i < RHYTHM_BEATS; ++i) {
    int* result = resultOf(first + i);
    if (!result) continue;
    const int v = (rhythmSchedule[i] - now) / 100;
    const int pressV = judgedDistance(input, v, (rhythmSchedule[i] - pressNow) / 100, 2);
    if (*result == NOT_JUDGED) judgeBeat(*result, beats[i], v, pressV, input.down);
    drawBeat(*result, beats[i], v);
  }
}

void evaluateRhythmBonus(int first) {
  liveBonusFlag = 1;
  const int points = rhythmBonusPoints(first);
  if (points == 0) return;
  if (points == BONUS_POINTS) {
    draw_png(STAGE_SURFACE, "bonus", 24, 376);
    liveScore += BONUS_POINTS;
    stopAndPlay("t2024");
  } else {
    draw_png(STAGE_SURFACE, "perfect", 24, 376);
    liveScore += PERFECT_POINTS;
    stopAndPlay("t2020");
    addCrowdReaction();
  }
  addCrowdReaction();
}

}  // namespace

void drawLiveScore(int surface) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d", liveScore);
  drawMessageText(surface, text, 72, 28, 32, 0, SCORE_COLOUR);
}

int beatWorth(int result) {
  if (isPerfectResult(result)) return 300;
  if (result == 2 || result == -2) return 200;
  return 0;
}

int sectionWorth(int first, int last) {
  int worth = 0;
  for (int beat = first; beat <= last; ++beat)
    if (const int* result = resultOf(beat)) worth += beatWorth(*result);
  return worth;
}

int rhythmBonusPoints(int first) {
  const int worth = sectionWorth(first, first + RHYTHM_BEATS - 1);
  return worth < 2400 ? 0 : worth < 3000 ? BONUS_POINTS : PERFECT_POINTS;
}

bool rhythmSectionJudged(int first) {
  for (int beat = first; beat < first + RHYTHM_BEATS; ++beat)
    if (const int* result = resultOf(beat); result && *result == NOT_JUDGED) return false;
  return true;
}

void judgeTimedHeart(int beat, int x, int targetFrame, int currentFrame) {
  int* result = resultOf(beat);
  if (!result) return;
  const int d = targetFrame - currentFrame;
  if (*result == NOT_JUDGED && d >= -3 && d <= 4) {
    const HitSample& input = sampleHitInput();
    const int pressD = judgedDistance(input, d, d + 1, 4);  // a fresh press saw the frame before
    if (input.down && pressD >= -2 && pressD <= 4) {
      scoreTimedHeart(*result, pressD);
    } else if (d == -3) {
      stopAndPlay("se_boo");
      *result = MISSED;
    }
  }
  drawTimedHeart(*result, x, d, currentFrame, targetFrame);
}

int runRhythmFrame(int section, int first) {
  const int32_t now = musicClockMs();
  const int stage = (section == 0 && liveMarkCount == 0) ? 5 : 4;
  copyMaskRectMain(stage, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  runMarkAnimations();
  if (now < rhythmSchedule[0] - 4000) return 0;
  if (now < rhythmSchedule[9] + 1000) drawPicture(BACK_BUFFER, centreTarget, 596, 496);
  judgeAndDrawBeats(section, first, now);
  if (now < rhythmSchedule[0] - 2000) {
    if (!sectionVoicePlayed) {
      stopAndPlay(section == 0 ? "t2019" : "t2023");
      sectionVoicePlayed = 1;
    }
    drawPicture(BACK_BUFFER, liveBanner, 296, 480);
  }
  if (now > rhythmSchedule[9] + 3000 && !anyMarkAnimationRunning()) return 1;
  if (now > rhythmSchedule[9] + 1000 && liveBonusFlag == 0) evaluateRhythmBonus(first);
  return 0;
}
