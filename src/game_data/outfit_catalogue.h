// The outfit and item catalogue: the constant tables that the data reset,
// the gacha prizes, the results and my room share, and the voices of the
// outfits' tiers.
#pragma once

#include "game_data/save_record.h"

// Constant game data. Names are UTF-8; draw them through sjisText().
struct OutfitInfo {
  int rarity;        // 0..3
  int bonusPoints;   // added to a live's result when worn
  const char* name;  // display name
};
struct ItemInfo {
  int rarity;         // 0..3
  int value;          // points value
  const char* voice;  // voice clip played when shown
  const char* name;   // display name
};
extern const OutfitInfo outfitTable[OUTFIT_COUNT];
extern const ItemInfo itemTable[ITEM_COUNT];
extern const int copiesPerRarity[4];     // draw-list copies: 6, 4, 2, 1
extern const char* const tierVoices[4];  // an outfit's voice by its rarity (gacha, my room)

// The voice of outfit o, by its tier; "" outside the table.
const char* outfitVoice(int outfit);
