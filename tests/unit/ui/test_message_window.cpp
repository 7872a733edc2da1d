// The text markup and the message window: the byte walk (colour letters
// opened and closed, line breaks, the end of the text), the drawn colours
// and shadow, typed presentation cell by cell, the caption's centring and the
// band under the window kept in surface 2.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"
#include "ui/text_markup.h"
#include "support/ui_fixture.h"

using uitest::pixel;
using uitest::Present;
using uitest::presents;

namespace {

struct Drawn {
  std::string glyph;  // UTF-8
  int x, y;
  uint32_t colour;
  bool operator==(const Drawn& o) const {
    return glyph == o.glyph && x == o.x && y == o.y && colour == o.colour;
  }
};
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << d.glyph << "@" << d.x << "," << d.y << " #" << std::hex << d.colour << std::dec;
}

struct Walk {
  std::vector<Drawn> glyphs;
  int steps = 0;
  int endY = 0;
};

Walk walk(const std::string& sjis, int x = 100, int y = 200, int size = 32, uint32_t colour = 0xFFFFFF) {
  Walk w;
  TextCursor c = startText(sjis.c_str(), x, y, size, colour);
  TextStep s;
  while (nextTextStep(c, s)) {
    ++w.steps;
    if (s.kind == TextStepKind::Glyph) w.glyphs.push_back({plat::sjisToUtf8(s.glyph), s.x, s.y, s.colour});
  }
  w.endY = textEndY(c);
  return w;
}

// Full coverage blends to within one step of the colour (weights out of 256).
bool near(uint32_t p, uint32_t colour) {
  for (int k = 0; k < 24; k += 8) {
    int a = (p >> k) & 0xFF, b = (colour >> k) & 0xFF;
    if (a - b > 1 || b - a > 1) return false;
  }
  return true;
}

std::string sj(const char* utf8) { return sjisText(utf8); }

constexpr uint32_t W = 0xFFFFFF, MAGENTA = 0xFF00FF, YELLOW = 0x00FFFF;

}  // namespace

