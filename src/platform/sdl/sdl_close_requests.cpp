// Requests to close that come from outside the window: SIGTERM, SIGINT and
// SIGHUP (kill, Ctrl+C, the terminal or the session going away), a lost
// X display and our window destroyed by another X client. Each becomes one
// close of the window, as the close box does, so the game's close sequence,
// its save included, runs once; boxes that follow go to standard error
// instead of waiting for a player who may be gone, and the line that says
// why the game closed is written as it ends, after the save. A standard
// error nobody reads any more (SIGPIPE) ends nothing.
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
bool gone = false;                    // our window was destroyed by someone else
bool closePosted = false;             // the one close for these requests
Display* display = nullptr;           // SDL's connection, once the window is there
Window ourWindow = 0;
XErrorHandler nextErrorHandler = nullptr;  // the one before ours (SDL's, then Xlib's)

void onSignal(int) { signalled = 1; }

// Xlib calls this once the connection is gone; returning (with the exit
// handler below) keeps Xlib from ending the process on the spot, so the
// game can close normally. Nothing here may talk to X again.
int onDisplayLost(Display*) {
  lost = true;
  return 0;
}

// Showing and hiding the window wait inside Xlib for the server's answer,
// which a lost connection (or a window destroyed just then) never brings:
// Xlib would go round that wait for ever. Lost there, the process ends at
// once (the save, if any, was written before the window is hidden; at its
// showing there is nothing to save yet).
bool inWaitForServer = false;

void afterDisplayLost(Display*, void*) {
  if (!inWaitForServer) return;
  printErrorLine("the connection to the display was lost: closing");
  _exit(1);
}

// Errors about our own window are expected once another client has
// destroyed it (every request that still names it fails until the close
// is through): they are survived, and a window that no longer exists is a
// close. Once it is gone every error is survived (SDL goes on to ask about
// what it had from the window, such as its parent); before, any error not
// about it goes on to the handler before ours, as before.
int onXError(Display* d, XErrorEvent* e) {
  bool ours = ourWindow != 0 && e->resourceid == ourWindow;
  if (!ours && !gone) return nextErrorHandler ? nextErrorHandler(d, e) : 0;
  if (ours && (e->error_code == BadWindow || e->error_code == BadDrawable)) {
    gone = true;
    if (inWaitForServer) {
      printErrorLine("the window was destroyed by another program: closing");
      _exit(1);
    }
  }
  return 0;
}

// Our window's DestroyNotify, which SDL reads but does not act on, arrives
// as a window-manager event; the others are not wanted in the queue.
int SDLCALL keepDestroyNotify(void*, SDL_Event* e) {
  if (e->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* m = e->syswm.msg;
  if (!m || m->subsystem != SDL_SYSWM_X11 || m->msg.x11.event.type != DestroyNotify ||
      m->msg.x11.event.xdestroywindow.window != ourWindow || ourWindow == 0)
    return 0;
  gone = true;
  return 1;  // kept: it wakes a wait, whose next round posts the close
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
  // A closed reader of standard error (`sorabeni 2>&1 | true`) only makes
  // those writes fail; programs the game starts get the default back.
  sa.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &sa, nullptr);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void watchEvents() {
  // Before any window exists: setting a filter empties SDL's queue.
  SDL_SetEventFilter(keepDestroyNotify, nullptr);
}

void watchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display = info.info.x11.display;
  ourWindow = info.info.x11.window;
  XSetIOErrorHandler(onDisplayLost);
  XSetIOErrorExitHandler(display, afterDisplayLost, nullptr);
  nextErrorHandler = XSetErrorHandler(onXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool displayLost() { return lost; }
bool windowGone() { return gone; }

void waitingForServer(void (*call)(SDL_Window*), SDL_Window* window) {
  if (lost || !window) return;
  // Errors still on their way say whether the window is there to wait for.
  if (display && !gone) XSync(display, False);
  if (gone || lost) return;
  inWaitForServer = true;
  call(window);
  inWaitForServer = false;
}

bool closingFromOutside() {
  if (!signalled && !lost && !gone) return false;
  if (!closePosted && st.windowExists) {
    closePosted = true;
    postClose();
  }
  return true;
}

void sayWhyClosed() {
  if (lost)
    printErrorLine("the connection to the display was lost: the game was closed");
  else if (gone)
    printErrorLine("the window was destroyed by another program: the game was closed");
}

}  // namespace plat::sdl
