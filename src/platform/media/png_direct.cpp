// Direct PNG decoding for the plain case: the chunks are walked (every CRC
// checked), the consecutive IDAT chunks inflated in one call, and each row's
// filter undone. Debian's libpng unfilters a byte at a time (Sub with each
// byte waiting on the one before), which cost more than the inflate: here
// every row is unfiltered over four-byte pixels (RGB spread to four first),
// Sub four pixels and Up sixteen bytes at a time in SSE2. Whatever is not
// plainly a picture it reads exactly as libpng would (another colour type
// or depth, interlacing, tRNS, a bad CRC, a stream that is short, long or
// damaged) is refused, and libpng decides.
#include "platform/media/png_direct.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <new>

#include "platform/media/pixels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plat {

namespace {

constexpr uint32_t MAX_SIDE = MAX_PICTURE_SIDE;     // as libpng's user limits
constexpr uint64_t MAX_PIXELS = uint64_t(1) << 26;  // as decodePng's limit

uint32_t be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

struct Header {
  uint32_t width = 0, height = 0;
  int bpp = 0;  // bytes per pixel: 3 (RGB) or 4 (RGBA)
};

// IHDR of the plain case: 8 bits, RGB or RGBA, deflate, filter method 0, no interlacing.
bool readHeader(const uint8_t* d, uint32_t length, Header& h) {
  if (length != 13) return false;
  h.width = be32(d);
  h.height = be32(d + 4);
  if (h.width == 0 || h.height == 0 || h.width > MAX_SIDE || h.height > MAX_SIDE) return false;
  if (uint64_t(h.width) * h.height > MAX_PIXELS) return false;
  if (d[8] != 8 || (d[9] != 2 && d[9] != 6) || d[10] != 0 || d[11] != 0 || d[12] != 0) return false;
  h.bpp = d[9] == 6 ? 4 : 3;
  return true;
}

// Walks the chunks up to the end of the image data: the header, then the
// consecutive IDAT chunks gathered into idat. Chunks after them are never
// read, as libpng never reads them for the pixels.
bool gatherImageData(const uint8_t* b, size_t size, Header& h, std::vector<uint8_t>& idat) {
  static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(b, SIGNATURE, 8) != 0) return false;
  bool haveHeader = false, inData = false;
  for (size_t pos = 8; pos + 12 <= size;) {
    uint32_t length = be32(b + pos);
    if (length > size - pos - 12) return false;
    const uint8_t* type = b + pos + 4;
    const uint8_t* data = type + 4;
    if (libdeflate_crc32(0, type, size_t(length) + 4) != be32(data + length)) return false;
    pos += size_t(length) + 12;
    bool isData = std::memcmp(type, "IDAT", 4) == 0;
    if (!haveHeader) {
      if (std::memcmp(type, "IHDR", 4) != 0 || !readHeader(data, length, h)) return false;
      haveHeader = true;
    } else if (isData) {
      idat.insert(idat.end(), data, data + length);
      inData = true;
    } else if (inData) {
      return true;
    } else if (!(type[0] & 0x20) || std::memcmp(type, "tRNS", 4) == 0) {
      return false;  // PLTE or another critical chunk, or transparency: libpng's
    }
  }
  return inData;  // the file ends inside the image data: libpng decides
}

uint8_t paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Sub over four-byte pixels: each pixel adds the one left of it. Four at a
// time in SSE2: a prefix sum within the register, then the carry of the
// last pixel before them.
void unfilterSub(uint8_t* row, size_t pixels) {
  size_t x = 0;
#ifdef __SSE2__
  __m128i carry = _mm_setzero_si128();
  for (; x + 4 <= pixels; x += 4) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
    v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
    v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
    v = _mm_add_epi8(v, carry);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * x), v);
    carry = _mm_shuffle_epi32(v, 0xFF);
  }
#endif
  for (x = x ? x : 1; x < pixels; ++x)
    for (int c = 0; c < 4; ++c)
      row[4 * x + c] = static_cast<uint8_t>(row[4 * x + c] + row[4 * x + c - 4]);
}

// Up: each byte adds the one above it, sixteen at a time in SSE2.
void unfilterUp(uint8_t* row, const uint8_t* prev, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(v, above));
  }
