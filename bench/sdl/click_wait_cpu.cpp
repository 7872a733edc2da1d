// Idle cost of the real window: the process CPU time of one click-wait that
// lasts 10 s (the tick timer running, the star blinking), in percent of one
// core. Run under a display: build/bench_click_wait_sdl [seconds [track]]; with a
// track number (run from the content folder) that track plays in a loop meanwhile.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "assets/music.h"
#include "platform/platform.h"
#include "resources/menu109.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "app/input_handlers.h"
#include "app/window_proc.h"

namespace {

uint32_t benchStart = 0;
uint32_t benchSpan = 10000;

// Ends the click-wait once the span is over, as a key would.
void benchProc(const plat::Msg& m) {
  if (m.kind == plat::MsgKind::Timer && waitState == WAIT_CLICK &&
      tickReached(plat::tickMs(), benchStart, benchSpan)) {
    clicked = 1;
    onLeftButton(0, 0);
    return;
  }
  mainWindowProc(m);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) benchSpan = static_cast<uint32_t>(std::atoi(argv[1])) * 1000;
  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  if (!plat::createMainWindow(sjisText("そら☆べに"), items, count)) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  plat::setWindowProc(benchProc);
  for (int slot = 0; slot <= 3; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
  paintScreen(0, 0x402010, screenRect);
  plat::showMainWindow();
  plat::updateWindow();
  waitState = WAIT_NONE;
  plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
  if (argc > 2) {
    soundSetUp();
    playMusic(std::atoi(argv[2]), 1);
  }
  std::clock_t cpu0 = std::clock();
  benchStart = plat::tickMs();
  waitClick();
  double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  double wall = (plat::tickMs() - benchStart) / 1000.0;
  std::printf("click-wait: %.3f s CPU over %.3f s = %.2f%% of one core\n", cpu, wall,
              wall > 0 ? 100.0 * cpu / wall : 0.0);
  std::fflush(stdout);
  plat::exitProcess(0);
}
