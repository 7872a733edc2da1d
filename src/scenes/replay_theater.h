// The replay theater: main-menu choice 4, the list of the kept recordings
// (locking one with Shift-click) and the digest playback of a chosen one.
#pragma once

#include "ui/text_rooms.h"

// Returns when the player leaves (the return button or a right click), or at
// once after the empty-list message when nothing has been recorded yet.
void runReplayTheater();
// The texts the scene shows in the message window (the help pages, the
// empty list's message).
void listReplayTheaterTexts(TextList& list);
