// Hit judgement and scoring: the timed hearts (judged on the live's frame
// counter), the rhythm beats (judged on the clock of the music), the beat
// results kept in the recording, their worth for the section bonuses, and
// the live score in the corner of every frame.
#pragma once

#include "screen/surface_slots.h"

constexpr int NOT_JUDGED = 100;         // a beat result before its judgement
constexpr int MISSED = -3;              // a miss: too late, or a rhythm beat pressed too early
constexpr int RHYTHM1_FIRST_BEAT = 3;   // beats 3..12
constexpr int RHYTHM2_FIRST_BEAT = 17;  // beats 17..26

// The score label's number: "%10d" at (72, 28), 32 pixels, on the surface.
void drawLiveScore(int surface = BACK_BUFFER);
// 300 for a result of 0, 1 or -1; 200 for 2 or -2; 0 for anything else.
int beatWorth(int result);
// The sum of the worths of beats first..last, both included.
int sectionWorth(int first, int last);
// The bonus the rhythm section from beat first earns for its worth: 1500
// for 3000 (all perfect), 1000 for 2400 or more, else 0.
int rhythmBonusPoints(int first);
// Every beat of the rhythm section from beat first has its result.
bool rhythmSectionJudged(int first);
// Judges and draws one timed heart whose ring meets its frame at the target
// frame; called once per frame by the section that owns the beat.
void judgeTimedHeart(int beat, int x, int targetFrame, int currentFrame);
// One frame of rhythm section 0 or 1 whose results start at beat first:
// the stage, the marks, the target, the flying buttons and their judgement,
// the voice and banner and the section bonus. 1 when the section is over.
int runRhythmFrame(int section, int first);
