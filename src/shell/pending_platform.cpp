// Placeholders for the backends' window, message and clock functions until
// both backends define them; weak, so a backend's definition wins.
#include <cstdlib>

#include "platform/platform.h"

namespace plat {

__attribute__((weak)) void setWindowProc(WindowProc) {}
__attribute__((weak)) bool getMessage(Msg& m) {
  // The message is filled in although the result is false, because callers read m.a afterwards as
  // the exit code; here it is 0.
  m = Msg{MsgKind::Quit, 0, 0};
  return false;
}
__attribute__((weak)) bool peekMessage(Msg&, bool, uint32_t) { return false; }
__attribute__((weak)) void dispatchMessage(const Msg&) {}
__attribute__((weak)) void postQuit(int) {}
__attribute__((weak)) void setTimer(int, uint32_t) {}
__attribute__((weak)) void killTimer(int) {}
__attribute__((weak)) bool createMainWindow(const char*, const MenuItemSpec*, int) { return false; }
__attribute__((weak)) void showMainWindow() {}
__attribute__((weak)) void invalidateWindow() {}
__attribute__((weak)) void updateWindow() {}
__attribute__((weak)) void destroyMainWindow() {}
__attribute__((weak)) bool mainWindowExists() { return false; }
__attribute__((weak)) void fillWindowRect(Rect, uint32_t) {}
// As width x 100 / height, this desktop gives 1920 x 100 / 1080 = 177 in whole numbers.
__attribute__((weak)) DisplayMode desktopMode() { return DisplayMode{1920, 1080, 24, 60}; }
__attribute__((weak)) bool enterFullScreenMode(int, int) { return false; }
__attribute__((weak)) void leaveFullScreenMode() {}
__attribute__((weak)) void centreOnDesktop() {}
__attribute__((weak)) int menuBarHeight() { return 20; }
__attribute__((weak)) void setMenuStripVisible(bool) {}
__attribute__((weak)) void checkMenuItem(int, bool) {}
__attribute__((weak)) void enableMenuItem(int, bool) {}
__attribute__((weak)) void showCursor() {}
__attribute__((weak)) bool isKeyDown(Key) { return false; }
__attribute__((weak)) BoxAnswer messageBox(const char*, const char*, BoxStyle) { return BoxAnswer::Ok; }
__attribute__((weak)) void aboutBox() {}
// _Exit runs no static destructors or atexit handlers, so anything that must be saved has to be
// written before this call.
__attribute__((weak)) void exitProcess(int code) { std::_Exit(code); }
__attribute__((weak)) uint32_t tickMs() { return 0; }
__attribute__((weak)) uint32_t wallClockSeconds() { return 0; }

}  // namespace plat
