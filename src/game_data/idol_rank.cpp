// Idol rank (first version: placeholder definitions, behaviour follows).
#include "game_data/idol_rank.h"

const int32_t rankThresholds[RANK_COUNT] = {};
const char* const rankTitles[RANK_COUNT] = {};
const uint32_t tierColours[TIER_COUNT] = {};

const char* rankTitleSjis(int) { return ""; }
int rankForPoints(int32_t) { return 0; }
int tierForRank(int) { return 0; }
void updateIdolRank() {}
