// Pixel primitives: PNG decoding of every colour type, header sizes, image
// drawing with its rounding and scaling, overlap-safe copies, nearest
// stretches and the PNG writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/media/pixels.h"
#include "platform/media/test_hooks.h"
#include "support/screen_fixtures.h"

using fixtures::makePng;
using fixtures::PngSpec;

namespace {

// Four pixels: opaque red, half-transparent green, transparent blue, opaque dark.
const std::vector<uint8_t> QUAD = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255};
// Grey levels that survive 1-, 2- and 4-bit depths exactly.
const std::vector<uint8_t> GREYS = {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255};
// Each key equals the third pixel of its input, blue in QUAD and level 170 in GREYS, so in the
// cases that pass one only that pixel's expected alpha drops to 0.
const uint8_t BLUE_KEY[3] = {0, 0, 255};
const uint8_t GREY_KEY[3] = {170, 170, 170};

// One row of the decoding table. The input is a pointer so that cases share the two pixel sets
// above, which outlive the table; it must not be pointed at a temporary.
struct DecodeCase {
  const char* name;
  PngSpec spec;
  const std::vector<uint8_t>* input;
  std::vector<uint8_t> expected;
};

// A failed decode is reported with EXPECT, because the ASSERT macros return from a void function
// and this one returns a value. The caller therefore goes on with whatever the image holds, and
// its own size and pixel checks fail as well.
plat::Image decoded(const std::string& png) {
  plat::Image img;
  EXPECT_TRUE(plat::decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), img));
  return img;
}

}  // namespace

// Each expected list follows from what the format can store. RGB loses alpha, so it reads back as
// 255 unless the key matches. The grey cases expect the red value of each QUAD pixel: 255, 0, 0
// and 10. One bit keeps only the top bit, so 85 becomes 0 and 170 becomes 255, while two bits hold
// all four GREYS exactly as 0 to 3 times 85.
TEST(DecodePng, EveryColourTypeGivesStraightRgba) {
  const DecodeCase cases[] = {
      {"rgba8", {PNG_COLOR_TYPE_RGBA, 8}, &QUAD, QUAD},
      {"rgba16", {PNG_COLOR_TYPE_RGBA, 16}, &QUAD, QUAD},
      {"rgba8 interlaced", {PNG_COLOR_TYPE_RGBA, 8, nullptr, true}, &QUAD, QUAD},
      {"rgb8", {PNG_COLOR_TYPE_RGB, 8}, &QUAD,
       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255}},
      {"rgb8 with tRNS", {PNG_COLOR_TYPE_RGB, 8, BLUE_KEY}, &QUAD,
       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 10, 20, 30, 255}},
      {"rgb16 with tRNS", {PNG_COLOR_TYPE_RGB, 16, BLUE_KEY}, &QUAD,
       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 10, 20, 30, 255}},
      {"palette with tRNS", {PNG_COLOR_TYPE_PALETTE, 8}, &QUAD, QUAD},
      {"grey8", {PNG_COLOR_TYPE_GRAY, 8}, &QUAD,
       {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 10, 10, 255}},
      {"grey+alpha8", {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, &QUAD,
       {255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0, 10, 10, 10, 255}},
      {"grey1", {PNG_COLOR_TYPE_GRAY, 1}, &GREYS,
       {0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
      {"grey2", {PNG_COLOR_TYPE_GRAY, 2}, &GREYS, GREYS},
      {"grey4 with tRNS", {PNG_COLOR_TYPE_GRAY, 4, GREY_KEY}, &GREYS,
       {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 0, 255, 255, 255, 255}},
      {"grey16 with tRNS", {PNG_COLOR_TYPE_GRAY, 16, GREY_KEY}, &GREYS,
       {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 0, 255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Image img = decoded(makePng(2, 2, *c.input, c.spec));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.rgba, c.expected);
  }
}

// Pixels that differ in every channel from their neighbours, so that each
// row filter leaves other bytes than the raw ones; rows 2-3 of
// every four take only four levels, so that the Paeth predictor meets its ties.
std::vector<uint8_t> busyPixels(int w, int h) {
  // The bytes come from the index alone, mixed by unsigned arithmetic that wraps by definition, so
  // every run and platform encodes the same picture. Alpha is as varied as the colours.
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (size_t i = 0; i < px.size(); ++i) {
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    uint8_t v = static_cast<uint8_t>(x ^ (x >> 13));
    // The quotient is the row number. The mask 0xC0 leaves only 0, 64, 128 and 192, so
    // neighbouring bytes are often equal in those rows.
    px[i] = (i / (size_t(w) * 4)) % 4 >= 2 ? v & 0xC0 : v;
  }
  return px;
}

// libpng's own reading (its simplified API) as the reference.
std::vector<uint8_t> readByLibpng(const std::string& png) {
  png_image image = {};
  // libpng wants the structure zeroed and the version set before the first call, and refuses the
  // read otherwise.
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> out;
  // An empty result stands for a failure here and below; the caller's size assertion turns it into
  // a test failure.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return out;
  // The output format must be chosen between the two read calls: PNG_IMAGE_SIZE depends on it, and
  // RGBA makes it four bytes a pixel whatever the file stores.
  image.format = PNG_FORMAT_RGBA;
  out.resize(PNG_IMAGE_SIZE(image));
  // The null background suits an output that keeps its alpha, and the row stride 0 means tightly
  // packed rows, which is how the image's own rgba vector is compared.
  if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) out.clear();
  return out;
}

TEST(DecodePng, EveryRowFilterOfRgbAndRgbaReadsAsLibpngReadsIt) {
  // Eight rows run through the four-row pattern of busyPixels twice, so each filter meets both the
  // full-range and the four-level rows.
  const int w = 33, h = 8;
  const std::vector<uint8_t> px = busyPixels(w, h);
  const std::pair<const char*, int> filters[] = {
      {"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},     {"up", PNG_FILTER_UP},
      {"average", PNG_FILTER_AVG}, {"paeth", PNG_FILTER_PAETH}, {"adaptive", PNG_ALL_FILTERS},
  };
  for (int colourType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA})
    for (const auto& [name, flags] : filters) {
      SCOPED_TRACE(std::string(name) + (colourType == PNG_COLOR_TYPE_RGB ? " rgb" : " rgba"));
      PngSpec spec;
      spec.colourType = colourType;
      spec.filters = flags;
      std::string png = makePng(w, h, px, spec);
      std::vector<uint8_t> expected = readByLibpng(png);
      // The reference must be whole, 33 x 8 x 4 = 1056 bytes, before it can judge the decoder. For
      // the RGB files libpng fills alpha with 255, so the same size holds for both colour types.
      ASSERT_EQ(expected.size(), size_t(w) * h * 4);
      plat::Image img = decoded(png);
      EXPECT_EQ(img.width, w);
      EXPECT_EQ(img.height, h);
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte vectors.
      EXPECT_TRUE(img.rgba == expected);
    }
}

TEST(DecodePng, DamagedInputFailsQuietly) {
  std::string good = makePng(2, 2, QUAD);
  std::string badCrc = good;
  // The exclusive or flips four bits, so the byte is certain to change whatever it held.
  badCrc[good.size() / 2] ^= 0x55;  // inside the image data
  // The cuts follow the PNG layout: 8 bytes of signature, then 25 of IHDR chunk (length, type, 13
  // data bytes, CRC) make 33. Dropping the last 20 bytes takes the 12-byte IEND chunk and 8 bytes
  // before it.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"signature only", good.substr(0, 8)},
      {"header only", good.substr(0, 33)},
      {"truncated data", good.substr(0, good.size() - 20)},
      {"damaged data", badCrc},
      {"not a png", std::string(100, 'x')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    plat::Image img;
    EXPECT_FALSE(plat::decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img));
  }
}

