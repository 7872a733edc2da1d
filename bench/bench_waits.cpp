// Cost of waiting on the headless backend: one minute of virtual click-wait
// (600 ticks of the tick timer, the star blinking) and one minute of 100 ms
// frames, through the game's waits and through the bare platform calls.
// Virtual time jumps, so this grows with messages, not milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "resources/menu109.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "app/input_handlers.h"
#include "app/window_proc.h"

namespace {

constexpr uint32_t MINUTE_MS = 60000;
uint32_t runStart = 0;

void endClickWaitAfterAMinute(const plat::Msg& m) {
  if (m.kind == plat::MsgKind::Timer && waitState == WAIT_CLICK &&
      tickReached(plat::tickMs(), runStart, MINUTE_MS)) {
    onLeftButton(0, 0);
    return;
  }
  mainWindowProc(m);
}

// A fresh headless run whose window never closes on its own.
void startRun() {
  plat::HeadlessOptions o;
  o.logToMemory = true;
  o.hasUntil = true;
  o.untilMs = 100000000;
  std::string error;
  plat::headlessStart(o, error);
}

void startHeadless() {
  startRun();
  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  plat::createMainWindow("bench", items, count);
  plat::setWindowProc(endClickWaitAfterAMinute);
  plat::showMainWindow();
  for (int slot = 0; slot <= 3; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
  waitState = WAIT_NONE;
  plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
  runStart = plat::tickMs();
}

void BM_ClickWaitVirtualMinute(benchmark::State& state) {
  for (auto _ : state) {
    startHeadless();
    waitClick();
  }
}
BENCHMARK(BM_ClickWaitVirtualMinute)->Unit(benchmark::kMillisecond);

void BM_FramesVirtualMinute(benchmark::State& state) {
  for (auto _ : state) {
    startHeadless();
    for (int f = 0; f < 600; ++f) {
      frameClock = plat::tickMs();
      waitFrame(100);
    }
  }
}
BENCHMARK(BM_FramesVirtualMinute)->Unit(benchmark::kMillisecond);

// The bare platform: a blocking retrieval through a virtual minute of ticks.
void ignoreMessage(const plat::Msg&) {}

void BM_BlockingRetrievalVirtualMinute(benchmark::State& state) {
  for (auto _ : state) {
    startRun();
    plat::setWindowProc(ignoreMessage);
    plat::createMainWindow("bench", nullptr, 0);
    plat::showMainWindow();
    plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
    plat::Msg m;
    while (plat::headlessNow() < MINUTE_MS && plat::getMessage(m)) plat::dispatchMessage(m);
  }
}
BENCHMARK(BM_BlockingRetrievalVirtualMinute)->Unit(benchmark::kMillisecond);

}  // namespace
