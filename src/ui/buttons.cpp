// The button table and its input rules: hit testing in picture coordinates
// (letterbox offsets removed, half-open rectangles, lower index wins), hover
// shown by presenting from the highlight surface, the press with its sound
// and flashes, the right-click cancel, the two button builders, and the
// report of a button wait's buttons to the platform.
#include "ui/buttons.h"

#include <cstdio>
#include <string>

#include "assets/sound.h"
#include "platform/platform.h"
#include "platform/twin_calls.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

// Scenes fill one shared table, and pointer or key input during a button wait is reduced to a
// single result in chosenButton. Pointer moves go through hit testing to hoverButton, which
// presents rectangles from a highlight surface and leaves the back buffer untouched, so the normal
// look can be presented again from there. A press goes through chooseButton, which ends the wait
// by changing waitState. Entries hold picture coordinates; reportButtons adds the letterbox
// offsets and hitTestButton subtracts them.
Button ButtonTable[BUTTON_COUNT];
int cancelButton = -1;
int keyFocus = 0;

static bool validIndex(int i) { return i >= 0 && i < BUTTON_COUNT; }

static bool inside(const plat::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void clearButtonTable() {
  for (Button& b : ButtonTable) b = Button{};
  cancelButton = -1;
}

// The platform gets a packed list without unused entries, so the cancel index is translated to a
// position in that list. With entries 2, 5 and 9 used and cancelButton 5, cancel becomes 1; it
// stays -1 when the cancel entry is unused.
void reportButtons() {
  static plat::Rect rects[BUTTON_COUNT];
  int n = 0, cancel = -1;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const Button& b = ButtonTable[i];
    if (!b.used) continue;
    if (i == cancelButton) cancel = n;
    rects[n++] = plat::Rect{b.rect.left + screenOffsetX, b.rect.top + screenOffsetY,
                            b.rect.right + screenOffsetX, b.rect.bottom + screenOffsetY};
  }
  plat::noteButtons(rects, n, cancel);
}

void initButtonTable() {
  clearButtonTable();
  chosenButton = -1;
  keyFocus = 0;
}

// Overwrites every look, sound and flag of the entry except linkedRect, so a scene's own settings
// must follow this call.
void setButton(int index, plat::Rect rect) {
  if (!validIndex(index)) return;
  Button& b = ButtonTable[index];
  b.used = 1;
  b.rect = rect;
  b.hoverSurface = 1;
  b.blinkCount = 1;
  b.pressedSurface = 1;
  setButtonSound(index, "se_click");
  b.refused = 0;
  b.linkedSurface = 0;
}

void setButtonSound(int index, const char* name) {
  if (!validIndex(index)) return;
  std::snprintf(ButtonTable[index].sound, BUTTON_SOUND_SIZE, "%s", name ? name : "");
}

int hitTestButton(int x, int y) {
  int px = x - screenOffsetX, py = y - screenOffsetY;
  // A point on the letterbox bars hits nothing, even where a button's rectangle reaches beyond the
  // picture.
  if (!inside(screenRect, px, py)) return -1;
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (ButtonTable[i].used && inside(ButtonTable[i].rect, px, py)) return i;
  return -1;
}

void trackButtonHover() {
  if (keyFocus) {
    keyFocus = 0;
    plat::noteFocus(-1);
  }
  hoverButton(hitTestButton(mouseX, mouseY));
}

void hoverButton(int b) {
  // Moving onto the same button skips the restore but presents its highlight again, which a
  // freshly drawn screen needs.
  if (b != chosenButton && validIndex(chosenButton)) {
    const Button& old = ButtonTable[chosenButton];
    updateScreen(BACK_BUFFER, old.rect);
    if (old.linkedSurface) updateScreen(BACK_BUFFER, old.linkedRect);
  }
  chosenButton = b;
  if (b >= 0 && ButtonTable[b].hoverSurface) {
    const Button& e = ButtonTable[b];
    updateScreen(e.hoverSurface, e.rect);
    if (e.linkedSurface) updateScreen(e.linkedSurface, e.linkedRect);
  }
}

