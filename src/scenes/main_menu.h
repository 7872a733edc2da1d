// The main menu (the hub the main flow returns to), the player's ticket card
// and a character's ticket picture that other scenes reuse, and the three
// random entry voices that scenes play when they start.
#pragma once

#include "ui/text_rooms.h"

extern int greetingPending;  // 1 until the first menu pass of this run has greeted

// The chosen entry: 0 daily live, 1 story lives, 2 my room, 3 gacha shop,
// 4 replay theater, 5 gallery.
int runMainMenu();
// The player's ticket card with its frame's top-left corner at (x0, 20).
void drawTicketCard(int surface, int x0);
// Makes the surface an 800 x 400 picture of character c's ticket.
void drawCharacterTicket(int surface, int c);
void playLiveEntryVoice();
void playViewerEntryVoice();
void playRoomEntryVoice();
// The texts of the menu: its first-visit pages, greetings and hint lines.
void listMainMenuTexts(TextList& list);

// The main menu's greeting due again, as at start-up.
void resetMainMenu();
