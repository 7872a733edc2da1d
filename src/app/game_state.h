// The start-up values of the game's state: every global of the subsystems
// set back as a fresh process has it. Start-up runs it first, and the
// in-process test harness runs it before each game it starts.
#pragma once

// Sets every global of shell, screen, assets, game data, ui, live and scenes
// back to its start-up value and releases surfaces, archive and pictures,
// through each subsystem's own reset, in layer order.
void resetGameState();
