// The ending: a fade to white, the ending picture cross-faded in over its own
// music, six pages of credits and a fade to white again. Shown by the
// progress check and offered again by the gallery once seen.
#pragma once

#include "ui/text_rooms.h"

void runEnding();
// The credit pages.
void listEndingTexts(TextList& list);
