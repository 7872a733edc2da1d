// The carousel slots of the song and outfit selects, read by their blinking
// hints (declared in hints_portrait.h). Zero until those selects fill them.
#include "scenes/hints_portrait.h"

int songSlots[5];
int outfitSlots[5];
