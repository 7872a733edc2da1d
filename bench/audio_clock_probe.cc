// Measures the SDL audio glue against a device: plays a 90-second track and
// compares the music clock (tick count - mp3StartTick) with the device's
// sample count, and reports the device buffer, the assumed output latency
// and the process CPU spent while playing. Built and run by
// bench/audio_clock.sh; it is not part of the benchmarks binary because it
// links the SDL glue instead of the headless one.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/common/mixer.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "unit/audio_fixtures.h"

namespace plat {
// The SDL backend's clock: CLOCK_MONOTONIC in ms, cut to 32 bits.
uint32_t tickMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000);
}
}  // namespace plat

static double cpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 90.0;
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "audio-clock-probe";
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "01", std::ios::binary) << fixtures::lameTone(seconds, 440.0, 0.3);
  fs::current_path(dir);

  if (!sdlAudioOpen()) {
    std::printf("no audio device at all: %s\n", SDL_GetError());
    return 1;
  }
  SdlAudioInfo info = sdlAudioInfo();
  std::printf("driver %s, %d Hz, buffer %d frames (%.1f ms), assumed output latency %.1f ms\n",
              info.driver, info.rate, info.bufferFrames, info.bufferFrames * 1000.0 / info.rate,
              info.outputLatencyMs);
  plat::mp3Init();
  if (!plat::mp3Open("data\\01")) {
    std::printf("track did not open\n");
    return 1;
  }
  double cpu0 = cpuSeconds();
  uint64_t frames0 = mixerFramesDone();
  uint32_t played = plat::tickMs();
  plat::mp3Play();
  uint32_t predicted = plat::mp3StartTick();
  double firstErr = 0, lastErr = 0, minErr = 1e9, maxErr = -1e9;
  bool first = true;
  for (int poll = 0; plat::mp3PlayState() != 0; ++poll) {
    SDL_Delay(10);
    if (poll % 25 != 0) continue;
    uint32_t now = plat::tickMs();
    uint32_t start = plat::mp3StartTick();
    uint64_t handed = mixerFramesDone() - frames0;
    if (handed == 0) continue;
    // What the device has had: frames handed over, in ms. The music clock
    // should match it to within one buffer.
    double deviceMs = handed * 1000.0 / MIXER_RATE;
    double clockMs = static_cast<int32_t>(now - start);
    double err = clockMs - deviceMs;
    if (first) firstErr = err;
    first = false;
    lastErr = err;
    minErr = std::min(minErr, err);
    maxErr = std::max(maxErr, err);
  }
  uint32_t ended = plat::tickMs();
  double cpu = cpuSeconds() - cpu0;
  std::printf("start tick - play tick: %d ms (predicted at play: %d ms)\n",
              static_cast<int32_t>(plat::mp3StartTick() - played),
              static_cast<int32_t>(predicted - played));
  std::printf("music clock - device clock: first %.1f ms, last %.1f ms, range %.1f..%.1f ms\n",
              firstErr, lastErr, minErr, maxErr);
  // The encoder adds its delay and padding, and the last frame is whole.
  std::printf("track %.1f s played out in %.3f s of ticks (%+.2f %%)\n", seconds,
              (ended - plat::mp3StartTick()) / 1000.0,
              ((ended - plat::mp3StartTick()) / 1000.0 - seconds) / seconds * 100.0);
  std::printf("process CPU while playing: %.3f s = %.2f %% of the track\n", cpu, cpu / seconds * 100.0);
  sdlAudioClose();
  fs::current_path("/");
  fs::remove_all(dir);
  return 0;
}
