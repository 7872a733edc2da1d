// The press latches of the hit keys in the window: an SDL event watch sees
// every event as SDL queues it (inside SDL_PumpEvents, before the game's
// pump translates it), so a button or Space that went down and up again
// between two looks at the input state is latched all the same. A down the
// game would not get (on the menu bar, with a box or the menu up, an
// auto-repeat) latches nothing, and the presses made in a box or the menu
// are forgotten when it closes.
#include <SDL.h>

#include "platform/common/key_latch.h"
#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {

namespace {

bool gameTakesInput() { return st.windowExists && !st.box && !st.menuState.active; }

bool buttonOnClient(const SDL_MouseButtonEvent& b) {
  int cy = b.y - clientTop();
  Size c = clientSize();
  return b.x >= 0 && cy >= 0 && b.x < c.w && cy < c.h;
}

int latchHitKeys(void*, SDL_Event* e) {
  if (e->type == SDL_MOUSEBUTTONDOWN) {
    const SDL_MouseButtonEvent& b = e->button;
    if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return 0;
    if (!gameTakesInput() || !buttonOnClient(b)) return 0;
    latchKeyDown(b.button == SDL_BUTTON_LEFT ? Key::LeftButton : Key::RightButton);
  } else if (e->type == SDL_KEYDOWN) {
    if (e->key.repeat || e->key.keysym.scancode != SDL_SCANCODE_SPACE || !gameTakesInput()) return 0;
    latchKeyDown(Key::Space);
  }
  return 0;
}

}  // namespace

void watchHitKeys() { SDL_AddEventWatch(latchHitKeys, nullptr); }

}  // namespace plat::sdl

namespace plat {

bool takeKeyPress(Key k) {
  // What the system has for SDL reaches the watch first.
  if (sdl::st.sdlReady && !sdl::displayLost()) SDL_PumpEvents();
  return takeLatchedPress(k);
}

}  // namespace plat
