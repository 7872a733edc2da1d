// The gacha's prizes and the draw from the save record's shuffled list.
#include "game_data/gacha_prizes.h"
#include "game_data/data_reset.h"
#include "game_data/outfit_catalogue.h"

#include <cstdio>

namespace {

constexpr int FIRST_OUTFIT_VALUE = GACHA_FIRST_VALUE;
constexpr int FIRST_ITEM_VALUE = 10;
constexpr int LAST_ITEM_VALUE = FIRST_ITEM_VALUE + ITEM_COUNT - 1;
static_assert(LAST_ITEM_VALUE == GACHA_LAST_VALUE);

bool validPrize(int value) { return value >= FIRST_OUTFIT_VALUE && value <= LAST_ITEM_VALUE; }

int32_t& ownedFlag(SaveRecord& r, int value) {
  return gachaPrizeIsItem(value) ? r.itemOwned[value - FIRST_ITEM_VALUE] : r.outfitOwned[value];
}

int prizePoints(int value) {
  return gachaPrizeIsItem(value) ? itemTable[value - FIRST_ITEM_VALUE].value
                                 : outfitTable[value].bonusPoints;
}

}  // namespace

bool gachaPrizeIsItem(int value) { return value >= FIRST_ITEM_VALUE; }

void gachaPrizePicture(int value, char* name, int size) {
  if (gachaPrizeIsItem(value))
    std::snprintf(name, size, "item%02d", value - FIRST_ITEM_VALUE);
  else
    std::snprintf(name, size, "ecd%02d", value);
}

const char* gachaPrizeVoice(int value) {
  if (!validPrize(value)) return "";
  return gachaPrizeIsItem(value) ? itemTable[value - FIRST_ITEM_VALUE].voice : outfitVoice(value);
}

const char* gachaPrizeName(int value) {
  if (!validPrize(value)) return "";
  return gachaPrizeIsItem(value) ? itemTable[value - FIRST_ITEM_VALUE].name : outfitTable[value].name;
}

GachaPrize takeGachaPrize(SaveRecord& r) {
  // A position outside the drawn half of the list counts as its start.
  if (r.gachaPoolPos < 0 || r.gachaPoolPos >= GACHA_SHUFFLE_DRAWS) r.gachaPoolPos = 0;
  // Only a damaged list can hold another value; it is rebuilt as a data
  // reset builds it. Its content is fixed by the tables, so only the order changes.
  if (!validPrize(r.gachaPool[r.gachaPoolPos])) rebuildGachaPool(r);
  GachaPrize prize{};
  prize.value = r.gachaPool[r.gachaPoolPos];
  r.gachaCoins -= 1;
  r.gachaPoolPos += 1;
  if (r.gachaPoolPos >= GACHA_SHUFFLE_DRAWS) {
    shuffleGachaPool(r);
    r.gachaPoolPos = 0;
  }
  int32_t& owned = ownedFlag(r, prize.value);
  prize.isNew = owned == 0 ? 1 : 0;
  owned = 1;
  prize.points = prizePoints(prize.value);
  return prize;
}
