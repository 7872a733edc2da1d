// Fuzz target: PNG decoding and drawing of arbitrary bytes, through the
// platform decoder and through the game's image-block draws onto a surface
// (straight, translucent, scaled and clipped).
#include "assets/png_image.h"
#include "fuzz_support.h"
#include "screen/surfaces.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("png");
  initScreen(4, 64, 48);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int w = 0, h = 0;
  plat::pngSize(data, size, w, h);
  plat::Image image;
  if (plat::decodePng(data, size, image)) {
    plat::Surface s;
    plat::allocSurface(s, 40, 30);
    plat::drawImage(s, image, {-3, -2, 20, 25}, {0, 0, image.width, image.height}, 0.5f);
    plat::drawImage(s, image, {5, 5, 5 + image.width, 5 + image.height},
                    {0, 0, image.width, image.height}, 1.0f);
  }
  ImageBlock block;
  block.bytes.assign(data, data + size);
  block.loaded = true;
  plat::Rect r;
  pngSizeOfBlock(block, r);
  drawPngBlock(4, block, {10, -5, 0, 0});
  colorMatrix[3][3] = 0.3f;
  drawPngBlock(4, block, {-20, 7, 50, 90});
  plat::Rect src = {2, 3, 9, 1000};
  drawPngBlock(4, block, {0, 0, 17, 13}, &src);
  resetColorMatrix();
  return 0;
}
