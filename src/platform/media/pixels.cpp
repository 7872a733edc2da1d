// Pixel primitives on 24-bit bottom-up surfaces: allocation, clipped and
// overlap-safe block copies, nearest-neighbour stretches, fills, and drawing
// of straight-alpha RGBA images with an alpha scale (1:1 copies exact and
// walked by the image's alpha runs, scaled draws bilinear in premultiplied
// alpha). The row loops that vectorise are the kernels of pixel_kernels.h.
#include "platform/media/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/media/pixel_kernels.h"

namespace plat {

namespace {

constexpr int MAX_SURFACE_SIDE = 16384;
constexpr int64_t MAX_SURFACE_BYTES = int64_t(1) << 28;

bool clipToSurface(const Surface& s, Rect& r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, s.width);
  r.bottom = std::min(r.bottom, s.height);
  return r.left < r.right && r.top < r.bottom;
}

// A value rounded half up to a byte; below 0 (and NaN) gives 0.
inline int roundToByte(float v) {
  if (!(v > 0.0f)) return 0;
  return v >= 254.5f ? 255 : static_cast<int>(v + 0.5f);
}

inline int scaledAlpha(int a, float alphaScale) {
  if (!(alphaScale > 0.0f)) return 0;  // also NaN
  if (alphaScale == 1.0f) return a;
  long v = std::lround(static_cast<double>(a) * alphaScale);
  return static_cast<int>(std::clamp<long>(v, 0, 255));
}

// Solid and clear stretches shorter than this are blended with their
// neighbours: a short run saves less than the branch that ends it costs.
constexpr int MIN_PLAIN_RUN = 8;

inline AlphaRunKind kindOfAlpha(uint8_t a) {
  return a == 0 ? AlphaRunKind::Clear : a == 255 ? AlphaRunKind::Solid : AlphaRunKind::Mixed;
}

inline uint64_t load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Where the stretch from x on whose alphas all equal a (0 or 255) ends; two
// pixels are tested at a time.
inline int endOfUniform(const uint8_t* row, int x, int width, uint8_t a) {
  constexpr uint64_t ALPHAS = 0xFF000000FF000000ull;
  const uint64_t want = a ? ALPHAS : 0;
  while (x + 2 <= width && (load64(row + 4 * x) & ALPHAS) == want) x += 2;
  while (x < width && row[4 * x + 3] == a) ++x;
  return x;
}

// Appends row y's runs.
void findRowRuns(Image& img, int y) {
  const uint8_t* row = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
  for (int x = 0; x < img.width;) {
    const uint8_t a = row[x * 4 + 3];
    AlphaRunKind kind = kindOfAlpha(a);
    int end = x + 1;
    if (kind == AlphaRunKind::Mixed)
      while (end < img.width && kindOfAlpha(row[end * 4 + 3]) == AlphaRunKind::Mixed) ++end;
    else
      end = endOfUniform(row, end, img.width, a);
    if (kind != AlphaRunKind::Mixed && end - x < MIN_PLAIN_RUN) kind = AlphaRunKind::Mixed;
    bool continues = img.runs.size() > img.rowRuns.back() && img.runs.back().kind == kind;
    if (!continues) img.runs.push_back({x, kind});
    x = end;
  }
}

// Columns [from, to) of image row `row` onto d, run by run.
void drawRowByRuns(const PixelKernels& kernels, uint8_t* d, const Image& img, int row, int from, int to,
                   const uint8_t* alphaOf) {
  const uint8_t* s = img.rgba.data() + static_cast<size_t>(row) * img.width * 4;
  const uint32_t first = img.rowRuns[row], last = img.rowRuns[row + 1];
  for (uint32_t r = first; r < last; ++r) {
    int begin = std::max(from, img.runs[r].begin);
    int end = std::min(to, r + 1 < last ? img.runs[r + 1].begin : img.width);
    if (end <= begin) {
      if (begin >= to) return;
      continue;
    }
    kernels.drawStretch(d + 3 * (begin - from), s + 4 * begin, end - begin, img.runs[r].kind, alphaOf);
  }
}

bool runsKnown(const Image& img) {
  return img.rowRuns.size() == static_cast<size_t>(img.height) + 1 &&
         img.rowRuns.back() == img.runs.size();
}

void drawUnscaled(Surface& dst, const Image& img, Rect dstRect, Rect srcRect, float alphaScale) {
  const bool inkKnown = img.inkBegin.size() == static_cast<size_t>(img.height) &&
                        img.inkEnd.size() == static_cast<size_t>(img.height);
  const bool byRuns = runsKnown(img);
  // Pixels outside the image are transparent; pixels outside the surface are skipped.
  int dx = dstRect.left, dy = dstRect.top;
  int w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
  int i0 = std::max({0, -srcRect.left, -dx});
  int j0 = std::max({0, -srcRect.top, -dy});
  int i1 = std::min({w, img.width - srcRect.left, dst.width - dx});
  int j1 = std::min({h, img.height - srcRect.top, dst.height - dy});
  if (i0 >= i1 || j0 >= j1) return;
  if (scaledAlpha(255, alphaScale) == 0) return;  // every pixel maps to transparent
  uint8_t alphaOf[256];                           // the scaled alpha of every source alpha
  for (int a = 0; a < 256; ++a) alphaOf[a] = static_cast<uint8_t>(scaledAlpha(a, alphaScale));
  const uint8_t* map = alphaScale == 1.0f ? nullptr : alphaOf;
  const PixelKernels& kernels = pixelKernels();
  for (int j = j0; j < j1; ++j) {
    int row = srcRect.top + j, from = i0, to = i1;
    if (inkKnown) {
      from = std::max(i0, img.inkBegin[row] - srcRect.left);
      to = std::min(i1, img.inkEnd[row] - srcRect.left);
    }
    if (j + PREFETCH_ROWS_AHEAD < j1)
      prefetchSpan(dst.at(dx + i0, dy + j + PREFETCH_ROWS_AHEAD), static_cast<size_t>(i1 - i0) * 3);
    if (from >= to) continue;
    uint8_t* d = dst.at(dx + from, dy + j);
    if (byRuns) {
      drawRowByRuns(kernels, d, img, row, srcRect.left + from, srcRect.left + to, map);
    } else {
      const uint8_t* s =
          img.rgba.data() + (static_cast<size_t>(row) * img.width + srcRect.left + from) * 4;
      kernels.drawStretch(d, s, to - from, AlphaRunKind::Mixed, map);
    }
  }
}

}  // namespace

