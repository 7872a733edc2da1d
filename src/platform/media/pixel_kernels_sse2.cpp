// The baseline kernel table: SSE2, which every x86-64 processor has, four
// pixels at a time; on a processor family without it the same loops run
// pixel by pixel. The same bytes as every other table.
#include <cstdint>
#include <cstring>

#include "platform/media/pixel_kernels.h"
#include "platform/media/pixel_kernels_rows.h"

namespace plat {

namespace {

using namespace kernels;

__attribute__((flatten)) void drawStretchSse2(uint8_t* d, const uint8_t* s, int n, AlphaRunKind kind,
                                              const uint8_t* alphaOf) {
  drawStretchWith<Sse2Bgr>(d, s, n, kind, alphaOf);
}

__attribute__((flatten)) void rowToXrgbSse2(uint32_t* dst, const uint8_t* src, int n) {
  rowToXrgbWith<Sse2Bgr>(dst, src, n);
}

void blendColourRowSse2(uint8_t* d, const uint8_t* m, int n, uint32_t colorRef) {
  const int c[3] = {static_cast<int>((colorRef >> 16) & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                    static_cast<int>(colorRef & 0xFF)};
  int k = 0;
#if defined(__SSE2__)
  // c x a + d x (256 - a) never exceeds 255 x 256: 16-bit lanes hold it.
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
  const __m128i colour =
      _mm_set_epi16(0, static_cast<short>(c[2]), static_cast<short>(c[1]), static_cast<short>(c[0]), 0,
                    static_cast<short>(c[2]), static_cast<short>(c[1]), static_cast<short>(c[0]));
  for (; k + 4 <= n; k += 4, m += 4, d += 12) {
    uint32_t four;
    std::memcpy(&four, m, 4);
    __m128i w = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    w = _mm_unpacklo_epi16(w, w);  // a0 a0 a1 a1 a2 a2 a3 a3
    __m128i wLo = _mm_unpacklo_epi32(w, w), wHi = _mm_unpackhi_epi32(w, w);
    __m128i under = loadBgr4(d);
    __m128i lo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(colour, wLo),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, wLo))),
        8);
    __m128i hi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(colour, wHi),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, wHi))),
        8);
    storeBgr4(d, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < n; ++k, ++m, d += 3) {
    const int a = *m, keep = 256 - a;
    d[0] = static_cast<uint8_t>((c[0] * a + d[0] * keep) >> 8);
    d[1] = static_cast<uint8_t>((c[1] * a + d[1] * keep) >> 8);
    d[2] = static_cast<uint8_t>((c[2] * a + d[2] * keep) >> 8);
  }
}

}  // namespace

const PixelKernels baselineKernels = {drawStretchSse2, rowToXrgbSse2, blendColourRowSse2};

}  // namespace plat
