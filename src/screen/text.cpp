// Text: the glyph renderer draws the string white at twice the size on a
// private black canvas; 2 x 2 blocks are averaged into a mask, through which
// the colour is blended onto the destination with the mask-copy arithmetic.
// The scratch pictures are private buffers, so the surface table is left
// untouched by text.
#include "screen/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"

namespace {

constexpr int TEXT_SLOT = 98;
constexpr uint32_t WHITE = 0xFFFFFF;

int cellHeight(int size) { return size + size / 4; }

// The canvas, kept between calls so that typing does not allocate.
plat::Surface canvas;

// Masks of recent texts: the message markup draws glyph by glyph, and a
// live redraws the same crowd texts and score every frame; rendering the
// glyphs again would cost most of a frame. A mask depends only on the bytes
// and the size. The cache is emptied when it is full.
constexpr size_t MASK_CACHE_ENTRIES = 2048;
std::unordered_map<std::string, std::vector<uint8_t>> maskCache;  // key: size, bytes

std::string maskKey(const char* sjis, int size) {
  std::string key(reinterpret_cast<const char*>(&size), sizeof size);
  return key + sjis;
}

bool prepareCanvas(int w, int h) {
  if (canvas.width != w || canvas.height != h) return plat::allocSurface(canvas, w, h);
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0);
  return true;
}

}  // namespace

int smoothTextWidth(int bytes, int size) {
  int w = bytes * (size / 2);
  return (w + 3) / 4 * 4;
}

void draw_text(const char* sjis, int size) {
  if (drawingStopped()) return;
  plat::Surface* s = surfaceAt(TEXT_SLOT);
  if (!s) {
    showErrorBox("SCR Error", "draw_text");
    return;
  }
  plat::drawTextSjis(*s, 0, 0, sjis ? sjis : "", cellHeight(size), WHITE);
}

void drawSmoothText(int dest, const char* sjis, int x, int y, int size, uint32_t colour) {
  if (drawingStopped() || !sjis) return;
  int w = smoothTextWidth(static_cast<int>(std::strlen(sjis)), size);
  if (w < 1 || size < 2) return;  // nothing to draw, and no empty canvas to make
  std::string key = maskKey(sjis, size);
  auto cached = maskCache.find(key);
  if (cached == maskCache.end()) {
    if (!prepareCanvas(2 * w, 2 * size)) return;
    plat::drawTextSjis(canvas, 0, 0, sjis, cellHeight(size * 8 / 5), WHITE);
    // Mask = the 2 x 2 average of the canvas's red bytes (the text is white, so
    // every channel averages alike and the blend reads only red).
    if (maskCache.size() >= MASK_CACHE_ENTRIES) maskCache.clear();
    std::vector<uint8_t> fresh(static_cast<size_t>(w) * size);
    for (int i = 0; i < size; ++i) {
      const uint8_t* top = canvas.at(0, 2 * i);
      const uint8_t* bottom = canvas.at(0, 2 * i + 1);
      uint8_t* m = fresh.data() + static_cast<size_t>(i) * w;
      for (int j = 0; j < w; ++j)
        m[j] = static_cast<uint8_t>((top[6 * j + 2] + top[6 * j + 5] + bottom[6 * j + 2] +
                                     bottom[6 * j + 5]) / 4);
    }
    cached = maskCache.emplace(std::move(key), std::move(fresh)).first;
  }
  const std::vector<uint8_t>& mask = cached->second;
  if (drawingStopped()) return;
  plat::Surface* d = surfaceAt(dest);
  if (!d) {
    char text[48];
    std::snprintf(text, sizeof text, "copyMaskRectMain(dest=%d)", dest);
    showErrorBox("SCR Error", text);
    return;
  }
  // The colour through the mask, clipped as copyMaskRectMain clips.
  int i0 = std::max(0, -y), j0 = std::max(0, -x);
  int i1 = std::min(size, d->height - y), j1 = std::min(w, d->width - x);
  const int c[3] = {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                    static_cast<int>(colour & 0xFF)};
  for (int i = i0; i < i1; ++i) {
    const uint8_t* m = mask.data() + static_cast<size_t>(i) * w;
    uint8_t* p = d->at(x + j0, y + i);
    for (int j = j0; j < j1; ++j, p += 3) {
      int a = m[j];
      if (a == 0) continue;
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = static_cast<uint8_t>((c[ch] * a + p[ch] * (256 - a)) >> 8);
    }
  }
}
