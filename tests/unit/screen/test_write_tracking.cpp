// Whole copies and presents that copy only what changed: after every kind of
// write to the copy or to its source, the next whole copy gives exactly what
// a full copy gives, and a whole present leaves the window holding slot 0;
// the copy really is elided; chains of copies, mirrors that end (deletion,
// resizing, a copy from another slot) and other presents in between stay exact.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/png_image.h"
#include "scenes/boot.h"
#include "screen/surfaces.h"
#include "screen/text.h"
#include "screen/transitions.h"
#include "support/screen_fixtures.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "support/game_harness.h"

namespace {

// A picture whose alpha and colour change from pixel to pixel.
std::string gradientPng(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(40 + 3 * x);
      p[1] = static_cast<uint8_t>(200 - 2 * y);
      p[2] = static_cast<uint8_t>(x * y);
      p[3] = static_cast<uint8_t>(x < 5 ? 0 : x > w - 6 ? 255 : (7 * x + 3 * y) % 256);
    }
  return fixtures::makePng(w, h, px);
}

// A colour crossed by stripes both ways whose colours and places depend on
// it: no two such pictures share a pixel, and no shifted copy of one equals it.
void paintPicture(int slot, uint32_t colour) {
  paintScreen(slot, colour, screenRect);
  int shift = static_cast<int>(colour % 7);
  for (int i = 0; i < 42; ++i)
    paintScreen(slot, colour ^ (0x0F0F0F * (i % 5 + 1)), {31 * i + shift, 0, 31 * i + shift + 13, SCREEN_H});
  for (int j = 0; j < 25; ++j)
    paintScreen(slot, colour ^ (0x330033 * (j % 3 + 1)), {0, 29 * j + shift, SCREEN_W, 29 * j + shift + 7});
}

// A screen-sized opaque picture, encoded by the game's own writer.
std::string screenPng(fixtures::GameHarness& game) {
  plat::Surface s;
  plat::allocSurface(s, SCREEN_W, SCREEN_H);
  plat::fillRect(s, {0, 0, SCREEN_W, SCREEN_H}, 0x336699);
  plat::fillRect(s, {100, 100, 900, 600}, 0x996633);
  std::filesystem::path file = game.folder() / "screen.png";
  plat::savePng(s, file.c_str());
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WriteTracking : public testing::Test {
 protected:
  void SetUp() override {
    game.archive.picture("blob", gradientPng(90, 70));
    game.archive.picture("logo1", gradientPng(200, 120));
    game.archive.picture("screen", screenPng(game));
    fixtures::HarnessOptions o;
    o.window = fixtures::HarnessOptions::Window::Bare;
    o.keepPicture = true;
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    for (int slot : {0, 1, 2, 3, 5, 6}) initScreen(slot, SCREEN_W, SCREEN_H);
    // Pictures unlike each other in every pixel.
    paintPicture(0, 0x102030);
    paintPicture(1, 0x405060);
    firstPictures[0] = storedSurface(0).pixels;
    firstPictures[1] = storedSurface(1).pixels;
    paintPicture(2, 0x708090);
    paintPicture(3, 0xA0B0C0);
    paintPicture(5, 0xD0E0F5);
    paintScreen(6, 0x000080, screenRect);  // a mask of weight 128
    paintScreen(6, 0x0000FF, {0, 0, 20, 20});
  }
  void TearDown() override {
    resetColorMatrix();
    shutdownScreen();
  }
  // Slots 0 and 1 as they were at the start, written directly.
  void restoreFirstPictures() {
    for (int slot : {0, 1}) {
      SurfaceWriter s(slot);
      std::memcpy(s->pixels.data(), firstPictures[slot].data(), firstPictures[slot].size());
    }
  }
  fixtures::GameHarness game;
  std::vector<uint8_t> firstPictures[2];
};

void copyWhole(int source, int dest) { copyMaskRectMain(source, 0, screenRect, dest, 0, 0); }

bool samePixels(const plat::Surface& a, const plat::Surface& b) {
  return a.pixels.size() == b.pixels.size() && std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size()) == 0;
}
bool samePixels(int a, int b) { return samePixels(storedSurface(a), storedSurface(b)); }

