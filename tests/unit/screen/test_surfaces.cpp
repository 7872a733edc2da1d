// The surface table: creation and reuse, fills, the plain and masked copy
// with its clipping, the stretch, the tone operations, presentation clipping
// and the error boxes of drawing on missing slots.
#include <gtest/gtest.h>

#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "support/screen_fixtures.h"
#include "shell/app_globals.h"

using fixtures::EventCapture;

namespace {

class Surfaces : public testing::Test {
 protected:
  // The flags are cleared because a test may stop while one is raised, and a raised flag would
  // silence drawing and error boxes in the tests that follow.
  void TearDown() override {
    shutdownScreen();
    quitting = 0;
    dataResetPending = 0;
  }
  EventCapture events;
};

// Pixels are stored blue, green, red, so red is byte 2.
uint8_t red(int slot, int x, int y) { return storedSurface(slot).at(x, y)[2]; }

// initScreen keeps the pixels of a slot that already has this size, so the fill is what gives a
// reused slot a known content. It covers the padding at the row ends too.
void fillSlot(int slot, int w, int h, uint8_t value) {
  initScreen(slot, w, h);
  SurfaceWriter s(slot);
  std::fill(s->pixels.begin(), s->pixels.end(), value);
}

}  // namespace

TEST_F(Surfaces, InitScreenPitchReuseAndReplacement) {
  initScreen(5, 681, 100);
  ASSERT_TRUE(surfaceAt(5));
  // Rows are padded to a multiple of four pixels: 681 becomes 684, or 2052 bytes, while 680 below
  // needs no padding.
  EXPECT_EQ(storedSurface(5).pitch, 684 * 3);
  EXPECT_EQ(storedSurface(5).width, 681);
  fixtures::setPixel(*SurfaceWriter(5), 680, 99, 1, 2, 3);
  initScreen(5, 681, 100);  // same size: kept with its pixels
  EXPECT_EQ(red(5, 680, 99), 3);
  initScreen(5, 680, 100);  // another size: a fresh black surface
  EXPECT_EQ(storedSurface(5).width, 680);
  EXPECT_EQ(storedSurface(5).pitch, 680 * 3);
  EXPECT_EQ(red(5, 679, 99), 0);
  // The layout: bottom-up rows, blue-green-red.
  fixtures::setPixel(*SurfaceWriter(5), 1, 0, 7, 8, 9);
  // Row 0 is the last of the 100 rows in memory, so pixel (1, 0) starts at byte 99 x 2040 + 3 =
  // 201963.
  const uint8_t* p = storedSurface(5).pixels.data() + ((100 - 1 - 0) * 680 + 1) * 3;
  EXPECT_EQ(p[0], 7);
  EXPECT_EQ(p[2], 9);
  deleteScreen(5);
  EXPECT_FALSE(surfaceAt(5));
  EXPECT_TRUE(events.boxes().empty());
}

// A reserved slot exists at once and gets its black pixels at its first use;
// reserved again at its size it keeps them, and an empty size is refused.
TEST_F(Surfaces, ReservedSlotsGetTheirPixelsAtFirstUse) {
  reserveScreen(5, 9, 4);
  EXPECT_EQ(surfaceExists(5), 1);
  // storedSurface looks at the slot without giving it pixels, unlike surfaceAt two lines down,
  // which counts as a use. The order of these checks therefore matters.
  EXPECT_TRUE(storedSurface(5).pixels.empty());
  EXPECT_EQ(storedSurface(5).width, 9);
  ASSERT_TRUE(surfaceAt(5));
  // Width 9 is padded to 12 pixels, so four rows of 12 x 3 bytes make 144.
  EXPECT_EQ(storedSurface(5).pixels, std::vector<uint8_t>(12 * 3 * 4, 0));
  paintScreen(5, 0x0000FF, {0, 0, 1, 1});
  reserveScreen(5, 9, 4);
  EXPECT_EQ(red(5, 0, 0), 255);
  reserveScreen(6, 7, 7);
  paintScreen(6, 0x0000FF, {6, 6, 7, 7});  // a draw is a first use
  EXPECT_EQ(red(6, 6, 6), 255);
  reserveScreen(7, 0, 7);
  EXPECT_FALSE(surfaceAt(7));
  // A refused reservation is reported under initScreen's name.
  EXPECT_EQ(events.boxes(), std::vector<std::string>{EventCapture::box("SCR Error", "initScreen")});
}

