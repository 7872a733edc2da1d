// The pre-live change sequence: 77 frames of 100 ms over the "changebg"
// curtain (surface 6, scrolled 120 rows a frame), framed by two fades to
// white and two cross-fades, then the title card and its two-second wait.
#include "live/pre_live.h"

#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/random_below.h"
#include "shell/waits.h"
#include "ui/sparkles.h"

namespace {

// Plays a fixed run of frames in which each step redraws the curtain, lays one character or
// microphone picture over it and hands the back buffer to the frame pacing. The pictures and the
// scroll position are shared by the steps, so they are loaded and zeroed before the first step and
// released after the last.
constexpr int SCROLL_STEP = 120;     // curtain rows per frame
constexpr int SCROLL_PERIOD = 1440;  // the curtain repeats after this
constexpr int PRE_LIVE_MUSIC = 14;
// Offsets growing by 1, 2, 3, 4: read backwards they slow a movement down, read forwards they
// speed it up.
constexpr int DROP[5] = {0, 1, 3, 6, 10};
constexpr int MIC_FRAMES = 4;
constexpr int TITLE_BACKGROUNDS = 7;

ImageBlock before, after, caught;
ImageBlock spinning[MIC_FRAMES];
int scrollPos = 0;

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }

// Character 2 in outfit 5 loads "cch2", "cch2_05", "mich2" and "mic2_0" to "mic2_3".
void loadChangePictures(int c, int o) {
  char name[24];
  std::snprintf(name, sizeof name, "cch%d", c);
  before = loadPngEntry(name);
  std::snprintf(name, sizeof name, "cch%d_%02d", c, o);
  after = loadPngEntry(name);
  std::snprintf(name, sizeof name, "mich%d", c);
  caught = loadPngEntry(name);
  for (int k = 0; k < MIC_FRAMES; ++k) {
    std::snprintf(name, sizeof name, "mic%d_%d", c, k);
    spinning[k] = loadPngEntry(name);
  }
}

void freeChangePictures() {
  before = {};
  after = {};
  caught = {};
  for (ImageBlock& b : spinning) b = {};
}

// First part of every frame: the curtain one step further, the balls over it.
void backgroundStep() {
  // Runs 120, 240 up to 1320, then 0, so the source rectangle reaches as far as row 1320 +
  // SCREEN_H of the curtain.
  scrollPos = (scrollPos + SCROLL_STEP) % SCROLL_PERIOD;
  copyMaskRectMain(CURTAIN_SURFACE, NO_MASK, {0, scrollPos, SCREEN_W, SCREEN_H + scrollPos}, BACK_BUFFER,
                   0, 0);
  drawFloatingBalls();
}

// Shows the finished back buffer only once the running interval has ended, so a beginFrame must
// precede the first call.
void endPreLiveFrame() {
  endFrame(100);
  beginFrame();
  updateScreen(BACK_BUFFER, screenRect);
}

// The picture on surface 1 replaces the screen in a cross-fade of `steps`.
void crossFadeToSurface1(int steps) {
  // The back buffer is saved before the fade starts; the caller must already have composed surface
  // 1.
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, steps);
}

void enterAndChange() {
  for (int i = 0; i < 10; ++i) {
    backgroundStep();
    endPreLiveFrame();
  }
  // The entry slows into place: y is 140, 52, -14, -58, then -80.
  for (int k = 4; k >= 0; --k) {
    backgroundStep();
    drawPngBlock(BACK_BUFFER, before, at(0, 22 * DROP[k] - 80));
    endPreLiveFrame();
  }
  for (int i = 0; i < 10; ++i) {
    backgroundStep();
    drawPngBlock(BACK_BUFFER, before, at(0, -80));
    endPreLiveFrame();
  }
  stopAndPlay("se_change2");
  startSparkleBurst(720);
  for (int i = 0; i < 20; ++i) {
    backgroundStep();
    // The old outfit stays for two frames of the burst, so the swap happens while the sparkles are
    // already showing.
    drawPngBlock(BACK_BUFFER, i < 2 ? before : after, at(0, -80));
    if (i < 10) drawSparkleBurst(BACK_BUFFER, 800, 360, i);
    endPreLiveFrame();
  }
  for (int i = 0; i < 15; ++i) {
    backgroundStep();
    // Leaves downwards at y -80, 0, 160, 400 and 720; the last ten frames show only the curtain
    // and balls.
    if (i < 5) drawPngBlock(BACK_BUFFER, after, at(0, 80 * DROP[i] - 80));
    endPreLiveFrame();
  }
}

void throwAndCatch() {
  stopAndPlay("se_throw");
  for (int k = 0; k < 12; ++k) {
    backgroundStep();
    // Falls from y -360 to 630 while cycling its four pictures.
    drawPngBlock(BACK_BUFFER, spinning[k % MIC_FRAMES], at(460, -360 + 90 * k));
    endPreLiveFrame();
  }
  stopAndPlay("se_reach");
  for (int k = 0; k < 5; ++k) {
    backgroundStep();
    // Rises from y 720 to 180.
    drawPngBlock(BACK_BUFFER, caught, at(460, 720 - 135 * k));
    endPreLiveFrame();
  }
}

void showTitleCard(int c, int o) {
  char name[24];
  std::snprintf(name, sizeof name, "fbg%d", randomBelow(TITLE_BACKGROUNDS));
  draw_png(SECOND_SURFACE, name, 0, 0);
  std::snprintf(name, sizeof name, "catch%d_%02d", c, o);
  draw_png(SECOND_SURFACE, name, 0, 0);
  crossFadeToSurface1(speedFactor);
  stopAndPlay("t01");
  waitTimedFromNow(2000, nullptr);
}

}  // namespace

void runPreLive() {
  const int c = saveRecord.selectedCharacter;
  const int o = saveRecord.selectedOutfit;
  fadeToWhite(speedFactor / 2);
  playMusic(PRE_LIVE_MUSIC, 1);
  stopAndPlay("t33");
  decodePngToSurface(CURTAIN_SURFACE, "changebg");
  loadChangePictures(c, o);
  // The fade ends on the curtain's top rows, which match scroll position 0, so the first step
  // continues without a jump.
  copyMaskRectMain(CURTAIN_SURFACE, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  crossFadeToSurface1(speedFactor / 2);
  scrollPos = 0;
  startFloatingBalls(-40);
  beginFrame();  // the first frame lasts its 100 ms too
  enterAndChange();
  throwAndCatch();
  stopAndPlay("se_shakin");
  fadeToWhite(speedFactor / 2);
  // The curtain and pictures can go only now, as every frame step before this draws from them.
  deleteScreen(CURTAIN_SURFACE);
  freeChangePictures();
  showTitleCard(c, o);
}

void resetPreLive() {
  scrollPos = 0;
  before = after = caught = ImageBlock{};
  for (ImageBlock& b : spinning) b = ImageBlock{};
}
