// SDL audio output (first version: no device yet).
#include "platform/sdl/sdl_audio.h"

#include "platform/common/mixer.h"

bool sdlAudioOpen() { return true; }
void sdlAudioClose() {}

namespace plat {
void audioLock() {}
void audioUnlock() {}
}  // namespace plat
