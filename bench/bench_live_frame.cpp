// The busiest frame of a live on the generated content: a stage picture
// and its frame picture over the stage, every mark a live can place, eight
// mark animations, a sparkle burst, fifty crowd texts and the HUD, then the
// presentation. Goal: at most 10 ms of CPU, a tenth of the frame period.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "assets/archive.h"
#include "assets/png_image.h"
#include "game_data/save_record.h"
#include "live/crowd_texts.h"
#include "live/live_assets.h"
#include "live/live_frame.h"
#include "live/live_state.h"
#include "live/stage_marks.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "ui/sparkles.h"

namespace {

constexpr int PLACEMENTS = 35;  // the most a live can make (pairs give up to 70 marks)

bool startLiveScene() {
  plat::HeadlessOptions o;
  o.dataDir = SORABENI_CONTENT_DIR;
  o.homeDir = "/tmp/sorabeni-bench-home";
  o.logToMemory = true;
  o.keepPicture = true;  // the frame's presentation copies into the window picture
  std::string error;
  if (!plat::headlessStart(o, error) || !plat::headlessEnterFolders(o, error) || !openArchive())
    return false;
  plat::createMainWindow("bench", nullptr, 0);
  plat::setWindowProc([](const plat::Msg&) {});
  for (int slot : {0, 1, 2, 3}) initScreen(slot, SCREEN_W, SCREEN_H);
  loadSparkleImages();
  saveRecord.selectedCharacter = 1;
  saveRecord.selectedOutfit = 8;
  saveRecord.selectedHypeItem = 3;
  loadLiveAssets(LIVE_MODE);
  decodePngToSurface(4, "stage7");
  setStageView(661, 282, 1);
  for (int k = 0; k < PLACEMENTS; ++k) {
    placeMark(1);
    clearMarkAnimations();
  }
  return true;
}

void startEightAnimations() {
  for (int s = 0; s < MARK_ANIMATION_SLOTS; ++s)
    markAnimations[s] = {1 + s % 5, 2, 2 * s};  // mid-script: both frame sequences drawn
}

// Fifty texts across the screen; as in a live, each stays for many frames.
void placeCrowdTexts() {
  for (int k = 0; k < CROWD_TEXT_SLOTS; ++k) crowdTexts[k].x = 200 + 17 * k;
}

void BM_BusiestLiveFrame(benchmark::State& state) {
  static const bool ready = startLiveScene();
  if (!ready) {
    state.SkipWithError("no generated content");
    return;
  }
  ImageBlock stagePicture = loadPngEntry("sord1_08");
  ImageBlock framePicture = loadPngEntry("sorpn3");
  // The live keeps these blocks from frame to frame: their pixels are decoded
  // by the time of the busiest frame (a block keeps them from its second draw).
  for (int k = 0; k < 2; ++k)
    for (const ImageBlock* kept : {&stagePicture, &framePicture}) drawPngBlock(0, *kept, {0, 0, 0, 0});
  startSparkleBurst(400);
  clearCrowdTexts();
  for (int k = 0; k < CROWD_TEXT_SLOTS; ++k) addCrowdReaction();
  for (auto _ : state) {
    state.PauseTiming();
    startEightAnimations();
    placeCrowdTexts();
    state.ResumeTiming();
    copyMaskRectMain(4, 0, screenRect, 0, 0, 0);
    drawPngBlock(0, stagePicture, {0, 0, 0, 0});
    drawStageMarks(0);
    drawPngBlock(0, framePicture, {0, 0, 0, 0});
    runMarkAnimations();
    drawSparkleBurst(0, 640, 540, 3);
    updateCrowdTexts();
    drawHud(0);
    updateScreen(0, screenRect);
  }
  state.SetLabel(std::to_string(liveMarkCount) + " marks");
}
BENCHMARK(BM_BusiestLiveFrame)->Unit(benchmark::kMillisecond);

}  // namespace
