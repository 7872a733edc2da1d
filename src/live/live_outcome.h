// What a live leaves in the save record, kept as one: the rank points of its
// total, the recording in the slot chooseRecordingSlot names (none when every
// slot is locked), the gacha coins and, for a story's live, the story
// cleared. From the live's last judgement on the outcome is owed: the finish
// and the story give each part at its moment on screen, and a window closed
// before they have comes through completeLiveOutcome, which gives the rest at
// once, so the save has all of it. Before the last judgement nothing of it
// is given.
#pragma once

#include <cstdint>

constexpr int NO_STORY = -1;

// Before the live: the story it clears (NO_STORY for a daily live).
void setLiveStory(int story);
// The live starts: nothing is owed.
void beginLiveOutcome();
// The last beat is judged (or the finish begins): the outcome is owed, with
// the bonus points of the running section still to come (0 when none).
void oweLiveOutcome(int32_t sectionBonusToCome);
// The last section is over: its bonus has come, or will not.
void settleLiveScore();
// The parts, each given once, in this order.
void totalLiveOutcome();    // livePoints, markCount and score of the working recording
void rankCountTakesOver();  // the rank-up display counts the gain in (completeRankUpCount ends it)
void keepLiveRecording();
int payLiveCoins();              // the coins of the score (paid once; the same number again after)
void clearLiveStory(int story);  // its storyState becomes 2
// At shutdown: whatever is owed and not given yet is given now.
void completeLiveOutcome();
// Nothing owed, no story (a fresh game state).
void resetLiveOutcome();
// Coins a live pays for its score: score / 5000 - 2, at least 1.
int liveCoinsFor(int32_t score);
