// Surface table (first version: declarations only, behaviour follows).
#include "screen/surfaces.h"

plat::Surface surfaces[SURFACE_SLOTS];
int surfaceExists[SURFACE_SLOTS];

plat::Surface* surfaceAt(int slot) {
  if (slot < 0 || slot >= SURFACE_SLOTS || !surfaceExists[slot]) return nullptr;
  return &surfaces[slot];
}
void initScreen(int, int, int) {}
void deleteScreen(int) {}
void paintScreen(int, uint32_t, plat::Rect) {}
void copyMaskRectMain(int, int, plat::Rect, int, int, int) {}
void copyStretchRect(plat::Rect, plat::Rect) {}
void darkenRect(int, plat::Rect, int) {}
void tintRectBlue(plat::Rect) {}
void updateScreenRect(plat::Rect, int, plat::Rect) {}
void updateScreen(int, plat::Rect) {}
void paintWindow() {}
void shutdownScreen() {}
bool clipPresent(plat::Rect, int, int, plat::Rect, plat::Rect&, int&, int&) { return false; }
void setPresentObserver(PresentObserver) {}
