// Tick work of the menus: the blinking hint of the current button wait (a
// magenta line or a pair of direction arrows, drawn only into surface 1) and
// the animated portrait (frames composed on surface 4, copied to surface 0).
#include "scenes/hints_portrait.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/png_image.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/random_below.h"
#include "shell/waits.h"
#include "ui/message_window.h"

// Button waits and portrait scenes share one tick here: hintAndPortraitTick runs the hint while a
// button wait is on and steps the portrait while portraitAnimating is set. Hints leave surface 0
// untouched, so presenting it again is enough to make them vanish. The portrait does change
// surface 0, and its steps do nothing until loadPortrait has succeeded.
int hintMode = 0;
const char* hintLine = "";
int portraitAnimating = 0;
int portraitPhase = 0;
int portraitCount = 0;
int portraitFrameShown = -1;

static bool portraitLoaded = false;
static ImageBlock portraitFrames[5];  // frames 0, 1, 2 and the base frame 4
static int portraitX = 0, portraitY = 0;
static plat::Rect portraitRect{};

static int hintLineLength() { return hintLine ? static_cast<int>(std::strlen(hintLine)) : 0; }

// Half of 20 pixels per byte is 10, so a 12-byte line starts at 640 - 120 = 520 and ends at 760.
// Null counts as an empty line.
int hintLineX(int mode, const char* sjis) {
  if (mode == HINT_GACHA) return 640 - 10 * (sjis ? static_cast<int>(std::strlen(sjis)) : 0);
  return 600;
}

int hintLineY(int mode) { return mode == HINT_GACHA ? 56 : 432; }

// Works on every sixth tick only: 0, 12, 24 show the line, 6, 18, 30 present the bare surface 0
// over it. A 12-byte line covers 240 x 40 pixels.
void blinkHintLine(int x, int y) {
  if (hintLine == nullptr || blinkTick % 6 != 0) return;
  plat::Rect rect{x, y, x + HINT_SIZE / 2 * hintLineLength(), y + HINT_SIZE};
  if ((blinkTick / 6) % 2 == 0) {
    // The background is copied in afresh, or the text would land on whatever surface 1 held in
    // this rectangle.
    copyMaskRectMain(BACK_BUFFER, NO_MASK, rect, SECOND_SURFACE, x, y);
    drawMessageText(SECOND_SURFACE, hintLine, x, y, HINT_SIZE, 0, TEXT_MAGENTA);
    updateScreen(SECOND_SURFACE, rect);
  } else {
    updateScreen(BACK_BUFFER, rect);
  }
}

// Same scheme as the hint line at a quicker beat: ticks 0, 4, 8 show the arrow, 2, 6, 10 hide it,
// odd ticks do nothing.
void blinkArrow(int d, int x, int y, int size) {
  if (blinkTick % 2 != 0) return;
  plat::Rect rect{x, y, x + size, y + size};
  if ((blinkTick / 2) % 2 == 0) {
    char name[24];
    std::snprintf(name, sizeof name, "dir%d", d);
    copyMaskRectMain(BACK_BUFFER, NO_MASK, rect, SECOND_SURFACE, x, y);
    drawPngRect(SECOND_SURFACE, name, rect);
    updateScreen(SECOND_SURFACE, rect);
  } else {
    updateScreen(BACK_BUFFER, rect);
  }
}

static void runHint() {
  switch (hintMode) {
    case HINT_MAIN_MENU:
    case HINT_GACHA: blinkHintLine(hintLineX(hintMode, hintLine), hintLineY(hintMode)); break;
    case HINT_CHARACTER_SELECT:
      if (saveRecord.ticketCount >= 2) {
        blinkArrow(3, 180, 204, 40);
        blinkArrow(1, 1060, 204, 40);
      }
      break;
    case HINT_SONG_SELECT:
      // No arrows when the neighbour slot holds the same song as the centre card.
      if (songSlots[2] != songSlots[3]) {
        blinkArrow(3, 296, 184, 80);
        blinkArrow(1, 904, 184, 80);
      }
      break;
    case HINT_OUTFIT_SELECT:
      if (outfitSlots[2] != outfitSlots[3]) {
        blinkArrow(0, 312, 132, 56);
        blinkArrow(2, 312, 532, 56);
      }
      break;
    default: break;
  }
}

