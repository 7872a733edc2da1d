// Messages of the SDL backend: SDL events translated into the shared queue
// (client coordinates, key-downs with their characters, Alt + key as a system
// char, close requests), retrieval that sleeps in SDL_WaitEventTimeout until
// the next event, timer or deadline, the modal menu loop, and the instant
// input state.
#include <SDL.h>

#include <algorithm>

#include "platform/common/key_latch.h"
#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {

namespace {

// Windows virtual-key codes of the keys that have one the game could see.
int virtualKey(SDL_Keycode k) {
  // SDL's letter keycodes are the lower-case characters, while the codes wanted here are the
  // capitals: SDLK_c gives 'A' + 2 = 67. F5 gives 0x70 + 4 = 116. A key that ends at 0 posts no
  // KeyDown, but onKeyDown may still post a Char for it.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 0x70 + (k - SDLK_F1);
  switch (k) {
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_SPACE: return 32;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    default: return 0;
  }
}

// The char message a key-down makes (without Alt), 0 none.
int charMessage(const SDL_Keysym& k) {
  // These keys come before the Ctrl test, so Ctrl + Return still gives 13. charOfKey returns 0 for
  // all of them.
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
  }
  // Ctrl + letter becomes a control character: Ctrl + A is 1, Ctrl + C is 3, Ctrl + Z is 26. Ctrl
  // with another key that reaches the next line makes no character.
  if ((k.mod & KMOD_CTRL) && k.sym >= SDLK_a && k.sym <= SDLK_z) return 1 + (k.sym - SDLK_a);
  if (k.mod & KMOD_CTRL) return 0;
  return static_cast<unsigned char>(charOfKey(k));
}

}  // namespace

// cx and cy are written even when the result is false. With the 20-row bar of a window, y = 20 is
// client row 0, while y = 19 gives -1 and y = 740 gives 720, both outside.
bool onClient(int x, int y, int& cx, int& cy) {
  Size c = clientSize();
  cx = x;
  cy = y - clientTop();
  return cx >= 0 && cy >= 0 && cx < c.w && cy < c.h;
}

