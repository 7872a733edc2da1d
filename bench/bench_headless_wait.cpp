// Cost of waiting on the headless backend: one virtual minute of a scene
// that only waits (the 100 ms tick timer plus frame waits of 100 ms), in CPU
// time. Virtual time jumps, so this grows with messages, not milliseconds.
#include <benchmark/benchmark.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

int ticks = 0;
void countTicks(const plat::Msg& m) {
  if (m.kind == plat::MsgKind::Timer) ++ticks;
}

void startIdleRun() {
  plat::HeadlessOptions o;
  o.logToMemory = true;
  o.hasUntil = true;
  o.untilMs = 100000000;
  std::string error;
  plat::headlessStart(o, error);
  plat::setWindowProc(countTicks);
  plat::createMainWindow("t", nullptr, 0);
  plat::showMainWindow();
  plat::setTimer(2, 100);
}

// A blocking wait (the outer loop, a click-wait) through a virtual minute.
void BM_BlockingWaitVirtualMinute(benchmark::State& state) {
  for (auto _ : state) {
    startIdleRun();
    plat::Msg m;
    while (plat::headlessNow() < 60000 && plat::getMessage(m)) plat::dispatchMessage(m);
  }
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_BlockingWaitVirtualMinute)->Unit(benchmark::kMicrosecond);

// Frame waits of 100 ms that poll with their deadline, through a virtual minute.
void BM_FrameWaitsVirtualMinute(benchmark::State& state) {
  for (auto _ : state) {
    startIdleRun();
    plat::Msg m;
    while (plat::headlessNow() < 60000) {
      uint32_t frameEnd = plat::tickMs() + 100;
      while (static_cast<int32_t>(plat::tickMs() - frameEnd) < 0)
        if (plat::peekMessage(m, false, frameEnd)) plat::dispatchMessage(m);
    }
  }
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWaitsVirtualMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
