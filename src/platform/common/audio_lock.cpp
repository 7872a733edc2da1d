// The audio lock of programs that link the shared code without a backend
// (the content tool): nothing to lock. Each backend defines the real one.
#include "platform/common/audio_lock.h"

namespace plat {

__attribute__((weak)) void audioLock() {}
__attribute__((weak)) void audioUnlock() {}

}  // namespace plat
