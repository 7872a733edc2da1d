// Clock, calendar, the page opener and process exit for the SDL backend.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/common/opener_status.h"
#include "platform/common/web_address.h"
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

// The desktop's opener (xdg-open, found on PATH) gets the address as its one
// argument; a thread of its own reaps it, so the game never waits for the
// browser, and notes an exit other than 0 (no browser found) for the game.
// False when the opener cannot be started at all.
bool openUrl(const char* url) {
  if (!isOpenableAddress(url)) return false;
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(url), nullptr};
  pid_t child = 0;
  // The game ignores SIGPIPE; the opener and the browser get the default.
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  int spawned = posix_spawnp(&child, program, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) return false;
  std::thread([child, address = std::string(url)] {
    int status = 0;
    if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      noteFailedOpen(address);
  }).detach();
  return true;
}

[[noreturn]] void exitProcess(int code) {
  // SDL's dummy device, which nobody hears and which holds nothing, is left
  // to the end of the process: its thread sleeps out several buffers before
  // it notices a close (about 350 ms more before the game is gone).
  const bool leaveAudio = st.audioOpen && std::strcmp(sdlAudioInfo().driver, "dummy") == 0;
  if (st.audioOpen && !leaveAudio) sdlAudioClose();
  st.audioOpen = false;
  // With the display gone SDL would wait on it for ever while closing; with
  // the window gone its requests about it would fail after SDL has put
  // Xlib's own error handler, which ends the process, back.
  if (!sdl::displayLost() && !sdl::windowGone()) {
    if (st.window && st.fullScreen) SDL_SetWindowFullscreen(st.window, 0);
    if (st.sdlReady && leaveAudio)
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else if (st.sdlReady)
      SDL_Quit();
  }
  sdl::sayWhyClosed();
  std::_Exit(code);
}

}  // namespace plat