// No picture of the game is wider or taller than MAX_PICTURE_SIDE: one that
// says it is, is damaged, through either decoder and for the header alone.
TEST(PngSize, APictureOverTheLargestSideIsDamaged) {
  // The flag is the answer wanted from both pngSize and decodePng, so the two cannot come to
  // disagree about the limit. The limit itself is still accepted; one pixel more is not.
  struct Case { int colourType; int w, h; bool taken; };
  const Case cases[] = {
      {PNG_COLOR_TYPE_RGBA, plat::MAX_PICTURE_SIDE, 1, true},  // the direct path
      {PNG_COLOR_TYPE_RGBA, plat::MAX_PICTURE_SIDE + 1, 1, false},
      {PNG_COLOR_TYPE_RGB, 1, plat::MAX_PICTURE_SIDE + 1, false},
      {PNG_COLOR_TYPE_GRAY, plat::MAX_PICTURE_SIDE, 1, true},  // libpng's
      {PNG_COLOR_TYPE_GRAY, plat::MAX_PICTURE_SIDE + 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " type " + std::to_string(c.colourType));
    // Only the colour type is given, so the other fields of the spec keep their defaults. The
    // pixels are really there, which lets the accepted cases decode to the end.
    std::string png = makePng(c.w, c.h, fixtures::flatRgba(c.w, c.h, 9, 9, 9, 255), {c.colourType});
    const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
    int w = 0, h = 0;
    plat::Image img;
    EXPECT_EQ(plat::pngSize(bytes, png.size(), w, h), c.taken);
    EXPECT_EQ(plat::decodePng(bytes, png.size(), img), c.taken);
  }
  // Here only the claimed size matters, so only the header is asked for. The last two values are
  // the largest signed and unsigned 32-bit numbers; 4294967295 put into an int becomes -1, which a
  // test against the upper limit alone would let through.
  for (uint32_t side : {uint32_t(plat::MAX_PICTURE_SIDE) + 1, 65535u, 2147483647u, 4294967295u}) {
    std::string png = fixtures::pngClaiming(side, side);
    int w = 0, h = 0;
    EXPECT_FALSE(plat::pngSize(reinterpret_cast<const uint8_t*>(png.data()), png.size(), w, h)) << side;
  }
}

