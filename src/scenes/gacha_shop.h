// The gacha shop: main-menu choice 3, where gacha coins buy draws from the
// save record's shuffled prize list.
#pragma once

#include "ui/text_rooms.h"

// Returns when the player leaves or has no coins left.
void runGachaShop();
// Shutdown during a draw: a duplicate whose points were not counted yet gets
// them now (as its rank-up count would end), so the save never holds the
// spent coin without what the prize turned into.
void completeGachaDraw();
// The shop's texts: its hint, the coin panel with the widest count, the
// messages, and each presenter's line with every prize's name.
void listGachaShopTexts(TextList& list);

// The shop's visit state at its start-up values, its pictures released.
void resetGachaShop();
