// Tiny pictures and sounds made in memory for tests: PNGs of any colour type
// (libpng), one-colour pictures, and PCM WAVE images.
#pragma once

#include <png.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/bytes.h"

namespace fixtures {

// A PNG of any colour type from RGBA pixels (w x h, top row first). For
// palette images every distinct RGBA value becomes a palette entry with its
// alpha in tRNS; for grey types the red byte is the grey level; trnsRgb adds
// a tRNS colour key to RGB (or grey) images.
struct PngSpec {
  int colourType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  const uint8_t* trnsRgb = nullptr;  // 3 bytes: the transparent colour
  bool interlaced = false;
  int filters = 0;  // PNG_FILTER_* flags the writer may use; 0: libpng's own choice
};

inline void pngAppend(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), n);
}

inline std::string makePng(int w, int h, const std::vector<uint8_t>& rgba, PngSpec spec = {}) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, pngAppend, nullptr);
  if (spec.filters) png_set_filter(png, 0, spec.filters);
  png_set_IHDR(png, info, w, h, spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<std::vector<uint8_t>> palette;  // RGBA entries
  std::vector<std::vector<uint8_t>> rows(h);
  int bytesPer = spec.bitDepth == 16 ? 2 : 1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      std::vector<uint8_t> samples;
      switch (spec.colourType) {
        case PNG_COLOR_TYPE_RGBA: samples = {p[0], p[1], p[2], p[3]}; break;
        case PNG_COLOR_TYPE_RGB: samples = {p[0], p[1], p[2]}; break;
        case PNG_COLOR_TYPE_GRAY_ALPHA: samples = {p[0], p[3]}; break;
        case PNG_COLOR_TYPE_GRAY: samples = {p[0]}; break;
        case PNG_COLOR_TYPE_PALETTE: {
          std::vector<uint8_t> c(p, p + 4);
          size_t i = 0;
          while (i < palette.size() && palette[i] != c) ++i;
          if (i == palette.size()) palette.push_back(c);
          samples = {static_cast<uint8_t>(i)};
          break;
        }
      }
      for (uint8_t s : samples) {
        if (spec.colourType == PNG_COLOR_TYPE_GRAY && spec.bitDepth < 8) {
          rows[y].push_back(static_cast<uint8_t>(s >> (8 - spec.bitDepth)));  // packed below
        } else {
          rows[y].push_back(s);
          if (bytesPer == 2) rows[y].push_back(s);  // 16-bit: v * 257
        }
      }
    }
    if (spec.colourType == PNG_COLOR_TYPE_GRAY && spec.bitDepth < 8) {
      std::vector<uint8_t> packed((w * spec.bitDepth + 7) / 8, 0);
      for (int x = 0; x < w; ++x)
        packed[x * spec.bitDepth / 8] |= static_cast<uint8_t>(
            rows[y][x] << (8 - spec.bitDepth - (x * spec.bitDepth) % 8));
      rows[y] = packed;
    }
  }
  if (spec.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> pal;
    std::vector<png_byte> alpha;
    for (auto& c : palette) {
      pal.push_back({c[0], c[1], c[2]});
      alpha.push_back(c[3]);
    }
    png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
    png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  }
  if (spec.trnsRgb) {
    png_color_16 key = {};
    int scale = spec.bitDepth == 16 ? 257 : 1;
    key.red = static_cast<png_uint_16>(spec.trnsRgb[0] * scale);
    key.green = static_cast<png_uint_16>(spec.trnsRgb[1] * scale);
    key.blue = static_cast<png_uint_16>(spec.trnsRgb[2] * scale);
    key.gray = static_cast<png_uint_16>(spec.bitDepth < 8 ? spec.trnsRgb[0] >> (8 - spec.bitDepth)
                                                          : spec.trnsRgb[0] * scale);
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  std::vector<png_bytep> rowPointers;
  for (auto& r : rows) rowPointers.push_back(r.data());
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// w x h RGBA pixels all of one value.
inline std::vector<uint8_t> flatRgba(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  return px;
}

// A one-colour opaque PNG of w x h; colour as the game writes it, 0x00BBGGRR.
inline std::string solidPng(int w, int h, uint32_t colour) {
  return makePng(w, h,
                 flatRgba(w, h, static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                          static_cast<uint8_t>(colour >> 16), 255));
}

// A picture whose header claims w x h (its chunk's checksum made good) but
// whose image data is a 2 x 2 picture's: the size reads, the picture does
// not decode.
inline std::string pngClaiming(uint32_t w, uint32_t h) {
  std::string png = solidPng(2, 2, 0x00FFFFFF);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  put32(16, w);
  put32(20, h);
  uint32_t crc = 0xFFFFFFFFu;  // the chunk checksum over its type and data (CRC-32)
  for (size_t i = 12; i < 29; ++i) {
    crc ^= static_cast<uint8_t>(png[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  put32(29, ~crc);
  return png;
}

// A PCM WAVE image; sample(frame, channel) gives a value in -1..1.
inline std::string makeWav(int rate, int channels, int bits, int frames,
                           const std::function<double(int, int)>& sample,
                           int formatTag = 1) {
  using support::putLe16;
  using support::putLe32;
  std::string data;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      double v = sample(i, c);
      if (bits == 8) {
        data += static_cast<char>(static_cast<uint8_t>(std::lround(128 + v * 127)));
      } else {
        putLe16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
  }
  std::string w = "RIFF";
  putLe32(w, static_cast<uint32_t>(36 + data.size()));
  w += "WAVEfmt ";
  putLe32(w, 16);
  putLe16(w, static_cast<uint32_t>(formatTag));
  putLe16(w, static_cast<uint32_t>(channels));
  putLe32(w, static_cast<uint32_t>(rate));
  putLe32(w, static_cast<uint32_t>(rate * channels * bits / 8));
  putLe16(w, static_cast<uint32_t>(channels * bits / 8));
  putLe16(w, static_cast<uint32_t>(bits));
  w += "data";
  putLe32(w, static_cast<uint32_t>(data.size()));
  return w + data;
}

inline std::string constantWav(double value, int frames, int rate = 48000) {
  return makeWav(rate, 1, 16, frames, [value](int, int) { return value; });
}

// A short silent 16-bit mono WAVE file (0.1 s at 8 kHz).
inline std::string tinyWav() { return constantWav(0.0, 800, 8000); }

}  // namespace fixtures
