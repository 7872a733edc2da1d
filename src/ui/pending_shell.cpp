// Stand-ins for the shell's pacing globals and waits until they land; the
// real definitions replace these.
#include "shell/waits.h"

__attribute__((weak)) int waitState = 0;
__attribute__((weak)) int clicked = 0;
__attribute__((weak)) int mouseX = 0;
__attribute__((weak)) int mouseY = 0;
__attribute__((weak)) uint32_t frameClock = 0;
__attribute__((weak)) int blinkTick = 0;
__attribute__((weak)) void waitFrame(int) {}
__attribute__((weak)) void waitClick() {}
