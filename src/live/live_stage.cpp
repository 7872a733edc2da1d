// Rhythm section 1 and the stage section: its preparation (the rest picture,
// whose pictures rhythm section 1's closing frames decode ahead, then a hold
// that keeps the beat while the seven animation frames are rendered once into
// surfaces 5..11, one in each hold frame's idle time), part 1 (50 frames, two
// hearts) and part 2 (70 frames, two hearts, the bonus at frame 50 and the
// closing frames 60..69, whose pictures the frames before decode ahead).
#include <cstdint>
#include <cstdio>
#include <utility>

#include "assets/png_image.h"
#include "assets/sound.h"
#include "live/judgement.h"
#include "live/live_frame.h"
#include "live/live_outcome.h"
#include "live/live_sections.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "live/stage_marks.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"

namespace {

constexpr int STAGE_VIEW_X = 688, STAGE_VIEW_Y = 299, STAGE_ZOOM = 2;
constexpr int FRAME_PICTURES = 6;  // "sorpn0".."sorpn5"
constexpr int PART1_FRAMES = 50;
constexpr int PART2_FRAMES = 70;
constexpr int PART2_BONUS_FRAME = 50;

ImageBlock framePictures[FRAME_PICTURES];
ImageBlock dramaMark;  // "mkdrama"

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }

void showSurface(int s) { copyMaskRectMain(s, NO_MASK, screenRect, BACK_BUFFER, 0, 0); }

// The seven animation frames: stage picture, marks (the view shifted with
// it) and frame picture, each at its own x offset.
struct AnimationFrame {
  bool secondPicture;  // "sord%d_%02d" instead of "sorc%d_%02d"
  int pictureX;
  int frame;
  int frameX;
};
constexpr AnimationFrame ANIMATION_FRAMES[STAGE_FRAME_COUNT] = {
    {false, 0, 0, 0}, {false, -2, 1, -2}, {false, -4, 2, -4}, {false, -6, 3, -6},
    {true, 0, 3, 0},  {true, -4, 4, -4},  {true, -8, 5, -8},
};

ImageBlock laterStagePicture;  // "sord%d_%02d", the stage picture from the fifth frame on
int framesBuilt = 0;           // animation frames rendered so far

void buildAnimationFrame(int n) {
  const AnimationFrame& f = ANIMATION_FRAMES[n];
  const int s = FIRST_FRAME_SURFACE + n;
  if (f.secondPicture && n == 4) {
    liveStagePicture = std::move(laterStagePicture);
    laterStagePicture = {};
  }
  initScreen(s, SCREEN_W, SCREEN_H);
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, s, 0, 0);
  drawPngBlock(s, liveStagePicture, at(f.pictureX, 0));
  setStageView(STAGE_VIEW_X + f.pictureX, STAGE_VIEW_Y, STAGE_ZOOM);
  drawStageMarks(s);
  drawPngBlock(s, framePictures[f.frame], at(f.frameX, 0));
  setStageView(STAGE_VIEW_X, STAGE_VIEW_Y, STAGE_ZOOM);
}

// A hold frame's idle work: the next animation frame, while the screen shows
// the rest picture (nothing the frames draw or judge meanwhile touches the
// stage picture or the marks).
void buildNextAnimationFrame() {
  if (framesBuilt < STAGE_FRAME_COUNT) buildAnimationFrame(framesBuilt++);
}

// What the rest picture draws, decoded ahead by rhythm section 1's closing
// frames (one a frame, in its idle time) into the picture cache.
constexpr const char* REST_PICTURES[] = {"stage7", "sora%d_%02d", "sorpn", "mkdrama"};
constexpr int REST_PICTURE_COUNT = sizeof REST_PICTURES / sizeof REST_PICTURES[0];
int restPicturesTried = 0;

void decodeRestPictureAhead() {
  while (restPicturesTried < REST_PICTURE_COUNT) {
    char name[32];
    std::snprintf(name, sizeof name, REST_PICTURES[restPicturesTried++], liveRecording.character,
                  liveRecording.outfit);
    if (decodePictureAhead(name)) return;
  }
}

