// Stand-ins for backend functions until the backends land; the real
// definitions override these.
#include "platform/platform.h"

namespace plat {

__attribute__((weak)) BoxAnswer messageBox(const char*, const char*, BoxStyle) {
  return BoxAnswer::Ok;
}
__attribute__((weak)) void presentToWindow(const Surface&, Rect, int, int) {}
__attribute__((weak)) void destroyMainWindow() {}
__attribute__((weak)) uint32_t tickMs() { return 0; }
__attribute__((weak)) int drawTextSjis(Surface&, int, int, const char*, int, uint32_t) {
  return 0;
}

}  // namespace plat
