// Transitions and text on the headless backend, in-process: the blend level
// of every step, what each step presents and when (virtual time), the early
// stop on quitting or a data reset, and the smoothed text's mask.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "screen/text.h"
#include "screen/transitions.h"
#include "support/screen_fixtures.h"
#include "support/game_harness.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"

using fixtures::EventCapture;

namespace {

struct Present {
  int slot;
  plat::Rect src;
  int x, y;
  uint32_t at;        // virtual ms
  uint8_t probe;      // blue byte of slot 0 at (100, 100) when presented
  int active;         // transitionActive at that moment
};
// Filled by recordPresent for the running test. Cases that run several transitions clear it before
// each one, so the indexes count from that transition's first present.
std::vector<Present> presents;
int stopAfterPresents = -1;  // raise quitting after this many presents
// Points to the flag recordPresent raises; SetUp does not reset it, so a test that redirects it
// has to point it back.
int* stopFlag = &quitting;

// The present is recorded before the flag goes up, so the one that triggers the stop is counted
// too. The flag is raised from inside the present, so the transition can notice it before its next
// step. With stopAfterPresents at -1 no size matches and the flag stays down.
void recordPresent(int slot, plat::Rect src, int x, int y) {
  uint8_t probe = surfaceAt(0) && storedSurface(0).width > 100 ? storedSurface(0).at(100, 100)[0] : 0;
  presents.push_back({slot, src, x, y, plat::headlessNow(), probe, transitionActive});
  if (static_cast<int>(presents.size()) == stopAfterPresents) *stopFlag = 1;
}

class Transitions : public testing::Test {
 protected:
  // The harness starts first, because the slots and the clock depend on its platform. Slots 0 to 3
  // get the screen's size; slot 4 is left out, and the tests that need it create it themselves.
  void SetUp() override {
    fixtures::HarnessOptions o;
    o.window = fixtures::HarnessOptions::Window::Bare;  // a window that ignores its messages
    o.keepPicture = true;  // the shake's uncovered strip is read back
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    events = std::make_unique<EventCapture>();
    presents.clear();
    stopAfterPresents = -1;
    setPresentObserver(recordPresent);
    for (int slot : {0, 1, 2, 3}) initScreen(slot, SCREEN_W, SCREEN_H);
    // Steps are paced from this clock. Setting it to now makes the first step of a longer fade
    // wait its full pause; a stale value lets it run at once, as the fadeToBlack test shows.
    transitionClock = plat::tickMs();
  }
  void TearDown() override { setPresentObserver(nullptr); }
  static void fill(int slot, uint8_t v) {
    SurfaceWriter s(slot);
    std::fill(s->pixels.begin(), s->pixels.end(), v);
  }
  fixtures::GameHarness game;
  // Declared after the game, so it is destroyed before it.
  std::unique_ptr<EventCapture> events;
};

std::vector<int> probes() {
  std::vector<int> out;
  for (const auto& p : presents) out.push_back(p.probe);
  return out;
}
// True when transitionActive was set at every present (the tick timer keeps out).
bool activeThroughout() {
  // True for an empty list as well, so the case of zero steps passes this check without a present.
  return std::all_of(presents.begin(), presents.end(), [](const Present& p) { return p.active; });
}
std::vector<uint32_t> times() {
  std::vector<uint32_t> out;
  for (const auto& p : presents) out.push_back(p.at);
  return out;
}

}  // namespace

