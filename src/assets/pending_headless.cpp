// Stand-in until the headless backend's clock lands.
#include "platform/platform.h"

namespace plat {
__attribute__((weak)) void delayMs(uint32_t) {}
}  // namespace plat