TEST(PngSize, ReadsTheHeaderOnly) {
  std::string png = makePng(7, 3, fixtures::flatRgba(7, 3, 1, 2, 3, 255));
  int w = 0, h = 0;
  // 24 bytes are the least that hold both sides: 8 of signature, 4 of chunk length, 4 of chunk
  // type, 4 of width and 4 of height. With 23 the height lacks its last byte.
  ASSERT_TRUE(plat::pngSize(reinterpret_cast<const uint8_t*>(png.data()), 24, w, h));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 3);
  EXPECT_FALSE(plat::pngSize(reinterpret_cast<const uint8_t*>(png.data()), 23, w, h));
  // The text is exactly 24 characters long, so it is refused for its content and not for its
  // length.
  EXPECT_FALSE(plat::pngSize(reinterpret_cast<const uint8_t*>("not a png at all, really"), 24, w, h));
}

TEST(AllocSurface, PitchIsWidthRoundedUpToFourPixels) {
  const int widths[][2] = {{1, 4}, {4, 4}, {5, 8}, {681, 684}, {1280, 1280}};
  for (auto [w, pitchPixels] : widths) {
    plat::Surface s;
    ASSERT_TRUE(plat::allocSurface(s, w, 3));
    // The pitch counts bytes, three to a pixel: a width of 5 is padded to 8 pixels, or 24 bytes.
    EXPECT_EQ(s.pitch, pitchPixels * 3) << w;
    // One 3 is the row count and the other the bytes per pixel, so width 5 takes 8 x 3 x 3 = 72
    // bytes, padding included.
    EXPECT_EQ(s.pixels.size(), size_t(pitchPixels) * 3 * 3);
  }
  plat::Surface s;
  EXPECT_FALSE(plat::allocSurface(s, 0, 5));
  EXPECT_FALSE(plat::allocSurface(s, 5, -1));
  // This size would need 30,000,000,000 bytes, more than 32-bit arithmetic can count, so it has to
  // be refused before any such product is trusted.
  EXPECT_FALSE(plat::allocSurface(s, 100000, 100000));
}

TEST(DrawImage, AlphaScaleAndRounding) {
  // d = (s x a' + d x (255 - a') + 127) / 255 with a' = round(a x scale).
  struct Case {
    // Source 255 with alpha 128 at scale 0.5 gives a' = 64 and (255 x 64 + 127) / 255 = 64. Black
    // with alpha 255 at 0.5 over 255 gives a' = 128, since 127.5 rounds up, and (255 x 127 + 127)
    // / 255 = 127. The scale 2.0 case needs the weight held at 255: 510 would turn 100 into 200.
    uint8_t src, alpha;
    float scale;
    uint8_t under, expected;
  } cases[] = {
      {255, 255, 1.0f, 0, 255},   {255, 255, 0.5f, 0, 128},  {0, 255, 0.5f, 255, 127},
      {255, 128, 1.0f, 0, 128},   {255, 128, 0.5f, 0, 64},   {200, 255, 0.0f, 17, 17},
      {255, 0, 1.0f, 99, 99},     {100, 255, 2.0f, 0, 100},  {255, 255, 0.2f, 0, 51},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.src) << "/" << int(c.alpha) << " x " << c.scale);
    // The four empty members are the tables that findImageInk fills in other tests. Without that
    // call the draw has to manage from the pixels alone.
    plat::Image img{1, 1, {c.src, c.src, c.src, c.alpha}, {}, {}, {}, {}};
    plat::Surface s;
    plat::allocSurface(s, 1, 1);
    // All three channels get the same value, as in the image, so the byte order cannot affect this
    // test and checking one channel is enough.
    s.pixels[0] = s.pixels[1] = s.pixels[2] = c.under;
    plat::drawImage(s, img, {0, 0, 1, 1}, {0, 0, 1, 1}, c.scale);
    EXPECT_EQ(s.pixels[0], c.expected);
  }
}

TEST(DrawImage, ClipsToSurfaceAndImage) {
  plat::Image img{3, 3, {}, {}, {}, {}, {}};
  img.rgba = fixtures::flatRgba(3, 3, 9, 8, 7, 255);
  // The checks for 0 below rely on a new surface starting out black.
  plat::Surface s;
  plat::allocSurface(s, 4, 4);
  // Partly off the surface, and a source rectangle partly outside the image.
  plat::drawImage(s, img, {-2, 3, 1, 6}, {0, 0, 3, 3}, 1.0f);
  // Each surface pixel takes the source pixel one column left and one row up of it, so (2, 1)
  // reads (1, 0) and (3, 2) reads (2, 1). Column 4 lies off the surface.
  plat::drawImage(s, img, {2, 0, 5, 3}, {1, -1, 4, 2}, 1.0f);
  // Surface pixels are stored blue, green, red, so red is at index 2, while the image holds red
  // first.
  auto red = [&](int x, int y) { return s.at(x, y)[2]; };
  // Clipping two columns on the left must shift the source as well: surface pixel (0, 3) shows
  // source pixel (2, 0), the last of its row.
  EXPECT_EQ(red(0, 3), 9);
  EXPECT_EQ(red(1, 3), 0);
  EXPECT_EQ(red(2, 0), 0);  // source row -1 is outside the image: transparent
  EXPECT_EQ(red(2, 1), 9);
  EXPECT_EQ(red(3, 2), 9);
  EXPECT_EQ(red(3, 3), 0);
  EXPECT_EQ(s.at(0, 3)[0], 7);  // blue byte first
}

