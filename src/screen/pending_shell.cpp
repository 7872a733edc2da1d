// Stand-ins for the shell's pacing until its waits land; the real
// definitions override these.
#include "shell/waits.h"

__attribute__((weak)) int transitionActive = 0;
__attribute__((weak)) uint32_t transitionClock = 0;
__attribute__((weak)) void pumpFor(int) {}
