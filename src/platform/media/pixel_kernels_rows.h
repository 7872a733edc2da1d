// The loops of the row kernels, generic over how four BGR pixels are read
// and written (Bgr: load, store, fromRgba), with SSE2 four pixels at a time
// and plain loops for the rest of a row (and for the whole of it on a
// processor without SSE2). Included only by the kernels' sources, which
// instantiate them for their instruction set.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/media/pixel_kernels.h"

namespace plat::kernels {

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes, with the scalar loops' arithmetic
// to the bit: s x a + d x (255 - a) + 127 never exceeds 65152, and the
// division by 255 is the same add-and-shift.

// Four BGR pixels (12 bytes) as B, G, R, 0 in 32-bit lanes, and back.
inline __m128i loadBgr4(const uint8_t* d) {
  uint32_t last;
  std::memcpy(&last, d + 8, 4);
  __m128i x = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)),
                           _mm_slli_si128(_mm_cvtsi32_si128(static_cast<int>(last)), 8));
  const __m128i lane0 = _mm_set_epi32(0, 0, 0, 0x00FFFFFF);
  return _mm_or_si128(_mm_or_si128(_mm_and_si128(x, lane0),
                                   _mm_and_si128(_mm_slli_si128(x, 1), _mm_slli_si128(lane0, 4))),
                      _mm_or_si128(_mm_and_si128(_mm_slli_si128(x, 2), _mm_slli_si128(lane0, 8)),
                                   _mm_and_si128(_mm_slli_si128(x, 3), _mm_slli_si128(lane0, 12))));
}

inline void storeBgr4(uint8_t* d, __m128i bgrx) {
  const __m128i lane0 = _mm_set_epi32(0, 0, 0, 0x00FFFFFF);
  __m128i x =
      _mm_or_si128(_mm_or_si128(_mm_and_si128(bgrx, lane0),
                                _mm_srli_si128(_mm_and_si128(bgrx, _mm_slli_si128(lane0, 4)), 1)),
                   _mm_or_si128(_mm_srli_si128(_mm_and_si128(bgrx, _mm_slli_si128(lane0, 8)), 2),
                                _mm_srli_si128(_mm_and_si128(bgrx, _mm_slli_si128(lane0, 12)), 3)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(d), x);
  uint32_t last = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x, 8)));
  std::memcpy(d + 8, &last, 4);
}

// R, G, B, A in 16-bit lanes to B, G, R, A, and to A, A, A, A.
inline __m128i bgraOf(__m128i rgba16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 0, 1, 2)),
                             _MM_SHUFFLE(3, 0, 1, 2));
}
inline __m128i alphasOf(__m128i rgba16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels: colours c and weights a over d, all 16-bit lanes.
inline __m128i blend2(__m128i c, __m128i a, __m128i d) {
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
  __m128i v = _mm_add_epi16(
      _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// How four BGR pixels are read and written, and RGBA turned into BGR order:
// in SSE2 alone, or with SSSE3's byte shuffles where the processor has them
// (the same bytes either way).
struct Sse2Bgr {
  static __m128i load(const uint8_t* d) { return loadBgr4(d); }
  static void store(uint8_t* d, __m128i bgrx) { storeBgr4(d, bgrx); }
  static __m128i fromRgba(__m128i rgba) {  // R, G, B, A bytes to B, G, R, A
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(bgraOf(_mm_unpacklo_epi8(rgba, zero)),
                            bgraOf(_mm_unpackhi_epi8(rgba, zero)));
  }
};

// Four RGBA pixels (their alpha bytes the weights) over four BGR pixels.
template <class Bgr>
inline void blend4(uint8_t* d, __m128i rgba) {
  const __m128i zero = _mm_setzero_si128();
  __m128i under = Bgr::load(d);
  __m128i lo = _mm_unpacklo_epi8(rgba, zero), hi = _mm_unpackhi_epi8(rgba, zero);
  __m128i outLo = blend2(bgraOf(lo), alphasOf(lo), _mm_unpacklo_epi8(under, zero));
  __m128i outHi = blend2(bgraOf(hi), alphasOf(hi), _mm_unpackhi_epi8(under, zero));
  Bgr::store(d, _mm_packus_epi16(outLo, outHi));
}

inline __m128i load4(const uint8_t* s) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)); }
#endif

