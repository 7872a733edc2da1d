// The song select: a carousel of the unlocked songs' covers with each
// song's own music as its preview.
#pragma once

#include "ui/text_rooms.h"

// 1 when a song was chosen (selectedSong set), 0 when the player went back.
int runSongSelect();
// The select's caption.
void listSongSelectTexts(TextList& list);

// The carousel's song slots empty, as at start-up.
void resetSongSelect();
