// PNG reading and writing with libpng: decoding any colour type (palette,
// grey, 16-bit, tRNS) to straight 8-bit RGBA from memory (the plain 8-bit
// RGB and RGBA pictures through the direct path first), the size from the
// header alone, and writing a surface as an RGB file. Errors are silent:
// a picture that will not decode is simply not there.
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/media/pixels.h"
#include "platform/media/png_direct.h"

namespace plat {

namespace {

constexpr uint32_t MAX_PNG_SIDE = MAX_PICTURE_SIDE;
constexpr uint64_t MAX_PNG_PIXELS = uint64_t(1) << 26;

struct MemoryReader {
  const uint8_t* bytes;
  size_t size;
  size_t pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > r->size - r->pos) png_error(png, "truncated");
  std::memcpy(out, r->bytes + r->pos, count);
  r->pos += count;
}

void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

// Every function below that sets a jump point holds only trivially
// destructible locals, so libpng's longjmp never skips a destructor.
struct Decoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  MemoryReader reader{};
  png_uint_32 width = 0, height = 0;
};

bool readHeader(Decoder& d) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &d.reader, readFromMemory);
  png_set_user_limits(d.png, MAX_PNG_SIDE, MAX_PNG_SIDE);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC already covers the compressed bytes; the second
  // checksum over the inflated data costs a tenth of the decode.
  png_set_option(d.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(d.png, d.info);
  int bitDepth = 0, colourType = 0;
  png_get_IHDR(d.png, d.info, &d.width, &d.height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
  if (png_get_valid(d.png, d.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d.png);
  if (bitDepth == 16) png_set_strip_16(d.png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(d.png);
  png_set_add_alpha(d.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(d.png);
  png_read_update_info(d.png, d.info);
  return png_get_rowbytes(d.png, d.info) == static_cast<size_t>(d.width) * 4;
}

bool readRows(Decoder& d, png_bytep* rows) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_read_image(d.png, rows);
  return true;
}

}  // namespace

bool decodePng(const uint8_t* bytes, size_t size, Image& out) {
  if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
  int width = 0, height = 0;
  std::vector<uint8_t> direct;
  if (decodePngDirect(bytes, size, width, height, direct)) {
    out.width = width;
    out.height = height;
    out.rgba.swap(direct);
    findImageInk(out);
    return true;
  }
  Decoder d;
  d.reader = {bytes, size, 0};
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  if (!d.png) return false;
  d.info = png_create_info_struct(d.png);
  bool ok = d.info && readHeader(d) && uint64_t(d.width) * d.height <= MAX_PNG_PIXELS;
  if (ok) {
    try {
      std::vector<uint8_t> rgba(static_cast<size_t>(d.width) * d.height * 4);
      std::vector<png_bytep> rows(d.height);
      for (png_uint_32 y = 0; y < d.height; ++y) rows[y] = rgba.data() + size_t(y) * d.width * 4;
      ok = readRows(d, rows.data());
      if (ok) {
        out.width = static_cast<int>(d.width);
        out.height = static_cast<int>(d.height);
        out.rgba.swap(rgba);
        findImageInk(out);
      }
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
  return ok;
}

bool pngSize(const uint8_t* bytes, size_t size, int& w, int& h) {
  // Signature, then the IHDR chunk: length 13, type, width, height (big-endian).
  if (!bytes || size < 24 || png_sig_cmp(bytes, 0, 8) != 0) return false;
  if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  auto be32 = [](const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  uint32_t width = be32(bytes + 16), height = be32(bytes + 20);
  if (width == 0 || height == 0 || width > MAX_PNG_SIDE || height > MAX_PNG_SIDE) return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

namespace {

bool writeRows(png_structp png, png_infop info, FILE* f, int w, int h, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool savePng(const Surface& s, const char* path) {
  if (s.width < 1 || s.height < 1 || s.pixels.empty()) return false;
  // Top-down RGB rows from the bottom-up BGR surface.
  std::vector<uint8_t> rgb(static_cast<size_t>(s.width) * s.height * 3);
  std::vector<png_bytep> rows(s.height);
  for (int y = 0; y < s.height; ++y) {
    const uint8_t* in = s.at(0, y);
    uint8_t* out = rgb.data() + size_t(y) * s.width * 3;
    for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
    rows[y] = rgb.data() + size_t(y) * s.width * 3;
  }
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  // Only a file of our own is removed after a failure, never a device.
  struct stat st;
  bool regular = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && writeRows(png, info, f, s.width, s.height, rows.data());
  png_destroy_write_struct(&png, &info);
  ok = (std::fclose(f) == 0) && ok;
  if (!ok && regular) std::remove(path);
  return ok;
}

}  // namespace plat