// Slot 0 presented whole: the window holds it.
bool presentsSlotZero() {
  updateScreen(0, screenRect);
  return samePixels(plat::headlessWindowPicture(), storedSurface(0));
}

struct WriteCase {
  const char* name;
  bool toSourceToo;  // the write makes sense on slot 1 as well as slot 0
  std::function<void(int slot)> write;
};

const std::vector<WriteCase>& writeCases() {
  static const std::vector<WriteCase> cases = {
      {"fill", true, [](int t) { paintScreen(t, 0x123456, {30, 17, 95, 61}); }},
      {"fill reaching outside", true, [](int t) { paintScreen(t, 0x654321, {-40, 700, 70, 900}); }},
      {"copy from another slot", true,
       [](int t) { copyMaskRectMain(5, 0, {3, 4, 200, 100}, t, 150, 300); }},
      {"copy clipped at the corner", true,
       [](int t) { copyMaskRectMain(5, 0, {0, 0, 64, 64}, t, 1250, 700); }},
      {"copy within the slot", true, [](int t) { copyMaskRectMain(t, 0, {0, 0, 400, 300}, t, 5, 7); }},
      {"masked copy", true, [](int t) { copyMaskRectMain(5, 6, {0, 0, 300, 90}, t, 900, 41); }},
      {"masked copy through itself", true,
       [](int t) { copyMaskRectMain(t, t, {10, 10, 300, 200}, t, 20, 3); }},
      {"darken", true, [](int t) { darkenRect(t, {100, 100, 333, 222}, 50); }},
      {"tint", false, [](int) { tintRectBlue({17, 500, 1279, 519}); }},
      {"stretch", false, [](int) { copyStretchRect({0, 0, 100, 50}, {600, 400, 900, 500}); }},
      {"text", true, [](int t) { drawSmoothText(t, sjisText("あいう ABC"), 700, 650, 32, 0x00FF00); }},
      {"picture", true, [](int t) { draw_png(t, "blob", 500, 200); }},
      {"picture clipped", true, [](int t) { draw_png(t, "blob", -30, 680); }},
      {"picture scaled", true, [](int t) { drawPngRect(t, "blob", {40, 40, 333, 111}); }},
      {"picture translucent", true,
       [](int t) {
         colorMatrix[3][3] = 0.4f;
         draw_png(t, "blob", 1200, 10);
         resetColorMatrix();
       }},
      {"picture decoded into the slot", true, [](int t) { decodePngToSurface(t, "screen"); }},
      {"whole copy from another slot", true, [](int t) { copyWhole(5, t); }},
      {"resized and back", true,
       [](int t) {
         initScreen(t, 64, 64);
         initScreen(t, SCREEN_W, SCREEN_H);
       }},
      {"deleted and made again", true,
       [](int t) {
         deleteScreen(t);
         initScreen(t, SCREEN_W, SCREEN_H);
       }},
      {"written through a writer of the whole surface", true,
       [](int t) { fixtures::setPixel(*SurfaceWriter(t), 640, 360, 1, 2, 3); }},
      {"cross-fade", false, [](int) { crossFade(5, {0, 0, 300, 200}, 500, 300, 2); }},
      {"cross-fade of the screen", false, [](int) { crossFade(5, screenRect, 0, 0, 2); }},
      {"fade to white", false, [](int) { fadeToWhite(2); }},
      {"fade to black", false, [](int) { fadeToBlack(); }},
      {"logo fade-in", false, [](int) { fadeInLogo(3); }},
  };
  return cases;
}

}  // namespace