TEST_F(Transitions, CrossFadeWeightsAndPacing) {
  struct Case {
    int steps;
    std::vector<int> levels;
    std::vector<uint32_t> at;
  } cases[] = {
      {1, {200}, {0}},  // one step, no pause
      {4, {50, 100, 150, 200}, {50, 100, 150, 200}},
      {3, {66, 132, 200}, {50, 100, 150}},
      {0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    // crossFade blends slot 1 over slot 2 and writes slot 0. Slot 0 starts at 7 so that blending
    // over it by mistake would shift the levels: the first of three steps has weight 85, and 200 x
    // 85 / 256 gives 66 over black but 71 over 7.
    fill(2, 0);
    fill(1, 200);
    fill(0, 7);
    presents.clear();
    uint32_t start = plat::headlessNow();
    transitionClock = plat::tickMs();
    crossFade(1, {0, 0, SCREEN_W, SCREEN_H}, 0, 0, c.steps);
    std::vector<uint32_t> at;
    // Virtual time runs on from case to case, so the times are made relative to the start of each.
    for (uint32_t t : times()) at.push_back(t - start);
    EXPECT_EQ(probes(), c.levels);
    EXPECT_EQ(at, c.at);
    EXPECT_TRUE(activeThroughout());
    EXPECT_EQ(transitionActive, 0);
    if (c.steps > 0) {
      // The last step has the full weight of 256, so the whole of slot 0 ends equal to the source,
      // with no rounding loss.
      EXPECT_EQ(std::count(storedSurface(0).pixels.begin(), storedSurface(0).pixels.end(), 200),
                static_cast<long>(storedSurface(0).pixels.size()));
      EXPECT_EQ(presents.back().src.right, SCREEN_W);
    }
  }
}

TEST_F(Transitions, CrossFadeOfAPartClipsToEverySlot) {
  initScreen(1, 50, 40);  // smaller than the rectangle asked for
  fill(1, 90);
  fill(2, 10);
  fill(0, 10);
  // The source offers 50 x 40 pixels, but from (1250, 700) there is room for 30 x 20, so the
  // present ends at the screen corner.
  crossFade(1, {0, 0, 1280, 720}, 1250, 700, 1);
  EXPECT_EQ(storedSurface(0).at(1279, 719)[1], 90);
  EXPECT_EQ(storedSurface(0).at(1249, 719)[1], 10);
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_EQ(presents[0].x, 1250);
  EXPECT_EQ(presents[0].src.right, 1280);
  EXPECT_EQ(presents[0].src.bottom, 720);
}

TEST_F(Transitions, FadesToWhiteAndBlackStepByStep) {
  // fadeToWhite (3): weights 85, 170, 256 over the snapshot.
  const int whiteFrom[][4] = {{0, 84, 169, 255}, {100, 151, 202, 255}, {255, 255, 255, 255}};
  // From 100 the first step gives (100 x 171 + 255 x 85) / 256 = 151. The last weight is 256 and
  // not 255, which is what lets the fade end on exactly 255.
  for (auto [from, l1, l2, l3] : whiteFrom) {
    fill(0, static_cast<uint8_t>(from));
    presents.clear();
    uint32_t start = plat::headlessNow();
    fadeToWhite(3);
    EXPECT_EQ(probes(), (std::vector<int>{l1, l2, l3})) << from;
    EXPECT_EQ(times().back() - start, 150u);
    EXPECT_TRUE(activeThroughout());
    EXPECT_EQ(storedSurface(2).at(100, 100)[0], from);  // the snapshot
  }
  fill(0, 200);
  presents.clear();
  uint32_t start = plat::headlessNow();
  transitionClock = plat::tickMs() - 1000;  // stale: the first step does not wait
  fadeToBlack();
  EXPECT_EQ(probes(), (std::vector<int>{100, 0}));
  // Two steps, 50 ms apart, take 200 to 100 and then to 0.
  EXPECT_EQ(times(), (std::vector<uint32_t>{start, start + 50}));
  EXPECT_TRUE(activeThroughout());
  EXPECT_EQ(transitionActive, 0);
}

TEST_F(Transitions, RevealFromCentreOpensTwentyRectangles) {
  uint32_t start = plat::headlessNow();
  revealFromCentre();
  // A step adds 32 pixels to the left and right and 18 to the top and bottom: the first is 640 -
  // 32 = 608 to 672, and the twentieth reaches 640 and 360, the whole screen. The twenty-first
  // present shows the full picture once more.
  ASSERT_EQ(presents.size(), 21u);
  EXPECT_EQ(presents[0].x, 608);
  EXPECT_EQ(presents[0].y, 342);
  EXPECT_EQ(presents[0].src.right, 672);
  EXPECT_EQ(presents[0].src.bottom, 378);
  EXPECT_EQ(presents[1].src.left, 576);
  EXPECT_EQ(presents[1].src.bottom, 396);
  for (int last : {19, 20}) {
    EXPECT_EQ(presents[last].src.left, 0);
    EXPECT_EQ(presents[last].src.top, 0);
    EXPECT_EQ(presents[last].src.right, SCREEN_W);
    EXPECT_EQ(presents[last].src.bottom, SCREEN_H);
  }
  EXPECT_EQ(presents[1].at - start, 30u);
  // Steps are 30 ms apart, and the first present needs no wait, so the one at index 20 falls at 20
  // x 30.
  EXPECT_EQ(presents[20].at - start, 600u);
  EXPECT_TRUE(activeThroughout());
}

TEST_F(Transitions, StripeWipePresentsEveryColumnOnceInStripeOrder) {
  uint32_t start = plat::headlessNow();
  stripeWipe();
  std::vector<int> columns;
  std::vector<int> seen(SCREEN_W, 0);
  for (const auto& p : presents) {
    ASSERT_EQ(p.src.right - p.src.left, 1);
    ASSERT_EQ(p.src.bottom, SCREEN_H);
    columns.push_back(p.src.left);
    ++seen[p.src.left];
  }
  // Step 0: column 0; steps 1, 2: columns 1, 2; step 3: columns 3 and 32.
  ASSERT_GE(columns.size(), 7u);
  // The second stripe begins at column 32, three steps after the first, and from then on a step
  // presents one column of both.
  EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 7),
            (std::vector<int>{0, 1, 2, 3, 32, 4, 33}));
  EXPECT_EQ(presents[3].at - start, 90u);
  // Columns of one step share a time, so the pause belongs to the step and not to the column.
  EXPECT_EQ(presents[4].at, presents[3].at);
  // Counts the columns seen exactly once; a skipped or repeated column lowers the number below the
  // screen's width.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), SCREEN_W);
  EXPECT_EQ(plat::headlessNow() - start, 4500u);
  EXPECT_TRUE(activeThroughout());
}

