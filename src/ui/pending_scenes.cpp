// Placeholders for the select scenes' carousel slots until those scenes exist.
#include "scenes/hints_portrait.h"

__attribute__((weak)) int songSlots[5];
__attribute__((weak)) int outfitSlots[5];
