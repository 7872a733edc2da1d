// The outfit and item catalogue's tables.
#include "game_data/outfit_catalogue.h"

#include <iterator>

#include "game_data/display_names.h"

// clang-format off
const OutfitInfo outfitTable[OUTFIT_COUNT] = {
    {0, 1000, outfitNames[0]},
    {0, 1000, outfitNames[1]},
    {0, 1200, outfitNames[2]},
    {0, 1400, outfitNames[3]},
    {1, 1600, outfitNames[4]},
    {1, 1800, outfitNames[5]},
    {2, 2000, outfitNames[6]},
    {2, 2500, outfitNames[7]},
    {3, 3000, outfitNames[8]},
    {3, 3000, outfitNames[9]},
};

// A row's place is the item number the save record relies on: itemOwned has one entry per row, and
// a gachaPool value v of 10..29 means row v - 10. Reordering rows would change what existing saves
// hold.
const ItemInfo itemTable[ITEM_COUNT] = {
    {0, 3000, "t08", itemNames[0]},
    {0, 700, "t05", itemNames[1]},
    {0, 1300, "t17", itemNames[2]},
    {1, 12900, "t06", itemNames[3]},
    {2, 7700, "t37", itemNames[4]},
    {1, 2100, "t28", itemNames[5]},
    {3, 18500, "t47", itemNames[6]},
    {2, 3200, "t16", itemNames[7]},
    {1, 5000, "t43", itemNames[8]},
    {3, 16800, "t39", itemNames[9]},
    {2, 4200, "t15", itemNames[10]},
    {0, 1000, "t11", itemNames[11]},
    {1, 17600, "t10", itemNames[12]},
    {2, 3000, "t52b", itemNames[13]},
    {0, 1100, "t14", itemNames[14]},
    {2, 16400, "t38", itemNames[15]},
    {1, 12500, "t49", itemNames[16]},
    {1, 1200, "t2016", itemNames[17]},
    {0, 1900, "t46", itemNames[18]},
    {2, 800, "t48", itemNames[19]},
};
// clang-format on

static_assert(std::size(outfitNames) == OUTFIT_COUNT && std::size(itemNames) == ITEM_COUNT);
// No table here uses these two lists; the check ties their lengths to the record's songUnlocked
// and storyState arrays.
static_assert(std::size(songNames) == SONG_COUNT && std::size(storyNames) == STORY_COUNT);

// Indexed by rarity. With the rarities above, outfits 2..9 make 26 copies and the items 74,
// exactly GACHA_POOL_SIZE.
const int copiesPerRarity[4] = {6, 4, 2, 1};

const char* const tierVoices[4] = {"t2007", "t2035", "t2033", "t2037"};

const char* outfitVoice(int outfit) {
  if (outfit < 0 || outfit >= OUTFIT_COUNT) return "";
  // Rarity is used as an index unchecked, so table rows must stay within 0..3; outfit 6, rarity 2,
  // gives "t2033".
  return tierVoices[outfitTable[outfit].rarity];
}
