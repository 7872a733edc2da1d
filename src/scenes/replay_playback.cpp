// The digest playback of a recording. Every frame lasts 100 ms from the
// frame clock and presents surface 0; a click in any phase stops the
// playback at once. The recorded marks come back on a fixed schedule: every
// fifth frame of a rhythm section for a hit beat that placed one, every
// second press of the glow-stick bar.
#include "scenes/replay_playback.h"

#include <algorithm>
#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "live/live_assets.h"
#include "live/live_frame.h"
#include "live/live_state.h"
#include "live/results.h"
#include "live/song_tables.h"
#include "live/stage_marks.h"
#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/random_below.h"
#include "shell/waits.h"

namespace {

constexpr int SECTION_MIN_FRAMES = 70;
constexpr int LAST_SPAWN_FRAME = 50;
constexpr int STAGE_PANELS = 6;   // "sorpn0".."sorpn5"
constexpr int FULL_PICTURE = 10;  // picture number of a filled bar
constexpr int BAR_PRESSES_TO_FILL = 16;
constexpr int BAR_FLASH_PRESS = 15;
constexpr int MAX_PRESSES = 50;  // the most a live can record

void drawNamed(int surface, const char* format, int a, int b, int x, int y) {
  char name[32];
  std::snprintf(name, sizeof name, format, a, b);
  draw_png(surface, name, x, y);
}

void showSurface(int surface) { copyMaskRectMain(surface, NO_MASK, screenRect, BACK_BUFFER, 0, 0); }

// A click, or the game going away, ends the playback.
bool stopRequested() { return clicked != 0 || drawingStopped(); }

// A rhythm section: at least 70 frames, then until the animations are done.
// section 0 shows its other picture (FIRST_FRAME_SURFACE) until the first mark is placed.
bool playRhythmSection(int section) {
  for (int i = 0;; ++i) {
    if (i >= SECTION_MIN_FRAMES && !anyMarkAnimationRunning()) return true;
    if (stopRequested()) return false;
    showSurface(section == 0 && liveMarkCount == 0 ? FIRST_FRAME_SURFACE : STAGE_SURFACE);
    runMarkAnimations();
    if (i > 0 && i % 5 == 0 && i <= LAST_SPAWN_FRAME && recordedBeatPlacedMark(section, i / 5 - 1))
      spawnRecordedMark();
    if (i == 0) revealFromCentre();
    endPlainLiveFrame();
  }
}

bool playRhythmSection1() {
  const LiveRecording& r = liveRecording;
  setStageView(661, 282, 1);
  decodePngToSurface(STAGE_SURFACE, "stage6");
  decodePngToSurface(FIRST_FRAME_SURFACE, "stage6");
  drawNamed(FIRST_FRAME_SURFACE, "kira%d_%02d", r.character, r.outfit, 0, 0);
  drawNamed(STAGE_SURFACE, "kirb%d_%02d", r.character, r.outfit, 0, 0);
  return playRhythmSection(0);
}

struct StagePictures {
  ImageBlock panels[STAGE_PANELS];
  ImageBlock base;
};

// Frame n = 1..7 of the stage section into its frame surface (5..11).
void buildStageFrame(int n, StagePictures& p) {
  const int surface = FIRST_FRAME_SURFACE + n - 1;
  initScreen(surface, 1280, 720);
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, surface, 0, 0);
  if (n == 5) p.base = loadPngNamed("sord%d_%02d", liveRecording.character, liveRecording.outfit);
  const int dx = n <= 4 ? -2 * (n - 1) : -4 * (n - 5);
  drawPngBlock(surface, p.base, {dx, 0, 0, 0});
  setStageView(688 + dx, 299, 2);
  drawStageMarks(surface);
  drawPngBlock(surface, p.panels[n <= 4 ? n - 1 : n - 2], {dx, 0, 0, 0});
}

