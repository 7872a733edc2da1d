// Pictures from the archive: drawing at own size and scaled, translucency
// through the colour matrix, decoding into a surface (reuse keeps the old
// pixels under transparency, a missing picture leaves the slot alone),
// sizes, and the logo fade.
#include <gtest/gtest.h>

#include "assets/picture_cache.h"
#include "assets/png_image.h"
#include "scenes/boot.h"
#include "support/screen_fixtures.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

using fixtures::EventCapture;
using fixtures::flatRgba;
using fixtures::makePng;

namespace {

// A 4 x 2 picture: left half opaque white, right half transparent.
std::string halfTransparent() {
  std::vector<uint8_t> px = flatRgba(4, 2, 255, 255, 255, 255);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) px[(y * 4 + x) * 4 + 3] = 0;
  return makePng(4, 2, px);
}

class Pictures : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixtures::packAndOpen({
        {"white.png", makePng(3, 2, flatRgba(3, 2, 255, 255, 255, 255))},
        {"holes.png", halfTransparent()},
        {"logo1.png", makePng(5, 4, flatRgba(5, 4, 200, 100, 50, 255))},
        {"broken.png", "\x89PNG\r\n\x1a\n not really"},
        {"claims.png", fixtures::pngClaiming(4000, 3000)},
        {"giant.png", fixtures::pngClaiming(2147483647, 2147483647)},
    }));
  }
  void TearDown() override {
    shutdownScreen();
    resetColorMatrix();
  }
  fixtures::TempWorkDir dir;
  EventCapture events;
};

// The bounding box of pixels whose red byte is not 0.
plat::Rect inked(int slot) {
  plat::Rect r = {1 << 20, 1 << 20, -1, -1};
  const plat::Surface& s = storedSurface(slot);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.at(x, y)[2]) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

void expectRect(plat::Rect r, int l, int t, int rr, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rr);
  EXPECT_EQ(r.bottom, b);
}

}  // namespace

TEST_F(Pictures, OwnSizeAndDoubledDestinations) {
  initScreen(4, 32, 32);
  draw_png(4, "white", 2, 3);
  expectRect(inked(4), 2, 3, 5, 5);
  initScreen(5, 32, 32);
  drawPngRect(5, "WHITE", {10, 10, 16, 14});
  expectRect(inked(5), 10, 10, 16, 14);
  EXPECT_EQ(storedSurface(5).at(12, 11)[0], 255);
  ImageBlock block = loadPngEntry("white");
  initScreen(6, 32, 32);
  plat::Rect part = {1, 0, 2, 1};
  drawPngBlock(6, block, {0, 0, 1, 1}, &part);
  expectRect(inked(6), 0, 0, 1, 1);
  EXPECT_TRUE(block);  // the block stays with the caller
  EXPECT_TRUE(events.boxes().empty());
}

TEST_F(Pictures, AlphaScaleGivesHalfOpacityUntilReset) {
  initScreen(4, 8, 8);
  ImageBlock block = loadPngEntry("white");
  colorMatrix[3][3] = 0.5f;
  drawPngBlock(4, block, {0, 0, 0, 0});
  EXPECT_EQ(storedSurface(4).at(0, 0)[0], 128);
  resetColorMatrix();
  drawPngBlock(4, block, {4, 4, 0, 0});
  EXPECT_EQ(storedSurface(4).at(4, 4)[0], 255);
  colorMatrix[3][3] = 0.0f;
  drawPngBlock(4, block, {0, 4, 0, 0});
  EXPECT_EQ(storedSurface(4).at(0, 4)[0], 0);
  resetColorMatrix();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(colorMatrix[r][c], r == c ? 1.0f : 0.0f);
}

TEST_F(Pictures, DecodeIntoAReusedSurfaceKeepsOldPixelsUnderTransparency) {
  initScreen(7, 4, 2);
  paintScreen(7, 0x000000FF, {0, 0, 4, 2});  // red
  decodePngToSurface(7, "holes");
  EXPECT_EQ(storedSurface(7).width, 4);
  const uint8_t* opaque = storedSurface(7).at(1, 1);
  const uint8_t* hole = storedSurface(7).at(3, 1);
  EXPECT_EQ(opaque[0], 255);
  EXPECT_EQ(hole[0], 0);
  EXPECT_EQ(hole[2], 255);
  // Another size replaces the surface: a fresh black one under the picture.
  initScreen(8, 9, 9);
  paintScreen(8, 0x000000FF, {0, 0, 9, 9});
  decodePngToSurface(8, "holes");
  EXPECT_EQ(storedSurface(8).width, 4);
  EXPECT_EQ(storedSurface(8).height, 2);
  EXPECT_EQ(storedSurface(8).at(3, 1)[2], 0);
}

