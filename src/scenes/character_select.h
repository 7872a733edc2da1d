// The character select: a carousel of the character tickets the player
// holds, the first-visit help, and the chosen character's confirmation line
// with a sparkle burst.
#pragma once

#include "ui/text_rooms.h"

extern int characterSlots[5];  // character shown by carousel buttons 0..4

// 1 when a character was chosen (selectedCharacter set), 0 when the player
// went back.
int runCharacterSelect();
// The texts of the select: its caption, first-visit help and the
// characters' confirmation lines.
void listCharacterSelectTexts(TextList& list);

// The carousel's character slots empty, as at start-up.
void resetCharacterSelect();
