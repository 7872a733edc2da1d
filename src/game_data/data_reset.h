// The first-start record and the data reset: the progress cleared and
// rebuilt, with the gacha draw list built from the catalogue and shuffled.
#pragma once

#include "game_data/save_record.h"

// The global record as a first start builds it: options at their defaults,
// the progress as a data reset leaves it (the draw list shuffled).
void buildFirstStartRecord();
// Clears and rebuilds the progress part of the global record.
void resetGameData();
// Builds the gacha draw list in table order and shuffles it.
void buildGachaPool(SaveRecord& r);
void shuffleGachaPool(SaveRecord& r);
// Both, and the next draw is the list's first.
void rebuildGachaPool(SaveRecord& r);
