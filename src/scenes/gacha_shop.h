// The gacha shop: main-menu choice 3, where gacha coins buy draws from the
// save record's shuffled prize list.
#pragma once

// Returns when the player leaves or has no coins left.
void runGachaShop();
// Shutdown during a draw: a duplicate whose points were not counted yet gets
// them now (as its rank-up count would end), so the save never holds the
// spent coin without what the prize turned into.
void completeGachaDraw();