TEST_F(Transitions, WhiteFlashAndShake) {
  fill(0, 40);
  whiteFlash();
  ASSERT_EQ(presents.size(), 2u);
  EXPECT_EQ(presents[0].slot, 99);
  EXPECT_EQ(presents[1].slot, 0);
  // Slot 99 holds the white picture for the flash alone and is released afterwards.
  EXPECT_FALSE(surfaceAt(99));
  EXPECT_EQ(presents[1].at - presents[0].at, 50u);
  EXPECT_TRUE(activeThroughout());
  // The shake: an odd displacement in -7..7 on both axes, then in place; the
  // strip the moved picture leaves keeps what the window showed.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    plat::seedRandom(seed);
    fill(0, 40);
    // Puts 40 on the window, after which slot 0 is filled with 60 without being shown. The two
    // values tell old window content from the moved picture.
    updateScreen(0, screenRect);
    fill(0, 60);
    presents.clear();
    transitionClock = plat::tickMs();
    uint32_t begun = plat::headlessNow();
    shakeScreen();
    ASSERT_EQ(presents.size(), 2u);
    EXPECT_EQ(presents[0].at - begun, 50u);  // each present follows a 50 ms pump
    EXPECT_EQ(presents[1].at - presents[0].at, 50u);
    EXPECT_FALSE(presents[0].active || presents[1].active);  // the shake leaves ticks alone
    // Clipping turns a negative displacement into a source offset, so the difference gives back
    // both signs: 5 arrives as x 5 and left 0, -7 as x 0 and left 7.
    int dx = presents[0].x - presents[0].src.left, dy = presents[0].y - presents[0].src.top;
    EXPECT_TRUE(dx % 2 != 0 && dx >= -7 && dx <= 7) << dx;
    EXPECT_TRUE(dy % 2 != 0 && dy >= -7 && dy <= 7) << dy;
    EXPECT_EQ(presents[1].x, 0);
    EXPECT_EQ(presents[1].src.right, SCREEN_W);
    if (seed == 1) {
      // After the first present only, the uncovered strip still shows 40.
      plat::seedRandom(seed);
      fill(0, 40);
      updateScreen(0, screenRect);
      fill(0, 60);
      presents.clear();
      // Quitting after the first present keeps the second one, which is back in place, from
      // covering the strip.
      stopAfterPresents = 1;
      shakeScreen();
      const plat::Surface& w = plat::headlessWindowPicture();
      // The same seed repeats the displacement, so dx from the run above still tells the side:
      // moved right, column 0 is uncovered; moved left, the last column is.
      int stripX = dx > 0 ? 0 : SCREEN_W - 1;
      EXPECT_EQ(w.at(stripX, 360)[0], 40);
      EXPECT_EQ(w.at(640, 360)[0], 60);
      // Has to be lowered before the next seed, as a raised flag would stop that shake.
      quitting = 0;
      stopAfterPresents = -1;
    }
  }
  EXPECT_EQ(transitionActive, 0);
}

