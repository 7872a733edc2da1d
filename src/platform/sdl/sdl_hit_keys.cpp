// The press latches of the hit keys in the window: an SDL event watch sees
// every event as SDL queues it (inside SDL_PumpEvents, before the game's
// pump translates it), so a button or Space that went down and up again
// between two looks at the input state is latched all the same. A down the
// game would not get (on the menu bar, with a box or the menu up, an
// auto-repeat) latches nothing, and the presses made in a box or the menu
// are forgotten when it closes.
// With SORABENI_HIT_TRACE=FILE the latches are traced for timing from
// outside: "down KEY MS" as a press is latched, "look MS" at each take of the
// left button's latch (once per sample of the hit input), "taken KEY MS" when
// a take finds a press; MS is CLOCK_MONOTONIC in milliseconds.
#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/common/key_latch.h"
#include "platform/sdl/monotonic_ms.h"
#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {

namespace {

std::FILE* openTrace() {
  const char* path = SDL_getenv("SORABENI_HIT_TRACE");
  return path && *path ? std::fopen(path, "w") : nullptr;
}

void trace(const char* what, Key k) {
  static std::FILE* const file = openTrace();
  if (!file) return;
  static std::mutex lock;
  const double ms = monotonicMs();
  std::lock_guard<std::mutex> hold(lock);
  if (what[0] == 'l')
    std::fprintf(file, "look %.3f\n", ms);
  else
    std::fprintf(file, "%s %d %.3f\n", what, static_cast<int>(k), ms);
  std::fflush(file);
}

bool gameTakesInput() { return st.windowExists && !st.box && !st.menuState.active; }

int latchHitKeys(void*, SDL_Event* e) {
  if (e->type == SDL_MOUSEBUTTONDOWN) {
    const SDL_MouseButtonEvent& b = e->button;
    if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return 0;
    int cx, cy;
    if (!gameTakesInput() || !onClient(b.x, b.y, cx, cy)) return 0;
    const Key k = b.button == SDL_BUTTON_LEFT ? Key::LeftButton : Key::RightButton;
    latchKeyDown(k, tickMs());
    trace("down", k);
  } else if (e->type == SDL_KEYDOWN) {
    if (e->key.repeat || e->key.keysym.scancode != SDL_SCANCODE_SPACE || !gameTakesInput()) return 0;
    latchKeyDown(Key::Space, tickMs());
    trace("down", Key::Space);
  }
  return 0;
}

}  // namespace

void watchHitKeys() { SDL_AddEventWatch(latchHitKeys, nullptr); }

}  // namespace plat::sdl

namespace plat {

bool takeKeyPress(Key k, uint32_t* downTick) {
  // What the system has for SDL reaches the watch first: once a sample, as
  // the sample takes the hit keys in their table's order.
  if (k == HIT_KEYS[0]) {
    if (sdl::st.sdlReady && !sdl::displayLost()) SDL_PumpEvents();
    sdl::trace("look", k);
  }
  const bool taken = takeLatchedPress(k, downTick);
  if (taken) sdl::trace("taken", k);
  return taken;
}

}  // namespace plat
