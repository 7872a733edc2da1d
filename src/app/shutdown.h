// The end of the process: the destroy sequence of the main window (sound,
// save, surfaces, archive, quit message), run exactly once whichever way the
// game is asked to end, and the one exit that every wait uses.
#pragma once

// The window's destroy work; a second call does nothing.
void runDestroySequence();
bool destroySequenceDone();
// Exit code of a run whose last save could not be written.
constexpr int EXIT_SAVE_NOT_WRITTEN = 4;
// Makes sure the destroy sequence ran (the save included): the window is
// destroyed if it is still there.
void finishGame();
// finishGame, then the process exits; code 0 becomes EXIT_SAVE_NOT_WRITTEN
// when the game data was not kept.
[[noreturn]] void endProcess(int code);
// A fresh game in the same process (the test harness): the destroy sequence
// may run again.
void rearmDestroySequence();