TEST_F(Transitions, QuittingOrResetStopsAtOnce) {
  for (int* flag : {&quitting, &dataResetPending}) {
    stopFlag = flag;
    fill(0, 0);
    fill(2, 0);
    fill(1, 255);
    presents.clear();
    stopAfterPresents = 1;
    crossFade(1, screenRect, 0, 0, 4);
    EXPECT_EQ(presents.size(), 1u);
    EXPECT_EQ(transitionActive, 0);
    // The first of four steps has weight 64, and 255 x 64 / 256 rounds down to 63.
    EXPECT_EQ(storedSurface(0).at(100, 100)[0], 63);  // the first step only
    presents.clear();
    stopAfterPresents = 3;
    *flag = 0;
    revealFromCentre();
    // The third present raised the flag again, so the calls below start with it already set.
    EXPECT_EQ(presents.size(), 3u);
    // Already stopped: nothing is made, drawn, reported or waited for.
    deleteScreen(4);
    presents.clear();
    uint32_t before = plat::headlessNow();
    // Slot 4 is missing, which would normally show a box; here the flag is noticed first and
    // nothing is reported.
    copyBlendMain({0, 0, 10, 10}, 0, 0, 4);
    whiteFlash();
    EXPECT_FALSE(surfaceAt(99));
    EXPECT_TRUE(presents.empty());
    EXPECT_EQ(plat::headlessNow(), before);
    EXPECT_EQ(transitionActive, 0);
    *flag = 0;
    // SetUp does not restore this pointer, so later tests rely on it being put back here.
    stopFlag = &quitting;
  }
  stopAfterPresents = -1;
  EXPECT_TRUE(events->boxes().empty());
}

TEST_F(Transitions, CopyBlendMainSnapshotsAndClips) {
  copyBlendMain({0, 0, 10, 10}, 0, 0, 1);
  EXPECT_EQ(events->boxes(),
            std::vector<std::string>{EventCapture::box("SCR Error", "copyBlendMain(source=4)")});
  initScreen(4, 100, 100);
  fill(4, 180);
  fill(0, 20);
  fill(2, 0);
  presents.clear();
  // Ten columns are cut at the left and the rows run from 50 to the slot's end at 100. With one
  // step the source has full weight, so slot 0 receives 180 unblended.
  copyBlendMain({-10, 50, 200, 200}, 1250, 0, 1);
  // The rectangle starts at slot 4's left edge (x moves to 1260) and is cut
  // to the screen's right edge: 20 x 50 pixels.
  EXPECT_EQ(storedSurface(2).at(1260, 0)[0], 20);  // the snapshot of that area
  EXPECT_EQ(storedSurface(2).at(1259, 0)[0], 0);
  EXPECT_EQ(storedSurface(0).at(1260, 49)[0], 180);
  EXPECT_EQ(storedSurface(0).at(1260, 50)[0], 20);
  EXPECT_EQ(storedSurface(0).at(1259, 0)[0], 20);
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_EQ(presents[0].x, 1260);
  EXPECT_EQ(presents[0].src.right - presents[0].src.left, 20);
}

