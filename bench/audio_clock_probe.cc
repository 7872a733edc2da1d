// Measures the SDL audio glue against a device: plays a 90-second track and
// compares the music clock (tick count - mp3StartTick) with the device's
// sample count, and reports the device buffer, the assumed output latency
// and the process CPU spent while playing. Built and run by
// bench/audio_clock.sh; it is not part of the benchmarks binary because it
// links the SDL glue instead of the headless one.
// The two clocks are compared where the latest block ends: the mixer's block
// tick after a render is that block's hand-over tick plus the output latency
// plus its length, the moment by which every frame handed has been heard.
// Compared at the poll's own instant instead, the error would also hold
// where in a block the poll fell (up to a whole buffer), which is no drift.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/common/audio_lock.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "support/audio_fixtures.h"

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
  struct Sample {
    double at;        // ms since play
    double err;       // music clock - device clock where the latest block ends
    double instant;   // the same at the poll's instant
  };
  std::vector<Sample> samples;
  for (int poll = 0; plat::mp3PlayState() != 0; ++poll) {
    SDL_Delay(10);
    if (poll % 25 != 0) continue;
    uint32_t now = plat::tickMs();
    plat::audioLock();
    uint64_t handed = mixerFramesDone() - frames0;
    double blockEnd = mixerBlockTick();
    plat::audioUnlock();
    uint32_t start = plat::mp3StartTick();
    if (handed == 0) continue;
    // What the device has had: frames handed over, in ms.
    double deviceMs = handed * 1000.0 / MIXER_RATE;
    samples.push_back({static_cast<double>(static_cast<int32_t>(now - played)), blockEnd - start - deviceMs,
                       static_cast<int32_t>(now - start) - deviceMs});
  }
  // first / last: the means over the first and the last 5 s of the track.
  auto meanOver = [&](double from, double to) {
    double sum = 0;
    int n = 0;
    for (const Sample& x : samples)
      if (x.at >= from && x.at < to) sum += x.err, ++n;
    return n ? sum / n : 0.0;
  };
  double span = samples.empty() ? 0 : samples.back().at;
  double firstErr = meanOver(0, 5000), lastErr = meanOver(span - 5000, span + 1);
  double minErr = 1e9, maxErr = -1e9, minInstant = 1e9, maxInstant = -1e9;
  for (const Sample& x : samples) {
    minErr = std::min(minErr, x.err);
    maxErr = std::max(maxErr, x.err);
    minInstant = std::min(minInstant, x.instant);
    maxInstant = std::max(maxInstant, x.instant);
  }
  uint32_t ended = plat::tickMs();
  double cpu = cpuSeconds() - cpu0;
  std::printf("start tick - play tick: %d ms (predicted at play: %d ms)\n",
              static_cast<int32_t>(plat::mp3StartTick() - played),
              static_cast<int32_t>(predicted - played));
  std::printf("music clock - device clock: first %.1f ms, last %.1f ms, range %.1f..%.1f ms "
              "(where each block ends; first and last: means over 5 s; %zu samples)\n",
              firstErr, lastErr, minErr, maxErr, samples.size());
  std::printf("the same at the polls' own instants (adds where in a block each fell): range %.1f..%.1f ms\n",
              minInstant, maxInstant);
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
