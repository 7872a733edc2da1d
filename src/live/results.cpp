// The results screen: the finished stage with the character and every mark
// on surface 4, the tally of the marks, and three lines (outfit and
// hype-item bonus, live points, total) that count up in tenths rounded down
// to hundreds over 66 frames in a live, or stand at once in a replay.
#include <cstdint>
#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/outfit_catalogue.h"
#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/results.h"
#include "live/stage_marks.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

namespace {

constexpr int RESULT_LINES = 3;
constexpr int RESULTS_FRAMES = 66;
constexpr int HIGH_SCORE_FRAME = 50;
constexpr int32_t HIGH_SCORE_POINTS = 10000;  // "t2027" from here
constexpr int RESULTS_MUSIC = 19;
constexpr int HYPE_ITEM_BONUS = 500;
constexpr uint32_t VALUE_COLOUR = 0x3500A3;
constexpr uint32_t TALLY_COLOUR = 0xFF00FF;
constexpr const char* TALLY_TEXT = "マーク×%2d";

struct ResultLine {
  const char* label;
  int y;
};
constexpr ResultLine LINES[RESULT_LINES] = {{"pt_code", 240}, {"pt_kirra", 360}, {"pt_result", 80}};

ImageBlock labels[RESULT_LINES];

// The bonus of the outfit and hype item worn; a value outside the tables
// (a damaged recording) adds nothing.
int32_t wornBonus() {
  int outfit = liveRecording.outfit, item = liveRecording.hypeItem;
  int32_t bonus = (outfit >= 0 && outfit < OUTFIT_COUNT) ? outfitTable[outfit].bonusPoints : 0;
  if (item >= 0 && item <= 3) bonus += HYPE_ITEM_BONUS * item;
  return bonus;
}

void drawValue(int32_t value, int y) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d", static_cast<int>(value));
  drawMessageText(BACK_BUFFER, text, 204, y + 54, 32, 0, VALUE_COLOUR);
}

void buildResultsPicture() {
  decodePngToSurface(RESULTS_SURFACE, "stage2");
  char name[32];
  int number = liveRecording.pressCount < 16 ? liveRecording.outfit : 10;
  std::snprintf(name, sizeof name, "res%d_%02d", liveRecording.character, number);
  draw_png(RESULTS_SURFACE, name, 300, 0);
  setStageView(967, 216, 0);
  drawStageMarks(RESULTS_SURFACE);
  char tally[40];
  std::snprintf(tally, sizeof tally, sjisText(TALLY_TEXT), markTally(liveRecording));
  drawMessageText(RESULTS_SURFACE, tally, 1080, 680, 24, 0, TALLY_COLOUR);
  copyMaskRectMain(RESULTS_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
}

// Shown value of a line k frames into its count: tenths, rounded down to hundreds.
int32_t countedValue(int32_t value, int k) {
  return static_cast<int32_t>(static_cast<int64_t>(value) * k / 10 / 100 * 100);
}

void countUp(const int32_t values[RESULT_LINES]) {
  int32_t shown[RESULT_LINES] = {};
  for (int n = 0; n < RESULTS_FRAMES; ++n) {
    if (n == HIGH_SCORE_FRAME && liveRecording.livePoints >= HIGH_SCORE_POINTS) stopAndPlay("t2027");
    copyMaskRectMain(RESULTS_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawFloatingBalls();
    for (int i = 0; i < RESULT_LINES; ++i) {
      int k = n - 10 - 10 * i, y = LINES[i].y;
      drawPngBlock(BACK_BUFFER, labels[i], {140, y, 0, 0});
      if (k <= 10) shown[i] = countedValue(values[i], k);
      if (k >= 0) drawValue(shown[i], y);
      if (k == 10) stopAndPlay(i == 2 ? "se_change2" : "se_star2");
      if (k >= 10 && k <= 20) drawSparkleBurst(BACK_BUFFER, 300, y + 70, k - 10);
    }
    endFrame(100);
    beginFrame();
    updateScreen(BACK_BUFFER, screenRect);
  }
}

}  // namespace

int32_t liveResultsTotal() { return saturatingAdd(wornBonus(), liveRecording.livePoints); }

void showLiveResults(int mode) {
  buildResultsPicture();
  const int32_t values[RESULT_LINES] = {wornBonus(), liveRecording.livePoints, liveResultsTotal()};
  liveRecording.score = values[2];
  for (int i = 0; i < RESULT_LINES; ++i) {
    labels[i] = loadPngEntry(LINES[i].label);
    drawPngBlock(BACK_BUFFER, labels[i], {140, LINES[i].y, 0, 0});
  }
  if (mode == RESULTS_REPLAY) {
    for (int i = 0; i < RESULT_LINES; ++i) drawValue(values[i], LINES[i].y);
    revealFromCentre();
  } else {
    stopAndPlay("t2025");
    revealFromCentre();
    playMusic(RESULTS_MUSIC, 0);
    startFloatingBalls(-30);
    clicked = 0;
    startSparkleBurst(320);
    countUp(values);
  }
  for (ImageBlock& b : labels) b = {};
}
