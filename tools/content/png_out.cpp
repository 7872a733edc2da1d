// In-memory PNG writer over libpng. The filter is fixed (Up: the pictures'
// gradients and flat areas repeat from row to row, which deflates faster and
// smaller than Sub) and the zlib level low, which keeps a full run fast; the
// archive has no size limit for pictures.
#include "content/png_out.h"

#include <png.h>

#include <vector>

namespace content {

static void writeToString(png_structp png, png_bytep data, png_size_t len) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), len);
}
static void flushNothing(png_structp) {}

std::string encodePng(const Canvas& c, bool rgbOnly, int zlibLevel) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return out;
  }
  std::vector<uint8_t> row(size_t(c.w) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::string();
  }
  png_set_write_fn(png, &out, writeToString, flushNothing);
  png_set_IHDR(png, info, c.w, c.h, 8, rgbOnly ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, zlibLevel);
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int y = 0; y < c.h; ++y) {
    const uint8_t* src = c.at(0, y);
    if (rgbOnly) {
      for (int x = 0; x < c.w; ++x) {
        row[x * 3] = src[x * 4];
        row[x * 3 + 1] = src[x * 4 + 1];
        row[x * 3 + 2] = src[x * 4 + 2];
      }
    } else {
      std::copy(src, src + size_t(c.w) * 4, row.begin());
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace content
