// The outfit select: a vertical carousel of the owned outfits beside the
// chosen character wearing the centre one (with the animated portrait),
// then, when the player owns hype items, the item screen.
#pragma once

// 1 when the choices are made (selectedOutfit set, and selectedHypeItem
// when an item is owned), 0 when the player went back from the outfits.
int runOutfitSelect();

// The carousel's outfit slots empty, as at start-up.
void resetOutfitSelect();