TEST_F(Surfaces, InitScreenRefusesEmptySizesAndKeepsTheSlot) {
  initScreen(6, 10, 10);
  fixtures::setPixel(*SurfaceWriter(6), 0, 0, 1, 1, 1);
  initScreen(6, 0, 10);
  initScreen(6, 10, -1);
  ASSERT_TRUE(surfaceAt(6));
  EXPECT_EQ(storedSurface(6).width, 10);
  EXPECT_EQ(red(6, 0, 0), 1);
  // Both refusals are expected, the second as a repeat of the box already shown. The slot keeps
  // its old surface and pixels after each.
  EXPECT_EQ(events.faults(), (std::vector<std::string>{EventCapture::box("SCR Error", "initScreen"),
                                                      EventCapture::again("SCR Error", "initScreen")}));
  // The slot numbers just outside either end of the table: creating there must leave nothing that
  // surfaceAt would return.
  initScreen(-1, 10, 10);
  initScreen(SURFACE_SLOTS, 10, 10);
  EXPECT_FALSE(surfaceAt(-1));
  EXPECT_FALSE(surfaceAt(SURFACE_SLOTS));
}

TEST_F(Surfaces, PaintScreenFillsTheClippedRectangle) {
  initScreen(4, 20, 10);
  // The colour's lowest byte is red and its third is blue, so 0x112233 is stored in memory as 11,
  // 22, 33. The rectangle reaches past all four sides, and the corners show that it was cut and
  // not refused.
  paintScreen(4, 0x00112233, {-5, -5, 100, 100});
  for (int y : {0, 9})
    for (int x : {0, 19}) {
      const uint8_t* p = storedSurface(4).at(x, y);
      EXPECT_EQ(p[0], 0x11);
      EXPECT_EQ(p[1], 0x22);
      EXPECT_EQ(p[2], 0x33);
    }
  paintScreen(4, 0x000000FF, {2, 3, 4, 5});
  EXPECT_EQ(red(4, 2, 3), 0xFF);
  EXPECT_EQ(red(4, 3, 4), 0xFF);
  EXPECT_EQ(red(4, 4, 4), 0x33);  // right and bottom are exclusive
  EXPECT_EQ(red(4, 3, 5), 0x33);
}

TEST_F(Surfaces, MaskBlendWeights) {
  // (source x A + destination x (256 - A)) / 256, A = the mask's red byte.
  struct Case {
    uint8_t src, dst, a, expected;
  } cases[] = {
      {200, 100, 0, 100},   {200, 100, 128, 150}, {255, 0, 255, 254}, {0, 255, 255, 0},
      {255, 255, 255, 255}, {201, 100, 128, 150}, {10, 11, 1, 10},
  };
  // The division drops the fraction: 201 over 100 at A 128 is 38528 / 256 = 150.5, giving 150. As
  // A ends at 255, the destination keeps at least 1/256 of the weight, so 255 over 0 gives 254 and
  // not 255.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.src) << " over " << int(c.dst) << " A " << int(c.a));
    fillSlot(10, 4, 4, c.src);
    fillSlot(11, 4, 4, 0);
    // One mask pixel carries the weight and the rest stay 0, so a single copy tests both the blend
    // at (1, 1) and an untouched pixel at (0, 0).
    fixtures::setPixel(*SurfaceWriter(11), 1, 1, 0, 0, c.a);  // only red counts
    fillSlot(12, 4, 4, c.dst);
    copyMaskRectMain(10, 11, {0, 0, 4, 4}, 12, 0, 0);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(storedSurface(12).at(1, 1)[ch], c.expected);
    EXPECT_EQ(red(12, 0, 0), c.dst);  // mask 0 elsewhere
  }
}

