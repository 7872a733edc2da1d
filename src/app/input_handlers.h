// The window procedure's handlers of the two timers and of the pointer. They
// act only through waitState (shell/waits.h): what a click means depends on
// the wait that is current. The start timer runs the main flow.
#pragma once

void onTimer(int id);
void onMouseMove(int x, int y);
void onLeftButton(int x, int y);
void onRightButton(int x, int y);
