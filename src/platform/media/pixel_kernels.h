// The row kernels of the pixel code behind one dispatch table, one source
// per instruction set (pixel_kernels_sse2.cpp, pixel_kernels_ssse3.cpp; the
// choice in pixel_kernels.cpp), with the row prefetching of the copies. For
// the platform code only: the game draws through pixels.h and screen/.
// Every table gives the same bytes as the plain loops, to the bit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/media/pixels.h"

namespace plat {

struct PixelKernels {
  // n pixels of an image row of one alpha kind onto BGR pixels d, the alphas
  // through alphaOf unless it is nullptr (the identity). Picture draws: the
  // bench rows "redraw of a kept full-screen picture with alpha" and
  // "busiest live frame".
  void (*drawStretch)(uint8_t* d, const uint8_t* s, int n, AlphaRunKind kind, const uint8_t* alphaOf);
  // n BGR pixels as 0xFFRRGGBB words: the real window's flush (the bench rows
  // "waiting at the title" and "the title's tick").
  void (*rowToXrgb)(uint32_t* dst, const uint8_t* bgr, int n);
  // The colour through n weights out of 256 (blendColourRow): smooth text
  // (the bench rows "a glyph at N px").
  void (*blendColourRow)(uint8_t* bgr, const uint8_t* weights, int n, uint32_t colorRef);
};

// The baseline: SSE2 where the build is for x86 (every x86-64 processor has
// it), plain loops elsewhere.
extern const PixelKernels baselineKernels;
// The table of SSSE3's byte shuffles, or nullptr in a build without them.
const PixelKernels* ssse3KernelsIfBuilt();
// The table in use: the best the processor has (tests switch it in test_hooks.h).
const PixelKernels& pixelKernels();

// Source-over of one straight-alpha pixel onto a BGR pixel, weight out of
// 255: each channel becomes (s x a + d x (255 - a) + 127) / 255, the division
// an add-and-shift, exact for 0 <= x < 65535. Every kernel matches it.
inline int divide255(int x) { return (x + 1 + (x >> 8)) >> 8; }
inline void blendPixel(uint8_t* d, int r, int g, int b, int a) {
  const int keep = 255 - a;
  d[0] = static_cast<uint8_t>(divide255(b * a + d[0] * keep + 127));
  d[1] = static_cast<uint8_t>(divide255(g * a + d[1] * keep + 127));
  d[2] = static_cast<uint8_t>(divide255(r * a + d[2] * keep + 127));
}

// Rows of a rectangle lie a surface's pitch apart, each in a page of its
// own, where the processor's own prefetching does not follow; the rows a
// few ahead are asked for while this one is worked on, so that their misses
// overlap instead of coming one row at a time (the bench rows "busiest live
// frame" and "the title's tick": the copies, picture draws and the flush).
constexpr int PREFETCH_ROWS_AHEAD = 3;
// Long rows need none: within a row the processor's prefetching keeps up.
constexpr size_t PREFETCH_MAX_ROW_BYTES = 1024;
inline void prefetchSpan(const uint8_t* p, size_t bytes) {
  if (bytes > PREFETCH_MAX_ROW_BYTES) return;
  for (size_t b = 0; b < bytes; b += 64) __builtin_prefetch(p + b);
  __builtin_prefetch(p + bytes - 1);
}

}  // namespace plat