TEST(DrawImage, ScaledDrawIsBilinearWithSoftEdges) {
  plat::Image img{2, 2, fixtures::flatRgba(2, 2, 255, 255, 255, 255), {}, {}, {}, {}};
  plat::Surface s;
  plat::allocSurface(s, 6, 6);
  plat::drawImage(s, img, {1, 1, 5, 5}, {0, 0, 2, 2}, 1.0f);
  // Inside: the flat colour; the border pixels blend towards transparent;
  // nothing outside the destination rectangle.
  EXPECT_EQ(s.at(2, 2)[0], 255);
  EXPECT_EQ(s.at(3, 3)[1], 255);
  // Only bounds are checked at the edge, not exact values. An edge pixel fades in one direction
  // and the corner in two, which is why the corner must come out darker.
  EXPECT_GT(s.at(1, 2)[2], 100);
  EXPECT_LT(s.at(1, 2)[2], 255);
  EXPECT_LT(s.at(1, 1)[2], s.at(1, 2)[2]);
  EXPECT_EQ(s.at(0, 0)[2], 0);
  // Right and bottom are exclusive, so column 5 and row 5 are already outside.
  EXPECT_EQ(s.at(5, 5)[2], 0);
  EXPECT_EQ(s.at(5, 2)[2], 0);
}

TEST(BlitRect, OverlappingCopiesBehaveAsThroughATemporary) {
  // The shifts point to different sides, because a copy over itself must choose its row and byte
  // order by direction. The last one also runs off the top and the right, where clipping and
  // overlap meet.
  const int shifts[][2] = {{1, 1}, {-1, -1}, {0, 2}, {0, -2}, {2, 0}, {-2, 1}, {3, -3}};
  for (auto [dx, dy] : shifts) {
    SCOPED_TRACE(testing::Message() << dx << "," << dy);
    plat::Surface s;
    plat::allocSurface(s, 8, 8);
    // The surface has 8 x 8 x 3 = 192 bytes, and multiples of an odd number repeat only after 256
    // steps. Every byte is therefore different, and a pixel from the wrong place cannot pass
    // unnoticed.
    for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<uint8_t>(i * 7);
    plat::Surface expected = s;
    // The reference reads from a separate surface, so no order of writing can spoil its source.
    const plat::Surface copy = s;
    plat::blitRect(expected, 2 + dx, 2 + dy, copy, {2, 2, 6, 6});
    plat::blitRect(s, 2 + dx, 2 + dy, s, {2, 2, 6, 6});
    EXPECT_EQ(s.pixels, expected.pixels);
  }
}

