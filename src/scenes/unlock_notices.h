// The four unlock notices of the progress check: each sets its reward in the
// save record, draws its full-screen picture on surface 0, reveals it from
// the centre and tells the player in one waiting message.
#pragma once

#include "ui/text_rooms.h"

void showTicketNotice(int k);  // character ticket k (1..4): ticketCount = k + 1
void showSongNotice(int s);    // song s (1..7) becomes playable
void showStoryNotice(int i);   // story i (0..9) becomes playable
void showHypeItemNotice();     // one more hype item
// The four notices' messages.
void listUnlockNoticeTexts(TextList& list);