void pressButton() { chooseButton(hitTestButton(mouseX, mouseY), clickShift); }

void chooseButton(int b, int shift) {
  if (!validIndex(b) || !ButtonTable[b].used) return;
  const Button& e = ButtonTable[b];
  if (e.refused) {
    stopAndPlay("se_boo");
    return;
  }
  // The flashes below dispatch messages while they wait. Leaving WAIT_BUTTONS first makes the
  // handlers that test for it, such as chooseCancelButton, ignore input arriving meanwhile.
  waitState = WAIT_NONE;
  // The Shift of this press, before the blink lets any later input in.
  chosenWithShift = shift;
  char sound[BUTTON_SOUND_SIZE];
  std::snprintf(sound, sizeof sound, "%.*s", BUTTON_SOUND_SIZE - 1, e.sound);
  stopAndPlay(sound);
  if (e.pressedSurface) {
    blinkButton(e.pressedSurface, b);
    // Puts the pressed look into the back buffer so that it remains after the flashes; a button
    // with only a hover look ends on its normal one.
    copyMaskRectMain(e.pressedSurface, NO_MASK, e.rect, BACK_BUFFER, e.rect.left, e.rect.top);
    updateScreen(BACK_BUFFER, e.rect);
  } else if (e.hoverSurface) {
    blinkButton(e.hoverSurface, b);
  }
  // Set after the flashes, so the result is the pressed button whatever the hover became during
  // them.
  chosenButton = b;
}

void rightClickCancel() { chooseCancelButton(clickShift); }

void chooseCancelButton(int shift) {
  if (waitState != WAIT_BUTTONS || cancelButton < 0) return;
  chosenButton = cancelButton;
  chosenWithShift = shift;
  waitState = WAIT_NONE;
  stopAndPlay("se_drop");
}

void presentHoveredButton(int surface) {
  if (drawingStopped() || !validIndex(chosenButton)) return;
  updateScreen(surface, ButtonTable[chosenButton].rect);
}

// Each flash shows the look for 60 ms and the back buffer for 60 ms, so a blinkCount of 3 takes
// about 360 ms and ends on the normal look.
void blinkButton(int surface, int index) {
  if (!validIndex(index)) return;
  const Button& e = ButtonTable[index];
  for (int k = 0; k < e.blinkCount; ++k) {
    beginFrame();
    updateScreen(surface, e.rect);
    endFrame(60);
    beginFrame();
    updateScreen(BACK_BUFFER, e.rect);
    endFrame(60);
  }
}

void addImageButton(int index, const char* name, int x, int y) {
  plat::Rect r{};
  pngSize(name, r);
  draw_png(BACK_BUFFER, name, x, y);
  draw_png(SECOND_SURFACE, (std::string(name) + "x").c_str(), x, y);
  setButton(index, plat::Rect{r.left + x, r.top + y, r.right + x, r.bottom + y});
}

void addSurfaceButton(int index, int source, int x, int y, const ImageBlock* frame) {
  if (frame != nullptr) drawPngBlock(BACK_BUFFER, *frame, plat::Rect{x, y, 0, 0});
  const plat::Surface* s = surfaceAt(source);
  // A missing source gives a zero-sized rectangle, which the half-open hit test can never match.
  int w = s ? s->width : 0, h = s ? s->height : 0;
  copyMaskRectMain(source, NO_MASK, plat::Rect{0, 0, w, h}, BACK_BUFFER, x, y);
  copyMaskRectMain(source, NO_MASK, plat::Rect{0, 0, w, h}, SECOND_SURFACE, x, y);
  plat::Rect rect{x, y, x + w, y + h};
  setButton(index, rect);
  // Must follow the copy into the second surface, since it darkens the pixels already there; the
  // back buffer keeps the plain picture.
  darkenRect(SECOND_SURFACE, rect, 50);
}