// Copies that write only what differs: the destination ends as a plain copy
// leaves it, and every pixel that changed lies in a reported span of its row.
TEST(BlitRectChanges, EndsAsAPlainCopyAndReportsEveryChangedPixel) {
  // A source pixel to repaint after the first copy, in source coordinates. Each listed change must
  // land inside the clipped copy, or the span checks at the end would not hold: with the clipped
  // case, (3, 1) lands at (0, 0).
  struct Change { int x, y; };
  struct Case { const char* what; std::vector<Change> changes; int dx, dy; plat::Rect from; };
  const Case cases[] = {
      {"nothing changed", {}, 0, 0, {0, 0, 70, 9}},
      {"first and last pixel of a row", {{0, 2}, {69, 2}}, 0, 0, {0, 0, 70, 9}},
      {"one pixel mid-row, past a 64-byte block", {{40, 5}}, 0, 0, {0, 0, 70, 9}},
      {"clipped on every side", {{3, 1}, {60, 8}}, -2, -1, {1, 0, 90, 20}},
      {"offset into the destination", {{10, 0}, {11, 0}}, 5, 3, {0, 0, 70, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Surface src, dst, plain;
    ASSERT_TRUE(plat::allocSurface(src, 70, 9));
    ASSERT_TRUE(plat::allocSurface(dst, 80, 12));
    // Every source pixel gets its own colour: a row spans at most 69 x 3 = 207, less than the step
    // of 977 between rows. The largest value is 8023, so the repaint colour 0x123456 always
    // differs from what it covers.
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 70; ++x) plat::fillRect(src, {x, y, x + 1, y + 1}, static_cast<uint32_t>(x * 3 + y * 977));
    plat::blitRect(dst, c.dx, c.dy, src, c.from);  // the window already shows src
    for (const Change& ch : c.changes) plat::fillRect(src, {ch.x, ch.y, ch.x + 1, ch.y + 1}, 0x123456);
    plain = dst;
    plat::blitRect(plain, c.dx, c.dy, src, c.from);
    std::vector<plat::Rect> spans;
    // The lambda captures nothing, so that it can serve as a plain function pointer; the list of
    // spans reaches it through the untyped argument instead. The end column is exclusive, as in a
    // Rect.
    auto note = [](void* to, int y, int x0, int x1) {
      static_cast<std::vector<plat::Rect>*>(to)->push_back({x0, y, x1, y + 1});
    };
    // The copy overwrites the destination, so its earlier state must be kept to tell which pixels
    // changed.
    plat::Surface before = dst;
    plat::blitRectChanges(dst, c.dx, c.dy, src, c.from, note, &spans);
    EXPECT_EQ(dst.pixels, plain.pixels);
    for (int y = 0; y < dst.height; ++y)
      for (int x = 0; x < dst.width; ++x) {
        bool changed = std::memcmp(before.at(x, y), dst.at(x, y), 3) != 0;
        bool reported = false;
        // A span may be wider than the change it reports. Two changes at the ends of one row may
        // come as a single span over the whole row.
        for (const plat::Rect& r : spans) reported |= y == r.top && x >= r.left && x < r.right;
        if (changed) {
          EXPECT_TRUE(reported) << x << ", " << y;
        }
      }
    EXPECT_EQ(spans.empty(), c.changes.empty());
    EXPECT_LE(spans.size(), c.changes.size());  // at most one span per changed row
  }
}

TEST(StretchRectNearest, RepeatsAndDropsColumnsAndRows) {
  plat::Surface src, dst;
  plat::allocSurface(src, 4, 2);
  // Only the blue byte is set, to 10 x column + row, so each result names the source pixel it came
  // from: 31 is column 3, row 1.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) src.at(x, y)[0] = static_cast<uint8_t>(10 * x + y);
  plat::allocSurface(dst, 8, 4);
  // Doubling: columns 0 0 1 1, rows 0 0 1 1.
  plat::stretchRectNearest(dst, {0, 0, 4, 4}, src, {0, 0, 2, 2});
  EXPECT_EQ(dst.at(0, 0)[0], 0);
  EXPECT_EQ(dst.at(1, 1)[0], 0);
  EXPECT_EQ(dst.at(2, 1)[0], 10);
  EXPECT_EQ(dst.at(3, 2)[0], 11);
  // Halving: columns 1 and 3 of the source.
  plat::stretchRectNearest(dst, {4, 0, 6, 1}, src, {0, 0, 4, 2});
  EXPECT_EQ(dst.at(4, 0)[0], 11);
  EXPECT_EQ(dst.at(5, 0)[0], 31);
  // A destination partly outside is written only inside.
  plat::stretchRectNearest(dst, {6, 2, 12, 6}, src, {0, 0, 4, 2});
  // The position is measured from the unclipped rectangle: the second of 6 columns falls on source
  // column 1 and the second of 4 rows on row 0, which gives 10. Clipping first and then scaling
  // would pick other pixels.
  EXPECT_EQ(dst.at(7, 3)[0], 10);
}

TEST(SavePng, WritesTheSurfaceAsRgb) {
  plat::Surface s;
  plat::allocSurface(s, 3, 2);
  // The colour word keeps red in its lowest byte, so 0x00332211 is red 0x11, green 0x22 and blue
  // 0x33. The last three numbers of setPixel come out as blue, green and red.
  plat::fillRect(s, {0, 0, 3, 2}, 0x00332211);
  fixtures::setPixel(s, 2, 1, 1, 2, 3);
  fixtures::TempWorkDir dir;
  ASSERT_TRUE(plat::savePng(s, "shot.png"));
  std::string bytes;
  ASSERT_TRUE(plat::readFile("shot.png", bytes, SIZE_MAX));
  plat::Image img = decoded(bytes);
  ASSERT_EQ(img.width, 3);
  EXPECT_EQ(img.rgba[0], 0x11);
  EXPECT_EQ(img.rgba[1], 0x22);
  EXPECT_EQ(img.rgba[2], 0x33);
  EXPECT_EQ(img.rgba[3], 255);
  // Byte 20 is the red of the pixel at column 2, row 1. It holds 3 and the blue holds 1, which
  // shows that the writer swaps the surface's byte order and skips the row padding.
  EXPECT_EQ(img.rgba[(1 * 3 + 2) * 4 + 0], 3);
  EXPECT_EQ(img.rgba[(1 * 3 + 2) * 4 + 2], 1);
}

// The ink bounds only skip transparent pixels: a picture with transparent
// margins draws the same with and without them, clipped or not.
TEST(DrawImage, InkBoundsSkipOnlyTransparentPixels) {
  plat::Image withInk{9, 7, std::vector<uint8_t>(9 * 7 * 4, 0), {}, {}, {}, {}};
  uint32_t seed = 7;
  for (int y = 1; y < 6; ++y)
    for (int x = 2 + y % 2; x < 8 - y % 3; ++x) {
      uint8_t* p = &withInk.rgba[(y * 9 + x) * 4];
      seed = seed * 214013 + 2531011;
      // The alpha lies between 1 and 255, never 0, so the ink of a row begins and ends exactly
      // where the loop does.
      p[0] = uint8_t(seed >> 16); p[1] = uint8_t(seed >> 8); p[2] = 200; p[3] = uint8_t(1 + (seed >> 24) % 255);
    }
  // The copy must be taken before findImageInk, or both images would carry the tables and the
  // comparison would prove nothing.
  plat::Image plain = withInk;
  plat::findImageInk(withInk);
  ASSERT_EQ(withInk.inkBegin[0], withInk.inkEnd[0]);  // an empty row
  // Row 1 starts at 2 + 1 % 2 = 3.
  ASSERT_EQ(withInk.inkBegin[1], 3);
  const plat::Rect places[][2] = {{{0, 0, 9, 7}, {0, 0, 9, 7}},  {{-3, 2, 6, 9}, {0, 0, 9, 7}},
                                  {{4, -2, 9, 5}, {3, 0, 8, 7}}, {{1, 1, 10, 8}, {-1, -1, 8, 6}}};
  for (const auto& place : places) {
    plat::Surface a, b;
    plat::allocSurface(a, 8, 8);
    plat::allocSurface(b, 8, 8);
    // The second draw lands on the result of the first, so the translucent pass blends over varied
    // colours and not only over black.
    for (float scale : {1.0f, 0.5f}) {
      plat::drawImage(a, withInk, place[0], place[1], scale);
      plat::drawImage(b, plain, place[0], place[1], scale);
    }
    EXPECT_EQ(a.pixels, b.pixels);
  }
}

// The blend without a division gives (s x a + d x (255 - a) + 127) / 255 for
// every colour, alpha and colour beneath, through clear, solid and mixed rows,
// and through the alpha map of a translucent draw.
TEST(DrawImage, BlendIsTheRoundedDivisionForEveryValue) {
  // Alpha grows by row and colour by column. Row 0 is thus wholly clear, row 255 wholly solid and
  // the rows between are mixed.
  plat::Image img{256, 256, std::vector<uint8_t>(256 * 256 * 4), {}, {}, {}, {}};
  for (int a = 0; a < 256; ++a)
    for (int s = 0; s < 256; ++s) {
      uint8_t* p = &img.rgba[(a * 256 + s) * 4];
      p[0] = p[1] = p[2] = static_cast<uint8_t>(s);
      p[3] = static_cast<uint8_t>(a);
    }
  plat::findImageInk(img);
  plat::Surface surface;
  plat::allocSurface(surface, 256, 256);
  // Errors are counted and checked once at the end, since the 261 passes look at over 17 million
  // pixels.
  int wrong = 0;
  auto check = [&](int under, float scale) {
    std::fill(surface.pixels.begin(), surface.pixels.end(), static_cast<uint8_t>(under));
    plat::drawImage(surface, img, {0, 0, 256, 256}, {0, 0, 256, 256}, scale);
    for (int a = 0; a < 256; ++a) {
      // lround takes halves away from zero, so at scale 0.5 alpha 255 weighs 128 and alpha 1
      // weighs 1. The drawing code has to round its ties the same way.
      int weight = static_cast<int>(std::lround(a * static_cast<double>(scale)));
      for (int s = 0; s < 256; ++s) {
        int expected = (s * weight + under * (255 - weight) + 127) / 255;
        const uint8_t* d = surface.at(s, a);
        if (d[0] != expected || d[1] != expected || d[2] != expected) ++wrong;
      }
    }
  };
  for (int under = 0; under < 256; ++under) check(under, 1.0f);
  for (int under : {0, 1, 127, 254, 255}) check(under, 0.5f);
  EXPECT_EQ(wrong, 0);
}

// Rows made of long and short clear, solid and mixed stretches draw the same
// by their alpha runs as pixel by pixel, clipped or not, opaque or translucent.
TEST(DrawImage, AlphaRunsDrawAsPixelByPixel) {
  const int w = 48, h = 6;
  plat::Image withRuns{w, h, std::vector<uint8_t>(w * h * 4), {}, {}, {}, {}};
  uint32_t seed = 11;
  // The comma expression first steps the seed and then yields bits 16 to 30, a number from 0 to
  // 32767. The fixed seed makes the picture the same on each run.
  auto next = [&] { return seed = seed * 214013 + 2531011, static_cast<int>(seed >> 16 & 0x7FFF); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w;) {
      // Stretches are 1 to 14 pixels long and clear, solid or mixed. The length is never 0, so the
      // outer loop, which has no step of its own, always moves on.
      int length = 1 + next() % 14, kind = next() % 3;
      for (int k = 0; k < length && x < w; ++k, ++x) {
        uint8_t* p = &withRuns.rgba[(y * w + x) * 4];
        // Clear pixels get random colours too, so one drawn by mistake would show.
        p[0] = static_cast<uint8_t>(next());
        p[1] = static_cast<uint8_t>(next());
        p[2] = static_cast<uint8_t>(next());
        // A mixed stretch can still contain 0 and 255, so runs may also break in the middle of it.
        p[3] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : next() % 256);
      }
    }
  plat::Image plain = withRuns;
  plat::findImageInk(withRuns);
  ASSERT_EQ(withRuns.rowRuns.size(), size_t(h + 1));
  const plat::Rect places[][2] = {{{0, 0, w, h}, {0, 0, w, h}},      {{-9, 1, w - 9, h + 1}, {0, 0, w, h}},
                                  {{3, -2, 40, 4}, {5, 0, 42, 6}},    {{2, 0, w + 2, h}, {-2, 0, w, h}},
                                  {{30, 2, 30 + w, 2 + h}, {0, 0, w, h}}};
  for (const auto& place : places)
    for (float scale : {1.0f, 0.6f}) {
      plat::Surface a, b;
      plat::allocSurface(a, 50, 8);
      // The whole buffer is filled, the padding of the 50-pixel rows included, and the whole
      // buffer is compared later. A write past the end of a row therefore shows up as well.
      for (size_t i = 0; i < a.pixels.size(); ++i) a.pixels[i] = static_cast<uint8_t>(i * 37);
      b = a;
      plat::drawImage(a, withRuns, place[0], place[1], scale);
      plat::drawImage(b, plain, place[0], place[1], scale);
      EXPECT_EQ(a.pixels, b.pixels) << place[0].left << "," << place[0].top << " x " << scale;
    }
}

