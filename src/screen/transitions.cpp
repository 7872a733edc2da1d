// Transitions: blends with integer weights out of 256 over slot 0, the
// snapshot in slot 2 and a source slot, and partial presents of slot 0. Each
// step is paced from the previous present (beginTransitionStep), and
// every transition ends at once, clearing transitionActive, when the game is
// quitting or a data reset is pending. Pixel loops are clipped to the real
// sizes of all slots involved.
#include "screen/transitions.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/random_below.h"
#include "shell/waits.h"

namespace {

constexpr int STEP_MS = 50;
constexpr int WIPE_STEP_MS = 30;
constexpr int REVEAL_STEPS = 20;
constexpr int WIPE_STEPS = 150;
constexpr int STRIPES = 41;
constexpr int STRIPE_W = 32;
constexpr int STRIPE_DELAY = 3;  // steps between the starts of neighbouring stripes

int widthOf(int slot) {
  const plat::Surface* s = surfaceAt(slot);
  return s ? s->width : 0;
}
int heightOf(int slot) {
  const plat::Surface* s = surfaceAt(slot);
  return s ? s->height : 0;
}

void endStep(int pauseMs, plat::Rect presented) {
  if (pauseMs > 0) endTransitionStep(pauseMs);
  beginTransitionStep();
  updateScreen(BACK_BUFFER, presented);
}

// d = (o x mul + add) / 256 over one row of bytes (mul + add / 255 <= 256).
void toneRow(uint8_t* __restrict d, const uint8_t* __restrict o, int bytes, uint16_t mul, uint16_t add) {
  int b = 0;
  // Blocks of a fixed 16 bytes, which the compiler turns into vector code.
  for (; b + 16 <= bytes; b += 16)
    for (int k = 0; k < 16; ++k)
      d[b + k] = static_cast<uint8_t>(static_cast<uint16_t>(o[b + k] * mul + add) >> 8);
  for (; b < bytes; ++b) d[b] = static_cast<uint8_t>(static_cast<uint16_t>(o[b] * mul + add) >> 8);
}

// Slot 0 = (slot 2 x mul + add) / 256 over the screen area both slots really
// have, row by row, stopping early when drawing stops.
bool toneFromSnapshot(int mul, int add) {
  SurfaceWriter screen(BACK_BUFFER, screenRect);
  const plat::Surface* snap = surfaceAt(SNAPSHOT_SURFACE);
  if (!screen || !snap) return !drawingStopped();
  int w = std::min({SCREEN_W, screen->width, snap->width});
  int h = std::min({SCREEN_H, screen->height, snap->height});
  for (int y = 0; y < h; ++y) {
    if (drawingStopped()) return false;
    toneRow(screen->at(0, y), snap->at(0, y), w * 3, static_cast<uint16_t>(mul),
            static_cast<uint16_t>(add));
  }
  return !drawingStopped();
}

// d = (o x (256 - alpha) + n x alpha) / 256 over one row of bytes of three
// different surfaces.
void blendRowApart(uint8_t* __restrict d, const uint8_t* __restrict o, const uint8_t* __restrict n,
                   int bytes, uint16_t alpha) {
  uint16_t keep = static_cast<uint16_t>(256 - alpha);
  int b = 0;
  // Blocks of a fixed 16 bytes, which the compiler turns into vector code.
  for (; b + 16 <= bytes; b += 16)
    for (int k = 0; k < 16; ++k)
      d[b + k] = static_cast<uint8_t>(static_cast<uint16_t>(o[b + k] * keep + n[b + k] * alpha) >> 8);
  for (; b < bytes; ++b)
    d[b] = static_cast<uint8_t>(static_cast<uint16_t>(o[b] * keep + n[b] * alpha) >> 8);
}

// The same when the new picture may be slot 0 itself: the row is read first.
void blendRow(uint8_t* d, const uint8_t* o, const uint8_t* n, int bytes, unsigned alpha) {
  static std::vector<uint8_t> row;
  if (n == d || (n < d + bytes && d < n + bytes)) {
    row.assign(n, n + bytes);
    n = row.data();
  }
  blendRowApart(d, o, n, bytes, static_cast<uint16_t>(alpha));
}

// One step of crossFade: columns k and rows j of cells (all three slots hold
// them) blended at alpha; false when drawing stopped on the way.
bool blendStep(int source, plat::Rect rect, int x, int y, plat::Rect cells, int alpha) {
  SurfaceWriter screen(BACK_BUFFER,
                       plat::Rect{x + cells.left, y + cells.top, x + cells.right, y + cells.bottom});
  const plat::Surface* snap = surfaceAt(SNAPSHOT_SURFACE);
  const plat::Surface* from = surfaceAt(source);
  for (int j = cells.top; j < cells.bottom; ++j) {
    if (drawingStopped()) return false;
    blendRow(screen->at(x + cells.left, y + j), snap->at(x + cells.left, y + j),
             from->at(rect.left + cells.left, rect.top + j), (cells.right - cells.left) * 3,
             static_cast<unsigned>(alpha));
  }
  return true;
}

void snapshotScreen() { copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0); }

}  // namespace

