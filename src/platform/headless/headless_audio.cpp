// Headless audio (first version: nothing is rendered yet).
#include "platform/headless/headless_audio.h"

#include "platform/common/mixer.h"

void headlessAudioInit(const char*) {}
void headlessAudioAdvance(uint32_t, uint32_t) {}
void headlessAudioFinish() {}

namespace plat {
void audioLock() {}
void audioUnlock() {}
}  // namespace plat