// A colour through weights out of 256, for every weight over every value
// beneath, four pixels at a time and one at a time alike.
TEST(BlendColourRow, IsTheWeightedSumOutOf256ForEveryValue) {
  std::vector<uint8_t> weights(256);
  // Weights stop at 255 out of 256, so the colour never quite replaces what is beneath: 255 at
  // full weight over 0 gives 255 x 255 >> 8 = 254.
  for (int a = 0; a < 256; ++a) weights[a] = static_cast<uint8_t>(a);
  int wrong = 0;
  for (uint32_t colour : {0x000000u, 0xFFFFFFu, 0x10A0F0u, 0x7F0180u})
    for (int under = 0; under < 256; under += 3)
      for (int n : {256, 255, 253}) {
        // The three lengths start the row 0, 1 and 3 pixels in and leave 0, 3 and 1 pixels after
        // the groups of four, so both the grouped and the single path are used at shifted
        // addresses.
        std::vector<uint8_t> row(256 * 3);
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(under + i % 3);
        plat::blendColourRow(row.data() + (256 - n) * 3, weights.data() + (256 - n), n, colour);
        for (int a = 256 - n; a < 256; ++a)
          for (int ch = 0; ch < 3; ++ch) {
            // Channel 0 is blue and comes from bits 16 to 23, the same colour order as in
            // fillRect.
            int c = static_cast<int>(colour >> (8 * (2 - ch)) & 0xFF);
            // The mask repeats the wrap of the byte stored above, where 255 + 1 became 0.
            int d = (under + ch) & 0xFF;
            // For example, colour byte 0xF0 at weight 128 over 2 gives (240 x 128 + 2 x 128) >> 8
            // = 121.
            if (row[a * 3 + ch] != (c * a + d * (256 - a)) >> 8) ++wrong;
          }
      }
  EXPECT_EQ(wrong, 0);
}

