// The glow-stick sections and rhythm section 2: the intro (21 frames with
// its countdown), the bar (presses counted on up-then-down, a mark on every
// second press, the fill at 16 presses in the first 100 frames and its bonus
// at frame 100; it ends at 120 frames once no mark animation runs), then
// rhythm section 2 on the pictures the bar earned.
#include <algorithm>
#include <cstdio>

#include "assets/png_image.h"
#include "assets/sound.h"
#include "live/crowd_texts.h"
#include "live/judgement.h"
#include "live/live_frame.h"
#include "live/live_outcome.h"
#include "live/live_sections.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "live/stage_marks.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/hit_input.h"
#include "shell/waits.h"
#include "ui/sparkles.h"

namespace {

constexpr int INTRO_FRAMES = 21;
constexpr int BAR_IMAGES = 17;         // "cbar00".."cbar16"
constexpr int BAR_INPUT_FRAMES = 100;  // presses count and the bar fills before this frame
constexpr int BAR_MIN_FRAMES = 120;
constexpr int BAR_BONUS_POINTS = 2000;
constexpr int PRESS_POINTS = 100;

ImageBlock barImages[BAR_IMAGES];

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }

void drawCharacterPicture(int surface, const char* format, int number) {
  char name[32];
  std::snprintf(name, sizeof name, format, liveRecording.character, number);
  draw_png(surface, name, 0, 0);
}

// The outfit's picture number, or the full picture once the bar was filled.
int outfitOrFullPicture() {
  return liveRecording.pressCount < BAR_PRESSES_TO_FILL ? liveRecording.outfit : FULL_PICTURE;
}

// The stage of the bar on surface 4: "stage8", the character, the marks.
void buildBarStage(int number) {
  decodePngToSurface(STAGE_SURFACE, "stage8");
  drawCharacterPicture(STAGE_SURFACE, "cyr%d_%02d", number);
  drawStageMarks(STAGE_SURFACE);
}

void revealBar() {
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  drawPngBlock(BACK_BUFFER, barImages[0], at(0, 520));
  drawPngBlock(BACK_BUFFER, liveBanner, at(379, 630));
  drawHud(BACK_BUFFER);
  stopAndPlay("se_change");
  revealFromCentre();
}

// The bar has just been filled: the glowing picture fades in.
void fillBar() {
  stopAndPlay("se_shakin");
  fadeToWhite(speedFactor / 2);
  buildBarStage(FULL_PICTURE);
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  drawPngBlock(SECOND_SURFACE, barImages[16], at(0, 520));
  drawHud(SECOND_SURFACE);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor / 2);
  liveBanner = loadPngEntry("cymes2");
  liveBonusFlag = 1;
}

struct BarInput {
  int presses = 0;
  int released = 0;  // the input was up on an earlier frame: the next down is a press
};

void readBarInput(BarInput& in) {
  if (!isHitInputDown()) {
    in.released = 1;
    return;
  }
  if (in.released) {
    if (in.presses % 2 == 1) {
      placeMark(1);
      addCrowdReaction();
    }
    liveScore += PRESS_POINTS;
    ++in.presses;
    stopAndPlay("se_star3");
  }
  in.released = 0;
}

}  // namespace

void runGlowStickIntro() {
  setStageView(0, 411, 3);
  decodePngToSurface(STAGE_SURFACE, "cyriumbg");
  drawCharacterPicture(STAGE_SURFACE, "cys%d_%02d", liveRecording.outfit);
  drawStageMarks(STAGE_SURFACE);
  draw_png(STAGE_SURFACE, "cys_ovr", 0, 0);
  liveBanner = loadPngEntry("cyriumes");
  startFloatingBalls(-40);
  stopAndPlay("t03");
  for (int m = 0; m < INTRO_FRAMES; ++m) {
    if (m == 10) liveBanner = loadPngEntry("cyrcd3");
    if (m == 15) liveBanner = loadPngEntry("cyrcd2");
    if (m == 20) liveBanner = loadPngEntry("cyrcd1");
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawFloatingBalls();
    drawPngBlock(BACK_BUFFER, liveBanner, at(m <= 9 ? 463 : 742, 280));
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
  liveBanner = {};
}

void runGlowStickBar() {
  for (int k = 0; k < BAR_IMAGES; ++k) barImages[k] = loadPngNamed("cbar%02d", k);
  setStageView(667, 216, 0);
  buildBarStage(liveRecording.outfit);
  liveBanner = loadPngEntry("cymes1");
  revealBar();
  liveBonusFlag = 0;
  BarInput input;
  int countSeen = 0;
  for (int m = 0; m < BAR_MIN_FRAMES || anyMarkAnimationRunning(); ++m) {
    if (m == BAR_INPUT_FRAMES && liveBonusFlag) {
      draw_png(STAGE_SURFACE, "cybonus", 896, 376);
      stopAndPlay("t2030");
      liveScore += BAR_BONUS_POINTS;
      addCrowdReaction();
      addCrowdReaction();
    }
    if (m < BAR_INPUT_FRAMES) {
      if (countSeen == BAR_PRESSES_TO_FILL && !liveBonusFlag) fillBar();
      readBarInput(input);
    }
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    runMarkAnimations();
    if (m < BAR_INPUT_FRAMES) {
      // Before the fill the bar stays and the message blinks; after it the other way round.
      if (!(liveBonusFlag && m % 2 == 0))
        drawPngBlock(BACK_BUFFER, barImages[std::min(input.presses, 16)], at(0, 520));
      if (liveBonusFlag || m % 2 == 1) drawPngBlock(BACK_BUFFER, liveBanner, at(379, 630));
    }
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
    countSeen = input.presses;
    if (liveCutShort()) break;
  }
  liveRecording.pressCount = countSeen;
  liveRecording.pressBonus = liveBonusFlag;
  liveBanner = {};
  for (ImageBlock& b : barImages) b = {};
}

void runRhythmSection2() {
  setStageView(661, 282, 1);
  liveBonusFlag = 0;
  decodePngToSurface(STAGE_SURFACE, "stage9");
  drawCharacterPicture(STAGE_SURFACE, "kirc%d_%02d", outfitOrFullPicture());
  drawStageMarks(STAGE_SURFACE);
  liveBanner = loadPngEntry("rythm2");
  scheduleRhythmSection(1);
  runRhythmFrames(1, RHYTHM2_FIRST_BEAT);
  settleLiveScore();
  liveBanner = {};
}
