// The glyph renderer: which face it takes, where the ink falls and in which
// colour, the pen advances, and text drawn with no usable font.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/common/glyphs.h"
#include "platform/common/test_hooks.h"
#include "platform/platform.h"

namespace {

// A surface of w x h filled with one colour (B, G, R bytes).
plat::Surface filled(int w, int h, uint8_t b, uint8_t g, uint8_t r) {
  plat::Surface s;
  s.width = w;
  s.height = h;
  s.pitch = (w * 3 + 3) & ~3;
  s.pixels.assign(static_cast<size_t>(s.pitch) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = s.at(x, y);
      p[0] = b; p[1] = g; p[2] = r;
    }
  return s;
}

struct Ink {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool onlyColour = true;  // every changed pixel is exactly the text colour
};

Ink inkOf(const plat::Surface& s, const uint8_t bg[3], const uint8_t fg[3]) {
  Ink k;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const uint8_t* p = s.at(x, y);
      if (p[0] == bg[0] && p[1] == bg[1] && p[2] == bg[2]) continue;
      if (p[0] != fg[0] || p[1] != fg[1] || p[2] != fg[2]) k.onlyColour = false;
      ++k.count;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x + 1);
      k.top = std::min(k.top, y);
      k.bottom = std::max(k.bottom, y + 1);
    }
  return k;
}

bool exists(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

const char* const kHiraganaA = "\x82\xA0";   // あ
const char* const kKanji = "\x8A\xBF\x8E\x9A";  // 漢字

class Glyphs : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setGlyphFontFile(nullptr);
    ASSERT_NE(plat::glyphFontFile(), "") << "no Japanese font found (fonts-ipafont-gothic)";
  }
  void TearDown() override { plat::setGlyphFontFile(nullptr); }
};

}  // namespace

TEST_F(Glyphs, InkFallsInsideTheCellInTheTextColourOverATransparentBackground) {
  const uint8_t bg[3] = {0x10, 0x20, 0x30};
  const uint8_t fg[3] = {0x33, 0x66, 0x99};  // colorRef 0x00336699 is B 33, G 66, R 99
  plat::Surface s = filled(200, 100, bg[0], bg[1], bg[2]);
  int advance = plat::drawTextSjis(s, 20, 10, kHiraganaA, 63, 0x00336699);
  EXPECT_EQ(advance, 63);
  Ink k = inkOf(s, bg, fg);
  EXPECT_TRUE(k.onlyColour) << "mono rendering sets covered pixels to the colour, nothing else";
  EXPECT_GT(k.count, 150);
  EXPECT_GE(k.left, 20);
  EXPECT_LE(k.right, 20 + 63);
  EXPECT_GE(k.top, 10);
  EXPECT_LE(k.bottom, 10 + 63);
  // Top-aligned at an em of the cell height: a kana fills most of its cell.
  EXPECT_GT(k.bottom - k.top, 63 / 2);
  EXPECT_GT(k.right - k.left, 63 / 2);
}

TEST_F(Glyphs, TheFaceHasKanaAndTheBaselineSitsLowInTheCell) {
  EXPECT_NE(plat::glyphFontFile(), "");
  const uint8_t bg[3] = {0, 0, 0}, fg[3] = {255, 255, 255};
  plat::Surface s = filled(100, 100, 0, 0, 0);
  plat::drawTextSjis(s, 0, 0, "A", 40, 0x00FFFFFF);
  Ink k = inkOf(s, bg, fg);
  // A capital stands on the baseline, which lies in the lower part of the cell.
  EXPECT_GT(k.bottom, 40 * 3 / 4);
  EXPECT_LE(k.bottom, 40);
  EXPECT_LT(k.top, 40 / 2);
}

TEST_F(Glyphs, AdvancesAreHalfAndFullCells) {
  struct Case { const char* text; int cell; int advance; } cases[] = {
      {kHiraganaA, 63, 63},  {kKanji, 63, 126},     {"a", 40, 20},
      {"\xB1", 40, 20},      {"a\x82\xA0", 40, 60}, {"", 40, 0},
      {kHiraganaA, 14, 14},  {"AB", 14, 14},
  };
  plat::Surface s = filled(300, 100, 0, 0, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(plat::drawTextSjis(s, 0, 0, c.text, c.cell, 0xFFFFFF), c.advance) << c.text;
    EXPECT_EQ(plat::measureTextSjis(c.text, c.cell), c.advance) << c.text;
  }
  // Two half-width glyphs at an odd cell take about one full width.
  int two = plat::measureTextSjis("ab", 63);
  EXPECT_GE(two, 62);
  EXPECT_LE(two, 64);
}

TEST_F(Glyphs, TextOverTheEdgesIsClippedAndOddBytesAreSkipped) {
  const uint8_t bg[3] = {0, 0, 0}, fg[3] = {255, 255, 255};
  plat::Surface s = filled(30, 30, 0, 0, 0);
  plat::drawTextSjis(s, -20, -20, kKanji, 63, 0xFFFFFF);
  plat::drawTextSjis(s, 15, 15, kKanji, 63, 0xFFFFFF);
  EXPECT_GT(inkOf(s, bg, fg).count, 0);
  // An unmapped double-byte code and a lead byte cut off by the end draw
  // nothing and still move the pen.
  plat::Surface t = filled(100, 40, 0, 0, 0);
  EXPECT_EQ(plat::drawTextSjis(t, 0, 0, "\x85\x40", 20, 0xFFFFFF), 20);
  EXPECT_EQ(plat::drawTextSjis(t, 0, 0, "\x82", 20, 0xFFFFFF), 10);
  EXPECT_EQ(inkOf(t, bg, fg).count, 0);
  // An absurd cell draws nothing (no giant bitmap) and still advances.
  EXPECT_EQ(plat::drawTextSjis(t, 0, 0, "a\x82\xA0", 100000, 0xFFFFFF), 150000);
  EXPECT_EQ(inkOf(t, bg, fg).count, 0);
  // A surface without pixels is left alone.
  plat::Surface empty;
  EXPECT_EQ(plat::drawTextSjis(empty, 0, 0, kHiraganaA, 20, 0xFFFFFF), 20);
}

TEST(GlyphsWithoutFont, NothingIsDrawnAndAdvancesStayCells) {
  const uint8_t bg[3] = {0, 0, 0}, fg[3] = {255, 255, 255};
  for (const char* file : {"", "/nonexistent/font.ttf"}) {
    plat::setGlyphFontFile(file);
    EXPECT_EQ(plat::glyphFontFile(), "");
    plat::Surface s = filled(200, 80, 0, 0, 0);
    EXPECT_EQ(plat::drawTextSjis(s, 0, 0, kHiraganaA, 63, 0xFFFFFF), 63);
    EXPECT_EQ(plat::drawTextSjis(s, 0, 0, "ab", 63, 0xFFFFFF), 62);
    EXPECT_EQ(plat::drawTextSjis(s, 0, 0, nullptr, 63, 0xFFFFFF), 0);
    EXPECT_EQ(inkOf(s, bg, fg).count, 0);
  }
  plat::setGlyphFontFile(nullptr);
}

TEST(GlyphsWithoutFont, AFaceWithoutKanaIsRefused) {
  const char* latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!exists(latinOnly)) GTEST_SKIP() << "DejaVu Sans not installed";
  plat::setGlyphFontFile(latinOnly);
  EXPECT_EQ(plat::glyphFontFile(), "");
  plat::setGlyphFontFile(nullptr);
}