TEST_F(Surfaces, CopyClipsToSourceMaskAndDestination) {
  struct Case {
    const char* name;
    plat::Rect rect;
    int x, y;
    int maskW;              // 0: plain copy
    plat::Rect written;     // destination pixels that change
    int sourceX0, sourceY0; // source position of written.left/top
  } cases[] = {
      {"inside", {2, 3, 6, 5}, 10, 10, 0, {10, 10, 14, 12}, 2, 3},
      {"negative start", {-10, -10, 5, 5}, 20, 20, 0, {30, 30, 35, 35}, 0, 0},
      {"past the source", {30, 0, 50, 2}, 0, 0, 0, {0, 0, 10, 2}, 30, 0},
      {"negative destination", {0, 0, 10, 10}, -4, -6, 0, {0, 0, 6, 4}, 4, 6},
      {"past the destination", {0, 0, 20, 20}, 55, 35, 0, {55, 35, 60, 40}, 0, 0},
      {"small mask", {0, 0, 20, 20}, 0, 0, 8, {0, 0, 8, 8}, 0, 0},
      {"nothing left", {0, 0, 10, 10}, 60, 0, 0, {0, 0, 0, 0}, 0, 0},
  };
  // Cutting the source's left or top moves the destination by the same amount: a start of -10
  // aimed at 20 writes from 30. Cutting the destination moves the source instead: at (-4, -6) the
  // first pixel written comes from source (4, 6), and 6 x 4 pixels of the 10 x 10 remain.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    initScreen(20, 40, 30);
    // The pattern holds x in blue and y in green, so a written pixel tells which source position
    // it came from.
    fixtures::fillPattern(20, 200);
    fillSlot(22, 60, 40, 0);
    // 0 as the mask argument means a plain copy, not slot 0 as a mask; slot 0 does not exist here
    // and no box appears.
    int mask = 0;
    if (c.maskW) {
      fillSlot(21, c.maskW, c.maskW, 255);  // A = 255: 255/256 of the source
      mask = 21;
    }
    copyMaskRectMain(20, mask, c.rect, 22, c.x, c.y);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        bool inside = x >= c.written.left && x < c.written.right && y >= c.written.top &&
                      y < c.written.bottom;
        const uint8_t* p = storedSurface(22).at(x, y);
        if (!inside) {
          ASSERT_EQ(p[2], 0) << x << "," << y;
          continue;
        }
        int sx = c.sourceX0 + x - c.written.left, sy = c.sourceY0 + y - c.written.top;
        // The destination was black, so the blend leaves sx x 255 / 256 rounded down: 7 becomes 6
        // and 0 stays 0.
        int expectX = mask ? sx * 255 / 256 : sx, expectY = mask ? sy * 255 / 256 : sy;
        ASSERT_EQ(p[0], expectX) << x << "," << y;
        ASSERT_EQ(p[1], expectY) << x << "," << y;
      }
  }
  EXPECT_TRUE(events.boxes().empty());
}

TEST_F(Surfaces, CopyWithinOneSurfaceGoesThroughATemporary) {
  for (int mask : {0, 31}) {
    SCOPED_TRACE(mask);
    initScreen(30, 16, 16);
    fixtures::fillPattern(30, 9);
    fillSlot(31, 16, 16, 255);
    // Source (0,0)-(8,8) and destination (3,2)-(11,10) overlap, so copying in place could read
    // pixels that this same copy had already written.
    copyMaskRectMain(30, mask, {0, 0, 8, 8}, 30, 3, 2);
    // A weight of 256 makes the formula below give x itself, so one check serves both kinds of
    // copy. With the mask, x = 1 gives (1 x 255 + 4 x 1) >> 8 = 1.
    int a = mask ? 255 : 256;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const uint8_t* p = storedSurface(30).at(3 + x, 2 + y);
        int under = mask ? (3 + x) : 0;  // the pixel the blend weighs 1/256 of
        ASSERT_EQ(p[0], (x * a + under * (256 - a)) >> 8) << x << "," << y;
      }
  }
}

TEST_F(Surfaces, MissingSlotsShowTheirBoxesAndDrawNothing) {
  initScreen(1, 8, 8);
  initScreen(2, 8, 8);
  // The three copies show the order of the checks: with everything missing the source is named,
  // with a source present the destination, and the mask comes last. One call reports one missing
  // slot.
  copyMaskRectMain(40, 41, {0, 0, 4, 4}, 42, 0, 0);
  copyMaskRectMain(1, 41, {0, 0, 4, 4}, 42, 0, 0);
  copyMaskRectMain(1, 41, {0, 0, 4, 4}, 2, 0, 0);
  copyMaskRectMain(1, 0, {0, 0, 4, 4}, 2, 0, 0);  // no mask: fine
  // The stretch reads slot 3 and writes slot 0. Slot 3 is missing now and is created before the
  // second call, which then reports slot 0.
  copyStretchRect({0, 0, 4, 4}, {0, 0, 8, 8});
  initScreen(3, 8, 8);
  copyStretchRect({0, 0, 4, 4}, {0, 0, 8, 8});
  paintScreen(43, 0, {0, 0, 1, 1});
  darkenRect(43, {0, 0, 1, 1}, 50);  // no pixels to darken: quietly nothing
  updateScreen(43, {0, 0, 1, 1});
  updateScreenRect({0, 0, 1, 1}, 43, {0, 0, 1, 1});
  // tintRectBlue works on slot 1, so that slot has to go before the quiet case can be seen.
  deleteScreen(1);
  tintRectBlue({0, 0, 1, 1});  // quietly nothing, like darkenRect
  deleteScreen(43);  // deleting nothing is quiet
  const std::vector<std::string> expected = {
      EventCapture::box("SCR Error", "copyMaskRectMain(source=40)"),
      EventCapture::box("SCR Error", "copyMaskRectMain(dest=42)"),
      EventCapture::box("SCR Error", "copyMaskRectMain(mask=41)"),
      EventCapture::box("SCR Error", "copyStretchRect(source=3)"),
      EventCapture::box("SCR Error", "copyStretchRect(dest=0)"),
      EventCapture::box("SCR Error", "paintScreen"),
      EventCapture::box("SCR Error", "updateScreen"),
      EventCapture::box("SCR Error", "updateScreenRect"),
  };
  // Comparing the whole list also proves the quiet calls quiet, since an extra box would break the
  // match.
  EXPECT_EQ(events.boxes(), expected);
}

