// The live's outcome as one unit: what is still owed of it, part by part,
// from the last judgement until the finish (and the story) has given it; the
// shutdown gives what is left. Each part is given exactly once, whichever of
// the two comes to it first.
#include "live/live_outcome.h"

#include <algorithm>

#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/results.h"
#include "live/stage_marks.h"

namespace {

int story = NO_STORY;  // the story the live clears
bool owed = false;     // the last judgement has come in this live
int32_t bonusToCome = 0;
bool totalOwed = false, rankOwed = false, recordingOwed = false, coinsOwed = false, storyOwed = false;

}  // namespace

int liveCoinsFor(int32_t score) { return std::max(score / 5000 - 2, 1); }

void setLiveStory(int s) { story = s; }

void beginLiveOutcome() {
  owed = false;
  bonusToCome = 0;
  totalOwed = rankOwed = recordingOwed = coinsOwed = storyOwed = false;
}

void oweLiveOutcome(int32_t sectionBonusToCome) {
  if (owed) return;
  owed = true;
  bonusToCome = sectionBonusToCome;
  totalOwed = rankOwed = recordingOwed = coinsOwed = true;
  storyOwed = story != NO_STORY;
}

void settleLiveScore() { bonusToCome = 0; }

void totalLiveOutcome() {
  if (!totalOwed) return;
  totalOwed = false;
  liveRecording.livePoints = liveScore;
  liveRecording.markCount = liveMarkCount;
  liveRecording.score = liveResultsTotal();
}

void rankCountTakesOver() { rankOwed = false; }

void keepLiveRecording() {
  if (!recordingOwed) return;
  recordingOwed = false;
  int slot = chooseRecordingSlot();
  if (slot < 0) return;
  saveRecord.recordings[slot] = liveRecording;
  saveRecord.recordings[slot].status = 1;
}

int payLiveCoins() {
  int coins = liveCoinsFor(liveRecording.score);
  if (coinsOwed) saveRecord.gachaCoins = saturatingAdd(saveRecord.gachaCoins, coins);
  coinsOwed = false;
  return coins;
}

void clearLiveStory(int cleared) {
  if (cleared >= 0 && cleared < STORY_COUNT) saveRecord.storyState[cleared] = 2;
  storyOwed = false;
  story = NO_STORY;
}

void completeLiveOutcome() {
  if (!owed) return;
  // The section's bonus follows from its judgements: it is the live's even
  // when the window closed before the section showed it.
  if (bonusToCome > 0 && liveBonusFlag == 0) liveScore += bonusToCome;
  bonusToCome = 0;
  totalLiveOutcome();
  if (rankOwed) {
    rankOwed = false;
    saveRecord.rankPoints = rankUpFinalPoints(saveRecord.rankPoints, liveRecording.score);
    updateIdolRank();
  }
  keepLiveRecording();
  payLiveCoins();
  if (storyOwed) clearLiveStory(story);
  owed = false;
}

void resetLiveOutcome() {
  beginLiveOutcome();
  story = NO_STORY;
}
