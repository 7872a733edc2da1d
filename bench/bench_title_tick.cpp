// The title screen's tick on the generated content, as the title draws it:
// the whole background copied into slot 0 (only what changed since the last
// tick, once the copy repeats), twelve floating balls, the logo and the start
// button, then the presentation. The real window's figure (bench/report.sh)
// adds the backend's flush to this.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/archive.h"
#include "assets/png_image.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "ui/sparkles.h"

namespace {

bool startTitle() {
  plat::HeadlessOptions o;
  o.dataDir = SORABENI_CONTENT_DIR;
  o.homeDir = "/tmp/sorabeni-bench-home";
  o.logToMemory = true;
  std::string error;
  if (!plat::headlessStart(o, error) || !plat::headlessEnterFolders(o, error) || !openArchive())
    return false;
  plat::createMainWindow("bench", nullptr, 0);
  plat::setWindowProc([](const plat::Msg&) {});
  for (int slot : {0, 1, 2, 3}) initScreen(slot, SCREEN_W, SCREEN_H);
  decodePngToSurface(1, "stage0");
  loadBallImages();
  startFloatingBalls(-20);
  return true;
}

void BM_TitleTick(benchmark::State& state) {
  static const bool ready = startTitle();
  if (!ready) {
    state.SkipWithError("no generated content");
    return;
  }
  ImageBlock logo = loadPngEntry("logo1");
  ImageBlock startButton = loadPngEntry("startbtn");
  int tick = 0;
  for (auto _ : state) {
    copyMaskRectMain(1, 0, screenRect, 0, 0, 0);
    drawFloatingBalls();
    drawPngBlock(0, logo, {15, 161, 0, 0});
    if ((tick++ / 8) % 2 == 1) drawPngBlock(0, startButton, {342, 568, 0, 0});
    updateScreen(0, screenRect);
  }
}
BENCHMARK(BM_TitleTick)->Unit(benchmark::kMicrosecond);

}  // namespace