TEST(DisjointParts, CoverTheUnionExactlyOnce) {
  using plat::Rect;
  // Coordinates must stay within 0 to 12, because the scan below looks only at a 12 x 12 grid.
  const std::vector<std::vector<Rect>> cases = {
      {},
      {{0, 0, 0, 5}, {3, 3, 3, 3}},                       // empty ones only
      {{2, 2, 6, 6}},                                     // one
      {{0, 0, 4, 4}, {2, 2, 6, 6}},                       // overlapping corners
      {{0, 0, 10, 2}, {0, 2, 10, 4}},                     // stacked: one part
      {{0, 0, 4, 8}, {4, 0, 8, 8}},                       // side by side, touching
      {{1, 1, 9, 9}, {3, 3, 5, 5}},                       // one inside another
      {{0, 0, 3, 3}, {6, 6, 9, 9}, {2, 5, 7, 7}, {1, 1, 8, 2}, {4, 0, 5, 9}},  // a tangle
      {{0, 4, 12, 6}, {5, 0, 7, 12}, {0, 0, 12, 1}, {11, 0, 12, 12}},         // a cross and a frame
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    const std::vector<Rect>& in = cases[c];
    // The extra element keeps the vector from being empty even if the capacity for no input is 0.
    std::vector<Rect> out(static_cast<size_t>(plat::disjointPartsCapacity(static_cast<int>(in.size()))) + 1);
    int n = plat::disjointParts(in.data(), static_cast<int>(in.size()), out.data());
    // This has to stop the test before the count is used to form the end of the range below.
    ASSERT_LE(n, plat::disjointPartsCapacity(static_cast<int>(in.size())));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        auto inside = [&](const Rect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
        int covered = static_cast<int>(std::count_if(in.begin(), in.end(), inside));
        int parts = static_cast<int>(std::count_if(out.begin(), out.begin() + n, inside));
        // Exactly one part over each covered point proves that the parts do not overlap and leave
        // no gap; none elsewhere proves that they add nothing.
        ASSERT_EQ(parts, covered > 0 ? 1 : 0) << x << "," << y;
      }
    // An empty part contains no point, so the scan above cannot see it.
    for (int k = 0; k < n; ++k) EXPECT_FALSE(plat::isEmptyRect(out[k]));
  }
  // Touching intervals in a band merge, and bands with the same ends join.
  const Rect pair[] = {{0, 0, 4, 8}, {4, 0, 8, 8}};
  Rect out[plat::disjointPartsCapacity(2)];
  // With any other count the first part might not be filled in, so the test ends before reading
  // it.
  ASSERT_EQ(plat::disjointParts(pair, 2, out), 1);
  EXPECT_EQ(out[0].right, 8);
  EXPECT_EQ(out[0].bottom, 8);
}

