// Main menu, ticket pictures and the entry-voice pickers.
#include "scenes/main_menu.h"

int greetingPending = 1;

int runMainMenu() { return 0; }
void drawTicketCard(int, int) {}
void drawCharacterTicket(int, int) {}
void playLiveEntryVoice() {}
void playViewerEntryVoice() {}
void playRoomEntryVoice() {}
