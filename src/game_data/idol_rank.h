// The idol rank: rank thresholds, rank names and tier colours, and the rank
// update that follows the points and redraws the ticket-card looks.
#pragma once

#include <cstdint>

constexpr int RANK_COUNT = 31;  // ranks 0..30
constexpr int TIER_COUNT = 5;   // tiers 0..4

extern const int32_t rankThresholds[RANK_COUNT];  // points needed for rank r; [0] = 0
extern const char* const rankTitles[RANK_COUNT];  // UTF-8 names; draw through rankTitleSjis
extern const uint32_t tierColours[TIER_COUNT];    // 0x00BBGGRR

// The Shift-JIS name of a rank (rank clamped to 0..30).
const char* rankTitleSjis(int rank);
// The rank that points reach (0..30) and the tier of a rank (0..4).
int rankForPoints(int32_t points);
int tierForRank(int rank);
// Recomputes idolRank and rankTier from rankPoints and redraws the ticket looks.
void updateIdolRank();
