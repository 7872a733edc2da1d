// The end of the process: the destroy sequence of the main window (sound,
// save, surfaces, archive, quit message), run exactly once whichever way the
// game is asked to end, and the one exit that every wait uses.
#pragma once

// The window's destroy work; a second call does nothing.
void runDestroySequence();
bool destroySequenceDone();
// Makes sure the destroy sequence ran (the save included): the window is
// destroyed if it is still there.
void finishGame();
// finishGame, then the process exits with the code.
[[noreturn]] void endProcess(int code);
// A fresh game in the same process (the test harness): the destroy sequence
// may run again.
void rearmDestroySequence();
