// The gacha shop: main-menu choice 3, where gacha coins buy draws from the
// save record's shuffled prize list.
#pragma once

// Returns when the player leaves or has no coins left.
void runGachaShop();
