// Stand-ins for backend functions that are not on every backend yet; each
// backend's real definition replaces these.
#include "platform/platform.h"

namespace plat {
__attribute__((weak)) void checkMenuItem(int, bool) {}
__attribute__((weak)) void enableMenuItem(int, bool) {}
__attribute__((weak)) BoxAnswer messageBox(const char*, const char*, BoxStyle) { return BoxAnswer::Ok; }
__attribute__((weak)) void openUrl(const char*) {}
__attribute__((weak)) void aboutBox() {}
__attribute__((weak)) uint32_t tickMs() { return 0; }
}  // namespace plat
