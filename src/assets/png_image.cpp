// PNG image blocks and their drawing: a draw takes the entry's picture from
// the cache of decoded pictures or decodes it with the platform's decoder (a
// block drawn repeatedly keeps its decoded pixels) and composites it through
// the alpha scale of the global colour matrix (the only element the game
// changes); decoding into a surface sizes the surface to the picture first.
#include "assets/png_image.h"

#include <cassert>
#include <memory>
#include <string>

#include "assets/picture_cache.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/waits.h"

float colorMatrix[5][5] = {
    {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};

namespace {

// Draws honour only the alpha scale; any other change of the matrix would be
// silently ignored, so it is caught in debug builds.
[[maybe_unused]] bool onlyAlphaScaleChanged() {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if ((r != 3 || c != 3) && colorMatrix[r][c] != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

SharedPicture decodeBytes(const std::vector<uint8_t>& bytes) {
  auto img = std::make_shared<plat::Image>();
  if (!plat::decodePng(bytes.data(), bytes.size(), *img)) return nullptr;
  return img;
}

// The picture of a loaded entry: kept from an earlier draw of any block of
// the same entry, else decoded now and kept. nullptr when it does not decode.
SharedPicture pictureOfEntry(const ImageBlock& block) {
  if (!block) return nullptr;
  if (SharedPicture kept = findKeptPicture(block.key)) return kept;
  SharedPicture img = decodeBytes(block.bytes);
  keepPicture(block.key, img);
  return img;
}

// A block drawn a second time holds its picture itself, since the caller is
// keeping it for repeated drawing: it never waits on the cache again.
SharedPicture pictureOf(const ImageBlock& block) {
  if (block.decoded) return block.decoded;
  SharedPicture img = pictureOfEntry(block);
  if (img && ++block.draws >= 2) block.decoded = img;
  return img;
}

// The picture of the named entry, from the cache without reading the entry
// when it is kept. A missing entry is reported (every time) as loadEntry
// reports it; nullptr then, or when the picture does not decode.
SharedPicture pictureNamed(const char* name) {
  std::string entry = std::string(name ? name : "") + ".png";
  if (findEntry(entry.c_str()) >= 0)
    if (SharedPicture kept = findKeptPicture(lastFoundKey())) return kept;
  return pictureOfEntry(loadEntry(entry.c_str()));
}

// Draws src of the picture (nullptr: all of it) into dst; a missing surface
// is reported even when there is no picture to draw.
void drawPicture(int surface, const plat::Image* img, plat::Rect dst, const plat::Rect* src) {
  if (drawingStopped()) return;
  if (!surfaceAt(surface)) {
    showErrorBox("SCR Error", "draw_png");
    return;
  }
  assert(onlyAlphaScaleChanged());
  if (!img) return;  // undecodable pictures draw nothing, silently
  plat::Rect from = src ? *src : plat::Rect{0, 0, img->width, img->height};
  if (dst.right == 0 && dst.bottom == 0)
    dst = {dst.left, dst.top, dst.left + img->width, dst.top + img->height};
  SurfaceWriter s(surface, dst);
  plat::drawImage(*s, *img, dst, from, colorMatrix[3][3]);
}

}  // namespace

void resetColorMatrix() {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) colorMatrix[r][c] = r == c ? 1.0f : 0.0f;
}

void drawPngBlock(int surface, const ImageBlock& block, plat::Rect dst, const plat::Rect* src) {
  if (drawingStopped()) return;
  if (!surfaceAt(surface)) return drawPicture(surface, nullptr, dst, src);
  drawPicture(surface, pictureOf(block).get(), dst, src);
}

ImageBlock loadPngEntry(const char* name) {
  std::string entry = std::string(name ? name : "") + ".png";
  return loadEntry(entry.c_str());
}

void draw_png(int surface, const char* name, int x, int y) { drawPngRect(surface, name, {x, y, 0, 0}); }

void drawPngRect(int surface, const char* name, plat::Rect dst) {
  if (drawingStopped()) return;
  SharedPicture img = pictureNamed(name);
  drawPicture(surface, img.get(), dst, nullptr);
}

bool decodePngToSurface(int surface, const char* name) {
  if (drawingStopped()) return false;
  // A missing or broken picture leaves the surface as it was (the missing
  // one has already been reported); it never becomes a 0 x 0 surface.
  SharedPicture img = pictureNamed(name);
  if (!img) return false;
  initScreen(surface, img->width, img->height);
  plat::Rect whole = {0, 0, img->width, img->height};
  SurfaceWriter s(surface, whole);
  if (!s || s->width != img->width || s->height != img->height) return false;
  plat::drawImage(*s, *img, whole, whole, 1.0f);
  return true;
}

// The size of the picture as it decodes, not as its header claims: a
// picture that draws nothing has no size to give a button or a place. The
// decoded picture is kept, so the draw that follows costs nothing more.
void pngSizeOfBlock(const ImageBlock& block, plat::Rect& out) {
  SharedPicture img = block.decoded ? block.decoded : pictureOfEntry(block);
  out = img ? plat::Rect{0, 0, img->width, img->height} : plat::Rect{0, 0, 0, 0};
}

void pngSize(const char* name, plat::Rect& out) {
  ImageBlock block = loadPngEntry(name);
  pngSizeOfBlock(block, out);
}

bool decodePictureAhead(const char* name) {
  if (drawingStopped()) return false;
  std::string entry = std::string(name ? name : "") + ".png";
  // Found silently (loadEntry would report a missing one), then kept as a draw keeps it.
  if (findEntry(entry.c_str()) < 0 || findKeptPicture(lastFoundKey())) return false;
  ImageBlock block;
  block.loaded = readFoundEntry(block.bytes);
  block.key = lastFoundKey();
  return pictureOfEntry(block) != nullptr;
}
