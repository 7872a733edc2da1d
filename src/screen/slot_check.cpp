// The check that a scene of the main flow returns holding no surface slot it
// should have freed: each slot of a scene's or a call's lifetime, or one the
// map does not name, that still holds a surface is reported. Built into debug
// and test builds (SORABENI_SLOT_CHECK); a release build checks nothing.
#include <string>

#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"

#ifdef SORABENI_SLOT_CHECK
namespace {

bool mustBeFreeAfterScene(int slot) {
  switch (slotLifetime(slot)) {
    case SlotLifetime::Scene:
    case SlotLifetime::Call:
    case SlotLifetime::Unused: return true;
    default: return false;
  }
}

}  // namespace
#endif

int checkSceneSlotsFreed(const char* scene) {
#ifdef SORABENI_SLOT_CHECK
  int held = 0;
  for (int slot = 0; slot < SURFACE_SLOTS; ++slot) {
    if (!surfaceExists(slot) || !mustBeFreeAfterScene(slot)) continue;
    plat::reportDebugFinding("slot " + std::to_string(slot) + " held after " + (scene ? scene : "?"));
    ++held;
  }
  return held;
#else
  (void)scene;
  return 0;
#endif
}
