// The message window: drawMessageText draws (and optionally types) marked-up
// Shift-JIS text with a black shadow; showMessage puts the window with a face
// in the bottom band, types the message and waits for the click, keeping what
// lay under the window in surface 2; showCaption draws one centred line.
#include "ui/message_window.h"

#include <cstdio>
#include <cstring>

#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/text.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "ui/text_markup.h"

static void drawGlyph(int surface, const TextStep& s, int size, int delayMs) {
  drawSmoothText(surface, s.glyph, s.x + 2, s.y + 2, size, 0x000000);
  drawSmoothText(surface, s.glyph, s.x, s.y, size, s.colour);
  if (delayMs > 0 && !drawingStopped())
    updateScreen(surface, plat::Rect{s.x, s.y, s.x + s.width, s.y + size});
}

int drawMessageText(int surface, const char* text, int x, int y, int size, int delayMs,
                    uint32_t colour) {
  clicked = 0;
  if (text == nullptr || text[0] == '\0') return y;
  TextCursor c = startText(text, x, y, size, colour);
  TextStep step;
  while (*c.p != '\0') {
    if (drawingStopped()) return 0;
    // Each step lasts delayMs from its own start, until a click skips the rest.
    if (delayMs > 0 && !clicked) beginFrame();
    if (!nextTextStep(c, step)) break;  // a lone lead byte or "%" as the last byte
    switch (step.kind) {
      case TextStepKind::Glyph: drawGlyph(surface, step, size, delayMs); break;
      case TextStepKind::Flash: whiteFlash(); break;
      case TextStepKind::Shake: shakeScreen(); break;
      case TextStepKind::LineBreak:
      case TextStepKind::Colour: break;
    }
    if (delayMs > 0 && !clicked) endFrame(delayMs);
  }
  return textEndY(c);
}

// Saves the band under the window into surface 2, draws the empty window and
// keeps a copy of it in surface 1 (where the click-wait star blinks).
static void openMessageWindow() {
  const plat::Rect& w = messageWindowRect;
  copyMaskRectMain(BACK_BUFFER, NO_MASK, w, SNAPSHOT_SURFACE, w.left, w.top);
  draw_png(BACK_BUFFER, "meswin", 40, 456);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, w, SECOND_SURFACE, w.left, w.top);
}

void showMessage(int face, const char* voice, const char* text, int wait) {
  const plat::Rect& w = messageWindowRect;
  openMessageWindow();
  char faceName[24];
  std::snprintf(faceName, sizeof faceName, "face%02d", face);
  draw_png(BACK_BUFFER, faceName, 40, 456);
  if (wait) updateScreen(BACK_BUFFER, w);
  if (voice != nullptr && voice[0] != '\0') stopAndPlay(voice);
  int delay = wait ? saveRecord.messageSpeed * 40 : 0;
  drawMessageText(BACK_BUFFER, text, MESSAGE_TEXT_X, MESSAGE_TEXT_Y, MESSAGE_TEXT_SIZE, delay,
                  TEXT_WHITE);
  if (!wait) return;
  if (delay == 0) updateScreen(BACK_BUFFER, w);
  waitClick();
  copyMaskRectMain(SNAPSHOT_SURFACE, NO_MASK, w, BACK_BUFFER, w.left, w.top);
}

int captionX(const char* sjis) { return 640 - 12 * (sjis ? static_cast<int>(std::strlen(sjis)) : 0); }

void showCaption(const char* text) {
  openMessageWindow();
  drawMessageText(BACK_BUFFER, text, captionX(text), MESSAGE_TEXT_Y, CAPTION_SIZE, 0, TEXT_WHITE);
}
