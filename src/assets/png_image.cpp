// PNG image blocks and their drawing: a draw decodes the block with the
// platform's decoder (a block drawn repeatedly keeps its decoded pixels) and
// composites it through the alpha scale of the global colour matrix (the only
// element the game changes); decoding into a surface sizes the surface to the
// picture first.
#include "assets/png_image.h"

#include <cassert>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/waits.h"

float colorMatrix[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
                           {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};

namespace {

// Draws honour only the alpha scale; any other change of the matrix would be
// silently ignored, so it is caught in debug builds.
[[maybe_unused]] bool onlyAlphaScaleChanged() {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if ((r != 3 || c != 3) && colorMatrix[r][c] != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

bool decodeBlock(const ImageBlock& block, plat::Image& img) {
  return block && plat::decodePng(block.bytes.data(), block.bytes.size(), img);
}

// The block's picture, decoded now or kept from an earlier draw: a block
// drawn a second time keeps its pixels, since the caller is holding it for
// repeated drawing. nullptr when it does not decode.
const plat::Image* pictureOf(const ImageBlock& block, plat::Image& scratch) {
  if (block.decoded) return block.decoded.get();
  if (!decodeBlock(block, scratch)) return nullptr;
  if (++block.decodes < 2) return &scratch;
  block.decoded = std::make_shared<const plat::Image>(std::move(scratch));
  return block.decoded.get();
}

}  // namespace

void resetColorMatrix() {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) colorMatrix[r][c] = r == c ? 1.0f : 0.0f;
}

void drawPngBlock(int surface, const ImageBlock& block, plat::Rect dst, const plat::Rect* src) {
  if (drawingStopped()) return;
  if (!surfaceAt(surface)) {
    showErrorBox("SCR Error", "draw_png");
    return;
  }
  assert(onlyAlphaScaleChanged());
  plat::Image scratch;
  const plat::Image* img = pictureOf(block, scratch);
  if (!img) return;  // undecodable pictures draw nothing, silently
  plat::Rect from = src ? *src : plat::Rect{0, 0, img->width, img->height};
  if (dst.right == 0 && dst.bottom == 0)
    dst = {dst.left, dst.top, dst.left + img->width, dst.top + img->height};
  plat::drawImage(*surfaceToDraw(surface, dst), *img, dst, from, colorMatrix[3][3]);
}

ImageBlock loadPngEntry(const char* name) {
  std::string entry = std::string(name ? name : "") + ".png";
  return loadEntry(entry.c_str());
}

void draw_png(int surface, const char* name, int x, int y) {
  drawPngRect(surface, name, {x, y, 0, 0});
}

void drawPngRect(int surface, const char* name, plat::Rect dst) {
  if (drawingStopped()) return;
  ImageBlock block = loadPngEntry(name);
  drawPngBlock(surface, block, dst);
}

void decodePngToSurface(int surface, const char* name) {
  if (drawingStopped()) return;
  ImageBlock block = loadPngEntry(name);
  plat::Image img;
  // A missing or broken picture leaves the surface as it was (the missing
  // one has already been reported); it never becomes a 0 x 0 surface.
  if (!decodeBlock(block, img)) return;
  initScreen(surface, img.width, img.height);
  plat::Rect whole = {0, 0, img.width, img.height};
  plat::Surface* s = surfaceToDraw(surface, whole);
  if (!s || s->width != img.width || s->height != img.height) return;
  plat::drawImage(*s, img, whole, whole, 1.0f);
}

void pngSizeOfBlock(const ImageBlock& block, plat::Rect& out) {
  int w = 0, h = 0;
  if (block && plat::pngSize(block.bytes.data(), block.bytes.size(), w, h))
    out = {0, 0, w, h};
  else
    out = {0, 0, 0, 0};
}

void pngSize(const char* name, plat::Rect& out) {
  ImageBlock block = loadPngEntry(name);
  pngSizeOfBlock(block, out);
}