TEST_F(Pictures, MissingOrBrokenPicturesLeaveTheSurfaceAlone) {
  initScreen(9, 6, 6);
  paintScreen(9, 0x00010203, {0, 0, 6, 6});
  decodePngToSurface(9, "nothing");
  decodePngToSurface(9, "broken");
  decodePngToSurface(10, "nothing");  // never becomes a 0 x 0 surface
  ASSERT_TRUE(surfaceAt(9));
  EXPECT_EQ(storedSurface(9).width, 6);
  EXPECT_EQ(storedSurface(9).at(5, 5)[0], 0x01);
  EXPECT_FALSE(surfaceAt(10));
  draw_png(9, "nothing", 0, 0);
  draw_png(9, "broken", 0, 0);
  EXPECT_EQ(storedSurface(9).at(0, 0)[2], 0x03);
  draw_png(11, "white", 0, 0);  // the picture exists, the surface does not
  EXPECT_EQ(events.faults(), (std::vector<std::string>{
                                 EventCapture::box("File Error", "nothing.png not found!"),
                                 EventCapture::again("File Error", "nothing.png not found!"),
                                 EventCapture::again("File Error", "nothing.png not found!"),
                                 EventCapture::box("SCR Error", "draw_png")}));
}

TEST_F(Pictures, Sizes) {
  plat::Rect r{9, 9, 9, 9};
  pngSize("logo1", r);
  expectRect(r, 0, 0, 5, 4);
  pngSizeOfBlock(loadPngEntry("holes"), r);
  expectRect(r, 0, 0, 4, 2);
  pngSize("nothing", r);
  expectRect(r, 0, 0, 0, 0);
  // A picture that does not decode has no size, whatever its header claims.
  for (const char* name : {"broken", "claims", "giant"}) {
    SCOPED_TRACE(name);
    r = {9, 9, 9, 9};
    pngSize(name, r);
    expectRect(r, 0, 0, 0, 0);
    r = {9, 9, 9, 9};
    pngSizeOfBlock(loadPngEntry(name), r);
    expectRect(r, 0, 0, 0, 0);
  }
}

TEST_F(Pictures, LogoFadeInSteps) {
  initScreen(0, 1280, 720);
  initScreen(2, 1280, 720);
  fadeInLogo(0);
  EXPECT_EQ(inked(0).right, -1);  // nothing drawn
  fadeInLogo(1);  // one step at full opacity
  expectRect(inked(0), 15, 161, 20, 165);
  EXPECT_EQ(storedSurface(0).at(15, 161)[2], 200);
  EXPECT_EQ(storedSurface(0).at(19, 164)[0], 50);
  EXPECT_EQ(transitionActive, 0);
  // Two steps: the first at half opacity over the snapshot, the last full.
  paintScreen(0, 0, screenRect);
  fadeInLogo(2);
  EXPECT_EQ(storedSurface(0).at(16, 162)[2], 200);
  EXPECT_TRUE(events.boxes().empty());
}

TEST_F(Pictures, KeptBlocksDrawTheSameFromTheirDecodedPixels) {
  ImageBlock block = loadPngEntry("holes");
  initScreen(4, 8, 8);
  initScreen(5, 8, 8);
  paintScreen(4, 0x00405060, {0, 0, 8, 8});
  paintScreen(5, 0x00405060, {0, 0, 8, 8});
  colorMatrix[3][3] = 0.3f;
  drawPngBlock(4, block, {1, 1, 0, 0});
  EXPECT_FALSE(block.decoded);  // a single draw keeps nothing
  drawPngBlock(4, block, {1, 1, 7, 5});
  ASSERT_TRUE(block.decoded);
  ImageBlock fresh = loadPngEntry("holes");
  drawPngBlock(5, fresh, {1, 1, 0, 0});
  ImageBlock again = loadPngEntry("holes");
  drawPngBlock(5, again, {1, 1, 7, 5});
  EXPECT_FALSE(again.decoded);
  resetColorMatrix();
  EXPECT_EQ(storedSurface(4).pixels, storedSurface(5).pixels);
  drawPngBlock(4, block, {0, 0, 0, 0});  // from the kept pixels
  drawPngBlock(5, loadPngEntry("holes"), {0, 0, 0, 0});
  EXPECT_EQ(storedSurface(4).pixels, storedSurface(5).pixels);
}