void findImageInk(Image& img) {
  img.inkBegin.assign(static_cast<size_t>(img.height), 0);
  img.inkEnd.assign(static_cast<size_t>(img.height), 0);
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* row = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
    int begin = 0, end = img.width;
    while (begin < end && row[begin * 4 + 3] == 0) ++begin;
    while (end > begin && row[(end - 1) * 4 + 3] == 0) --end;
    img.inkBegin[y] = begin;
    img.inkEnd[y] = end;
  }
  img.runs.clear();
  img.rowRuns.assign(1, 0);
  for (int y = 0; y < img.height; ++y) {
    findRowRuns(img, y);
    img.rowRuns.push_back(static_cast<uint32_t>(img.runs.size()));
  }
}

namespace {

// One premultiplied texel from its straight RGBA bytes (nullptr: outside the
// image, transparent).
inline void texel(const uint8_t* p, float& r, float& g, float& b, float& a) {
  if (!p) {
    r = g = b = a = 0.0f;
    return;
  }
  a = p[3];
  float k = a * (1.0f / 255.0f);
  r = p[0] * k;
  g = p[1] * k;
  b = p[2] * k;
}

inline uint8_t alphaAt(const uint8_t* p) { return p ? p[3] : 0; }

// Where a destination column samples the source: its left texel and the
// weight of the right one.
struct ColumnSample {
  int x0;
  float fx;
};

void drawScaled(Surface& dst, const Image& img, Rect dstRect, Rect srcRect, float alphaScale) {
  int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
  int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  float scale = alphaScale > 0.0f ? alphaScale : 0.0f;
  if (scale == 0.0f) return;
  int i0 = std::max(0, -dstRect.left), j0 = std::max(0, -dstRect.top);
  int i1 = std::min(dw, dst.width - dstRect.left), j1 = std::min(dh, dst.height - dstRect.top);
  if (i0 >= i1 || j0 >= j1) return;
  // Sample at pixel centres: destination centre i + 0.5 maps into the source.
  std::vector<ColumnSample> columns(static_cast<size_t>(i1 - i0));
  for (int i = i0; i < i1; ++i) {
    float u = srcRect.left + (i + 0.5f) * sw / dw - 0.5f;
    int x0 = static_cast<int>(std::floor(u));
    columns[i - i0] = {x0, u - x0};
  }
  const size_t imagePitch = static_cast<size_t>(img.width) * 4;
  auto rowAt = [&](int y) {
    return y >= 0 && y < img.height ? img.rgba.data() + y * imagePitch : nullptr;
  };
  auto at = [&](const uint8_t* row, int x) -> const uint8_t* {
    return row && x >= 0 && x < img.width ? row + x * 4 : nullptr;
  };
  for (int j = j0; j < j1; ++j) {
    float v = srcRect.top + (j + 0.5f) * sh / dh - 0.5f;
    int y0 = static_cast<int>(std::floor(v));
    float fy = v - y0;
    const uint8_t* upper = rowAt(y0);
    const uint8_t* lower = rowAt(y0 + 1);
    if (!upper && !lower) continue;
    uint8_t* d = dst.at(dstRect.left + i0, dstRect.top + j);
    for (int i = i0; i < i1; ++i, d += 3) {
      const auto [x0, fx] = columns[i - i0];
      const uint8_t* p[4] = {at(upper, x0), at(upper, x0 + 1), at(lower, x0), at(lower, x0 + 1)};
      // Four transparent texels blend to nothing.
      if ((alphaAt(p[0]) | alphaAt(p[1]) | alphaAt(p[2]) | alphaAt(p[3])) == 0) continue;
      float r[4], g[4], b[4], a[4];
      for (int t = 0; t < 4; ++t) texel(p[t], r[t], g[t], b[t], a[t]);
      float w0 = (1 - fx) * (1 - fy), w1 = fx * (1 - fy), w2 = (1 - fx) * fy, w3 = fx * fy;
      float pa = a[0] * w0 + a[1] * w1 + a[2] * w2 + a[3] * w3;
      if (pa <= 0.0f) continue;
      float pr = r[0] * w0 + r[1] * w1 + r[2] * w2 + r[3] * w3;
      float pg = g[0] * w0 + g[1] * w1 + g[2] * w2 + g[3] * w3;
      float pb = b[0] * w0 + b[1] * w1 + b[2] * w2 + b[3] * w3;
      int alpha = roundToByte(pa * scale);
      if (alpha == 0) continue;
      float toStraight = 255.0f / pa;
      blendPixel(d, roundToByte(pr * toStraight), roundToByte(pg * toStraight),
                 roundToByte(pb * toStraight), alpha);
    }
  }
}

}  // namespace

