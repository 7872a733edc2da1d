// Stand-in for a backend function that is not on every backend yet; the
// backend's real definition replaces it.
#include "platform/platform.h"

namespace plat {
__attribute__((weak)) void openUrl(const char*) {}
}  // namespace plat