void crossFade(int source, plat::Rect rect, int x, int y, int steps) {
  transitionActive = 1;
  int w = rect.right - rect.left, h = rect.bottom - rect.top;
  plat::Rect shown = {x, y, x + w, y + h};
  // Columns k and rows j for which all three slots hold the pixel.
  int k0 = std::max({0, -x, -rect.left});
  int j0 = std::max({0, -y, -rect.top});
  int k1 = std::min(
      {w, widthOf(BACK_BUFFER) - x, widthOf(SNAPSHOT_SURFACE) - x, widthOf(source) - rect.left});
  int j1 = std::min(
      {h, heightOf(BACK_BUFFER) - y, heightOf(SNAPSHOT_SURFACE) - y, heightOf(source) - rect.top});
  for (int i = 1; i <= steps; ++i) {
    if (drawingStopped()) break;
    int alpha = 256 * i / steps;
    // Each step's present counts changes afresh: each step tells its own.
    if (k0 < k1 && j0 < j1 && !blendStep(source, rect, x, y, plat::Rect{k0, j0, k1, j1}, alpha)) break;
    endStep(steps > 1 ? STEP_MS : 0, shown);
  }
  transitionActive = 0;
}

void copyBlendMain(plat::Rect rect, int x, int y, int steps) {
  if (drawingStopped()) return;  // after the window is gone nothing is drawn or reported
  const plat::Surface* src = surfaceAt(SCENE_SURFACE);
  if (!src) {
    showErrorBox("SCR Error", "copyBlendMain(source=4)");
    return;
  }
  if (rect.left < 0) {
    x -= rect.left;
    rect.left = 0;
  }
  if (rect.top < 0) {
    y -= rect.top;
    rect.top = 0;
  }
  rect.right = std::min(rect.right, src->width);
  rect.bottom = std::min(rect.bottom, src->height);
  if (x < 0) {
    rect.left -= x;
    x = 0;
  }
  if (y < 0) {
    rect.top -= y;
    y = 0;
  }
  rect.right = std::min(rect.right, rect.left + (widthOf(BACK_BUFFER) - x));
  rect.bottom = std::min(rect.bottom, rect.top + (heightOf(BACK_BUFFER) - y));
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  plat::Rect area = {x, y, x + rect.right - rect.left, y + rect.bottom - rect.top};
  copyMaskRectMain(BACK_BUFFER, NO_MASK, area, SNAPSHOT_SURFACE, x, y);
  crossFade(SCENE_SURFACE, rect, x, y, steps);
}

void fadeToBlack() {
  snapshotScreen();
  transitionActive = 1;
  for (int i = 1; i <= 2; ++i) {
    int level = (2 - i) * 256 / 2;
    if (!toneFromSnapshot(level, 0)) break;  // snapshot x level / 256
    endStep(STEP_MS, screenRect);
  }
  transitionActive = 0;
}

void fadeToWhite(int steps) {
  snapshotScreen();
  transitionActive = 1;
  for (int i = 1; i <= steps; ++i) {
    int alpha = 256 * i / steps;
    // (snapshot x (256 - alpha) + 255 x alpha) / 256
    if (!toneFromSnapshot(256 - alpha, 255 * alpha)) break;
    endStep(steps > 1 ? STEP_MS : 0, screenRect);
  }
  transitionActive = 0;
}

void revealFromCentre() {
  transitionActive = 1;
  for (int k = 0; k < REVEAL_STEPS && !drawingStopped(); ++k) {
    beginTransitionStep();
    int left = 608 - 32 * k, top = 342 - 18 * k;
    updateScreen(BACK_BUFFER, {left, top, left + 64 + 64 * k, top + 36 + 36 * k});
    endTransitionStep(WIPE_STEP_MS);
  }
  updateScreen(BACK_BUFFER, screenRect);
  transitionActive = 0;
}

void stripeWipe() {
  transitionActive = 1;
  for (int s = 0; s < WIPE_STEPS && !drawingStopped(); ++s) {
    beginTransitionStep();
    for (int k = 0; k < STRIPES; ++k) {
      int n = s - STRIPE_DELAY * k;
      if (n < 0 || n >= STRIPE_W) continue;
      int column = STRIPE_W * k + n;
      updateScreen(BACK_BUFFER, {column, 0, column + 1, SCREEN_H});
    }
    endTransitionStep(WIPE_STEP_MS);
  }
  transitionActive = 0;
}

void whiteFlash() {
  if (drawingStopped()) return;  // no flash surface is made once drawing has stopped
  transitionActive = 1;
  initScreen(FLASH_SLOT, SCREEN_W, SCREEN_H);
  paintScreen(FLASH_SLOT, 0xFFFFFF, screenRect);
  endTransitionStep(STEP_MS);
  beginTransitionStep();
  updateScreen(FLASH_SLOT, screenRect);
  deleteScreen(FLASH_SLOT);
  endTransitionStep(STEP_MS);
  beginTransitionStep();
  updateScreen(BACK_BUFFER, screenRect);
  transitionActive = 0;
}

void shakeScreen() {
  int r1 = randomBelow(8);
  int r2 = randomBelow(8);
  int dx = 7 - 2 * r2, dy = 7 - 2 * r1;  // odd, -7..7: never 0
  endTransitionStep(STEP_MS);
  beginTransitionStep();
  updateScreenRect({dx, dy, SCREEN_W + dx, SCREEN_H + dy}, BACK_BUFFER, screenRect);
  endTransitionStep(STEP_MS);
  beginTransitionStep();
  updateScreen(BACK_BUFFER, screenRect);
}