#endif
  for (; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
}

// Undoes one row's filter in place, over four-byte pixels (an RGB row is
// unfiltered with a fourth byte beside each pixel, which no channel reads);
// prev is the unfiltered row above (zeros for the first). False for a filter
// type that does not exist.
bool unfilterRow(uint8_t type, uint8_t* row, const uint8_t* prev, size_t pixels) {
  const size_t n = 4 * pixels;
  switch (type) {
    case 0: return true;
    case 1: unfilterSub(row, pixels); return true;
    case 2: unfilterUp(row, prev, n); return true;
    case 3:
      for (size_t i = 0; i < 4; ++i) row[i] = static_cast<uint8_t>(row[i] + (prev[i] >> 1));
      for (size_t i = 4; i < n; ++i)
        row[i] = static_cast<uint8_t>(row[i] + ((row[i - 4] + prev[i]) >> 1));
      return true;
    case 4:
      for (size_t i = 0; i < 4; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
      for (size_t i = 4; i < n; ++i)
        row[i] = static_cast<uint8_t>(row[i] + paeth(row[i - 4], prev[i], prev[i - 4]));
      return true;
    default: return false;
  }
}

// One RGB row's pixels spread to four bytes each (the fourth is whatever
// followed; the raw buffer has room past its end for the last one).
void spreadRgb(uint8_t* out, const uint8_t* in, size_t pixels) {
  for (size_t x = 0; x < pixels; ++x, in += 3, out += 4) std::memcpy(out, in, 4);
}

void makeOpaque(uint8_t* row, size_t pixels) {
  for (size_t x = 0; x < pixels; ++x) row[4 * x + 3] = 255;
}

// The inflated rows, each its filter byte and stride bytes, unfiltered into
// straight RGBA (opaque where the picture has no alpha).
bool unfilterImage(const uint8_t* raw, const Header& h, std::vector<uint8_t>& rgba) {
  const size_t stride = size_t(h.width) * h.bpp;
  std::vector<uint8_t> zeros(size_t(h.width) * 4, 0);
  const uint8_t* prev = zeros.data();
  for (uint32_t y = 0; y < h.height; ++y) {
    const uint8_t* row = raw + y * (stride + 1);
    uint8_t* out = rgba.data() + size_t(y) * h.width * 4;
    if (h.bpp == 4)
      std::memcpy(out, row + 1, stride);
    else
      spreadRgb(out, row + 1, h.width);
    if (!unfilterRow(row[0], out, prev, h.width)) return false;
    prev = out;
  }
  if (h.bpp == 3) makeOpaque(rgba.data(), size_t(h.width) * h.height);
  return true;
}

// A decompressor of its own for each picture (a few kilobytes, no state
// kept), so that decoding is safe from any thread.
struct Decompressor {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Decompressor() { libdeflate_free_decompressor(d); }
};

}  // namespace

bool decodePngDirect(const uint8_t* bytes, size_t size, int& width, int& height,
                     std::vector<uint8_t>& rgba) {
  if (!bytes) return false;
  try {
    Header h;
    std::vector<uint8_t> idat;
    if (!gatherImageData(bytes, size, h, idat)) return false;
    // The stream must fill the rows exactly and end with the image data.
    const size_t rawSize = (size_t(h.width) * h.bpp + 1) * h.height;
    // Every byte is written, and one more is there for spreadRgb to read.
    std::unique_ptr<uint8_t[]> raw(new uint8_t[rawSize + 1]);
    raw[rawSize] = 0;
    size_t in = 0, out = 0;
    Decompressor inflater;
    if (!inflater.d ||
        libdeflate_zlib_decompress_ex(inflater.d, idat.data(), idat.size(), raw.get(), rawSize, &in,
                                      &out) != LIBDEFLATE_SUCCESS ||
        in != idat.size() || out != rawSize)
      return false;
    std::vector<uint8_t> pixels(size_t(h.width) * h.height * 4);
    if (!unfilterImage(raw.get(), h, pixels)) return false;
    width = static_cast<int>(h.width);
    height = static_cast<int>(h.height);
    rgba.swap(pixels);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace plat
