// The end of a live on screen: the results screen (the outfit and hype-item
// bonus, the live points and their total counted up over the finished stage)
// and the rank-up display that counts the total into the idol rank, which
// the gacha shop also uses for a prize turned into points.
#pragma once

#include <cstdint>

constexpr int RESULTS_REPLAY = 0;  // showLiveResults modes
constexpr int RESULTS_LIVE = 1;

constexpr int RANK_UP_GACHA_PRIZE = 0;    // prepareRankUp headings: "pt_bonus"
constexpr int RANK_UP_AFTER_LIVE = 1;     // "pt_result"
constexpr int RANK_UP_COUNT_FRAMES = 20;  // the frame at which the count has reached its end

// Surface 4 becomes the results picture; writes the recording's score; shows
// the three lines (counted up in live mode, at once in a replay).
void showLiveResults(int mode);
// The total the results screen shows and writes into score: the outfit's and
// the hype item's bonus plus the working recording's livePoints.
int32_t liveResultsTotal();

// Loads the pictures, remembers the points and rank before and starts the
// looping count sound.
void prepareRankUp(int heading, int gain);
// Frame a (0, 1, 2, ...) of the display onto surface 0; up to frame 20 it
// moves rankPoints toward points before + (gain / 10) x 10. The caller copies
// its background first and ends the frame.
void drawRankUpFrame(int a);
// Loads "myt_iclass%d" of the current rankTier and remembers that tier.
void loadTierIcon();
// The four pictures of the rank-up display; the caller frees them after the last frame.
void releaseRankUpPictures();
// A count that has not reached its end (the window closed during it) is
// completed at once: rankPoints gets its final value and the rank and tier
// follow, so a half-counted value is never saved. Nothing when no count runs.
void completeRankUpCount();
// Where rankPoints ends: before + (gain / 10) x 10, held inside the int32 range.
int32_t rankUpFinalPoints(int32_t before, int32_t gain);

// The rank display as at start-up: nothing prepared, no picture held (the
// tier icon loaded again for the next game's tier).
void resetRankUp();
