// Boot scenes: the animated logo on its 680 x 480 canvas (slot 4, with the
// scrolling backdrop in slot 5), the attention screen and the title screen,
// plus bootTick, the tick work that draws their animation frames. The scene
// functions set logoActive / titleAnimation only once every picture exists.
#include "scenes/boot.h"

#include <algorithm>
#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "platform/platform.h"
#include "scenes/title_layout.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/menu_state.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

int logoActive = 0;
int logoFrame = 0;
plat::Rect logoRect = {300, 120, 980, 600};
int titleAnimation = 0;

namespace {

constexpr int LOGO_W = 680, LOGO_H = 480;
constexpr int LOGO_FRAMES = 15;
constexpr int LOGO_SCROLL_STEP = 136;     // backdrop pixels per tick
constexpr int LOGO_SCROLL_PERIOD = 1360;  // the backdrop repeats after this
constexpr int TITLE_ANIMATING = 13;
// The title background with the logo drawn on it, composed once (the start
// button is drawn on and taken off as it blinks): a tick then copies what
// changed of it and draws the logo and button again only where balls pass
// beneath them.
constexpr plat::Rect LOGO_CANVAS = {0, 0, LOGO_W, LOGO_H};

// An optional line drawn once onto the title background (slot 1). Empty:
// nothing is drawn and slot 1 stays the plain title background. The
// message-text routine breaks lines only at "*", so a line-feed byte in it
// would take one half-width cell and the text would stay on one line.
constexpr const char* TITLE_LINE = "";
constexpr int TITLE_LINE_X = 24, TITLE_LINE_Y = 680, TITLE_LINE_SIZE = 24;
constexpr uint32_t TITLE_LINE_COLOUR = 0xFFFFFF;

ImageBlock logoMascot, logoName, logoWhite;
ImageBlock logoFrameBlocks[LOGO_FRAMES];
ImageBlock titleLogo, titleStartButton;
plat::Rect titleLogoRect;          // where the logo lies on the title
plat::Rect titleButtonRect;        // and the start button
bool titleButtonComposed = false;  // the button is drawn on the composed picture
int ballExtent[4] = {0, 0, 0, 0};  // the larger of each kind's nominal size and its picture's side

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }  // the picture at its own size

void drawTranslucent(int slot, const ImageBlock& block, plat::Rect dst, float opacity) {
  colorMatrix[3][3] = opacity;
  drawPngBlock(slot, block, dst);
  resetColorMatrix();
}

void freeLogoBlocks() {
  logoMascot = {};
  logoName = {};
  logoWhite = {};
  for (ImageBlock& b : logoFrameBlocks) b = {};
}

// The logo's frame picture for tick f, or -1 on the ticks that show only the
// backdrop (20, 21, 24, 33 and before 22).
int logoFrameForTick(int f) {
  if (f == 22 || f == 23) return f - 22;
  if (f >= 25 && f <= 32) return f - 23;
  if (f >= 34 && f <= 37) return f - 24;
  if (f >= 38) return 14;
  return -1;
}

