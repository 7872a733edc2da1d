// The end of the live: the results and the rank-up display over the
// finished stage, the recording kept and the gacha coins with their message,
// each part of the live's outcome given at its moment on screen (a window
// closed on the way gives the rest at shutdown, see live_outcome.h). A live
// cut short by a data reset keeps nothing and pays nothing.
#include <cstdio>

#include "assets/music.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "live/live_assets.h"
#include "live/live_frame.h"
#include "live/live_outcome.h"
#include "live/live_sections.h"
#include "live/live_state.h"
#include "live/results.h"
#include "live/stage_marks.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

namespace {

constexpr int RANK_UP_MIN_FRAMES = 31;
constexpr int FINISH_MUSIC = 20;

void showRankUp() {
  prepareRankUp(RANK_UP_AFTER_LIVE, liveRecording.score);
  rankCountTakesOver();
  playMusic(FINISH_MUSIC, 1);
  clicked = 0;
  for (int m = 0; m < RANK_UP_MIN_FRAMES || clicked == 0; ++m) {
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawFloatingBalls();
    drawRankUpFrame(m);
    endPlainLiveFrame();
    if (liveCutShort()) break;
  }
  releaseRankUpPictures();
}

void payCoins() {
  int coins = payLiveCoins();
  char text[160];
  std::snprintf(text, sizeof text, sjisText("ガチャコインを%dまいゲットしました♪*（てもち%dまい）"),
                coins, static_cast<int>(saveRecord.gachaCoins));
  showMessage(liveRecording.character, coins == 1 ? "se_hit" : "se_hit2", text, 1);
}

}  // namespace

void runLiveFinish() {
  stopAndPlay("se_kansei2");
  playMusic(0, 0);
  oweLiveOutcome(0);  // when no beat was there to be judged last
  fadeToWhite(speedFactor + speedFactor / 2);
  totalLiveOutcome();
  showLiveResults(RESULTS_LIVE);
  showRankUp();
  releaseLiveAssets();
  if (liveCutShort()) {
    beginLiveOutcome();  // nothing of it is owed to the fresh record
    return;
  }
  keepLiveRecording();
  payCoins();
}
