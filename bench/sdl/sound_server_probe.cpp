// Plays through the game's SDL audio output (its glue and mixer) into
// whatever sound server SDL finds, and records that server's monitor of the
// output in the same process, so that both sides share one clock: an effect,
// then a track whose first kick comes 500 ms into it. Prints whether each
// reached the monitor, and when the kick was recorded against the tick the
// music clock says it should sound (its start tick + 500 ms). Run by
// tests/sound_server.sh against a private PulseAudio with a null sink.
//   sound_server_probe WORK_FOLDER
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>


#include "platform/media/mixer.h"
#include "monitor_record.h"
#include "platform/platform.h"
#include "platform/sdl/pulse_output.h"
#include "platform/sdl/sdl_audio.h"
#include "support/media.h"

namespace {

constexpr int RATE = monitor::RATE;
constexpr int KICK_MS = 500;        // the track's first kick
constexpr float HEARD = 0.05f;      // a sample this loud is sound, not silence

double nowMs() { return plat::sdl::monotonicMs(); }  // the recording's clock

using monitor::deliveries;
using monitor::openMonitor;
using monitor::recorded;
using monitor::recordLock;
using monitor::Delivery;

double captureTimeMs(size_t frame) {
  double best = 1e300;
  for (const Delivery& d : deliveries)
    if (d.framesSoFar > frame) best = std::min(best, d.atMs - (d.framesSoFar - frame) * 1000.0 / RATE);
  return best;
}

// The first onset of sound (after at least 100 ms of silence) whose capture
// time lies in [fromMs, toMs); -1 if none.
long firstOnsetBetween(double fromMs, double toMs) {
  size_t quiet = 0;
  for (size_t f = 0; f < recorded.size(); ++f) {
    if (std::fabs(recorded[f]) <= HEARD) {
      ++quiet;
      continue;
    }
    const bool onset = quiet >= RATE / 10;
    quiet = 0;
    if (!onset) continue;
    const double at = captureTimeMs(f);
    if (at >= toMs) return -1;
    if (at >= fromMs) return static_cast<long>(f);
  }
  return -1;
}

// A track at 44.1 kHz (2.5 s unless said): silence, then a 40 ms 1 kHz kick
// every 500 ms from KICK_MS on. LAME's tag frame lets the decoder cut the
// encoder's delay.
std::string kickTrack(double seconds) {
  const int rate = 44100, frames = static_cast<int>(rate * seconds);
  std::vector<short> pcm(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    int ms = i * 1000 / rate;
    bool kick = ms >= KICK_MS && (ms - KICK_MS) % 500 < 40;
    short v = kick ? static_cast<short>(std::lround(0.6 * 32767 * std::sin(2 * M_PI * 1000.0 * i / rate))) : 0;
    pcm[2 * i] = pcm[2 * i + 1] = v;
  }
  return monitor::encodeWithTag(pcm, rate);
}

void waitMs(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "sound-server-probe";
  const double trackSeconds = argc > 2 ? std::atof(argv[2]) : 2.5;
  fs::create_directories(work / "data");
  std::ofstream(work / "data" / "01", std::ios::binary) << kickTrack(trackSeconds);
  fs::current_path(work);

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::printf("no audio: %s\n", SDL_GetError());
    return 2;
  }
  SDL_AudioDeviceID monitor = openMonitor();
  if (!monitor) {
    std::printf("no monitor to record: %s\n", SDL_GetError());
    return 2;
  }
  if (!sdlAudioOpen()) {
    std::printf("no output: %s\n", SDL_GetError());
    return 2;
  }
  SdlAudioInfo info = sdlAudioInfo();
  std::printf("output: driver %s, %d Hz, buffer %d frames, assumed latency %.1f ms\n", info.driver, info.rate,
              info.bufferFrames, info.outputLatencyMs);
  SDL_PauseAudioDevice(monitor, 0);
  // The recording takes a while to start: 300 ms of it before anything plays.
  for (int k = 0; k < 500; ++k) {
    {
      std::lock_guard<std::mutex> hold(recordLock);
      if (recorded.size() >= RATE * 3 / 10) break;
    }
    waitMs(10);
  }

