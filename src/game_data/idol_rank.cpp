// The idol rank: thresholds, names and tier colours, and the rank update
// that follows the points and redraws the random looks of the ticket cards.
#include "game_data/idol_rank.h"

#include "game_data/save_record.h"
#include "platform/platform.h"
#include "shell/random_below.h"
#include "shell/sjis_text.h"

// clang-format off
const int32_t rankThresholds[RANK_COUNT] = {
    0,      5000,   25000,  50000,  80000,  110000, 140000, 170000, 200000, 230000, 260000,
    290000, 320000, 350000, 380000, 410000, 440000, 470000, 500000, 540000, 580000,
    620000, 660000, 700000, 740000, 780000, 820000, 860000, 900000, 950000, 1000000,
};

// Indexed by the same rank as rankThresholds, so both tables must keep the same order; a title
// left out would leave a null pointer at the end.
const char* const rankTitles[RANK_COUNT] = {
    "そら☆べにデビュー",
    "ピカピカ地下けんきゅうせい",
    "かけだし地下けんきゅうせい",
    "がんばり地下けんきゅうせい",
    "キラキラ地下けんきゅうせい",
    "地下アイドルのげんせき",
    "地下アイドルのたまご",
    "ひよっこ地下アイドル",
    "きたいの地下アイドル",
    "しんじん地下アイドル",
    "ちゅうもくの地下アイドル",
    "いちおし地下アイドル",
    "地下ブレイクすんぜん",
    "うれっこ地下アイドル",
    "おなじみ地下アイドル",
    "ゆうめい地下アイドル",
    "ひっぱりだこ地下アイドル",
    "おおいそがし地下アイドル",
    "せんばつ地下アイドル",
    "こくみんてき地下アイドル",
    "み～んなの地下アイドル",
    "あいされ地下アイドル",
    "カリスマ地下アイドル",
    "マジ地下アイドル",
    "パーフェクト地下アイドル",
    "ぜったい地下アイドル",
    "ファンタジスタ地下アイドル",
    "かがやきの地下アイドル",
    "むてきの地下アイドル",
    "でんせつの地下アイドル",
    "えいえんの地下アイドル",
};
// clang-format on

const uint32_t tierColours[TIER_COUNT] = {0xFF6A31, 0x6361FA, 0xFF03BC, 0x0185FB, 0x8813EF};

const char* rankTitleSjis(int rank) {
  // Clamped before the unchecked lookup: -1 reads entry 0 and 31 reads entry 30.
  if (rank < 0) rank = 0;
  if (rank >= RANK_COUNT) rank = RANK_COUNT - 1;
  return sjisText(rankTitles[rank]);
}

// Tested upward from rank 1; the first threshold above the points stops it.
int rankForPoints(int32_t points) {
  int rank = 0;
  // Relies on ascending thresholds: 30000 points pass 5000 and 25000, stop at 50000 and give rank
  // 2. Negative points stay at rank 0.
  for (int k = 1; k < RANK_COUNT && rankThresholds[k] <= points; ++k) rank = k;
  return rank;
}

// Six ranks share a tier: rank 6 gives 5 / 6 = 0, rank 7 gives 1, rank 30 gives 4.
int tierForRank(int rank) { return rank <= 0 ? 0 : (rank - 1) / 6; }

void updateIdolRank() {
  SaveRecord& r = saveRecord;
  int perm[7] = {0, 1, 2, 3, 4, 5, 6};
  // Swapping keeps perm a permutation, so no background number appears twice in it.
  for (int i = 0; i < 7; ++i) {
    int j = randomBelow(7);
    int t = perm[i];
    perm[i] = perm[j];
    perm[j] = t;
  }
  r.idolRank = rankForPoints(r.rankPoints);
  // Uses the rank stored just above, so the order matters.
  r.rankTier = tierForRank(r.idolRank);
  // Differs from the cards' backgrounds while TICKET_CARD_COUNT is at most 5.
  r.myTicketBackground = perm[5];
  r.myTicketPortrait = randomBelow(3);
  for (int j = 0; j < TICKET_CARD_COUNT; ++j) {
    r.ticketBackground[j] = perm[j];
    // Drawn separately for each card, so variants may repeat.
    r.ticketVariant[j] = randomBelow(3);
  }
}
