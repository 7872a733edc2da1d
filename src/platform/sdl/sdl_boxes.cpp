// Message boxes and the about box in the SDL window: each runs its own loop
// over SDL events with the game paused (nothing is dispatched; input meant
// for the game is dropped), draws our box view over the picture, and answers
// from its keys and clicks. The key that closed it is swallowed until its
// key-up, so its auto-repeat never reaches the game.
#include <cstdio>

#include "platform/common/key_latch.h"
#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {

namespace {

BoxAnswer defaultAnswer(const BoxView& box) { return box.buttons[box.focus].answer; }

bool boxKey(const SDL_Keysym& k, BoxEvent& e) {
  e.input = BoxInput::Key;
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: e.key = BoxKey::Enter; return true;
    case SDLK_ESCAPE: e.key = BoxKey::Escape; return true;
    case SDLK_SPACE: e.key = BoxKey::Space; return true;
    case SDLK_TAB: e.key = BoxKey::Tab; return true;
    case SDLK_LEFT: e.key = BoxKey::Left; return true;
    case SDLK_RIGHT: e.key = BoxKey::Right; return true;
    default:
      e.key = BoxKey::Char;
      e.ch = charOfKey(k);
      return e.ch != 0;
  }
}

// One event for the box; true when the box is answered.
bool boxEvent(BoxView& box, const SDL_Event& sdlEvent, BoxAnswer& answer) {
  BoxEvent e;
  switch (sdlEvent.type) {
    case SDL_QUIT:
      postClose();
      answer = defaultAnswer(box);
      return true;
    case SDL_WINDOWEVENT:
      if (sdlEvent.window.event == SDL_WINDOWEVENT_CLOSE) {
        postClose();
        answer = defaultAnswer(box);
        return true;
      }
      markAllDirty();
      return false;
    case SDL_MOUSEMOTION: e = {BoxInput::Move, sdlEvent.motion.x, sdlEvent.motion.y}; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
      e = {sdlEvent.type == SDL_MOUSEBUTTONDOWN ? BoxInput::Press : BoxInput::Release, sdlEvent.button.x,
           sdlEvent.button.y};
      break;
    case SDL_KEYDOWN:
      if (sdlEvent.key.keysym.scancode == st.swallow || isAltKey(sdlEvent.key.keysym.sym)) return false;
      if (!boxKey(sdlEvent.key.keysym, e)) return false;
      break;
    case SDL_KEYUP:
      if (sdlEvent.key.keysym.scancode == st.swallow) st.swallow = SDL_SCANCODE_UNKNOWN;
      return false;
    default: return false;
  }
  BoxOutcome out = boxHandle(box, e);
  if (out.redraw) markAllDirty();
  if (!out.answered) return false;
  if (sdlEvent.type == SDL_KEYDOWN) st.swallow = sdlEvent.key.keysym.scancode;
  answer = out.answer;
  return true;
}

BoxAnswer runBox(BoxKind kind, const char* textSjis, const char* captionSjis) {
  BoxView box;
  openBox(box, kind, textSjis, captionSjis, st.frame.width, st.frame.height);
  if (!st.window || !st.shown || !st.windowExists || st.closeQueued || closingFromOutside()) {
    // No window to own the box, or the window is being closed (a signal, a
    // lost display, or the close box while boxes follow one another): say
    // it on stderr and take the default, so the shutdown and its save come
    // promptly.
    std::fprintf(stderr, "sorabeni: %s: %s\n", sjisToUtf8(captionSjis).c_str(),
                 sjisToUtf8(textSjis).c_str());
    return defaultAnswer(box);
  }
  closeMenu(st.menuState);
  usePointer(false);
  st.box = &box;
  markAllDirty();
  BoxAnswer answer = defaultAnswer(box);
  for (bool answered = false; !answered && !closingFromOutside();) {
    flush(true);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 500) != 1) continue;
    answered = boxEvent(box, e, answer);
    while (!answered && SDL_PollEvent(&e) == 1) answered = boxEvent(box, e, answer);
  }
  st.box = nullptr;
  clearKeyLatches();  // the presses that answered the box were the box's
  markAllDirty();
  flush(true);
  return answer;
}

}  // namespace

}  // namespace plat::sdl

namespace plat {

BoxAnswer messageBox(const char* textSjis, const char* captionSjis, BoxStyle style) {
  return sdl::runBox(boxKindOf(style), textSjis ? textSjis : "", captionSjis ? captionSjis : "");
}

void aboutBox() { sdl::runBox(BoxKind::About, "", ""); }

}  // namespace plat
