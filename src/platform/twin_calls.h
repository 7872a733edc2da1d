// The calls of the seam that only the headless twin acts on: what the game
// tells it for its input monkey and its hang check, and what it asks of it
// for the missing-content sweeps. The window backend implements each as
// nothing (sdl/sdl_window.cpp), so the game may make them unconditionally.
#pragma once

#include "platform/media/pixels.h"

namespace plat {

// The buttons a button wait offers (client coordinates, half-open) and which
// of them a right-click chooses (-1 none), told as the wait begins; none once
// it ended. The headless twin aims its input monkey at them.
void noteButtons(const Rect* rects, int count, int cancel);
// The button that the keys or the pad focus (its index in the screen's
// table), told as it changes; -1 once the mouse took the hover back. The
// headless twin logs it.
void noteFocus(int button);
// The game waits for the player: a click, a button, or a set time that an
// input may cut short. Told around each message retrieval of those waits
// (not around the handling of what comes), since while it waits there nothing
// new need be shown; the headless twin's hang check does not count that time.
void noteWaitingForPlayer(bool waiting);
// The missing-content sweeps: true when the archive must answer a lookup of
// `name` (an entry it holds) as if the entry were not there. The window never
// withholds an entry.
bool withholdEntry(const char* name);

}  // namespace plat
