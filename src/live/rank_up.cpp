// The rank-up display: rankPoints counted up in twentieths of the gain over
// frames 0..20, the rank and tier following each step (the tier icon is
// reloaded when the tier rises), "rankup" blinking when the rank rose, and
// the closing voice and burst at frame 20.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "live/results.h"
#include "screen/surface_slots.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

namespace {

constexpr uint32_t POINTS_COLOUR = 0x3500A3;
constexpr uint32_t NEXT_RANK_COLOUR = 0x7F7F7F;
constexpr int NUMBER_SIZE = 32;
constexpr int RANK_NAME_SIZE = 24;

ImageBlock statusPicture, rankUpPicture, headingPicture, tierIcon;
int tierIconTier = 0;      // the tier tierIcon was loaded for
int32_t pointsBefore = 0;  // rankPoints when the display was prepared
int32_t rankGain = 0;
int rankBefore = 0;
bool countRunning = false;  // prepared, frame 20 not reached yet

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }

void drawNumber(int32_t value, int x, int y, uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d", static_cast<int>(value));
  drawMessageText(BACK_BUFFER, text, x, y, NUMBER_SIZE, 0, colour);
}

// rankPoints after frame a of the count (a = 0..20).
int32_t countedPoints(int a) {
  int64_t step = (static_cast<int64_t>(a) * rankGain) / 200 * 10;
  int64_t p = static_cast<int64_t>(pointsBefore) + step;
  if (p > INT32_MAX) return INT32_MAX;
  if (p < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(p);
}

void moveRankPoints(int a) {
  saveRecord.rankPoints = countedPoints(a);
  updateIdolRank();
  if (tierIconTier < saveRecord.rankTier) {
    tierIcon = {};
    loadTierIcon();
  }
  if (a == RANK_UP_COUNT_FRAMES) countRunning = false;
}

void drawRankName() {
  int rank = saveRecord.idolRank;
  const char* name = rankTitleSjis(rank);
  int x = 292 - 6 * static_cast<int>(std::strlen(name));
  int tier = saveRecord.rankTier;
  uint32_t colour = (tier >= 0 && tier < TIER_COUNT) ? tierColours[tier] : TEXT_WHITE;
  drawMessageText(BACK_BUFFER, name, x, 482, RANK_NAME_SIZE, 0, colour);
}

int32_t pointsToNextRank() {
  int rank = saveRecord.idolRank;
  if (rank < 0 || rank >= RANK_COUNT - 1) return 0;
  return rankThresholds[rank + 1] - saveRecord.rankPoints;
}

}  // namespace

int32_t rankUpFinalPoints(int32_t before, int32_t gain) { return saturatingAdd(before, gain / 10 * 10); }

void loadTierIcon() {
  char name[24];
  std::snprintf(name, sizeof name, "myt_iclass%d", saveRecord.rankTier);
  tierIcon = loadPngEntry(name);
  tierIconTier = saveRecord.rankTier;
}

void prepareRankUp(int heading, int gain) {
  statusPicture = loadPngEntry("status");
  rankUpPicture = loadPngEntry("rankup");
  headingPicture = loadPngEntry(heading == RANK_UP_AFTER_LIVE ? "pt_result" : "pt_bonus");
  loadTierIcon();
  pointsBefore = saveRecord.rankPoints;
  rankBefore = saveRecord.idolRank;
  rankGain = gain;
  countRunning = true;
  clicked = 0;
  stopSound();
  playSound("se_score", 1);
}

void drawRankUpFrame(int a) {
  drawPngBlock(BACK_BUFFER, headingPicture, at(140, 80));
  drawNumber(rankGain, 204, 134, POINTS_COLOUR);
  drawPngBlock(BACK_BUFFER, statusPicture, at(0, 0));
  // After a data reset the record is the fresh one: it keeps its own points.
  if (dataResetPending)
    countRunning = false;
  else if (a >= 0 && a <= RANK_UP_COUNT_FRAMES)
    moveRankPoints(a);
  drawPngBlock(BACK_BUFFER, tierIcon, at(64, 276));
  drawRankName();
  drawNumber(saveRecord.rankPoints, 204, 530, POINTS_COLOUR);
  drawNumber(pointsToNextRank(), 204, 600, NEXT_RANK_COLOUR);
  bool rankRose = saveRecord.idolRank > rankBefore;
  if (rankRose && (a / 2) % 2 == 1) drawPngBlock(BACK_BUFFER, rankUpPicture, at(412, 470));
  if (a == RANK_UP_COUNT_FRAMES) {
    startSparkleBurst(512);
    stopAndPlay(rankRose ? "t2028b" : "se_win");
  }
  if (a >= RANK_UP_COUNT_FRAMES) drawSparkleBurst(BACK_BUFFER, 264, 544, a - RANK_UP_COUNT_FRAMES);
}

void releaseRankUpPictures() {
  statusPicture = {};
  rankUpPicture = {};
  headingPicture = {};
  tierIcon = {};
}

void completeRankUpCount() {
  if (!countRunning) return;
  countRunning = false;
  saveRecord.rankPoints = rankUpFinalPoints(pointsBefore, rankGain);
  updateIdolRank();
}

void resetRankUp() {
  statusPicture = rankUpPicture = headingPicture = tierIcon = ImageBlock{};
  tierIconTier = 0;
  pointsBefore = rankGain = 0;
  rankBefore = 0;
  countRunning = false;
}