TEST(SmoothText, MaskWidths) {
  const int cases[][3] = {{2, 32, 32}, {3, 24, 36}, {1, 24, 12}, {1, 20, 12}, {2, 21, 20},
                          {5, 15, 36}, {0, 32, 0},  {4, 1, 0}};
  // The width is bytes x (size / 2), rounded up to a multiple of four: 5 bytes at size 15 give 5 x
  // 7 = 35, so 36. At size 1 the half is 0 and so is the width.
  for (auto [bytes, size, w] : cases) EXPECT_EQ(smoothTextWidth(bytes, size), w) << bytes << "@" << size;
}

TEST_F(Transitions, SmoothTextBlendsTheColourInsideItsBox) {
  initScreen(5, 200, 100);
  fill(5, 0);
  EventCapture none;
  drawSmoothText(5, "", 10, 10, 32, 0xFFFFFF);
  // Empty text and size 1 both have a mask width of 0, so neither may touch the surface.
  drawSmoothText(5, "A", 10, 10, 1, 0xFFFFFF);
  EXPECT_EQ(std::count(storedSurface(5).pixels.begin(), storedSurface(5).pixels.end(), 0),
            static_cast<long>(storedSurface(5).pixels.size()));
  const char* text = sjisText("あA");  // a two-byte and a one-byte character: w = 3 x 16 = 48
  drawSmoothText(5, text, 10, 20, 32, 0x0000FF);  // red
  int inked = 0, maxRed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const uint8_t* p = storedSurface(5).at(x, y);
      if (!p[2]) continue;
      ++inked;
      maxRed = std::max(maxRed, int(p[2]));
      // Ink has to stay inside the mask's box, 48 pixels wide for three bytes and 32 high for the
      // size, counted from the position passed in.
      EXPECT_TRUE(x >= 10 && x < 10 + 48 && y >= 20 && y < 20 + 32) << x << "," << y;
      EXPECT_EQ(p[0], 0);
      EXPECT_EQ(p[1], 0);
    }
  if (inked == 0) GTEST_SKIP() << "no usable font";
  EXPECT_EQ(maxRed, 254);  // a fully covered pixel: 255 x 255 / 256
  // Slots 98 and 99 must not be left behind after the drawing.
  EXPECT_FALSE(surfaceAt(98));
  EXPECT_FALSE(surfaceAt(99));
  drawSmoothText(77, text, 0, 0, 32, 0);
  EXPECT_EQ(none.boxes(),
            std::vector<std::string>{EventCapture::box("SCR Error", "copyMaskRectMain(dest=77)")});
}

TEST_F(Transitions, DrawTextNeedsSlot98) {
  draw_text("A", 20);
  initScreen(98, 64, 64);
  draw_text("A", 20);
  // The one box belongs to the first call, made before slot 98 existed; the second call finds the
  // slot and adds none.
  EXPECT_EQ(events->boxes(), std::vector<std::string>{EventCapture::box("SCR Error", "draw_text")});
  int inked = std::count_if(storedSurface(98).pixels.begin(), storedSurface(98).pixels.end(),
                            [](uint8_t v) { return v != 0; });
  if (inked == 0) GTEST_SKIP() << "no usable font";
  EXPECT_GT(inked, 0);
}

using ScreenOnHeadless = Transitions;

TEST_F(ScreenOnHeadless, SurfaceThatCannotBeCreatedEndsTheWindowAfterItsRetries) {
  uint32_t start = plat::headlessNow();
  transitionClock = plat::tickMs();
  initScreen(5, 100000, 10);  // more than any surface may hold
  EXPECT_FALSE(surfaceAt(5));
  // Fifty attempts have 49 pauses between them, so 735 ms pass before the slot is given up.
  EXPECT_EQ(plat::headlessNow() - start, 49u * 15u);  // 50 attempts, 15 ms apart
  EXPECT_EQ(events->boxes(), std::vector<std::string>{EventCapture::box("DIB Error", "initScreen")});
  // Unlike a refused size, which leaves the program running, this failure also closes the main
  // window.
  EXPECT_FALSE(plat::mainWindowExists());
}