// A picture drawn again is taken from the kept pictures and draws exactly as
// a fresh decode; the archive opened anew (other bytes in the same slot)
// never shows a picture kept from before, while a block loaded before still
// draws its own bytes.
TEST_F(Pictures, KeptPicturesMatchTheirEntryAcrossArchiveOpenings) {
  initScreen(4, 8, 8);
  initScreen(5, 8, 8);
  colorMatrix[3][3] = 0.6f;
  draw_png(4, "holes", 1, 1);
  EXPECT_GT(keptPictureBytes(), 0u);
  draw_png(4, "holes", 2, 3);  // from the kept picture
  ImageBlock fresh = loadPngEntry("holes");
  drawPngBlock(5, fresh, {1, 1, 0, 0});
  drawPngBlock(5, loadPngEntry("holes"), {2, 3, 0, 0});
  resetColorMatrix();
  EXPECT_EQ(storedSurface(4).pixels, storedSurface(5).pixels);

  ImageBlock oldWhite = loadPngEntry("white");
  draw_png(4, "white", 0, 0);
  ASSERT_TRUE(fixtures::packAndOpen({
      {"white.png", makePng(3, 2, flatRgba(3, 2, 0, 0, 255, 255))},  // now blue, same slot
  }));
  EXPECT_EQ(keptPictureBytes(), 0u);
  paintScreen(4, 0, {0, 0, 8, 8});
  draw_png(4, "white", 0, 0);
  EXPECT_EQ(storedSurface(4).at(0, 0)[0], 255);  // blue (the surface is BGR)
  EXPECT_EQ(storedSurface(4).at(0, 0)[2], 0);
  drawPngBlock(4, oldWhite, {4, 4, 0, 0});
  EXPECT_EQ(storedSurface(4).at(4, 4)[2], 255);  // the old block keeps its white
  EXPECT_TRUE(events.boxes().empty());
}

// Decoding ahead keeps the picture for its draw and says nothing of what it
// cannot decode: the draw that needs a missing picture reports it, as ever.
TEST_F(Pictures, DecodedAheadIsKeptSilentlyAndNothingWhileDrawingIsStopped) {
  forgetKeptPictures();
  dataResetPending = 1;
  EXPECT_FALSE(decodePictureAhead("white"));
  dataResetPending = 0;
  EXPECT_EQ(keptPictureBytes(), 0u);
  for (const char* name : {"nothing", "broken", "claims", ""}) EXPECT_FALSE(decodePictureAhead(name)) << name;
  EXPECT_EQ(keptPictureBytes(), 0u);
  EXPECT_TRUE(events.faults().empty());
  EXPECT_TRUE(decodePictureAhead("white"));
  const size_t kept = keptPictureBytes();
  EXPECT_GT(kept, 0u);
  EXPECT_FALSE(decodePictureAhead("white"));  // kept already
  initScreen(4, 8, 8);
  draw_png(4, "white", 1, 1);
  EXPECT_EQ(keptPictureBytes(), kept);
  EXPECT_EQ(storedSurface(4).at(1, 1)[2], 255);
  draw_png(4, "nothing", 0, 0);
  // Reported once (as a box, or as a repeat of an earlier test's box).
  ASSERT_EQ(events.faults().size(), 1u);
  EXPECT_NE(events.faults()[0].find("\"nothing.png not found!\""), std::string::npos);
}

// The kept pictures stay within their bound by dropping those used longest
// ago; one larger than the bound is never kept.
TEST(KeptPictures, StayWithinTheirBoundDroppingTheLeastRecentlyUsed) {
  forgetKeptPictures();
  auto picture = [](size_t mib) {
    auto img = std::make_shared<plat::Image>();
    img->rgba.resize(mib << 20);
    return SharedPicture(img);
  };
  const int count = static_cast<int>(PICTURE_CACHE_BYTES >> 20) / 8 + 3;  // 8 MiB each, past the bound
  auto key = [](int slot) { return EntryKey{0, slot, 7}; };
  for (int k = 0; k < count; ++k) {
    keepPicture(key(k), picture(8));
    findKeptPicture(key(0));  // the first stays in use
    EXPECT_LE(keptPictureBytes(), PICTURE_CACHE_BYTES);
  }
  EXPECT_TRUE(findKeptPicture(key(0)));
  EXPECT_FALSE(findKeptPicture(key(1)));  // the oldest unused one went first
  EXPECT_TRUE(findKeptPicture(key(count - 1)));
  EXPECT_FALSE(findKeptPicture(EntryKey{0, count - 1, 8}));  // another opening's slot
  keepPicture(key(1000), picture((PICTURE_CACHE_BYTES >> 20) + 1));
  EXPECT_FALSE(findKeptPicture(key(1000)));
  EXPECT_TRUE(findKeptPicture(key(count - 1)));  // nothing dropped for it
  forgetKeptPictures();
  EXPECT_EQ(keptPictureBytes(), 0u);
}