#if !defined(__SSE2__)
struct Sse2Bgr {};
#endif

// Opaque RGBA pixels copied as BGR.
template <class Bgr>
inline void copySolid(uint8_t* d, const uint8_t* s, int n) {
  int k = 0;
#if defined(__SSE2__)
  for (; k + 4 <= n; k += 4, s += 16, d += 12) Bgr::store(d, Bgr::fromRgba(load4(s)));
#endif
  for (; k < n; ++k, s += 4, d += 3) {
    d[0] = s[2];
    d[1] = s[1];
    d[2] = s[0];
  }
}

// Every pixel blended with its own alpha; alpha 0 and 255 come out exact, so
// no pixel needs a branch.
template <class Bgr>
inline void blendMixed(uint8_t* d, const uint8_t* s, int n) {
  int k = 0;
#if defined(__SSE2__)
  for (; k + 4 <= n; k += 4, s += 16, d += 12) blend4<Bgr>(d, load4(s));
#endif
  for (; k < n; ++k, s += 4, d += 3) blendPixel(d, s[0], s[1], s[2], s[3]);
}

// The same through an alpha map (a scaled draw's alphas).
template <class Bgr>
inline void blendMapped(uint8_t* d, const uint8_t* s, int n, const uint8_t* alphaOf) {
  int k = 0;
#if defined(__SSE2__)
  for (; k + 4 <= n; k += 4, s += 16, d += 12) {
    alignas(16) uint8_t mapped[16];
    std::memcpy(mapped, s, 16);
    for (int p = 3; p < 16; p += 4) mapped[p] = alphaOf[mapped[p]];
    blend4<Bgr>(d, _mm_load_si128(reinterpret_cast<const __m128i*>(mapped)));
  }
#endif
  for (; k < n; ++k, s += 4, d += 3) blendPixel(d, s[0], s[1], s[2], alphaOf[s[3]]);
}

// Solid pixels at one alpha below 255.
template <class Bgr>
inline void blendAtAlpha(uint8_t* d, const uint8_t* s, int n, int a) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF), alpha = _mm_set1_epi32(a << 24);
  for (; k + 4 <= n; k += 4, s += 16, d += 12)
    blend4<Bgr>(d, _mm_or_si128(_mm_and_si128(load4(s), colours), alpha));
#endif
  for (; k < n; ++k, s += 4, d += 3) blendPixel(d, s[0], s[1], s[2], a);
}

// One stretch of one kind: n pixels from s onto d, alphas through alphaOf
// unless it is the identity (nullptr).
template <class Bgr>
inline void drawStretchWith(uint8_t* d, const uint8_t* s, int n, AlphaRunKind kind,
                            const uint8_t* alphaOf) {
  if (kind == AlphaRunKind::Clear) return;
  if (kind == AlphaRunKind::Solid && !alphaOf)
    copySolid<Bgr>(d, s, n);
  else if (kind == AlphaRunKind::Solid)
    blendAtAlpha<Bgr>(d, s, n, alphaOf[255]);
  else if (!alphaOf)
    blendMixed<Bgr>(d, s, n);
  else
    blendMapped<Bgr>(d, s, n, alphaOf);
}

template <class Bgr>
inline void rowToXrgbWith(uint32_t* dst, const uint8_t* src, int n) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; k + 4 <= n; k += 4, src += 12, dst += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(Bgr::load(src), opaque));
#endif
  for (; k < n; ++k, src += 3)
    *dst++ = 0xFF000000u | uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
}

}  // namespace plat::kernels