void drawRestPicture() {
  decodePngToSurface(STAGE_SURFACE, "stage7");
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, REST_SURFACE, 0, 0);
  char name[32];
  std::snprintf(name, sizeof name, "sora%d_%02d", liveRecording.character, liveRecording.outfit);
  draw_png(REST_SURFACE, name, 0, 0);
  drawStageMarks(REST_SURFACE);
  draw_png(REST_SURFACE, "sorpn", 0, 0);
  dramaMark = loadPngEntry("mkdrama");  // kept for the frames that follow
  drawPngBlock(REST_SURFACE, dramaMark, at(165, 540));
  showSurface(REST_SURFACE);
  drawPngBlock(BACK_BUFFER, dramaMark, at(165, 540));
  drawHud(BACK_BUFFER);
  updateScreen(BACK_BUFFER, screenRect);
}

// The hold makes up in whole frames the time the rest picture took, so the
// stage starts on the frame grid it would have had; the animation frames are
// rendered in the hold frames' idle time, each after its picture is shown.
void prepareStage() {
  const uint32_t t = plat::tickMs();
  for (int k = 0; k < FRAME_PICTURES; ++k) framePictures[k] = loadPngNamed("sorpn%d", k);
  liveBonusFlag = 0;
  setStageView(STAGE_VIEW_X, STAGE_VIEW_Y, STAGE_ZOOM);
  drawRestPicture();
  stopAndPlay("t02");
  liveStagePicture = loadPngNamed("sorc%d_%02d", liveRecording.character, liveRecording.outfit);
  laterStagePicture = loadPngNamed("sord%d_%02d", liveRecording.character, liveRecording.outfit);
  framesBuilt = 0;
  const uint32_t holdFrames = (plat::tickMs() - t + 1000) / 100;
  for (uint32_t k = 0; k < holdFrames; ++k) {
    showSurface(REST_SURFACE);
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance(buildNextAnimationFrame);
  }
  while (framesBuilt < STAGE_FRAME_COUNT) buildNextAnimationFrame();
}

void runStagePart1() {
  static constexpr int CYCLE[6] = {0, 1, 2, 3, 2, 1};  // frames, from the first
  for (int l = 0; l < PART1_FRAMES; ++l) {
    showSurface(FIRST_FRAME_SURFACE + CYCLE[l % 6]);
    if (l < 10) drawPngBlock(BACK_BUFFER, dramaMark, at(165, 540));
    judgeTimedHeart(13, 200, 20, l);
    judgeTimedHeart(14, 1080, 40, l);
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
}

// Frame 50: the bonus (its "fbg%d" onto surface 4) and the picture that
// frames 50..59 show, on surface 1.
void buildBonusPicture() {
  runBonusCheck(13, 16, 800, 1200);
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, REST_SURFACE, 0, 0);
  drawPngBlock(REST_SURFACE, liveStagePicture, at(0, 0));
  drawStageMarks(REST_SURFACE);
  drawPngBlock(REST_SURFACE, framePictures[3], at(0, 0));
}

void drawClosingFrame(int m) {
  showSurface(STAGE_SURFACE);
  drawPngBlock(BACK_BUFFER, liveStagePicture, at(0, 0));
  drawStageMarks(BACK_BUFFER);
  if (m <= 62) {
    drawPngBlock(BACK_BUFFER, framePictures[62 - m], at(0, 0));  // 2, 1, 0
    if (m == 62)
      liveStagePicture = loadPngNamed("sorb%d_%02d", liveRecording.character, liveRecording.outfit);
    return;
  }
  if (m == 63) {
    if (liveBonusFlag) {
      draw_png(BACK_BUFFER, "ovlykb", 680, 340);
      liveOverlayFlag = 1;
    }
    draw_png(BACK_BUFFER, "sorpn6", 0, 0);
    return;
  }
  if (liveBonusFlag) draw_png(BACK_BUFFER, "ovlykc", 646, 348);
  draw_png(BACK_BUFFER, "sorpn7", 0, 0);
}

