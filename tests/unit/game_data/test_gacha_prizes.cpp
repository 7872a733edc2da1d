// The gacha draw on the save record: coin, prize and ownership taken in one
// step, the reshuffle after the 50th draw of a shuffle, and damaged
// positions and lists that never reach outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game_data/gacha_prizes.h"
#include "game_data/data_reset.h"
#include "platform/platform.h"

namespace {

SaveRecord freshRecord() {
  SaveRecord r{};
  r.initialized = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  buildGachaPool(r);  // table order: 2 x 6, 3 x 6, 4 x 4, ...
  r.gachaCoins = 5;
  return r;
}

std::array<int, 30> valueCounts(const SaveRecord& r) {
  std::array<int, 30> counts{};
  for (int v : r.gachaPool) counts.at(v) += 1;
  return counts;
}

}  // namespace

TEST(GachaPrizes, NewPrizeThenDuplicateOfIt) {
  SaveRecord r = freshRecord();
  r.gachaPool[0] = r.gachaPool[1] = 15;  // item 5, value 2100
  GachaPrize first = takeGachaPrize(r);
  EXPECT_EQ(first.value, 15);
  EXPECT_EQ(first.isNew, 1);
  EXPECT_EQ(r.itemOwned[5], 1);
  EXPECT_EQ(r.gachaCoins, 4);
  EXPECT_EQ(r.gachaPoolPos, 1);
  GachaPrize second = takeGachaPrize(r);
  EXPECT_EQ(second.isNew, 0);
  EXPECT_EQ(second.points, 2100);
  EXPECT_EQ(r.gachaCoins, 3);
}

TEST(GachaPrizes, PrizeTablesByValue) {
  struct Case {
    int value;
    bool item;
    const char* picture;
    const char* voice;
    int points;  // of a duplicate
  };
  const Case cases[] = {
      {2, false, "ecd02", "t2007", 1200}, {5, false, "ecd05", "t2035", 1800},
      {7, false, "ecd07", "t2033", 2500}, {9, false, "ecd09", "t2037", 3000},
      {10, true, "item00", "t08", 3000},  {23, true, "item13", "t52b", 3000},
      {29, true, "item19", "t48", 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SaveRecord r = freshRecord();
    r.gachaPool[0] = c.value;
    if (c.item) r.itemOwned[c.value - 10] = 1;
    else r.outfitOwned[c.value] = 1;
    GachaPrize p = takeGachaPrize(r);
    EXPECT_EQ(gachaPrizeIsItem(c.value), c.item);
    char name[32];
    gachaPrizePicture(c.value, name, sizeof name);
    EXPECT_STREQ(name, c.picture);
    EXPECT_STREQ(gachaPrizeVoice(c.value), c.voice);
    EXPECT_EQ(p.points, c.points);
  }
}

TEST(GachaPrizes, FiftiethDrawReshufflesAndTheNextTakesEntryZero) {
  SaveRecord r = freshRecord();
  r.gachaPoolPos = 49;
  SaveRecord expected = r;
  plat::seedRandom(77);
  GachaPrize fiftieth = takeGachaPrize(r);
  EXPECT_EQ(fiftieth.value, expected.gachaPool[49]);
  EXPECT_EQ(r.gachaPoolPos, 0);
  plat::seedRandom(77);
  shuffleGachaPool(expected);  // the same 100 swaps, in order
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) ASSERT_EQ(r.gachaPool[i], expected.gachaPool[i]) << i;
  EXPECT_EQ(valueCounts(r), valueCounts(freshRecord()));
  GachaPrize next = takeGachaPrize(r);
  EXPECT_EQ(next.value, expected.gachaPool[0]);
  EXPECT_EQ(r.gachaPoolPos, 1);
}

TEST(GachaPrizes, PositionOutsideTheDrawnHalfCountsAsItsStart) {
  for (int pos : {-1, 50, 60, 99, 100, 1 << 30}) {
    SCOPED_TRACE(pos);
    SaveRecord r = freshRecord();
    r.gachaPool[0] = 12;
    r.gachaPoolPos = pos;
    EXPECT_EQ(takeGachaPrize(r).value, 12);
    EXPECT_EQ(r.gachaPoolPos, 1);
  }
}

TEST(GachaPrizes, DamagedListIsRebuiltAndNothingElseIsWritten) {
  for (int bad : {40, -5, 0, 1, 30}) {
    SCOPED_TRACE(bad);
    SaveRecord r = freshRecord();
    r.gachaPoolPos = 7;
    r.gachaPool[7] = bad;
    SaveRecord before = r;
    GachaPrize p = takeGachaPrize(r);
    EXPECT_GE(p.value, 2);
    EXPECT_LE(p.value, 29);
    EXPECT_EQ(valueCounts(r), valueCounts(freshRecord()));
    EXPECT_EQ(r.gachaPoolPos, 1);  // the rebuilt list is drawn from its start
    // Only the prize's own flag changed among the owned tables and the stories.
    int changed = 0;
    for (int i = 0; i < OUTFIT_COUNT; ++i) changed += r.outfitOwned[i] != before.outfitOwned[i];
    for (int i = 0; i < ITEM_COUNT; ++i) changed += r.itemOwned[i] != before.itemOwned[i];
    for (int i = 0; i < STORY_COUNT; ++i) EXPECT_EQ(r.storyState[i], before.storyState[i]);
    EXPECT_EQ(changed, p.isNew);
  }
}
