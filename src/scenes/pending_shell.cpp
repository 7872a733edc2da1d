// Stand-ins for the shell's pacing globals and waits until they land; the
// real definitions replace these.
#include "shell/waits.h"

__attribute__((weak)) int waitState = 0;
__attribute__((weak)) int clicked = 0;
__attribute__((weak)) int blinkTick = 0;
__attribute__((weak)) int speedFactor = 0;
__attribute__((weak)) uint32_t waitStart = 0;
__attribute__((weak)) int waitTimed(int, const char*) { return 0; }
