// Stand-ins until the mixer's headless glue lands: no audio is produced.
#include "platform/headless/headless_internal.h"

__attribute__((weak)) void headlessAudioInit(const char*) {}
__attribute__((weak)) void headlessAudioAdvance(uint32_t, uint32_t) {}
__attribute__((weak)) void headlessAudioFinish() {}