TEST_F(Surfaces, NothingIsDrawnOrReportedWhileQuittingOrResetting) {
  for (int* flag : {&quitting, &dataResetPending}) {
    initScreen(4, 8, 8);
    initScreen(5, 8, 8);
    fillSlot(5, 8, 8, 77);
    *flag = 1;
    // Calls on existing slots show that pixels stay as they were; those on slots 60 and 61, which
    // were not created, show that no box appears either.
    copyMaskRectMain(5, 0, {0, 0, 8, 8}, 4, 0, 0);
    paintScreen(4, 0xFFFFFF, {0, 0, 8, 8});
    darkenRect(5, {0, 0, 8, 8}, 50);
    paintScreen(60, 0, {0, 0, 1, 1});
    updateScreen(60, {0, 0, 1, 1});
    copyMaskRectMain(60, 0, {0, 0, 1, 1}, 61, 0, 0);
    *flag = 0;
    EXPECT_EQ(red(4, 3, 3), 0);
    // Darkening by 50 would have left 38 here.
    EXPECT_EQ(red(5, 3, 3), 77);
  }
  EXPECT_TRUE(events.boxes().empty());
}

TEST_F(Surfaces, StretchOfSlotThreeIntoSlotZero) {
  initScreen(0, 16, 16);
  initScreen(3, 4, 4);
  fixtures::fillPattern(3, 5);
  copyStretchRect({-2, -2, 2, 2}, {4, 4, 8, 8});  // the source clips to (0,0)-(2,2)
  EXPECT_EQ(storedSurface(0).at(4, 4)[0], 0);
  EXPECT_EQ(storedSurface(0).at(5, 5)[0], 0);
  // Two source pixels fill four destination pixels, so columns 4 and 5 read source column 0 and
  // columns 6 and 7 read column 1.
  EXPECT_EQ(storedSurface(0).at(6, 4)[0], 1);
  EXPECT_EQ(storedSurface(0).at(7, 7)[1], 1);
  EXPECT_EQ(storedSurface(0).at(8, 8)[2], 0);
  copyStretchRect({0, 0, 4, 4}, {12, 12, 20, 20});  // destination clipped to the surface
  // Clipping the destination does not squeeze the picture: the scale stays 4 to 8, so pixel 15
  // reads source (15 - 12) / 2 = 1. Fitting the source into the four visible pixels would give 3.
  EXPECT_EQ(storedSurface(0).at(15, 15)[0], 1);
}

TEST_F(Surfaces, DarkenAndTint) {
  // darken: f = percent x 256 / 100, c = c x f / 256.
  const int darken[][3] = {{50, 200, 100}, {50, 255, 127}, {30, 255, 75}, {100, 255, 255}, {0, 9, 0}};
  // Both divisions round down: 30 percent gives f = 76, and 255 x 76 / 256 is 75. The rectangle
  // covers pixels 1 and 2 on both axes, so (3, 3) keeps its value.
  for (auto [percent, in, out] : darken) {
    fillSlot(4, 4, 4, static_cast<uint8_t>(in));
    darkenRect(4, {1, 1, 3, 3}, percent);
    EXPECT_EQ(red(4, 1, 1), out) << percent << "% of " << in;
    EXPECT_EQ(storedSurface(4).at(2, 2)[0], out);
    EXPECT_EQ(red(4, 3, 3), in);
  }
  darkenRect(4, {-5, -5, 50, 50}, 50);  // clipped
  // The corner still holds 9 from the last case, whose rectangle missed it, and 9 x 128 / 256 is
  // 4.
  EXPECT_EQ(red(4, 0, 0), 4);
  initScreen(1, 4, 4);
  fixtures::setPixel(*SurfaceWriter(1), 0, 0, 100, 101, 201);
  tintRectBlue({0, 0, 10, 10});  // clipped to slot 1
  const uint8_t* p = storedSurface(1).at(0, 0);
  // The tint averages the pixel with pure blue and rounds down: 100, 101, 201 becomes 177, 50,
  // 100.
  EXPECT_EQ(p[0], (100 + 255) / 2);
  EXPECT_EQ(p[1], 50);
  EXPECT_EQ(p[2], 100);
}

