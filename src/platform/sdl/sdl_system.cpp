// Clock, calendar, web addresses and process exit for the SDL backend.
#include <time.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {

using sdl::st;

uint32_t tickMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);  // wraps like the Windows tick count
}

// Dispatches nothing; what was presented reaches the screen before the
// stall, as before every other sleep.
void delayMs(uint32_t ms) {
  sdl::flush(true);
  SDL_Delay(ms);
}

DateTime localDateTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm t{};
  localtime_r(&ts.tv_sec, &t);
  auto u16 = [](long v) { return static_cast<uint16_t>(v); };
  return DateTime{u16(t.tm_year + 1900), u16(t.tm_mon + 1), u16(t.tm_wday), u16(t.tm_mday),
                  u16(t.tm_hour),        u16(t.tm_min),     u16(t.tm_sec),  u16(ts.tv_nsec / 1000000)};
}

uint32_t wallClockSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<uint32_t>(ts.tv_sec);
}

void openUrl(const char* url) {
  if (!url) return;
  bool web = std::strncmp(url, "https://", 8) == 0 || std::strncmp(url, "http://", 7) == 0;
  if (!web) return;
  for (const char* p = url; *p; ++p)
    if (static_cast<unsigned char>(*p) <= 0x20 || static_cast<unsigned char>(*p) >= 0x7F) return;
  // SDL hands the address to xdg-open as one argument of its own process:
  // no shell, and the call does not wait for the browser.
  SDL_OpenURL(url);
}

[[noreturn]] void exitProcess(int code) {
  if (st.audioOpen) sdlAudioClose();
  st.audioOpen = false;
  // With the display gone SDL would wait on it for ever while closing.
  if (!sdl::displayLost()) {
    if (st.window && st.fullScreen) SDL_SetWindowFullscreen(st.window, 0);
    if (st.sdlReady) SDL_Quit();
  }
  std::_Exit(code);
}

}  // namespace plat