  // An effect: 200 ms of 2 kHz at 22.05 kHz.
  std::string wav = fixtures::makeWav(22050, 1, 16, 22050 / 5, [](int i, int) {
    return 0.6 * std::sin(2 * M_PI * 2000.0 * i / 22050);
  });
  const double effectAt = nowMs();
  plat::playSoundMemory(reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), false, "probe");
  waitMs(700);

  plat::mp3Init();
  if (!plat::mp3Open("data\\01")) {
    std::printf("track did not open\n");
    return 2;
  }
  const double musicAt = nowMs();
  plat::mp3Play();
  // The music clock's start tick (and the sink's render-ahead) as the game
  // would read them, every 5 ms while the track plays.
  struct ClockSample {
    double atTick;
    uint32_t startTick;
    double sinkMs;
  };
  std::vector<ClockSample> clock;
  const double tickOffset = nowMs() - plat::tickMs();
  for (int k = 0; k < 200 * (trackSeconds + 4) && plat::mp3PlayState() != 0; ++k) {
    clock.push_back({nowMs() - tickOffset, plat::mp3StartTick(), pulseOutputSinkLatencyMs()});
    waitMs(5);
  }
  const uint32_t startTick = plat::mp3StartTick();
  waitMs(300);
  SDL_PauseAudioDevice(monitor, 1);
  SDL_LockAudioDevice(monitor);

  // plat::tickMs() and nowMs() are both the monotonic clock; the tick is whole ms.
  const double tickToNow = nowMs() - plat::tickMs();
  long effect = firstOnsetBetween(effectAt - 1, musicAt);
  long kick = firstOnsetBetween(musicAt + KICK_MS / 2, 1e300);
  std::printf("recorded %.2f s in %zu deliveries\n", recorded.size() / double(RATE), deliveries.size());
  if (std::getenv("PROBE_TRACE")) {
    bool on = false;
    for (size_t f = 0; f < recorded.size(); f += 48) {
      bool loud = false;
      for (size_t g = f; g < f + 48 && g < recorded.size(); ++g) loud |= std::fabs(recorded[g]) > HEARD;
      if (loud != on)
        std::printf("  %s at tick %.1f (start tick %u)\n", loud ? "sound" : "silence", captureTimeMs(f) - tickToNow, startTick);
      on = loud;
    }
    std::printf("  effect started at tick %.1f, music played at tick %.1f\n", effectAt - tickToNow, musicAt - tickToNow);
  }
  if (effect >= 0)
    std::printf("effect: heard %.1f ms after it was started\n", captureTimeMs(static_cast<size_t>(effect)) - effectAt);
  else
    std::printf("effect: not heard\n");
  if (kick < 0) {
    std::printf("music: not heard\n");
    return 1;
  }
  const double heardAt = captureTimeMs(static_cast<size_t>(kick)) - tickToNow;
  uint32_t startThen = startTick;  // the clock as read when the kick sounded
  for (const ClockSample& s : clock)
    if (s.atTick <= heardAt) startThen = s.startTick;
  const double expected = startThen + KICK_MS;
  std::printf("music: first kick recorded at tick %.1f, the music clock says %.1f: error %+.1f ms\n", heardAt,
              expected, heardAt - expected);
  // Every kick against the clock as read when it sounded.
  for (long f = kick; f >= 0;) {
    const double at = captureTimeMs(static_cast<size_t>(f)) - tickToNow;
    const ClockSample* c = nullptr;
    for (const ClockSample& s : clock)
      if (s.atTick <= at) c = &s;
    if (c) {
      const double k = std::round((at - c->startTick - KICK_MS) / 500.0);
      const double error = at - (c->startTick + KICK_MS + 500.0 * k);
      std::printf("kick %d at +%.0f ms: error %+.2f ms, render-ahead %.2f ms\n", static_cast<int>(k),
                  at - (musicAt - tickToNow), error, c->sinkMs);
    }
    f = firstOnsetBetween(captureTimeMs(static_cast<size_t>(f)) + 250, 1e300);
  }
  SDL_UnlockAudioDevice(monitor);
  SDL_CloseAudioDevice(monitor);
  sdlAudioClose();
  return 0;
}