TEST(PresentClip, SourceThenScreen) {
  struct Case {
    const char* name;
    plat::Rect dst;
    int slotW, slotH;
    plat::Rect src;
    bool any;
    plat::Rect srcOut;
    int x, y;
  } cases[] = {
      {"shaken by (+5, -3)", {5, -3, 1285, 717}, 1280, 720, {0, 0, 1280, 720}, true,
       {0, 3, 1275, 720}, 5, 0},
      {"shaken by (-7, +5)", {-7, 5, 1273, 725}, 1280, 720, {0, 0, 1280, 720}, true,
       {7, 0, 1280, 715}, 0, 5},
      {"source left of the slot", {0, 0, 110, 50}, 200, 100, {-10, 0, 100, 50}, true,
       {0, 0, 100, 50}, 10, 0},
      {"source past the slot", {0, 0, 200, 50}, 100, 100, {0, 0, 200, 50}, true,
       {0, 0, 100, 50}, 0, 0},
      {"past the screen corner", {1200, 700, 1300, 760}, 1280, 720, {0, 0, 100, 60}, true,
       {0, 0, 80, 20}, 1200, 700},
      {"larger destination than slot", {0, 0, 500, 500}, 64, 32, {0, 0, 500, 500}, true,
       {0, 0, 64, 32}, 0, 0},
      {"a one-pixel column", {37, 0, 38, 720}, 1280, 720, {37, 0, 38, 720}, true,
       {37, 0, 38, 720}, 37, 0},
      {"off the screen", {1280, 0, 1281, 720}, 1312, 720, {1280, 0, 1281, 720}, false, {}, 0, 0},
      {"empty", {5, 5, 5, 9}, 100, 100, {5, 5, 5, 9}, false, {}, 0, 0},
  };
  // Pixels are cut, not scaled. For the shake by (+5, -3) the source loses its top three rows and
  // right five columns, and the picture lands at (5, 0). In the off-screen case the slot is 1312
  // wide, so column 1280 exists in it but the screen ends before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Rect out{};
    // Starting at -1 makes a position that was not filled in fail the checks below, as the cases
    // expect 0 or more.
    int x = -1, y = -1;
    ASSERT_EQ(clipPresent(c.dst, c.slotW, c.slotH, c.src, out, x, y), c.any);
    // When nothing is left to show, the outputs are not looked at.
    if (!c.any) continue;
    EXPECT_EQ(out.left, c.srcOut.left);
    EXPECT_EQ(out.top, c.srcOut.top);
    EXPECT_EQ(out.right, c.srcOut.right);
    EXPECT_EQ(out.bottom, c.srcOut.bottom);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

namespace {
struct Presented {
  int slot;
  plat::Rect src;
  int x, y;
};
std::vector<Presented> presented;
// The observer is a plain function, so its results go into a variable at namespace scope that the
// test has to empty first.
void recordPresent(int slot, plat::Rect src, int x, int y) { presented.push_back({slot, src, x, y}); }
}  // namespace

TEST_F(Surfaces, PresentsGoThroughTheClipAndRepaintShowsSlotZero) {
  presented.clear();
  setPresentObserver(recordPresent);
  initScreen(0, 1280, 720);
  initScreen(7, 100, 50);
  // Slot 7 is 100 x 50, so the right side is cut to 100 while the bottom stays at 20, inside the
  // slot.
  updateScreen(7, {-10, -10, 200, 20});
  updateScreenRect({5, -3, 1285, 717}, 0, {0, 0, 1280, 720});
  paintWindow();
  // Taken off before the ASSERT, which would leave the test early with the observer still set.
  setPresentObserver(nullptr);
  ASSERT_EQ(presented.size(), 3u);
  EXPECT_EQ(presented[0].slot, 7);
  EXPECT_EQ(presented[0].src.right, 100);
  EXPECT_EQ(presented[0].src.bottom, 20);
  EXPECT_EQ(presented[1].src.top, 3);
  EXPECT_EQ(presented[1].x, 5);
  EXPECT_EQ(presented[2].src.right, 1280);
  EXPECT_EQ(presented[2].src.bottom, 720);
}