int surfacePitch(int w) { return ((w + 3) / 4) * 4 * 3; }

bool surfaceSizeFits(int w, int h) {
  if (w < 1 || h < 1 || w > MAX_SURFACE_SIDE || h > MAX_SURFACE_SIDE) return false;
  return static_cast<int64_t>(surfacePitch(w)) * h <= MAX_SURFACE_BYTES;
}

bool allocSurface(Surface& s, int w, int h) {
  if (!surfaceSizeFits(w, h)) return false;
  int pitch = surfacePitch(w);
  int64_t bytes = static_cast<int64_t>(pitch) * h;
  std::vector<uint8_t> pixels;
  try {
    pixels.assign(static_cast<size_t>(bytes), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  s.width = w;
  s.height = h;
  s.pitch = pitch;
  s.pixels.swap(pixels);
  return true;
}

namespace {

// Clips a copy of r from src to (dx, dy) of dst to both; false when empty.
bool clipCopy(const Surface& dst, int& dx, int& dy, const Surface& src, Rect& r) {
  if (r.left < 0) {
    dx -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    dy -= r.top;
    r.top = 0;
  }
  r.right = std::min(r.right, src.width);
  r.bottom = std::min(r.bottom, src.height);
  if (dx < 0) {
    r.left -= dx;
    dx = 0;
  }
  if (dy < 0) {
    r.top -= dy;
    dy = 0;
  }
  r.right = std::min(r.right, r.left + (dst.width - dx));
  r.bottom = std::min(r.bottom, r.top + (dst.height - dy));
  return r.left < r.right && r.top < r.bottom;
}

// The first and one past the last differing byte of two runs of n bytes
// (first == n when they are equal): blocks of 64 bytes through memcmp (which
// the C library vectorises) find the block, bytes the place in it.
void differingBytes(const uint8_t* a, const uint8_t* b, size_t n, size_t& first, size_t& end) {
  constexpr size_t BLOCK = 64;
  first = 0;
  while (first + BLOCK <= n && std::memcmp(a + first, b + first, BLOCK) == 0) first += BLOCK;
  while (first < n && a[first] == b[first]) ++first;
  end = n;
  if (first == n) return;
  while (end - first >= BLOCK && std::memcmp(a + end - BLOCK, b + end - BLOCK, BLOCK) == 0) end -= BLOCK;
  while (end > first && a[end - 1] == b[end - 1]) --end;
}

}  // namespace

void blitRectChanges(Surface& dst, int dx, int dy, const Surface& src, Rect r, ChangedSpan changed,
                     void* context) {
  if (!clipCopy(dst, dx, dy, src, r)) return;
  size_t rowBytes = static_cast<size_t>(r.right - r.left) * 3;
  for (int j = 0; j < r.bottom - r.top; ++j) {
    uint8_t* d = dst.at(dx, dy + j);
    const uint8_t* s = src.at(r.left, r.top + j);
    if (j + PREFETCH_ROWS_AHEAD < r.bottom - r.top) {
      prefetchSpan(dst.at(dx, dy + j + PREFETCH_ROWS_AHEAD), rowBytes);
      prefetchSpan(src.at(r.left, r.top + j + PREFETCH_ROWS_AHEAD), rowBytes);
    }
    if (std::memcmp(d, s, rowBytes) == 0) continue;
    size_t first = 0, end = 0;
    differingBytes(d, s, rowBytes, first, end);
    int x0 = static_cast<int>(first / 3), x1 = static_cast<int>((end + 2) / 3);
    std::memcpy(d + x0 * 3, s + x0 * 3, static_cast<size_t>(x1 - x0) * 3);
    changed(context, dy + j, dx + x0, dx + x1);
  }
}

// Swept band by band between the rectangles' top and bottom edges: each
// merged interval covering a band continues the part just above it with the
// same ends, or starts a new part.
int disjointParts(const Rect* rects, int n, Rect* out) {
  std::vector<int> edges;
  for (int k = 0; k < n; ++k) {
    if (isEmptyRect(rects[k])) continue;
    edges.push_back(rects[k].top);
    edges.push_back(rects[k].bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<Rect> across;  // the rectangles covering this band, by left edge
  int count = 0;
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1];
    across.clear();
    for (int k = 0; k < n; ++k)
      if (!isEmptyRect(rects[k]) && rects[k].top <= top && rects[k].bottom >= bottom)
        across.push_back(rects[k]);
    std::sort(across.begin(), across.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    for (size_t k = 0; k < across.size();) {
      int left = across[k].left, right = across[k].right;
      for (++k; k < across.size() && across[k].left <= right; ++k)
        right = std::max(right, across[k].right);
      int above = 0;
      while (above < count &&
             !(out[above].left == left && out[above].right == right && out[above].bottom == top))
        ++above;
      if (above < count)
        out[above].bottom = bottom;
      else
        out[count++] = Rect{left, top, right, bottom};
    }
  }
  return count;
}

void blitRect(Surface& dst, int dx, int dy, const Surface& src, Rect r) {
  if (!clipCopy(dst, dx, dy, src, r)) return;
  size_t rowBytes = static_cast<size_t>(r.right - r.left) * 3;
  int rows = r.bottom - r.top;
  // Within one surface, copying downwards must start with the lowest row so
  // that no source row is overwritten before it has been copied.
  bool lowestFirst = &dst == &src && dy > r.top;
  for (int n = 0; n < rows; ++n) {
    int j = lowestFirst ? rows - 1 - n : n;
    int ahead = lowestFirst ? j - PREFETCH_ROWS_AHEAD : j + PREFETCH_ROWS_AHEAD;
    if (ahead >= 0 && ahead < rows) {
      prefetchSpan(src.at(r.left, r.top + ahead), rowBytes);
      prefetchSpan(dst.at(dx, dy + ahead), rowBytes);
    }
    std::memmove(dst.at(dx, dy + j), src.at(r.left, r.top + j), rowBytes);
  }
}

void stretchRectNearest(Surface& dst, Rect d, const Surface& src, Rect s) {
  int dw = d.right - d.left, dh = d.bottom - d.top;
  int sw = s.right - s.left, sh = s.bottom - s.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  int i0 = std::max(0, -d.left), j0 = std::max(0, -d.top);
  int i1 = std::min(dw, dst.width - d.left), j1 = std::min(dh, dst.height - d.top);
  std::vector<int> column(static_cast<size_t>(std::max(0, i1 - i0)));
  for (int i = i0; i < i1; ++i)
    column[i - i0] = s.left + static_cast<int>((int64_t(2 * i + 1) * sw) / (int64_t(2) * dw));
  for (int j = j0; j < j1; ++j) {
    int sy = s.top + static_cast<int>((int64_t(2 * j + 1) * sh) / (int64_t(2) * dh));
    if (sy < 0 || sy >= src.height) continue;
    uint8_t* out = dst.at(d.left + i0, d.top + j);
    for (int i = i0; i < i1; ++i, out += 3) {
      int sx = column[i - i0];
      if (sx < 0 || sx >= src.width) continue;
      const uint8_t* in = src.at(sx, sy);
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
    }
  }
}

void fillRect(Surface& s, Rect r, uint32_t colorRef) {
  if (!clipToSurface(s, r)) return;
  uint8_t b = (colorRef >> 16) & 0xFF, g = (colorRef >> 8) & 0xFF, red = colorRef & 0xFF;
  for (int y = r.top; y < r.bottom; ++y) {
    uint8_t* p = s.at(r.left, y);
    for (int x = r.left; x < r.right; ++x, p += 3) {
      p[0] = b;
      p[1] = g;
      p[2] = red;
    }
  }
}

void blendColourRow(uint8_t* d, const uint8_t* m, int n, uint32_t colorRef) {
  pixelKernels().blendColourRow(d, m, n, colorRef);
}

void rowToXrgb(uint32_t* dst, const uint8_t* src, int n) { pixelKernels().rowToXrgb(dst, src, n); }

void drawImage(Surface& dst, const Image& img, Rect dstRect, Rect srcRect, float alphaScale) {
  if (img.width <= 0 || img.height <= 0 || dst.pixels.empty()) return;
  if (img.rgba.size() < static_cast<size_t>(img.width) * img.height * 4) return;
  int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
  int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  if (dw == sw && dh == sh)
    drawUnscaled(dst, img, dstRect, srcRect, alphaScale);
  else
    drawScaled(dst, img, dstRect, srcRect, alphaScale);
}

}  // namespace plat