void logoTick() {
  int f = ++logoFrame;
  int scrollX = (f * LOGO_SCROLL_STEP) % LOGO_SCROLL_PERIOD;
  copyMaskRectMain(LOGO_BACKDROP_SURFACE, NO_MASK, {scrollX, 0, scrollX + LOGO_W, LOGO_H},
                   LOGO_CANVAS_SURFACE, 0, 0);
  if (f >= 1 && f <= 4) {
    int left = LOGO_SCROLL_STEP * (f - 5);
    drawTranslucent(LOGO_CANVAS_SURFACE, logoMascot, {left, 0, left + LOGO_W, LOGO_H}, 0.2f * f);
  }
  if (f >= 5 && f <= 9) drawPngBlock(LOGO_CANVAS_SURFACE, logoMascot, at(0, 0));
  if (f == 10) {
    stopAndPlay("se_change");
    startSparkleBurst(480);
  }
  if (f >= 10 && f <= 19) {
    // Floating point on purpose: the mascot fades out over ten ticks.
    drawTranslucent(LOGO_CANVAS_SURFACE, logoMascot, at(0, 0), 1.0f - (f - 10) / 10.0f);
    drawSparkleBurst(LOGO_CANVAS_SURFACE, 340, 240, f - 10);
  }
  int frame = logoFrameForTick(f);
  if (frame >= 0) drawPngBlock(LOGO_CANVAS_SURFACE, logoFrameBlocks[frame], at(0, 0));
  if (f == 40) {
    stopAndPlay("se_change2");
    startSparkleBurst(480);
  }
  if (f >= 40 && f <= 49) {
    drawTranslucent(LOGO_CANVAS_SURFACE, logoName, at(352, 24), (f - 40) / 10.0f);
    drawSparkleBurst(LOGO_CANVAS_SURFACE, 340, 240, f - 40);
  }
  if (f >= 50) {
    drawPngBlock(LOGO_CANVAS_SURFACE, logoName, at(352, 24));
    if (f == 50) stopAndPlay("nagyo");
  }
  drawPngBlock(LOGO_CANVAS_SURFACE, logoWhite, at(0, 0));
  updateScreenRect(logoRect, LOGO_CANVAS_SURFACE, LOGO_CANVAS);
}

// Where this tick's balls (at their next places) meet the logo or the shown
// button, as disjoint rectangles (possibly larger than needed: a ball
// leaving the screen is not drawn); returns how many.
constexpr int TITLE_OVERLAYS = 2;  // the logo, the button
constexpr int MAX_BALL_MEETINGS = TITLE_OVERLAYS * FLOATING_BALL_COUNT;
constexpr int MAX_UNDER = plat::disjointPartsCapacity(MAX_BALL_MEETINGS);

int ballsUnderOverlays(bool buttonShown, plat::Rect* under) {
  plat::Rect meetings[MAX_BALL_MEETINGS];
  int n = 0;
  for (int i = 0; i < FLOATING_BALL_COUNT; ++i) {
    int z = ballExtent[ballKind[i] & 3], y = ballY[i] + ballVy[i];
    plat::Rect ball{ballX[i], y, ballX[i] + z, y + z};
    meetings[n++] = plat::intersectRects(ball, titleLogoRect);
    if (buttonShown) meetings[n++] = plat::intersectRects(ball, titleButtonRect);
  }
  return plat::disjointParts(meetings, n, under);
}

// The part of a picture placed at `placed` that lies in `region`, drawn there.
void drawPictureIn(int slot, const ImageBlock& block, plat::Rect placed, plat::Rect region) {
  plat::Rect part = plat::intersectRects(placed, region);
  if (plat::isEmptyRect(part)) return;
  plat::Rect source{part.left - placed.left, part.top - placed.top, part.right - placed.left,
                    part.bottom - placed.top};
  drawPngBlock(slot, block, part, &source);
}

// The composed picture follows the button's blink: drawn on when it shows,
// background and logo put back where it was when it hides.
void blinkComposedButton(bool shown) {
  if (shown == titleButtonComposed) return;
  titleButtonComposed = shown;
  const plat::Rect& r = titleButtonRect;
  if (shown) {
    drawPngBlock(TITLE_PICTURE_SLOT, titleStartButton, r);
    return;
  }
  copyMaskRectMain(SECOND_SURFACE, NO_MASK, r, TITLE_PICTURE_SLOT, r.left, r.top);
  drawPictureIn(TITLE_PICTURE_SLOT, titleLogo, titleLogoRect, r);
}

