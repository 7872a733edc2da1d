// Glyph renderer (first version: measures but draws nothing).
#include "platform/platform.h"

namespace plat {

int drawTextSjis(Surface&, int, int, const char* sjis, int cellHeight, uint32_t) {
  int advance = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis); p && *p; ++p) {
    bool lead = (*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC);
    if (lead && p[1]) { ++p; advance += cellHeight; } else advance += cellHeight / 2;
  }
  return advance;
}

}  // namespace plat
