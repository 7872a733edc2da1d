// Fixtures of the screen, picture and archive tests: surfaces filled with a
// pattern; the shared builders (pictures, archives, the event capture) come
// from media.h, archive_builder.h and event_capture.h.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "support/archive_builder.h"
#include "support/event_capture.h"
#include "support/media.h"

namespace fixtures {

inline void setPixel(plat::Surface& s, int x, int y, uint8_t b, uint8_t g, uint8_t r) {
  uint8_t* p = s.at(x, y);
  p[0] = b;
  p[1] = g;
  p[2] = r;
}

// Blue = x, green = y, red = a per-slot marker: every pixel tells where it came from.
inline void fillPattern(int slot, uint8_t marker) {
  SurfaceWriter s(slot);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      setPixel(*s, x, y, static_cast<uint8_t>(x), static_cast<uint8_t>(y), marker);
}

}  // namespace fixtures