// The background, the balls, the logo over them and the blinking button, as
// if drawn in that order over slot 1: from the composed picture, with the
// background, the balls, the logo and the button drawn again where balls
// meet the logo or the button.
void titleTick() {
  const bool buttonShown = (blinkTick / 8) % 2 == 1;
  if (!surfaceAt(TITLE_PICTURE_SLOT)) {  // not composed: every layer drawn
    copyMaskRectMain(SECOND_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawFloatingBalls();
    drawPngBlock(BACK_BUFFER, titleLogo, at(TITLE_LOGO_X, TITLE_LOGO_Y));
    if (buttonShown) drawPngBlock(BACK_BUFFER, titleStartButton, at(START_BUTTON_X, START_BUTTON_Y));
    updateScreen(BACK_BUFFER, screenRect);
    return;
  }
  blinkComposedButton(buttonShown);
  plat::Rect under[MAX_UNDER];
  const int parts = ballsUnderOverlays(buttonShown, under);
  copyMaskRectMain(TITLE_PICTURE_SLOT, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  for (int k = 0; k < parts; ++k)
    copyMaskRectMain(SECOND_SURFACE, NO_MASK, under[k], BACK_BUFFER, under[k].left, under[k].top);
  drawFloatingBalls();
  for (int k = 0; k < parts; ++k) {
    drawPictureIn(BACK_BUFFER, titleLogo, titleLogoRect, under[k]);
    if (buttonShown) drawPictureIn(BACK_BUFFER, titleStartButton, titleButtonRect, under[k]);
  }
  updateScreen(BACK_BUFFER, screenRect);
}

// Slot 1 with the logo on it, for the ticks (slot 1 stays as it is while the
// title animates; the button joins it while it shows), and the sizes the
// ticks go by.
void composeTitlePicture() {
  plat::Rect size;
  pngSizeOfBlock(titleLogo, size);
  titleLogoRect = {TITLE_LOGO_X, TITLE_LOGO_Y, TITLE_LOGO_X + size.right, TITLE_LOGO_Y + size.bottom};
  pngSizeOfBlock(titleStartButton, size);
  titleButtonRect = {START_BUTTON_X, START_BUTTON_Y, START_BUTTON_X + size.right,
                     START_BUTTON_Y + size.bottom};
  for (int k = 0; k < 4; ++k) ballExtent[k] = std::max(ballSizes[k], floatingBallPictureSide(k));
  titleButtonComposed = false;
  initScreen(TITLE_PICTURE_SLOT, SCREEN_W, SCREEN_H);
  if (!surfaceAt(TITLE_PICTURE_SLOT)) return;
  copyMaskRectMain(SECOND_SURFACE, NO_MASK, screenRect, TITLE_PICTURE_SLOT, 0, 0);
  drawPngBlock(TITLE_PICTURE_SLOT, titleLogo, at(TITLE_LOGO_X, TITLE_LOGO_Y));
}

}  // namespace

void fadeInLogo(int steps) {
  if (drawingStopped()) return;
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  ImageBlock logo = loadPngEntry("logo1");
  plat::Rect size;
  pngSizeOfBlock(logo, size);
  plat::Rect place = {TITLE_LOGO_X, TITLE_LOGO_Y, TITLE_LOGO_X + size.right, TITLE_LOGO_Y + size.bottom};
  transitionActive = 1;
  for (int i = 1; i <= steps && !drawingStopped(); ++i) {
    copyMaskRectMain(SNAPSHOT_SURFACE, NO_MASK, place, BACK_BUFFER, place.left, place.top);
    colorMatrix[3][3] = static_cast<float>(i) / static_cast<float>(steps);
    drawPngBlock(BACK_BUFFER, logo, place, &size);
    resetColorMatrix();
    endTransitionStep(50);
    beginTransitionStep();
    updateScreen(BACK_BUFFER, place);
  }
  transitionActive = 0;
}

void logoScene() {
  initScreen(LOGO_CANVAS_SURFACE, LOGO_W, LOGO_H);
  decodePngToSurface(LOGO_BACKDROP_SURFACE, "ipl_bg");
  logoMascot = loadPngEntry("ipl_momel");
  char name[16];
  for (int n = 0; n < LOGO_FRAMES; n++) {
    std::snprintf(name, sizeof name, "ipl%02d", n);
    logoFrameBlocks[n] = loadPngEntry(name);
  }
  logoName = loadPngEntry("ipl_anlogo");
  logoWhite = loadPngEntry("ipl_white");
  playMusic(1, 0);
  startWaitClock();
  clicked = 0;
  copyMaskRectMain(LOGO_BACKDROP_SURFACE, NO_MASK, LOGO_CANVAS, LOGO_CANVAS_SURFACE, 0, 0);
  logoRect = {300, 120, 300 + LOGO_W, 120 + LOGO_H};
  drawPngBlock(LOGO_CANVAS_SURFACE, logoWhite, at(0, 0));
  copyBlendMain(LOGO_CANVAS, logoRect.left, logoRect.top, speedFactor / 4);
  stopAndPlay("t04");
  logoFrame = 0;
  logoActive = 1;
  if (clicked) {
    stopAndPlay("se_click");
    return;
  }
  waitTimed(10000, "se_click");
}

void logoEnd() {
  logoActive = 0;
  copyMaskRectMain(LOGO_CANVAS_SURFACE, NO_MASK, LOGO_CANVAS, BACK_BUFFER, logoRect.left, logoRect.top);
  fadeToWhite(speedFactor / 2);
  playMusic(0, 0);
  deleteScreen(LOGO_CANVAS_SURFACE);
  deleteScreen(LOGO_BACKDROP_SURFACE);
  freeLogoBlocks();
}

void attentionScene() {
  decodePngToSurface(SECOND_SURFACE, "attention");
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor);
  stopAndPlay("t42");
  waitTimedFromNow(5000, "se_click");
  fadeToWhite(speedFactor / 2);
}