// What the closing frames draw for the first time, each decoded in the idle
// time of the frame before it (then the newest in the picture cache), so no
// closing frame waits on a decode before it is shown.
struct AheadOfFrame {
  int frame;           // part 2's frame whose idle time decodes it
  const char* format;  // "%d" the character, "%02d" the outfit
  bool withBonus;      // drawn only when the section's bonus was earned
};
constexpr AheadOfFrame CLOSING_PICTURES[] = {
    {59, "sorpn2", false}, {60, "sorpn1", false}, {61, "sorpn0", false}, {62, "sorb%d_%02d", false},
    {62, "ovlykb", true},  {62, "sorpn6", false}, {63, "ovlykc", true},  {63, "sorpn7", false},
};
int part2Frame = 0;

void decodeClosingPicturesAhead() {
  for (const AheadOfFrame& a : CLOSING_PICTURES) {
    if (a.frame != part2Frame || (a.withBonus && !liveBonusFlag)) continue;
    char name[32];
    std::snprintf(name, sizeof name, a.format, liveRecording.character, liveRecording.outfit);
    decodePictureAhead(name);
  }
}

void runStagePart2() {
  static constexpr int CYCLE[3] = {4, 6, 5};
  for (int m = 0; m < PART2_FRAMES; ++m) {
    part2Frame = m;
    if (m < PART2_BONUS_FRAME) {
      showSurface(FIRST_FRAME_SURFACE + CYCLE[m % 3]);
      judgeTimedHeart(15, 200, 20, m);
      judgeTimedHeart(16, 1080, 40, m);
    } else if (m < 60) {
      if (m == PART2_BONUS_FRAME) buildBonusPicture();
      showSurface(REST_SURFACE);
      if (liveBonusFlag && (m == 51 || m == 56)) draw_png(BACK_BUFFER, "ovlyc0", 654, 201);
      if (liveBonusFlag && (m == 52 || m == 57)) draw_png(BACK_BUFFER, "ovlyc1", 612, 140);
    } else {
      drawClosingFrame(m);
    }
    if (liveBonusFlag && m >= PART2_BONUS_FRAME)
      drawPngBlock(BACK_BUFFER, liveBonusPicture, at(896, 376));
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance(decodeClosingPicturesAhead);
  }
}

}  // namespace

void runRhythmFrames(int section, int firstBeat) {
  bool owedYet = false;
  for (;;) {
    int over = runRhythmFrame(section, firstBeat);
    // The live's last judgement: from here its outcome is owed, the
    // section's bonus with it.
    if (!owedYet && firstBeat == RHYTHM2_FIRST_BEAT && rhythmSectionJudged(firstBeat)) {
      oweLiveOutcome(liveBonusFlag ? 0 : rhythmBonusPoints(firstBeat));
      owedYet = true;
    }
    drawHud(BACK_BUFFER);
    // Rhythm section 1 judged, its closing frames decode ahead what the stage
    // section's rest picture needs.
    const bool closing = firstBeat == RHYTHM1_FIRST_BEAT && rhythmSectionJudged(firstBeat);
    endLiveFrameWithChance(closing ? decodeRestPictureAhead : nullptr);
    if (over || liveCutShort()) return;
  }
}

void runRhythmSection1() {
  setStageView(661, 282, 1);
  liveBonusFlag = 0;
  decodePngToSurface(STAGE_SURFACE, "stage6");
  decodePngToSurface(FIRST_FRAME_SURFACE, "stage6");
  char name[32];
  std::snprintf(name, sizeof name, "kira%d_%02d", liveRecording.character, liveRecording.outfit);
  draw_png(FIRST_FRAME_SURFACE, name, 0, 0);
  std::snprintf(name, sizeof name, "kirb%d_%02d", liveRecording.character, liveRecording.outfit);
  draw_png(STAGE_SURFACE, name, 0, 0);
  liveBanner = loadPngEntry("rythm");
  restPicturesTried = 0;
  scheduleRhythmSection(0);
  runRhythmFrames(0, 3);
  liveBanner = {};
}

void runStageSection() {
  prepareStage();
  runStagePart1();
  runStagePart2();
  liveStagePicture = {};
  laterStagePicture = {};
  for (ImageBlock& b : framePictures) b = {};
  liveBonusPicture = {};
  dramaMark = {};
  liveRecording.overlayFlag = liveOverlayFlag;
  liveBonusFlag = 0;
}
