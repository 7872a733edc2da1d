// Stand-ins for backend functions until the backends land; the real
// definitions override these. The box stand-in logs as the headless box does.
#include "platform/common/event_log.h"
#include "platform/platform.h"

namespace plat {

__attribute__((weak)) BoxAnswer messageBox(const char* text, const char* caption, BoxStyle) {
  logEvent("box " + quoted(sjisToUtf8(caption)) + " " + quoted(sjisToUtf8(text)) + " -> ok");
  return BoxAnswer::Ok;
}
__attribute__((weak)) void presentToWindow(const Surface&, Rect, int, int) {}
__attribute__((weak)) void destroyMainWindow() {}
__attribute__((weak)) uint32_t tickMs() { return 0; }
__attribute__((weak)) int drawTextSjis(Surface&, int, int, const char*, int, uint32_t) {
  return 0;
}

}  // namespace plat