namespace {

// Is (x, y) (frame coordinates) on the menu bar or the shown strip?
bool onMenuBar(int x, int y) {
  if (st.fullScreen && !st.stripVisible) return false;
  return pointOnBar(st.menu, x, y);
}

// Call it after menuHandle: it looks at the menu state as the input left it. A drop-down or box
// lies over the picture, so then the whole frame is redrawn; otherwise the bar alone is enough.
void menuRedraw(const MenuOutcome& out) {
  if (!out.redraw) return;
  if (overlayUp() || st.menuState.active)
    markAllDirty();
  else
    st.barDirty = true;
}

// Does not return until the menu is closed again if the input opened it, so a caller must have its
// own state settled first.
void afterMenu(const MenuOutcome& out) {
  menuRedraw(out);
  if (out.command) st.queue.postCommand(out.command);
  if (st.menuState.active) runMenuLoop();
}

// The menu sees the motion first, and what it takes never becomes a MouseMove. Off the client area
// the pointer shape stays as it was.
void onMouseMove(int x, int y) {
  bool menuShown = !st.fullScreen || st.stripVisible;
  if (menuShown) {
    MenuOutcome out = menuHandle(st.menu, st.menuState, {MenuInput::Move, x, y});
    menuRedraw(out);
    if (out.taken) {
      usePointer(false);
      return;
    }
  }
  int cx, cy;
  if (!onClient(x, y, cx, cy)) return;
  usePointer(true);
  st.queue.postInput(Msg{MsgKind::MouseMove, cx, cy});
}

void onButton(const SDL_MouseButtonEvent& b) {
  if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return;
  if (onMenuBar(b.x, b.y)) {
    // A right press on the bar does nothing, and it does not reach the game either.
    if (b.button == SDL_BUTTON_LEFT)
      afterMenu(menuHandle(st.menu, st.menuState, {MenuInput::Press, b.x, b.y}));
    return;
  }
  int cx, cy;
  if (!onClient(b.x, b.y, cx, cy)) return;
  MsgKind kind = b.button == SDL_BUTTON_LEFT ? MsgKind::LeftDown : MsgKind::RightDown;
  st.queue.postInput(Msg{kind, cx, cy, st.shiftHeld});
}

// The order of the tests matters: swallowed key, Alt itself, Alt + key, then plain keys. A plain
// key can post two messages, KeyDown first: Shift + 1 gives KeyDown 49 and then Char 33 ('!').
void onKeyDown(const SDL_KeyboardEvent& e) {
  const SDL_Keysym& k = e.keysym;
  if (k.scancode == st.swallow) return;  // the key that closed a box or menu
  if (isAltKey(k.sym)) {
    // Only the first press counts. An auto-repeat of Alt must not turn Alt + another key back into
    // a lone tap.
    if (!e.repeat) st.altTap = true;
    return;
  }
  st.altTap = false;
  if (k.mod & KMOD_ALT) {
    // Tested before charOfKey, which has no character for F4 and would let the key be dropped
    // below.
    if (k.sym == SDLK_F4) {
      postClose();
      return;
    }
    char c = charOfKey(k);
    if (!c) return;
    // The bar's mnemonics work in a window; in full screen the keyboard
    // stays with the picture and the strip is for the pointer only.
    MenuOutcome out;
    if (!st.fullScreen)
      out = menuHandle(st.menu, st.menuState, {MenuInput::Key, 0, 0, MenuKey::Char, c});
    if (out.taken) {
      // Set before afterMenu, which may run the menu loop: the repeats of the key still held would
      // otherwise act as input to the menu it has just opened.
      st.swallow = k.scancode;
      afterMenu(out);
    } else {
      st.queue.postInput(Msg{MsgKind::SysChar, static_cast<unsigned char>(c), 0});
    }
    return;
  }
  if (int vk = virtualKey(k.sym)) {
    Msg m{MsgKind::KeyDown, vk, 0};
    m.shift = (k.mod & KMOD_SHIFT) != 0;
    m.repeat = e.repeat != 0;
    st.queue.postInput(m);
  }
  if (int ch = charMessage(k)) st.queue.postInput(Msg{MsgKind::Char, ch, 0});
}

void onKeyUp(const SDL_KeyboardEvent& e) {
  if (e.keysym.scancode == st.swallow) st.swallow = SDL_SCANCODE_UNKNOWN;
  if (isAltKey(e.keysym.sym) && st.altTap) {
    // Cleared before afterMenu, because the menu loop uses the same flag to follow the next tap of
    // Alt.
    st.altTap = false;
    if (!st.fullScreen)
      afterMenu(menuHandle(st.menu, st.menuState, {MenuInput::Key, 0, 0, MenuKey::Alt}));
  }
}

void onWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: postClose(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
      markAllDirty();
      // Besides the redraw of the retained picture, the game is asked to paint again, as long as
      // its window exists.
      if (st.windowExists) st.queue.invalidate();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_LEAVE:
      // An Alt still held when the focus or the pointer goes no longer counts as a tap, so its
      // release does not open the menu.
      st.altTap = false;
      menuRedraw(menuHandle(st.menu, st.menuState, {MenuInput::FocusLost}));
      break;
    default: break;
  }
}

// One event inside the menu loop: into the menu's state machine; a close
// request or focus loss ends the menu.
void menuLoopEvent(const SDL_Event& e) {
  if (isPadEvent(e)) return handlePadEventInMenu(e);
  MenuEvent me;
  switch (e.type) {
    case SDL_QUIT:
      closeMenu(st.menuState);
      postClose();
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        closeMenu(st.menuState);
        postClose();
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        closeMenu(st.menuState);
      }
      // Any window event redraws the whole frame, since the window may have been uncovered or
      // resized while the menu is up.
      markAllDirty();
      return;
    case SDL_MOUSEMOTION: me = {MenuInput::Move, e.motion.x, e.motion.y}; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return;
      me = {e.type == SDL_MOUSEBUTTONDOWN ? MenuInput::Press : MenuInput::Release, e.button.x,
            e.button.y};
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
      if (k.scancode == st.swallow) return;
      if (isAltKey(k.sym)) {
        if (!e.key.repeat) st.altTap = true;
        return;
      }
      st.altTap = false;
      me.input = MenuInput::Key;
      switch (k.sym) {
        case SDLK_LEFT: me.key = MenuKey::Left; break;
        case SDLK_RIGHT: me.key = MenuKey::Right; break;
        case SDLK_UP: me.key = MenuKey::Up; break;
        case SDLK_DOWN: me.key = MenuKey::Down; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: me.key = MenuKey::Enter; break;
        case SDLK_ESCAPE: me.key = MenuKey::Escape; break;
        default:
          me.key = MenuKey::Char;
          me.ch = charOfKey(k);
          me.alt = (k.mod & KMOD_ALT) != 0;
          // A key without a character, such as F1, leaves the menu as it is.
          if (!me.ch) return;
      }
      MenuOutcome out = menuHandle(st.menu, st.menuState, me);
      menuRedraw(out);
      if (!out.taken) {  // an accelerator: the menu closed, the key is the game's
        st.queue.postInput(Msg{MsgKind::SysChar, static_cast<unsigned char>(me.ch), 0});
        return;
      }
      // The key that closed the menu is still down. Without this its repeats would reach onKeyDown
      // and the game, for example as more Enter presses.
      if (!st.menuState.active) st.swallow = k.scancode;
      if (out.command) st.queue.postCommand(out.command);
      return;
    }
    case SDL_KEYUP:
      if (e.key.keysym.scancode == st.swallow) st.swallow = SDL_SCANCODE_UNKNOWN;
      if (!isAltKey(e.key.keysym.sym) || !st.altTap) return;
      st.altTap = false;
      me = {MenuInput::Key, 0, 0, MenuKey::Alt};
      break;
    default: return;
  }
  MenuOutcome out = menuHandle(st.menu, st.menuState, me);
  menuRedraw(out);
  if (out.command) st.queue.postCommand(out.command);
}

