// Menu commands: what each item of menu 109 does when chosen, from the bar,
// the full-screen strip or the accelerators. Option commands change the
// option in the save record and keep its check mark in step with it.
#pragma once

// Carries out a command; false when the id is no command of the menu.
bool onCommand(int id);