TEST_F(WriteTracking, EveryWriteBeforeAWholeCopyGivesWhatAFullCopyGives) {
  for (const WriteCase& c : writeCases()) {
    for (int target : {0, 1}) {
      if (target == 1 && !c.toSourceToo) continue;
      SCOPED_TRACE(std::string(c.name) + (target == 0 ? " into the copy" : " into its source"));
      restoreFirstPictures();
      copyWhole(1, 0);  // the mirror begins
      copyWhole(1, 0);  // nothing to copy
      ASSERT_TRUE(samePixels(0, 1));
      ASSERT_TRUE(presentsSlotZero());
      c.write(target);
      ASSERT_EQ(storedSurface(target).width, SCREEN_W);
      EXPECT_TRUE(presentsSlotZero()) << "the write itself presented";
      copyWhole(1, 0);
      EXPECT_TRUE(samePixels(0, 1));
      EXPECT_TRUE(presentsSlotZero());
      // The next round of the same write is caught the same way.
      c.write(target);
      copyWhole(1, 0);
      EXPECT_TRUE(samePixels(0, 1));
      EXPECT_TRUE(presentsSlotZero());
    }
  }
}

TEST_F(WriteTracking, TheCopyOfAnUnchangedMirrorTouchesNothing) {
  copyWhole(1, 0);
  paintScreen(0, 0xFFFFFF, {0, 0, 10, 10});
  // A write nobody was told of survives the next whole copy: it was elided.
  fixtures::setPixel(untrackedSurface(0), 700, 500, 9, 9, 9);
  copyWhole(1, 0);
  EXPECT_EQ(storedSurface(0).at(700, 500)[0], 9);
  EXPECT_EQ(storedSurface(0).at(5, 5)[0], storedSurface(1).at(5, 5)[0]);  // the told one is undone
  { SurfaceWriter told(0); }  // now the whole of it is told
  copyWhole(1, 0);
  EXPECT_TRUE(samePixels(0, 1));
}

TEST_F(WriteTracking, ChainsAndSnapshotsStayExact) {
  // 5 -> 1 -> 0 and 0 -> 2, as a title composes and snapshots its screen.
  copyWhole(5, 1);
  copyWhole(1, 0);
  copyWhole(0, 2);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    paintScreen(5, 0x010203 * (round + 1), {100 * round, 50, 100 * round + 90, 140});
    draw_png(0, "blob", 300 + 40 * round, 200);
    copyWhole(5, 1);
    copyWhole(1, 0);
    EXPECT_TRUE(samePixels(1, 5));
    EXPECT_TRUE(samePixels(0, 5));
    draw_png(0, "blob", 900, 600 - 10 * round);
    copyWhole(0, 2);
    EXPECT_TRUE(samePixels(2, 0));
  }
  // More pairs than are tracked at once: the oldest fall back to full copies.
  for (int slot = 10; slot < 22; ++slot) {
    initScreen(slot, SCREEN_W, SCREEN_H);
    copyWhole(5, slot);
  }
  paintScreen(5, 0x777777, {0, 0, 50, 50});
  for (int slot = 10; slot < 22; ++slot) {
    copyWhole(5, slot);
    EXPECT_TRUE(samePixels(slot, 5)) << slot;
  }
}

TEST_F(WriteTracking, PresentsOfOtherPicturesOrPlacesInBetweenStayExact) {
  struct Between {
    const char* name;
    std::function<void()> act;
  };
  const Between betweens[] = {
      {"a part of slot 0", [] { updateScreen(0, {100, 100, 300, 200}); }},
      {"another slot", [] { updateScreenRect({0, 0, 400, 300}, 5, {0, 0, 400, 300}); }},
      {"another slot whole", [] { updateScreen(5, screenRect); }},
      {"slot 0 shifted", [] { updateScreenRect({7, -5, SCREEN_W + 7, SCREEN_H - 5}, 0, screenRect); }},
      {"a fill of the window", [] { plat::fillWindowRect({0, 0, 640, 360}, 0x00FF00); }},
      {"a display mode and back",
       [] {
         plat::enterFullScreenMode(1366, 768);
         plat::leaveFullScreenMode();
       }},
  };
  for (const Between& b : betweens) {
    SCOPED_TRACE(b.name);
    plat::presentToWindow(storedSurface(0), screenRect, 0, 0);  // each case from a window that holds slot 0
    ASSERT_TRUE(presentsSlotZero());
    paintScreen(0, 0x0000FF, {600, 300, 700, 340});
    b.act();
    EXPECT_TRUE(presentsSlotZero());
  }
}
