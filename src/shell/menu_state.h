// The state of the window menu's items that scenes change: the data reset is
// offered only on the title screen and while the main menu waits; elsewhere
// its item is grey and its command does nothing.
#pragma once

extern int dataResetAvailable;  // the data-reset item is enabled

// Enables or greys the data-reset item and keeps dataResetAvailable with it.
void setDataResetAvailable(bool available);

// The menu's state at its start-up value.
void resetMenuState();
