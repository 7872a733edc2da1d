// Requests to close that come from outside the window: SIGTERM, SIGINT and
// SIGHUP (kill, Ctrl+C, the terminal or the session going away) and a lost
// X display. Each becomes one close of the window, as the close box does, so
// the game's close sequence, its save included, runs once; boxes that follow
// go to standard error instead of waiting for a player who may be gone.
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/sdl/sdl_internal.h"

// After our own headers: Xlib defines macros (None, Bool, ...) that would
// clash with the names there.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plat::sdl {

namespace {

volatile sig_atomic_t signalled = 0;  // set by the signal handler only
bool lost = false;                    // Xlib reported the display connection broken
bool closePosted = false;             // the one close for these requests

void onSignal(int) { signalled = 1; }

// Xlib calls this once the connection is gone; returning (with the exit
// handler below) keeps Xlib from ending the process on the spot, so the
// game can close normally. Nothing here may talk to X again.
int onDisplayLost(Display*) {
  lost = true;
  return 0;
}

// Showing and hiding the window wait inside Xlib for the server's answer,
// which a lost connection never brings: Xlib would go round that wait for
// ever. Lost there, the process ends at once (the save, if any, was written
// before the window is hidden; at its showing there is nothing to save yet).
bool inWaitForServer = false;

void afterDisplayLost(Display*, void*) {
  if (!inWaitForServer) return;
  printErrorLine("the connection to the display was lost: closing");
  _exit(1);
}

}  // namespace

void watchSignals() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  // Installed whatever the signal's state was: a shell that starts us in the
  // background leaves SIGINT ignored, and SDL's own handlers know no SIGHUP.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void watchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(onDisplayLost);
  XSetIOErrorExitHandler(info.info.x11.display, afterDisplayLost, nullptr);
}

bool displayLost() { return lost; }

void waitingForServer(void (*call)(SDL_Window*), SDL_Window* window) {
  if (lost || !window) return;
  inWaitForServer = true;
  call(window);
  inWaitForServer = false;
}

bool closingFromOutside() {
  if (!signalled && !lost) return false;
  if (!closePosted && st.windowExists) {
    closePosted = true;
    if (lost) printErrorLine("the connection to the display was lost: closing");
    postClose();
  }
  return true;
}

}  // namespace plat::sdl
