// Text: the glyph renderer draws the string white at twice the size on a
// private black canvas; 2 x 2 blocks are averaged into a mask, through which
// the colour is blended onto the destination with the mask-copy arithmetic,
// over the spans of each mask row that hold ink.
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
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;

int cellHeight(int size) { return size + size / 4; }

// The canvas, kept between calls so that typing does not allocate.
plat::Surface canvas;

// Masks of recent texts: the message markup draws glyph by glyph, and a
// live redraws the same crowd texts and score every frame; rendering the
// glyphs again would cost most of a frame. A mask depends only on the bytes
// and the size. The cache holds at most MASK_CACHE_BYTES of masks: once full
// it stays about that size (old masks go as new ones come), so a long
// session reaches its working size early and then holds steady.
// Each mask row keeps the spans worth blending: zero gaps shorter than
// MIN_SKIPPED_GAP stay inside a span (a zero blends to no change).
constexpr size_t MASK_CACHE_BYTES = 2u << 20;
constexpr int MIN_SKIPPED_GAP = 8;
struct TextMask {
  int width = 0;
  std::vector<uint8_t> alpha;  // width x size, 0..255
  std::vector<int32_t> spans;  // begin, end pairs of columns
  std::vector<uint32_t>
      rowSpans;  // row i's pairs are spans[2 x rowSpans[i]] .. spans[2 x rowSpans[i + 1]]
};
std::unordered_map<std::string, TextMask> maskCache;  // key: size, bytes
size_t maskCacheBytes = 0;                            // what the masks of maskCache hold
// A glyph is drawn twice in a row (shadow, then face): the last mask found.
std::string lastKey;
const TextMask* lastMask = nullptr;

std::string maskKey(const char* sjis, int size) {
  std::string key(reinterpret_cast<const char*>(&size), sizeof size);
  return key + sjis;
}

bool prepareCanvas(int w, int h) {
  if (canvas.width != w || canvas.height != h) return plat::allocSurface(canvas, w, h);
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0);
  return true;
}

void findMaskSpans(TextMask& m, int rows) {
  m.rowSpans.assign(1, 0);
  for (int i = 0; i < rows; ++i) {
    const uint8_t* row = m.alpha.data() + static_cast<size_t>(i) * m.width;
    for (int j = 0; j < m.width;) {
      while (j < m.width && row[j] == 0) ++j;
      if (j == m.width) break;
      int end = j;
      for (int gap = 0; end + gap < m.width && gap < MIN_SKIPPED_GAP;)
        if (row[end + gap] != 0)
          end += gap + 1, gap = 0;
        else
          ++gap;
      m.spans.push_back(j);
      m.spans.push_back(end);
      j = end;
    }
    m.rowSpans.push_back(static_cast<uint32_t>(m.spans.size() / 2));
  }
}

size_t maskBytes(const TextMask& m) {
  return m.alpha.size() + m.spans.size() * sizeof(int32_t) + m.rowSpans.size() * sizeof(uint32_t);
}

// Old masks go until one of `bytes` fits; the last mask found may be one.
void makeRoomForMask(size_t bytes) {
  while (maskCacheBytes + bytes > MASK_CACHE_BYTES && !maskCache.empty()) {
    if (lastMask == &maskCache.begin()->second) lastMask = nullptr;
    maskCacheBytes -= maskBytes(maskCache.begin()->second);
    maskCache.erase(maskCache.begin());
  }
}

// The mask of the text at that size, rendered now or kept from before.
const TextMask* maskFor(const char* sjis, int size, int w) {
  std::string key = maskKey(sjis, size);
  if (lastMask && key == lastKey) return lastMask;
  auto cached = maskCache.find(key);
  if (cached == maskCache.end()) {
    if (!prepareCanvas(2 * w, 2 * size)) return nullptr;
    plat::drawTextSjis(canvas, 0, 0, sjis, cellHeight(size * 8 / 5), WHITE);
    // Mask = the 2 x 2 average of the canvas's red bytes (the text is white, so
    // every channel averages alike and the blend reads only red).
    TextMask fresh;
    fresh.width = w;
    fresh.alpha.resize(static_cast<size_t>(w) * size);
    for (int i = 0; i < size; ++i) {
      const uint8_t* top = canvas.at(0, 2 * i);
      const uint8_t* bottom = canvas.at(0, 2 * i + 1);
      uint8_t* m = fresh.alpha.data() + static_cast<size_t>(i) * w;
      for (int j = 0; j < w; ++j)
        m[j] = static_cast<uint8_t>(
            (top[6 * j + 2] + top[6 * j + 5] + bottom[6 * j + 2] + bottom[6 * j + 5]) / 4);
    }
    findMaskSpans(fresh, size);
    makeRoomForMask(maskBytes(fresh));
    maskCacheBytes += maskBytes(fresh);
    cached = maskCache.emplace(key, std::move(fresh)).first;
  }
  lastKey = std::move(key);
  lastMask = &cached->second;
  return lastMask;
}

}  // namespace

int smoothTextWidth(int bytes, int size) {
  int w = bytes * (size / 2);
  return (w + 3) / 4 * 4;
}

void draw_text(const char* sjis, int size) {
  if (drawingStopped()) return;
  SurfaceWriter s(TEXT_SLOT, plat::Rect{0, 0, 1 << 30, 1 << 30});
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
  const TextMask* mask = maskFor(sjis, size, w);
  if (!mask) return;
  if (drawingStopped()) return;
  SurfaceWriter d(dest, plat::Rect{x, y, x + w, y + size});
  if (!d) {
    char text[48];
    std::snprintf(text, sizeof text, "copyMaskRectMain(dest=%d)", dest);
    showErrorBox("SCR Error", text);
    return;
  }
  // The colour through the mask, clipped as copyMaskRectMain clips.
  int i0 = std::max(0, -y), j0 = std::max(0, -x);
  int i1 = std::min(size, d->height - y), j1 = std::min(w, d->width - x);
  for (int i = i0; i < i1; ++i) {
    const uint8_t* m = mask->alpha.data() + static_cast<size_t>(i) * w;
    for (uint32_t k = mask->rowSpans[i]; k < mask->rowSpans[i + 1]; ++k) {
      int begin = std::max(j0, mask->spans[2 * k]), end = std::min(j1, mask->spans[2 * k + 1]);
      // The colour through the mask, out of 256: a zero leaves the pixel.
      if (begin < end) plat::blendColourRow(d->at(x + begin, y + i), m + begin, end - begin, colour);
    }
  }
}
