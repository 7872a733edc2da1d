// The window procedure's handlers of the two timers, of the pointer and of
// the keys that reach the waits. They
// act only through waitState (shell/waits.h): what a click means depends on
// the wait that is current. The start timer runs the main flow.
#pragma once

void onTimer(int id);
void onMouseMove(int x, int y);
void onLeftButton(int x, int y);
void onRightButton(int x, int y);
// A key-down (plat::KEY_*): in a button wait the arrows and Tab move the
// focus, Enter and Space choose, Backspace chooses the screen's way back; a
// timed wait that an input may end ends by Enter, Space or Backspace too,
// and a press of those sets `clicked` as a click does.
void onWaitKey(int key, bool shift, bool repeat);
// The character message of a key that onWaitKey used to end a wait: true
// once for it, so it reaches no wait that follows.
bool takeCharOfChoice(int ch);
