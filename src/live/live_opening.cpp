// The start of the live: the setup that loads its pictures and starts the
// song, the opening (41 frames, the stage scrolling up as the character
// rises), the member appeal (40 frames, one timed heart) and the appeal (70
// frames, two hearts, its bonus checked at frame 50).
#include <cstdint>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "live/crowd_texts.h"
#include "live/judgement.h"
#include "live/live_assets.h"
#include "live/live_frame.h"
#include "live/live_sections.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "ui/sparkles.h"

namespace {

constexpr int OPENING_FRAMES = 41;
constexpr int MEMBER_APPEAL_FRAMES = 40;
constexpr int APPEAL_FRAMES = 70;
constexpr int APPEAL_BONUS_FRAME = 50;
constexpr int OPENING_SCROLL = 6;  // stage rows per opening frame
constexpr int OPENING_RISE = 18;   // the character's rise per opening frame

ImageBlock performer;   // "start%d_%02d": the character in the outfit
ImageBlock songTitle;   // "cdt_%02d"
ImageBlock liveStart;   // "livestart"
ImageBlock appealText;  // "memberap", after an appeal bonus "appeal%d"

plat::Rect at(int x, int y) { return {x, y, 0, 0}; }

// The song's track has started: the rhythm sections count from its first
// sample as the player hears it. A track that did not open leaves the clock.
void startSongMusic() {
  playMusic(liveRecording.song + SONG_TRACK_BASE, 0);
  beginFrame();
  musicStartTick = plat::mp3PlayState() != 0 ? plat::mp3StartTick() : plat::tickMs();
}

}  // namespace

void runLiveSetup() {
  loadLiveAssets(LIVE_MODE);
  playMusic(0, 0);
  performer = loadPngNamed("start%d_%02d", liveRecording.character, liveRecording.outfit);
  songTitle = loadPngNamed("cdt_%02d", liveRecording.song);
  liveStart = loadPngEntry("livestart");
  decodePngToSurface(STAGE_SURFACE, "stage4");
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  drawHud(BACK_BUFFER);
  drawPngBlock(BACK_BUFFER, songTitle, at(400, 440));
  drawPngBlock(BACK_BUFFER, liveStart, at(318, 112));
  stopAndPlay("se_kansei2");
  revealFromCentre();
  startSongMusic();
  startFloatingBalls(-40);
  clearCrowdTexts();
}

void runOpening() {
  for (int i = 0; i < OPENING_FRAMES; ++i) {
    int scroll = OPENING_SCROLL * i;
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, {0, scroll, SCREEN_W, SCREEN_H + scroll}, BACK_BUFFER, 0,
                     0);
    drawFloatingBalls();
    drawPngBlock(BACK_BUFFER, performer, at(312, SCREEN_H - OPENING_RISE * i));
    if (i < 20) drawPngBlock(BACK_BUFFER, liveStart, at(318, 112));
    if (i < 15) drawPngBlock(BACK_BUFFER, songTitle, at(400, 440));
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
  songTitle = {};
  liveStart = {};
}

void runMemberAppeal() {
  appealText = loadPngEntry("memberap");
  stopAndPlay("t2021");
  for (int i = 0; i < MEMBER_APPEAL_FRAMES; ++i) {
    if (i == 13) stopAndPlay("t2022");
    // Where the opening's scroll ended.
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, {0, 240, SCREEN_W, 960}, BACK_BUFFER, 0, 0);
    drawFloatingBalls();
    drawPngBlock(BACK_BUFFER, performer, at(312, 0));
    drawPngBlock(BACK_BUFFER, appealText, at(318, 480));
    judgeTimedHeart(0, 200, 30, i);
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
  performer = {};
}

void runAppeal() {
  liveStagePicture = loadPngNamed("app%d_%02d", liveRecording.character, liveRecording.outfit);
  decodePngToSurface(STAGE_SURFACE, "stage5");
  liveBonusFlag = 0;
  for (int j = 0; j < APPEAL_FRAMES; ++j) {
    if (j == APPEAL_BONUS_FRAME && runBonusCheck(0, 2, 600, 900))
      appealText = loadPngNamed("appeal%d", liveRecording.character);
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    if (!liveBonusFlag) drawFloatingBalls();
    drawPngBlock(BACK_BUFFER, liveStagePicture, at(0, 0));
    if (j < 10) drawPngBlock(BACK_BUFFER, appealText, at(318, 480));
    if (liveBonusFlag) {
      drawPngBlock(BACK_BUFFER, appealText, at(0, 0));
      drawPngBlock(BACK_BUFFER, liveBonusPicture, at(24, 100));
    } else {
      judgeTimedHeart(1, 200, 20, j);
      judgeTimedHeart(2, 1080, 40, j);
    }
    drawHud(BACK_BUFFER);
    endLiveFrameWithChance();
  }
  liveStagePicture = {};
  appealText = {};
  liveBonusPicture = {};
}