TEST(TextMarkup, ColourLettersOpenAndClose) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<uint32_t> colours;
  } cases[] = {
      {"magenta on and off", "%r" + sj("あいう") + "%r" + sj("えおか"),
       {MAGENTA, MAGENTA, MAGENTA, W, W, W}},
      {"yellow inside magenta", "%r" + sj("あい") + "%y" + sj("うえ") + "%y" + sj("おか"),
       {MAGENTA, MAGENTA, YELLOW, YELLOW, W, W}},
      {"unknown letter keeps the colour and closes itself",
       "%r" + sj("あ") + "%z" + sj("い") + "%z" + sj("う"), {MAGENTA, MAGENTA, W}},
      {"every table letter", "%B" + sj("あ") + "%G" + sj("あ") + "%R" + sj("あ") + "%b" +
                                 sj("あ") + "%g" + sj("あ"),
       {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xBFBFBF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w = walk(c.text);
    std::vector<uint32_t> got;
    for (const Drawn& d : w.glyphs) got.push_back(d.colour);
    EXPECT_EQ(got, c.colours);
  }
}

TEST(TextMarkup, CellsLinesAndTheEndOfTheText) {
  const int y0 = 200, lh = 32 + 32 / 3;
  // Full-width cells advance by the size, one-byte cells by half of it.
  Walk w = walk(sj("あA") + "*" + sj("ｶい"));
  std::vector<Drawn> want = {{"あ", 100, y0, W}, {"A", 132, y0, W}, {"ｶ", 100, y0 + lh, W},
                             {"い", 116, y0 + lh, W}};
  EXPECT_EQ(w.glyphs, want);
  EXPECT_EQ(w.endY, y0 + 2 * lh);

  struct End {
    const char* name;
    std::string text;
    int glyphs, steps, endY;
  } ends[] = {
      {"empty", "", 0, 0, y0},
      {"one line", sj("あい"), 2, 2, y0 + lh},
      {"a trailing star adds nothing", sj("あい") + "*", 2, 3, y0 + lh},
      {"a star alone moves down", "*", 0, 1, y0 + lh},
      {"lone lead byte at the end", sj("あ") + "\x82", 1, 1, y0 + lh},
      {"percent at the end", sj("あ") + "%", 1, 1, y0 + lh},
      {"flash and shake are steps", "#" + sj("あ") + "$", 1, 3, y0 + lh},
      // "%" takes a lead byte as its letter; the trail byte is then a character.
      {"percent before a lead byte", "%\x82\xa0", 1, 2, y0 + lh},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    Walk v = walk(e.text);
    EXPECT_EQ(static_cast<int>(v.glyphs.size()), e.glyphs);
    EXPECT_EQ(v.steps, e.steps);
    EXPECT_EQ(v.endY, e.endY);
  }
}

TEST(TextMarkup, BoundedCopyNeverSplitsACharacter) {
  struct Case {
    std::string src;
    int size;
    std::string want;
  } cases[] = {
      {sj("あいう"), 24, sj("あいう")},
      {"abc" + sj("あ"), 5, "abc"},         // 4 bytes fit, the character does not
      {"abc" + sj("あ"), 6, "abc" + sj("あ")},
      {sj("あいうえおかきくけこさしす"), 24, sj("あいうえおかきくけこさ")},  // 22 of 26 bytes
      {"x" + sj("あいうえおかきくけこさしす"), 24, "x" + sj("あいうえおかきくけこさ")},
      {"", 24, ""},
      {"abc", 1, ""},
  };
  for (const Case& c : cases) {
    char slot[24];
    std::memset(slot, '#', sizeof slot);
    int n = copySjisBounded(slot, c.size, c.src.c_str());
    EXPECT_EQ(std::string(slot), c.want);
    EXPECT_EQ(n, static_cast<int>(c.want.size()));
  }
}

class MessageWindow : public uitest::UiTest {};

TEST_F(MessageWindow, GlyphsAreDrawnWithShadowInTheirColours) {
  startRun();
  paintScreen(0, 0x808080, screenRect);
  const std::string text = "%r" + sj("■") + "%r" + sj("■");
  int y = drawMessageText(0, text.c_str(), 100, 100, 32, 0, 0xFFFFFF);
  EXPECT_EQ(y, 100 + 32 + 32 / 3);
  EXPECT_TRUE(presents.empty());  // without a delay nothing is presented
  // Inside each square the glyph colour; beside the second, the shadow.
  int magenta = 0, white = 0, black = 0;
  for (int yy = 100; yy < 136; ++yy)
    for (int xx = 100; xx < 170; ++xx) {
      uint32_t p = pixel(0, xx, yy);
      if (near(p, MAGENTA)) { ++magenta; EXPECT_LT(xx, 132); }
      if (near(p, W)) { ++white; EXPECT_GE(xx, 132); }
      if (p == 0) ++black;
    }
  EXPECT_GT(magenta, 100);
  EXPECT_GT(white, 100);
  EXPECT_GT(black, 20);
}

TEST_F(MessageWindow, TypingPresentsEachCellAndStopsOnReset) {
  startRun();
  std::string text = sj("あい") + "*" + "A";
  drawMessageText(0, text.c_str(), 320, 516, 32, 40, W);
  std::vector<Present> want = {{0, {320, 516, 352, 548}}, {0, {352, 516, 384, 548}},
                               {0, {320, 558, 336, 590}}};
  EXPECT_EQ(presents, want);
  presents.clear();
  dataResetPending = 1;
  EXPECT_EQ(drawMessageText(0, text.c_str(), 320, 516, 32, 40, W), 0);
  // A step that only ends the text is still a step: it stops first.
  EXPECT_EQ(drawMessageText(0, "\x82", 320, 516, 32, 0, W), 0);
  EXPECT_EQ(drawMessageText(0, "", 320, 516, 32, 0, W), 516);
  EXPECT_TRUE(presents.empty());
  dataResetPending = 0;
}

TEST_F(MessageWindow, CaptionIsCentredByByteCount) {
  startRun({{"meswin", fixtures::solidPng(1200, 264, 0x102030)}});
  const std::string text = sj("あいうえおかきくけこさ");  // 22 bytes
  ASSERT_EQ(text.size(), 22u);
  showCaption(text.c_str());
  int left = SCREEN_W;
  for (int y = 516; y < 516 + 64; ++y)
    for (int x = 40; x < SCREEN_W; ++x)
      if (pixel(0, x, y) != 0x102030 && x < left) left = x;
  EXPECT_GE(left, 376);
  EXPECT_LT(left, 376 + 24);
  EXPECT_EQ(pixel(1, 700, 600), 0x102030u);  // surface 1 holds the empty window
  EXPECT_TRUE(presents.empty());
}

TEST_F(MessageWindow, MessageKeepsTheBandUnderTheWindow) {
  startRun({{"meswin", fixtures::solidPng(1200, 264, 0x102030)},
            {"face07", fixtures::solidPng(200, 200, 0x00A000)}});
  paintScreen(0, 0x0000C0, messageWindowRect);
  saveRecord.messageSpeed = 0;
  showMessage(7, nullptr, sj("こんにちは").c_str(), 0);
  EXPECT_EQ(pixel(2, 10, 460), 0x0000C0u);   // the saved band
  EXPECT_EQ(pixel(0, 100, 500), 0x00A000u);  // the face at (40,456)
  EXPECT_EQ(pixel(1, 100, 500), 0x102030u);  // surface 1: window without face
  EXPECT_EQ(pixel(0, 10, 460), 0x0000C0u);   // left of the window image
  EXPECT_TRUE(presents.empty());             // presented by the caller
}

TEST_F(MessageWindow, TypingIsPacedAndAClickShowsTheRest) {
  const std::string text = sj("あいうえおかきくけこさしすせそたちつてと");  // 20 characters
  struct Case {
    const char* name;
    std::string script;
    uint32_t endsAt;
  } cases[] = {
      {"no input: 20 steps of 120 ms", "", 2400},
      {"a click skips the rest after its step", "500 click 5 5\n", 600},
      {"a right click skips too", "500 rclick 5 5\n", 600},
      {"a key does not skip typing", "500 key a\n", 2400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    startRun({}, c.script);
    drawMessageText(0, text.c_str(), 320, 516, 32, 120, W);
    EXPECT_EQ(plat::headlessNow(), c.endsAt);
    EXPECT_EQ(presents.size(), 20u);  // every character still presented
  }
}

TEST_F(MessageWindow, WaitingMessageEndsOnAClickAndTakesTheWindowOut) {
  startRun({{"meswin", fixtures::solidPng(1200, 264, 0x102030)}},
           "100 rclick 5 5\n300 click 5 5\n");
  paintScreen(0, 0x0000C0, messageWindowRect);
  saveRecord.messageSpeed = 0;
  saveRecord.noClickWait = 0;
  showMessage(2, nullptr, sj("まってね").c_str(), 1);
  EXPECT_EQ(plat::headlessNow(), 300u);  // the right click did not end it
  EXPECT_EQ(pixel(0, 700, 600), 0x0000C0u);  // the band is back in surface 0
  ASSERT_FALSE(presents.empty());
  EXPECT_EQ(presents[0], (Present{0, messageWindowRect}));
}