void setUpStageSection(StagePictures& p) {
  const LiveRecording& r = liveRecording;
  for (int k = 0; k < STAGE_PANELS; ++k) p.panels[k] = loadPngNamed("sorpn%d", k, 0);
  setStageView(688, 299, 2);
  decodePngToSurface(STAGE_SURFACE, "stage7");
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  drawNamed(SECOND_SURFACE, "sora%d_%02d", r.character, r.outfit, 0, 0);
  drawStageMarks(SECOND_SURFACE);
  draw_png(SECOND_SURFACE, "sorpn", 0, 0);
  copyMaskRectMain(SECOND_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  revealFromCentre();
  p.base = loadPngNamed("sorc%d_%02d", r.character, r.outfit);
  for (int n = 1; n <= STAGE_FRAME_COUNT; ++n) buildStageFrame(n, p);
}

// Loop B's frames 50..69: the stage comes back around the marks.
void drawStageReturnFrame(int k, StagePictures& p) {
  const LiveRecording& r = liveRecording;
  if (k == 50) {
    if (r.overlayFlag) drawNamed(STAGE_SURFACE, "fbg%d", randomBelow(7), 0, 0, 0);
    copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
    setStageView(688, 299, 2);
    drawPngBlock(SECOND_SURFACE, p.base, {0, 0, 0, 0});
    drawStageMarks(SECOND_SURFACE);
    drawPngBlock(SECOND_SURFACE, p.panels[3], {0, 0, 0, 0});
    showSurface(SECOND_SURFACE);
    return;
  }
  if (k < 60) {
    showSurface(SECOND_SURFACE);
    if (r.overlayFlag && (k == 51 || k == 56)) draw_png(BACK_BUFFER, "ovlyc0", 654, 201);
    if (r.overlayFlag && (k == 52 || k == 57)) draw_png(BACK_BUFFER, "ovlyc1", 612, 140);
    return;
  }
  showSurface(STAGE_SURFACE);
  drawPngBlock(BACK_BUFFER, p.base, {0, 0, 0, 0});
  drawStageMarks(BACK_BUFFER);
  if (k <= 62) {
    drawPngBlock(BACK_BUFFER, p.panels[62 - k], {0, 0, 0, 0});
    if (k == 62) p.base = loadPngNamed("sorb%d_%02d", r.character, r.outfit);
  } else if (k == 63) {
    if (r.overlayFlag) {
      draw_png(BACK_BUFFER, "ovlykb", 680, 340);
      liveOverlayFlag = 1;
    }
    draw_png(BACK_BUFFER, "sorpn6", 0, 0);
  } else {
    if (r.overlayFlag) draw_png(BACK_BUFFER, "ovlykc", 646, 348);
    draw_png(BACK_BUFFER, "sorpn7", 0, 0);
  }
}

bool playStageSection() {
  StagePictures p;  // released when it goes out of scope, on a stop too
  setUpStageSection(p);
  static const int LOOP_A[6] = {0, 1, 2, 3, 2, 1};
  for (int j = 0; j < 50; ++j) {
    if (stopRequested()) return false;
    showSurface(FIRST_FRAME_SURFACE + LOOP_A[j % 6]);
    endPlainLiveFrame();
  }
  static const int LOOP_B[3] = {4, 6, 5};  // frames 5, 7, 6
  for (int k = 0; k < 70; ++k) {
    if (stopRequested()) return false;
    if (k < 50)
      showSurface(FIRST_FRAME_SURFACE + LOOP_B[k % 3]);
    else
      drawStageReturnFrame(k, p);
    endPlainLiveFrame();
  }
  return true;
}

// The flash of a bar filled in the live: the stage picture of the full bar
// crossfades in over a white screen.
void flashFilledBar() {
  stopAndPlay("se_shakin");
  fadeToWhite(speedFactor / 2);
  decodePngToSurface(STAGE_SURFACE, "stage8");
  drawNamed(STAGE_SURFACE, "cyr%d_%02d", liveRecording.character, FULL_PICTURE, 0, 0);
  drawStageMarks(STAGE_SURFACE);
  copyMaskRectMain(STAGE_SURFACE, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor / 2);
}

bool barFrame() {
  if (stopRequested()) return false;
  showSurface(STAGE_SURFACE);
  runMarkAnimations();
  endPlainLiveFrame();
  return true;
}

bool playGlowStickBar() {
  const LiveRecording& r = liveRecording;
  setStageView(667, 216, 0);
  decodePngToSurface(STAGE_SURFACE, "stage8");
  drawNamed(STAGE_SURFACE, "cyr%d_%02d", r.character, r.outfit, 0, 0);
  drawStageMarks(STAGE_SURFACE);
  showSurface(STAGE_SURFACE);
  revealFromCentre();
  // A damaged press count would spawn past the recording or run for minutes.
  const int presses = std::clamp(r.pressCount, 0, MAX_PRESSES);
  for (int m = 0; m < 3 * presses; ++m) {
    if (stopRequested()) return false;
    if (m % 3 == 0) {
      const int p = m / 3;
      if (p % 2 == 1) spawnRecordedMark();
      if (p == BAR_FLASH_PRESS && r.pressBonus) flashFilledBar();
    }
    showSurface(STAGE_SURFACE);
    runMarkAnimations();
    endPlainLiveFrame();
  }
  do {
    if (!barFrame()) return false;
  } while (anyMarkAnimationRunning());
  return true;
}

bool playRhythmSection2() {
  const LiveRecording& r = liveRecording;
  setStageView(661, 282, 1);
  decodePngToSurface(STAGE_SURFACE, "stage9");
  drawNamed(STAGE_SURFACE, "kirc%d_%02d", r.character,
            r.pressCount >= BAR_PRESSES_TO_FILL ? FULL_PICTURE : r.outfit, 0, 0);
  drawStageMarks(STAGE_SURFACE);
  return playRhythmSection(1);
}

void showFinish() {
  stopAndPlay("se_kansei2");
  playMusic(0, 0);
  fadeToWhite(speedFactor + speedFactor / 2);
  showLiveResults(RESULTS_REPLAY);
  waitClick();
}

void openPlayback(const LiveRecording& recording) {
  liveRecording = recording;
  playMusic(0, 0);
  draw_png(BACK_BUFFER, "stage5", 0, 0);
  drawNamed(BACK_BUFFER, "start%d_%02d", recording.character, recording.outfit, 312, 0);
  stopAndPlay("se_kansei2");
  revealFromCentre();
  // The song comes from the file: only a song of the game makes a track.
  if (recording.song >= 0 && recording.song < SONG_COUNT)
    playMusic(recording.song + SONG_TRACK_BASE, 0);
  else
    playMissingTrack(static_cast<long long>(recording.song) + SONG_TRACK_BASE);
  beginFrame();
  musicStartTick = plat::tickMs();
  clicked = 0;
  loadLiveAssets(REPLAY_MODE);
  liveRecording = recording;  // the preparation cleared the bar's count and bonus
}

}  // namespace

void playRecording(const LiveRecording& recording) {
  openPlayback(recording);
  if (playRhythmSection1() && playStageSection() && playGlowStickBar() && playRhythmSection2())
    showFinish();
  stopAndPlay("se_drop");
  releaseLiveAssets();
  for (int n = 1; n <= STAGE_FRAME_COUNT; ++n) deleteScreen(FIRST_FRAME_SURFACE + n - 1);
}
