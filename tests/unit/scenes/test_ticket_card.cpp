// The ticket pictures' number fields, drawn with no archive open: every
// picture is missing, so only the texts reach the (black) surface and their
// ink shows where each field lands: the coin block only with coins, numbers
// right-aligned in their cells, 0 points to go at the top rank.
#include <gtest/gtest.h>

#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "scenes/main_menu.h"
#include "screen/surfaces.h"

namespace {

constexpr int CARD_SLOT = 10;
constexpr int X0 = 320;

struct Span {
  int left = 1 << 30, right = -1;  // columns with ink, right exclusive
  bool empty() const { return right < 0; }
};

// Columns in [x0, x1) x [y0, y1) of the slot that are not black.
Span inkColumns(int slot, int x0, int x1, int y0, int y1) {
  Span s;
  const plat::Surface* surface = surfaceAt(slot);
  if (!surface) return s;
  for (int y = y0; y < y1 && y < surface->height; y++)
    for (int x = x0; x < x1 && x < surface->width; x++) {
      const uint8_t* p = surface->at(x, y);
      if (p[0] | p[1] | p[2]) {
        if (x < s.left) s.left = x;
        if (x + 1 > s.right) s.right = x + 1;
      }
    }
  return s;
}

class TicketCard : public ::testing::Test {
 protected:
  void SetUp() override {
    saveRecord = SaveRecord{};
    saveRecord.ticketCount = 1;
    saveRecord.outfitOwned[0] = saveRecord.outfitOwned[1] = 1;
  }
  void TearDown() override { deleteScreen(CARD_SLOT); }
  void drawCard() {
    initScreen(CARD_SLOT, 1280, 720);
    paintScreen(CARD_SLOT, 0, {0, 0, 1280, 720});
    drawTicketCard(CARD_SLOT, X0);
  }
  void setRank(int rank) {
    saveRecord.idolRank = rank;
    saveRecord.rankPoints = rankThresholds[rank];
    saveRecord.rankTier = tierForRank(rank);
  }
};

TEST_F(TicketCard, CoinBlockOnlyWithCoinsAndTheCountRightAligned) {
  drawCard();
  if (inkColumns(CARD_SLOT, X0 + 236, X0 + 400, 298, 334).empty()) GTEST_SKIP() << "no font";
  EXPECT_TRUE(inkColumns(CARD_SLOT, X0 + 790, X0 + 920, 380, 420).empty());

  saveRecord.gachaCoins = 5;
  drawCard();
  EXPECT_FALSE(inkColumns(CARD_SLOT, X0 + 800, X0 + 848, 384, 418).empty()) << "ガチャ / コイン";
  // "%3d": two blank half-width cells of 16 pixels, then the digit (+2 shadow).
  Span digit = inkColumns(CARD_SLOT, X0 + 848, X0 + 920, 384, 420);
  EXPECT_GE(digit.left, X0 + 848 + 32);
  EXPECT_LE(digit.right, X0 + 848 + 48 + 2);
}

TEST_F(TicketCard, PointsToTheNextRankAndTheTopRank) {
  // Rank 29 at its threshold: 50000 to go, five digits in the last five cells.
  setRank(29);
  drawCard();
  Span toGo = inkColumns(CARD_SLOT, X0 + 200, X0 + 420, 368, 404);
  if (toGo.empty()) GTEST_SKIP() << "no font";
  EXPECT_GE(toGo.left, X0 + 236 + 5 * 16);
  EXPECT_LT(toGo.left, X0 + 236 + 6 * 16);
  // Rank 30 is the top: "0" in the last of the ten cells.
  setRank(30);
  drawCard();
  toGo = inkColumns(CARD_SLOT, X0 + 200, X0 + 420, 368, 404);
  EXPECT_GE(toGo.left, X0 + 236 + 9 * 16);
  EXPECT_LE(toGo.right, X0 + 236 + 10 * 16 + 2);
}

TEST_F(TicketCard, CharacterTicketIsItsOwnSizeWithPointsRightAligned) {
  saveRecord.ticketCount = 5;
  for (int points : {7, 1234567}) {
    saveRecord.rankPoints = points;
    drawCharacterTicket(CARD_SLOT, 4);
    const plat::Surface* s = surfaceAt(CARD_SLOT);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 800);
    EXPECT_EQ(s->height, 400);
    Span ink = inkColumns(CARD_SLOT, 200, 420, 348, 384);
    if (ink.empty()) GTEST_SKIP() << "no font";
    int digits = points < 10 ? 1 : 7;
    EXPECT_GE(ink.left, 236 + (10 - digits) * 16) << points;
    EXPECT_LT(ink.left, 236 + (11 - digits) * 16) << points;
    deleteScreen(CARD_SLOT);
  }
  // A character number out of range draws a ticket all the same.
  drawCharacterTicket(CARD_SLOT, 9);
  ASSERT_NE(surfaceAt(CARD_SLOT), nullptr);
}

}  // namespace
