// The kernel table of SSSE3's byte shuffles, which read and write three-byte
// pixels four at a time in one instruction each way (the SSE2 baseline needs
// a dozen). Built for x86 only, and used only where the processor has SSSE3
// (pixel_kernels.cpp); the same bytes as the baseline. Text smoothing has no
// shuffle to gain and keeps the baseline's kernel.
#include <cstdint>
#include <cstring>

#include "platform/media/pixel_kernels.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define PIXELS_SSSE3 1
#include <tmmintrin.h>

#include "platform/media/pixel_kernels_rows.h"
#endif

namespace plat {

#if defined(PIXELS_SSSE3)
namespace {

using namespace kernels;

// Each function says its target itself too: clang does not take the pragma.
#define SSSE3_TARGET __attribute__((target("ssse3")))
#if !defined(__clang__)
#pragma GCC push_options
#pragma GCC target("ssse3")
#endif
struct Ssse3Bgr {
  SSSE3_TARGET static __m128i load(const uint8_t* d) {
    uint32_t last;
    std::memcpy(&last, d + 8, 4);
    __m128i x = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)),
                             _mm_slli_si128(_mm_cvtsi32_si128(static_cast<int>(last)), 8));
    return _mm_shuffle_epi8(x, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
  }
  SSSE3_TARGET static void store(uint8_t* d, __m128i bgrx) {
    __m128i x =
        _mm_shuffle_epi8(bgrx, _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), x);
    uint32_t last = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x, 8)));
    std::memcpy(d + 8, &last, 4);
  }
  SSSE3_TARGET static __m128i fromRgba(__m128i rgba) {
    return _mm_shuffle_epi8(rgba, _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
  }
};
SSSE3_TARGET __attribute__((flatten)) void drawStretchSsse3(uint8_t* d, const uint8_t* s, int n,
                                                            AlphaRunKind kind, const uint8_t* alphaOf) {
  drawStretchWith<Ssse3Bgr>(d, s, n, kind, alphaOf);
}
SSSE3_TARGET __attribute__((flatten)) void rowToXrgbSsse3(uint32_t* dst, const uint8_t* src, int n) {
  rowToXrgbWith<Ssse3Bgr>(dst, src, n);
}
#if !defined(__clang__)
#pragma GCC pop_options
#endif
}  // namespace

const PixelKernels* ssse3KernelsIfBuilt() {
  static const PixelKernels table = {drawStretchSsse3, rowToXrgbSsse3, baselineKernels.blendColourRow};
  return &table;
}
#else
const PixelKernels* ssse3KernelsIfBuilt() { return nullptr; }
#endif

}  // namespace plat
