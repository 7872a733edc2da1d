// The live's frame building blocks: HUD, the frame ends and the bonus check
// of the appeal and the stage section (the rhythm sections judge their own
// bonus).
#include "live/live_frame.h"

#include <cstdio>

#include "assets/sound.h"
#include "game_data/save_record.h"
#include "live/crowd_texts.h"
#include "live/judgement.h"
#include "live/live_assets.h"
#include "live/live_state.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/random_below.h"
#include "shell/waits.h"
#include "ui/message_window.h"

namespace {
constexpr int BONUS_BACKGROUNDS = 7;  // "fbg0".."fbg6"

// The frame is shown as soon as it is drawn, then waits out its 100 ms: the
// picture the player sees is the state just judged, not the one a frame
// before. The frame's length and every judgement keep their times; the
// frames keep to their schedule when a wait wakes late (or idle work ran long).
void presentAndWait(FrameIdleWork work) {
  updateScreen(BACK_BUFFER, screenRect);
  if (work) work();
  endFrameOnSchedule(100);
}
}  // namespace

void drawHud(int surface) {
  drawPngBlock(surface, scoreLabel, {12, 12, 0, 0});
  drawLiveScore(surface);
  drawPngBlock(surface, modeMark, {1172, 16, 0, 0});
}

void endPlainLiveFrame() { presentAndWait(nullptr); }

void endLiveFrame() {
  updateCrowdTexts();
  presentAndWait(nullptr);
}

void endLiveFrameWithChance(FrameIdleWork work) {
  maybeAddCrowdText();
  updateCrowdTexts();
  presentAndWait(work);
}

// A format with one conversion leaves b unused; a name over 31 characters would be cut.
ImageBlock loadPngNamed(const char* format, int a, int b) {
  char name[32];
  std::snprintf(name, sizeof name, format, a, b);
  return loadPngEntry(name);
}

int runBonusCheck(int firstBeat, int lastBeat, int threshold, int perfectValue) {
  int worth = sectionWorth(firstBeat, lastBeat);
  if (worth < threshold) return liveBonusFlag;
  liveBonusFlag = 1;
  char name[16];
  std::snprintf(name, sizeof name, "fbg%d", randomBelow(BONUS_BACKGROUNDS));
  draw_png(STAGE_SURFACE, name, 0, 0);
  if (worth < perfectValue) {
    liveBonusPicture = loadPngEntry("bonus");
    liveScore += 1000;
    stopAndPlay("t2024");
  } else {
    liveBonusPicture = loadPngEntry("perfect");
    liveScore += 1500;
    stopAndPlay("t2020");
    addCrowdReaction();
  }
  addCrowdReaction();
  return liveBonusFlag;
}

bool liveCutShort() { return dataResetPending != 0; }