void titleScene() {
  decodePngToSurface(SECOND_SURFACE, "stage0");
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor);
  fadeInLogo(speedFactor / 2);
  startFloatingBalls(-20);
  if (TITLE_LINE[0] != '\0') {
    drawMessageText(SECOND_SURFACE, sjisText(TITLE_LINE), TITLE_LINE_X, TITLE_LINE_Y, TITLE_LINE_SIZE, 0,
                    TITLE_LINE_COLOUR);
  }
  titleLogo = loadPngEntry("logo1");
  titleStartButton = loadPngEntry("startbtn");
  composeTitlePicture();
  titleAnimation = TITLE_ANIMATING;
  playMusic(7, 1);
  startWaitClock();
  clicked = 0;
  setDataResetAvailable(true);
  // The voices start 1..5 s after the clock above; then the title waits for
  // a click without limit. An input at any point ends the title.
  static const char* const voices[] = {"t05", "t04", "t06", "t04", "t00b"};
  static const int nextDeadline[] = {2000, 3000, 4000, 5000, 0};
  if (waitTimed(1000, "se_click2")) return;
  for (int i = 0; i < 5; i++) {
    stopAndPlay(voices[i]);
    if (waitTimed(nextDeadline[i], "se_click2")) return;
  }
}

void bootTick() {
  if (logoActive == 1 && waitState == WAIT_TIMED) logoTick();
  if (titleAnimation != 0)
    titleTick();
  else if (surfaceAt(TITLE_PICTURE_SLOT))
    deleteScreen(TITLE_PICTURE_SLOT);  // the title has ended
}

void resetTitle() {
  logoActive = 0;
  logoFrame = 0;
  logoRect = {300, 120, 980, 600};
  titleAnimation = 0;
  logoMascot = logoName = logoWhite = ImageBlock{};
  for (ImageBlock& b : logoFrameBlocks) b = ImageBlock{};
  titleLogo = titleStartButton = ImageBlock{};
  titleLogoRect = titleButtonRect = plat::Rect{};
  titleButtonComposed = false;
  for (int& e : ballExtent) e = 0;
}