uint32_t waitSliceMs(uint32_t now, uint32_t until) {
  // The difference is taken modulo 2^32 and read as signed, so it survives the wrap of the tick
  // count: now = 0xFFFFFFF0 and until = 0x10 give 32 ms. A deadline 30 ms past gives -30 and so 0.
  // It holds for distances below 2^31 ms, about 24 days.
  int32_t d = static_cast<int32_t>(until - now);
  return d > 0 ? static_cast<uint32_t>(d) : 0;
}

// Sleeps in SDL until an event arrives or `until` (a tick); the event, if
// any, goes through handleEvent.
void sleepUntil(uint32_t until) {
  // Forced, because a picture held back by the 8 ms limit would otherwise stay off the screen for
  // the whole sleep. The clock is read afterwards, so the time spent drawing comes off the wait.
  flush(true);
  uint32_t ms = waitSliceMs(tickMs(), until);
  if (!st.sdlReady || displayLost()) {
    // Without SDL or a display there are no events to wait for. Both waits end after a second at
    // most, so the callers get to look again for a close from outside.
    SDL_Delay(std::min<uint32_t>(ms, 1000));
    return;
  }
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint32_t>(ms, 1000))) == 1) handleEvent(e);
}

bool take(Msg& m, bool mainOnly) {
  // Repeats that are due go into the queue first, so this very take can return them.
  padRepeats(tickMs());
  if (!st.queue.take(m, tickMs(), mainOnly)) return false;
  // Only once the Close has been handed out may postClose queue another.
  if (m.kind == MsgKind::Close) st.closeQueued = false;
  return true;
}

}  // namespace

bool isAltKey(SDL_Keycode k) { return k == SDLK_LALT || k == SDLK_RALT; }

char charOfKey(const SDL_Keysym& k) {
  bool shift = (k.mod & KMOD_SHIFT) != 0;
  SDL_Keycode s = k.sym;
  if (s >= SDLK_a && s <= SDLK_z) {
    // Shift and Caps Lock cancel each other: either one alone gives a capital, both together a
    // small letter.
    bool upper = shift != ((k.mod & KMOD_CAPS) != 0);
    return static_cast<char>((upper ? 'A' : 'a') + (s - SDLK_a));
  }
  if (s >= SDLK_KP_1 && s <= SDLK_KP_9) return static_cast<char>('1' + (s - SDLK_KP_1));
  switch (s) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    case SDLK_SPACE: return ' ';
    default: break;
  }
  // Keeps printable ASCII only. Function and arrow keys have keycodes far above 0x7E, and an
  // accented letter such as 0xE9 is out as well.
  if (s < 0x21 || s > 0x7E) return 0;
  if (!shift) return static_cast<char>(s);
  static const char plain[] = "1234567890-=[]\\;',./`";
  static const char shifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  // The two strings run in parallel: '2' is at index 1 of plain, and index 1 of shifted is '@'. A
  // key that is not in the table, such as '#', keeps its own character with Shift.
  for (int i = 0; plain[i]; ++i)
    if (plain[i] == s) return shifted[i];
  return static_cast<char>(s);
}

void postClose() {
  // SDL can report one click on the close button both as a window event and as SDL_QUIT; the flag
  // makes a single Close of them.
  if (!st.windowExists || st.closeQueued) return;
  st.closeQueued = true;
  st.queue.post(Msg{MsgKind::Close, 0, 0});
}

