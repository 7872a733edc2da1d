// The surface table's storage: the pictures, which slots hold one, and the
// creation of pixels with retries (a surface that cannot be made ends the
// program after its box). No write tracking here: the callers above tell it.
#include "screen/surface_store.h"

#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/error_box.h"
#include "shell/waits.h"

namespace {

constexpr int CREATE_ATTEMPTS = 50;
constexpr int RETRY_MS = 15;

plat::Surface surfaces[SURFACE_SLOTS];
bool holdsSurface[SURFACE_SLOTS];

}  // namespace

plat::Surface* storedSlot(int slot) {
  if (slot < 0 || slot >= SURFACE_SLOTS || !holdsSurface[slot]) return nullptr;
  return &surfaces[slot];
}

plat::Surface* readySlot(int slot) {
  plat::Surface* s = storedSlot(slot);
  if (!s || (s->pixels.empty() && !createSlotPixels(slot, s->width, s->height))) return nullptr;
  return s;
}

bool createSlotPixels(int slot, int w, int h) {
  for (int failed = 0;;) {
    if (plat::allocSurface(surfaces[slot], w, h)) {
      holdsSurface[slot] = true;
      return true;
    }
    if (++failed >= CREATE_ATTEMPTS) break;
    beginTransitionStep();
    endTransitionStep(RETRY_MS);
  }
  surfaces[slot] = plat::Surface();
  holdsSurface[slot] = false;
  showErrorBox("DIB Error", "initScreen");
  plat::destroyMainWindow();
  return false;
}

void reserveSlot(int slot, int w, int h) {
  surfaces[slot].width = w;
  surfaces[slot].height = h;
  surfaces[slot].pitch = plat::surfacePitch(w);
  holdsSurface[slot] = true;
}

void releaseSlot(int slot) {
  plat::Surface().pixels.swap(surfaces[slot].pixels);  // releases the memory
  surfaces[slot] = plat::Surface();
  holdsSurface[slot] = false;
}
