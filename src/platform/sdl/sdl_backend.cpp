// SDL backend: the real window, renderer and input (first version: every
// call answers but nothing is shown yet).
#include <ctime>

#include "platform/platform.h"

namespace plat {

static WindowProc windowProc = nullptr;
static bool windowExists = false;

void setWindowProc(WindowProc proc) { windowProc = proc; }
// A loop that runs while this returns true ends on its first pass, with Quit left in m.
bool getMessage(Msg& m) { m = Msg{MsgKind::Quit, 0, 0}; return false; }
bool peekMessage(Msg&, bool, uint32_t) { return false; }
void dispatchMessage(const Msg& m) { if (windowProc) windowProc(m); }
void postQuit(int) {}
void postCommand(int) {}
void setTimer(int, uint32_t) {}
void killTimer(int) {}

bool createMainWindow(const char*, const MenuItemSpec*, int) { windowExists = true; return true; }
void showMainWindow() {}
void invalidateWindow() {}
void updateWindow() {}
// The window procedure gets Destroy while mainWindowExists() still answers true; the flag falls
// only once it returns. Repeating the call afterwards does nothing.
void destroyMainWindow() {
  if (!windowExists) return;
  dispatchMessage(Msg{MsgKind::Destroy, 0, 0});
  windowExists = false;
}
bool mainWindowExists() { return windowExists; }
Size clientSize() { return Size{1280, 720}; }
void presentToWindow(const Surface&, Rect, int, int) {}
void fillWindowRect(Rect, uint32_t) {}
DisplayMode desktopMode() { return DisplayMode{1920, 1080, 32, 60}; }
bool enterFullScreenMode(int, int) { return false; }
void leaveFullScreenMode() {}
void centreOnDesktop() {}
int menuBarHeight() { return 20; }
void setMenuStripVisible(bool) {}
void checkMenuItem(int, bool) {}
void enableMenuItem(int, bool) {}
void showCursor() {}

bool isKeyDown(Key) { return false; }

// Nobody is asked: the question whose default is No gets No, the other styles get Ok.
BoxAnswer messageBox(const char*, const char*, BoxStyle style) {
  return style == BoxStyle::YesNoWarnDefaultNo ? BoxAnswer::No : BoxAnswer::Ok;
}
void aboutBox() {}
void openUrl(const char*) {}

// _Exit runs no atexit handlers or static destructors, so anything to be saved must be written
// before.
[[noreturn]] void exitProcess(int code) { std::_Exit(code); }

// Monotonic, so setting the system clock does not move it. 3 s and 250,000,000 ns give 3250; cut
// to 32 bits, the count wraps after about 49.7 days, so compare ticks by their difference.
uint32_t tickMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + ts.tv_nsec / 1000000);
}
void delayMs(uint32_t) {}
DateTime localDateTime() { return DateTime{2026, 1, 4, 1, 10, 0, 0, 0}; }
uint32_t wallClockSeconds() { return static_cast<uint32_t>(::time(nullptr)); }

}  // namespace plat