// Both sets of kernels (SSE2 alone, and SSSE3's shuffles where the processor
// has them) blend every kind of stretch channel by channel as the rounded
// division says, and turn rows into XRGB words the same.
TEST(DrawImage, BothKernelSetsBlendEachChannelAsTheRoundedDivision) {
  const int w = 61, h = 9;
  plat::Image img{w, h, std::vector<uint8_t>(w * h * 4), {}, {}, {}, {}};
  uint32_t seed = 5;
  auto next = [&] { return seed = seed * 214013 + 2531011, static_cast<int>(seed >> 16 & 0x7FFF); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w;) {
      int length = 1 + next() % 17, kind = next() % 3;
      for (int k = 0; k < length && x < w; ++k, ++x) {
        uint8_t* p = &img.rgba[(y * w + x) * 4];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(next());
        p[3] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : next() % 256);
      }
    }
  plat::findImageInk(img);
  plat::Surface under;
  plat::allocSurface(under, w, h);
  for (uint8_t& b : under.pixels) b = static_cast<uint8_t>(next());
  for (bool ssse3 : {false, true}) {
    // The call returns the set now in use. Where SSSE3 is not available the request is answered
    // with false, and the round is skipped rather than testing SSE2 twice under the wrong name.
    if (plat::useSsse3Kernels(ssse3) != ssse3) continue;  // a processor without SSSE3
    SCOPED_TRACE(ssse3 ? "SSSE3" : "SSE2");
    for (float scale : {1.0f, 0.6f}) {
      // Each scale starts again from the same background, because the expected values are worked
      // out from it.
      plat::Surface s = under;
      plat::drawImage(s, img, {0, 0, w, h}, {0, 0, w, h}, scale);
      int wrong = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const uint8_t* p = &img.rgba[(y * w + x) * 4];
          int a = static_cast<int>(std::lround(p[3] * static_cast<double>(scale)));
          for (int c = 0; c < 3; ++c) {
            // The surface stores blue first and the image red first, so channel c pairs with
            // source byte 2 - c. Random colours make a swapped channel visible.
            int d = under.at(x, y)[c], src = p[2 - c];
            if (s.at(x, y)[c] != (src * a + d * (255 - a) + 127) / 255) ++wrong;
          }
        }
      EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
    // Lengths 0 to 18 cover the empty row, rows shorter than a vector step and rows with
    // leftovers. Starting at column 1 puts the source 3 bytes into its row.
    for (int n = 0; n < 19; ++n) {
      // One word more than needed is kept as a guard. Converted words have 0xFF in the top byte,
      // so neither an unwritten word nor an overwritten guard can be mistaken for the right value.
      std::vector<uint32_t> words(static_cast<size_t>(n) + 1, 0xDEADBEEFu);
      plat::rowToXrgb(words.data(), under.at(1, 2), n);
      for (int x = 0; x < n; ++x) {
        const uint8_t* b = under.at(1 + x, 2);
        EXPECT_EQ(words[x], 0xFF000000u | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0]) << n << ":" << x;
      }
      EXPECT_EQ(words[n], 0xDEADBEEFu) << "written past " << n;
    }
  }
  // The choice of kernels outlives the test, so it is set back for the tests that run after it in
  // the same process.
  plat::useSsse3Kernels(true);
}
