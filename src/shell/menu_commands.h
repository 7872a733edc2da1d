// Menu commands: what each item of menu 109 does when chosen, from the bar,
// the full-screen strip or the accelerators. Option commands change the
// option in the save record and keep its check mark in step with it.
#pragma once

extern int dataResetAvailable;  // the data-reset item is enabled

// Carries out a command; false when the id is no command of the menu.
bool onCommand(int id);
// The data reset is offered only on the title screen and while the main
// menu waits; elsewhere its item is grey and the command does nothing.
void setDataResetAvailable(bool available);
