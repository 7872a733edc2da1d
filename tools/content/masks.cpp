// The placement masks "zmap0.bin".."zmap4.bin": 900 rows of 68 bytes, bit
// (x mod 8) of byte x/8 set where the body model covers mask point (x, y).
// The four spare bits at the end of each row stay 0.
#include "content/body.h"
#include "content/content.h"

namespace content {

std::string makeMask(int /*character*/) {
  std::string out(kMaskBytes, '\0');
  for (int my = 0; my < kMaskHeight; ++my)
    for (int mx = 0; mx < kMaskWidth; ++mx)
      if (onBody(float(mx - kMaskOriginX), float(my - kMaskOriginY)))
        out[size_t(my) * kMaskRowBytes + mx / 8] |= char(1 << (mx % 8));
  return out;
}

}  // namespace content
