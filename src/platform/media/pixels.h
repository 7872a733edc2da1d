// Pixel primitives shared by both backends and the game's screen code: the
// 24-bit surface (blue-green-red bytes, rows bottom-up, pitch = width rounded
// up to 4 pixels), clipped overlap-safe copies, nearest stretches, fills,
// decoded RGBA images and their drawing with an alpha scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct Rect {
  int left, top, right, bottom;
};  // half-open

inline bool isEmptyRect(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
inline Rect intersectRects(Rect a, Rect b) {
  return Rect{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}
// The bounding rectangle of both; an empty one gives the other.
inline Rect uniteRects(Rect a, Rect b) {
  if (isEmptyRect(a)) return b;
  if (isEmptyRect(b)) return a;
  return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
              a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// The area of n rectangles (empty ones add nothing) as disjoint ones, into
// out; returns how many. out must hold disjointPartsCapacity(n).
constexpr int disjointPartsCapacity(int n) { return n * (2 * n); }
int disjointParts(const Rect* rects, int n, Rect* out);

struct Surface {
  int width = 0, height = 0;
  int pitch = 0;                // bytes per row
  std::vector<uint8_t> pixels;  // bottom-up rows of B, G, R
  // Address of pixel (x, y) counted from the top-left corner.
  uint8_t* at(int x, int y) { return pixels.data() + (height - 1 - y) * pitch + x * 3; }
  const uint8_t* at(int x, int y) const { return pixels.data() + (height - 1 - y) * pitch + x * 3; }
};

bool allocSurface(Surface& s, int w, int h);  // zero-filled (black)
bool surfaceSizeFits(int w, int h);           // allocSurface takes this size (memory allowing)
int surfacePitch(int w);                      // bytes per row of a surface that wide
// Copies srcRect of src to (dx, dy) of dst, clipped to both; same-surface
// overlaps behave as if copied through a temporary.
void blitRect(Surface& dst, int dx, int dy, const Surface& src, Rect srcRect);
// blitRect that writes only what differs: each destination row whose bytes
// change gets the span from its first to its last changed pixel, reported
// to changed(context, y, x0, x1) in destination coordinates. The two
// surfaces must be distinct.
using ChangedSpan = void (*)(void* context, int y, int x0, int x1);
void blitRectChanges(Surface& dst, int dx, int dy, const Surface& src, Rect srcRect, ChangedSpan changed,
                     void* context);
void stretchRectNearest(Surface& dst, Rect dstRect, const Surface& src, Rect srcRect);
void fillRect(Surface& s, Rect r, uint32_t colorRef);  // 0x00BBGGRR
// n pixels of a row, each channel (c x a + d x (256 - a)) / 256 with c the
// colour's channel (0x00BBGGRR) and a the pixel's weight from `weights`.
void blendColourRow(uint8_t* bgr, const uint8_t* weights, int n, uint32_t colorRef);
// n pixels of a surface row as 0xFFRRGGBB words (a 32-bit XRGB texture's row).
void rowToXrgb(uint32_t* dst, const uint8_t* bgr, int n);
// Image drawing, blendColourRow and rowToXrgb run the processor's best
// kernels (platform/media/pixel_kernels.h): the same pixels on every one.

// Straight alpha. inkBegin/inkEnd (one per row, or empty: unknown) bound the
// columns of each row whose alpha is not 0, so draws skip transparent margins.
// The alpha runs split each row, left to right, into clear (alpha 0), solid
// (alpha 255) and mixed stretches, so that draws skip the clear ones, copy the
// solid ones and blend only the rest; empty when unknown.
enum class AlphaRunKind : uint8_t { Clear, Solid, Mixed };
struct AlphaRun {
  int32_t begin;  // first column; the run ends where the row's next run begins
  AlphaRunKind kind;
};
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::vector<int32_t> inkBegin, inkEnd;
  std::vector<uint32_t> rowRuns;  // row y's runs are runs[rowRuns[y]] .. runs[rowRuns[y + 1]]
  std::vector<AlphaRun> runs;
};
// Fills the ink bounds and the alpha runs from the alpha bytes.
void findImageInk(Image& img);
// No picture of the game is larger on a side; a PNG that says it is, is
// damaged: it neither decodes nor has a size.
constexpr int MAX_PICTURE_SIDE = 8192;
bool decodePng(const uint8_t* bytes, size_t size, Image& out);
bool pngSize(const uint8_t* bytes, size_t size, int& w, int& h);  // header only
void drawImage(Surface& dst, const Image& img, Rect dstRect, Rect srcRect, float alphaScale);
bool savePng(const Surface& s, const char* path);  // the surface as an RGB PNG

}  // namespace plat