void hintAndPortraitTick() {
  if (waitState == WAIT_BUTTONS) runHint();
  if (portraitAnimating) portraitStep();
}

// A frame whose picture did not load is skipped, and surface 4 is presented as the step before
// left it.
void showPortraitFrame(int f) {
  if (!portraitLoaded || f < 0 || f > 4) return;
  portraitFrameShown = f;
  if (portraitFrames[f]) drawPngBlock(PORTRAIT_SURFACE, portraitFrames[f], plat::Rect{0, 0, 0, 0});
  int w = portraitRect.right - portraitRect.left, h = portraitRect.bottom - portraitRect.top;
  copyMaskRectMain(PORTRAIT_SURFACE, NO_MASK, plat::Rect{0, 0, w, h}, BACK_BUFFER, portraitX, portraitY);
  updateScreen(BACK_BUFFER, portraitRect);
}

// Leaves the phase, the count and portraitFrameShown alone, so the animation carries on where it
// was.
void drawPortraitBase() {
  if (!portraitLoaded || !portraitFrames[4]) return;
  drawPngBlock(PORTRAIT_SURFACE, portraitFrames[4], plat::Rect{0, 0, 0, 0});
  int w = portraitRect.right - portraitRect.left, h = portraitRect.bottom - portraitRect.top;
  copyMaskRectMain(PORTRAIT_SURFACE, NO_MASK, plat::Rect{0, 0, w, h}, BACK_BUFFER, portraitX, portraitY);
}

// Counts 1, 2, 3 show frames 1, 0, 1 and so on. From count 11 each step has a 1 in 30 chance of
// frame 2; the step after that shows the base frame and starts the count again.
void portraitStep() {
  if (!portraitLoaded) return;
  if (portraitPhase == 1) {
    portraitPhase = 0;
    portraitCount = 0;
    showPortraitFrame(4);
    return;
  }
  portraitCount += 1;
  // The roll is drawn only once the count is past 10.
  if (portraitCount > 10 && randomBelow(30) == 1) {
    portraitPhase = 1;
    showPortraitFrame(2);
  } else {
    showPortraitFrame(portraitCount % 2);
  }
}

// Also clears portraitAnimating, and loadPortrait calls this first, so a scene has to set
// portraitAnimating after loading.
void releasePortrait() {
  if (portraitLoaded) {
    deleteScreen(PORTRAIT_SURFACE);
    for (ImageBlock& b : portraitFrames) b = ImageBlock{};
    portraitLoaded = false;
  }
  portraitAnimating = 0;
}

void loadPortrait(const char* name, int x, int y) {
  releasePortrait();
  portraitX = x;
  portraitY = y;
  std::string base(name ? name : "");
  ImageBlock baseFrame = loadPngEntry((base + "e4").c_str());
  plat::Rect size{};
  if (baseFrame) pngSizeOfBlock(baseFrame, size);
  // A missing or unreadable base frame loads no portrait; the steps then do nothing.
  if (size.right <= 0 || size.bottom <= 0) return;
  portraitFrames[4] = baseFrame;
  // The base frame alone sets the size: 300 x 400 at (100, 50) gives the rectangle 100, 50, 400,
  // 450.
  portraitRect = plat::Rect{x, y, x + size.right, y + size.bottom};
  initScreen(PORTRAIT_SURFACE, size.right, size.bottom);
  for (int f = 0; f < 3; ++f) portraitFrames[f] = loadPngEntry((base + "e" + std::to_string(f)).c_str());
  portraitLoaded = true;
  portraitPhase = 0;
}

void resetHintsPortrait() {
  releasePortrait();
  hintMode = HINT_NONE;
  hintLine = "";
  portraitPhase = portraitCount = 0;
  portraitFrameShown = -1;
  portraitX = portraitY = 0;
  portraitRect = plat::Rect{};
}
