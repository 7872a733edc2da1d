// Game pads on the SDL backend: SDL's game controller API (its built-in
// mapping database names the buttons of many models alike), seats for up to
// four pads plugged in and out at any time, their buttons and axes through
// the shared pad logic into the game's keys, Start opening the menu bar as
// Alt does, the D-pad and A, B, Start inside the open menu, and the hit
// buttons for the live. A pad unplugged holds nothing.
#include <SDL.h>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {

namespace {

State::Pad* seatOf(SDL_JoystickID id) {
  for (State::Pad& p : st.pads)
    if (p.controller && p.id == id) return &p;
  return nullptr;
}

void plug(int deviceIndex) {
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (seatOf(id)) return;  // the added event of a pad opened already
  for (State::Pad& p : st.pads) {
    if (p.controller) continue;
    p.controller = SDL_GameControllerOpen(deviceIndex);
    if (!p.controller) return;
    p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.controller));
    p.input.release();
    return;
  }
}

void unplug(SDL_JoystickID id) {
  State::Pad* p = seatOf(id);
  if (!p) return;
  SDL_GameControllerClose(p->controller);
  *p = State::Pad{};
}

bool padButtonOf(uint8_t sdlButton, PadButton& out) {
  if (sdlButton >= static_cast<int>(PadButton::Count)) return false;  // paddles, touchpad, misc
  out = static_cast<PadButton>(sdlButton);                            // the same order as SDL's
  return true;
}

void openMenuBar() {
  if (st.fullScreen) return;  // as with Alt: the full-screen strip is for the pointer
  MenuOutcome out = menuHandle(st.menu, st.menuState, {MenuInput::Key, 0, 0, MenuKey::Alt});
  if (!out.taken) return;
  markAllDirty();
  runMenuLoop();
}

MenuKey menuKeyOf(PadButton b) {
  switch (b) {
    case PadButton::DpadUp: return MenuKey::Up;
    case PadButton::DpadDown: return MenuKey::Down;
    case PadButton::DpadLeft: return MenuKey::Left;
    case PadButton::DpadRight: return MenuKey::Right;
    case PadButton::A: return MenuKey::Enter;
    case PadButton::B: return MenuKey::Escape;
    case PadButton::Start: return MenuKey::Alt;  // closes the menu again
    default: return MenuKey::None;
  }
}

}  // namespace

void startPads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    SDL_Log("no game pads: %s", SDL_GetError());  // the keyboard and the mouse still play
}

bool isPadEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: return true;
    default: return false;
  }
}

void handlePadEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) return plug(e.cdevice.which);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) return unplug(e.cdevice.which);
  const uint32_t now = tickMs();
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    State::Pad* p = seatOf(e.caxis.which);
    if (p && e.caxis.axis < static_cast<int>(PadAxis::Count))
      p->input.axis(static_cast<PadAxis>(e.caxis.axis), e.caxis.value, now, st.queue);
    return;
  }
  State::Pad* p = seatOf(e.cbutton.which);
  PadButton b;
  if (!p || !padButtonOf(e.cbutton.button, b)) return;
  // Input for a window that is gone is dropped, but the pad's state follows.
  if (!st.windowExists) return p->input.noteButton(b, e.type == SDL_CONTROLLERBUTTONDOWN, now);
  if (p->input.button(b, e.type == SDL_CONTROLLERBUTTONDOWN, now, st.queue)) openMenuBar();
}

void handlePadEventInMenu(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) return plug(e.cdevice.which);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) return unplug(e.cdevice.which);
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    State::Pad* p = seatOf(e.caxis.which);
    if (p && e.caxis.axis < static_cast<int>(PadAxis::Count))
      p->input.noteAxis(static_cast<PadAxis>(e.caxis.axis), e.caxis.value, tickMs());
    return;
  }
  State::Pad* p = seatOf(e.cbutton.which);
  PadButton b;
  if (!p || !padButtonOf(e.cbutton.button, b)) return;
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  p->input.noteButton(b, down, tickMs());
  MenuKey key = menuKeyOf(b);
  if (!down || key == MenuKey::None) return;
  MenuOutcome out = menuHandle(st.menu, st.menuState, {MenuInput::Key, 0, 0, key});
  if (out.redraw || !st.menuState.active) markAllDirty();
  if (out.command) st.queue.postCommand(out.command);
}

void padRepeats(uint32_t now) {
  for (State::Pad& p : st.pads)
    if (p.controller) p.input.repeat(now, st.queue);
}

bool nextPadRepeat(uint32_t now, uint32_t& due) {
  bool any = false;
  for (const State::Pad& p : st.pads) {
    uint32_t d = 0;
    if (!p.controller || !p.input.nextRepeat(d)) continue;
    if (tickReached(now, d)) d = now;
    if (!any || tickBefore(d, due)) due = d;
    any = true;
  }
  return any;
}

// The pads' state at this instant, as SDL has it (a pad pulled out reads as
// nothing held), not as far as the game has taken the events.
bool padHitHeld() {
  for (const State::Pad& p : st.pads) {
    if (!p.controller) continue;
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
      if (isPadHitButton(static_cast<PadButton>(b)) &&
          SDL_GameControllerGetButton(p.controller, static_cast<SDL_GameControllerButton>(b)))
        return true;
    for (SDL_GameControllerAxis a : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
      if (SDL_GameControllerGetAxis(p.controller, a) > PAD_TRIGGER_HELD) return true;
  }
  return false;
}

}  // namespace plat::sdl
