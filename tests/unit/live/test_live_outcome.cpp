// The live's outcome given as one at shutdown: whatever part the finish (or
// the story) has given before the window closed, the save ends with every
// part exactly once; the section bonus that the judgements earned is in it
// even when the section had not shown it yet; before the last judgement
// nothing is given.
#include <gtest/gtest.h>

#include <functional>

#include "game_data/idol_rank.h"
#include "game_data/outfit_catalogue.h"
#include "game_data/save_record.h"
#include "live/judgement.h"
#include "live/live_outcome.h"
#include "live/live_state.h"
#include "live/results.h"

namespace {

constexpr int STORY = 2;
constexpr int LIVE_SCORE = 12000;  // before the last section's bonus
constexpr int SECTION_BONUS = 1500;  // every beat of rhythm section 2 perfect

// A returning player, and a live of story 2 whose last beat was just judged.
void startLive() {
  saveRecord = SaveRecord{};
  saveRecord.rankPoints = 30000;
  saveRecord.gachaCoins = 3;
  saveRecord.storyState[STORY] = 1;
  saveRecord.recordings[0].status = 1;
  saveRecord.recordings[0].recordedAt = {2026, 1, 4, 1, 9, 0, 0, 0};
  liveRecording = LiveRecording{};
  liveRecording.recordedAt = {2026, 3, 2, 3, 21, 5, 7, 0};
  liveRecording.outfit = 1;
  liveRecording.hypeItem = 1;
  liveRecording.song = 1;
  for (int& j : liveRecording.rowJudgements) j = 0;
  liveScore = LIVE_SCORE;
  liveMarkCount = 4;
  liveBonusFlag = 0;
  setLiveStory(STORY);
  beginLiveOutcome();
}

// What the finish gives on screen, step by step.
void showBonus() {
  liveScore += SECTION_BONUS;
  liveBonusFlag = 1;
}
void countRank() {
  totalLiveOutcome();
  rankCountTakesOver();
  saveRecord.rankPoints = rankUpFinalPoints(saveRecord.rankPoints, liveRecording.score);
  updateIdolRank();
}

struct Step {
  const char* name;
  void (*give)();
};
// The parts in the order the live and its story give them.
const Step STEPS[] = {
    {"the last judgement", [] { oweLiveOutcome(rhythmBonusPoints(RHYTHM2_FIRST_BEAT)); }},
    {"the section's bonus", [] { showBonus(); settleLiveScore(); }},
    {"the results", totalLiveOutcome},
    {"the rank-up count", countRank},
    {"the recording", keepLiveRecording},
    {"the coins", [] { payLiveCoins(); }},
    {"the story's picture", [] { clearLiveStory(STORY); }},
};
constexpr int STEP_COUNT = sizeof STEPS / sizeof STEPS[0];

// The save after a close, when the first `given` steps were given.
SaveRecord closedAfter(int given) {
  startLive();
  for (int k = 0; k < given; ++k) STEPS[k].give();
  completeLiveOutcome();
  completeLiveOutcome();  // a second call gives nothing more
  return saveRecord;
}

TEST(LiveOutcome, AClosedWindowKeepsEveryPartOnceOrNone) {
  startLive();
  const SaveRecord before = saveRecord;
  const int32_t livePoints = LIVE_SCORE + SECTION_BONUS;
  const int32_t score = outfitTable[1].bonusPoints + 500 + livePoints;

  const SaveRecord early = closedAfter(0);
  EXPECT_EQ(early.rankPoints, before.rankPoints);
  EXPECT_EQ(early.gachaCoins, before.gachaCoins);
  EXPECT_EQ(early.recordings[1].status, 0);
  EXPECT_EQ(early.storyState[STORY], 1);

  for (int given = 1; given <= STEP_COUNT; ++given) {
    SCOPED_TRACE(std::string("closed after ") + STEPS[given - 1].name);
    const SaveRecord after = closedAfter(given);
    EXPECT_EQ(after.rankPoints, before.rankPoints + score / 10 * 10);
    EXPECT_EQ(after.idolRank, rankForPoints(after.rankPoints));
    EXPECT_EQ(after.gachaCoins, before.gachaCoins + liveCoinsFor(score));
    EXPECT_EQ(after.recordings[1].status, 1);
    EXPECT_EQ(after.recordings[1].livePoints, livePoints);
    EXPECT_EQ(after.recordings[1].score, score);
    EXPECT_EQ(after.recordings[1].markCount, 4);
    EXPECT_EQ(after.recordings[2].status, 0) << "kept twice";
    EXPECT_EQ(after.storyState[STORY], 2);
  }
}

// A live whose last section had no beat to judge owes from its finish on,
// with the score the section left.
TEST(LiveOutcome, WithoutALastJudgementTheFinishOwesIt) {
  startLive();
  setLiveStory(NO_STORY);
  const SaveRecord before = saveRecord;
  settleLiveScore();
  oweLiveOutcome(0);
  completeLiveOutcome();
  const int32_t score = outfitTable[1].bonusPoints + 500 + LIVE_SCORE;
  EXPECT_EQ(saveRecord.rankPoints, before.rankPoints + score / 10 * 10);
  EXPECT_EQ(saveRecord.gachaCoins, before.gachaCoins + liveCoinsFor(score));
  EXPECT_EQ(saveRecord.recordings[1].livePoints, LIVE_SCORE);
  EXPECT_EQ(saveRecord.storyState[STORY], 1) << "a daily live clears no story";
}

}  // namespace