void handleEvent(const SDL_Event& e) {
  // Once the window is gone there is no window input any more: what SDL
  // still had queued for it is dropped.
  bool input = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN ||
               e.type == SDL_KEYUP;
  // A key event's modifiers are the state after it.
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) st.shiftHeld = (e.key.keysym.mod & KMOD_SHIFT) != 0;
  if (input && !st.windowExists) return;
  // Pad events are not part of `input`: they must get through without a window too, so that seats
  // and held buttons stay right.
  if (isPadEvent(e)) return handlePadEvent(e);
  switch (e.type) {
    case SDL_QUIT: postClose(); break;
    case SDL_WINDOWEVENT: onWindowEvent(e.window); break;
    case SDL_MOUSEMOTION: onMouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN: onButton(e.button); break;
    case SDL_KEYDOWN: onKeyDown(e.key); break;
    case SDL_KEYUP: onKeyUp(e.key); break;
    default: break;
  }
}

void pumpEvents() {
  // Called for its effect, and before the return below: it posts the close for a signal or a lost
  // display, when SDL's own events can no longer bring one.
  closingFromOutside();
  if (!st.sdlReady || displayLost()) return;
  SDL_Event e;
  while (SDL_PollEvent(&e) == 1) handleEvent(e);
}

// The game takes no messages while this runs; a command chosen here waits in the queue until the
// loop has returned.
void runMenuLoop() {
  usePointer(false);
  markAllDirty();
  while (st.menuState.active && !closingFromOutside()) {
    flush(true);
    SDL_Event e;
    // The timeout is there so that closingFromOutside is asked at least about twice a second with
    // no event coming in.
    if (SDL_WaitEventTimeout(&e, 500) != 1) continue;
    menuLoopEvent(e);
    // Everything else already waiting before the next picture: a fast
    // mouse then costs one redraw, not one per motion event.
    while (st.menuState.active && SDL_PollEvent(&e) == 1) menuLoopEvent(e);
  }
  // The loop may also end through closingFromOutside with the menu still open.
  closeMenu(st.menuState);
  clearKeyLatches();  // the presses of the menu were the menu's
  markAllDirty();
  flush(true);
}

}  // namespace plat::sdl

namespace plat {

using sdl::st;

void setWindowProc(WindowProc proc) { st.proc = proc; }

void dispatchMessage(const Msg& m) {
  if (st.proc) st.proc(m);
}

// Blocks until there is a message. False means Quit, and m is filled in that case too.
bool getMessage(Msg& m) {
  for (;;) {
    sdl::pumpEvents();
    sdl::flush(false);
    if (sdl::take(m, false)) return m.kind != MsgKind::Quit;
    // With no timer and no pad repeat due sooner, the thread wakes within a second and goes round
    // again.
    uint32_t now = tickMs(), due = now + 1000, padDue = 0;
    st.queue.nextDueTime(now, due);
    if (sdl::nextPadRepeat(now, padDue) && tickBefore(padDue, due)) due = padDue;
    sdl::sleepUntil(due);
  }
}

// Waits once at most, so false can come before idleUntil: the sleep also ends at an event that
// makes no message, or after a second. With idleUntil already reached it only polls.
bool peekMessage(Msg& m, bool mainWindowOnly, uint32_t idleUntil) {
  sdl::pumpEvents();
  sdl::flush(false);
  if (sdl::take(m, mainWindowOnly)) return true;
  uint32_t now = tickMs();
  if (!tickBefore(now, idleUntil)) return false;
  uint32_t until = idleUntil;
  uint32_t due = 0;
  if (st.queue.nextDueTime(now, due) && tickBefore(due, until)) until = due;
  if (sdl::nextPadRepeat(now, due) && tickBefore(due, until)) until = due;
  sdl::sleepUntil(until);
  // The sleep handled one event at most; the others that came with it are fetched before the last
  // look.
  sdl::pumpEvents();
  return sdl::take(m, mainWindowOnly);
}

void postQuit(int code) { st.queue.postQuit(code); }
void postCommand(int id) { st.queue.postCommand(id); }
void setTimer(int id, uint32_t periodMs) { st.queue.setTimer(id, periodMs, tickMs()); }
void killTimer(int id) { st.queue.killTimer(id); }

bool isKeyDown(Key k) {
  if (!st.sdlReady || sdl::displayLost()) return false;
  // Brings SDL's state up to date without removing events from its queue, so the answer can be
  // ahead of the messages the game has taken.
  SDL_PumpEvents();
  switch (k) {
    case Key::LeftButton: return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    case Key::RightButton: return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0;
    case Key::Space: return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_SPACE] != 0;
    case Key::Shift: {
      const Uint8* keys = SDL_GetKeyboardState(nullptr);
      return keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
    }
    case Key::PadHit: return sdl::padHitHeld();
  }
  return false;
}

}  // namespace plat
