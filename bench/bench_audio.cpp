// Cost of the audio path: decoding and converting a music track through the
// mixer (as a fraction of the track's duration), and starting and playing an
// effect at another rate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/audio_fixtures.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

constexpr double TRACK_SECONDS = 30.0;

// Renders a whole track in device-sized blocks; the counter is the CPU time
// spent per second of music.
void renderTrack(benchmark::State& state, int rate) {
  fs::path dir = fs::temp_directory_path() / ("bench-audio-" + std::to_string(rate));
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "01", std::ios::binary)
      << fixtures::lameTone(TRACK_SECONDS, 440.0, 0.5, rate);
  fs::path previous = fs::current_path();
  fs::current_path(dir);
  plat::mp3Init();
  if (!plat::mp3Open("data\\01")) state.SkipWithError("track did not open");
  std::vector<float> block(960 * 2);
  for (auto _ : state) {
    plat::mp3Play();
    while (plat::mp3PlayState() != 0) mixerRender(block.data(), 960);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["cpu_s_per_music_s"] = benchmark::Counter(
      TRACK_SECONDS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  plat::mp3Close();
  fs::current_path(previous);
  fs::remove_all(dir);
}

// Opening a track on the window thread: the whole file read and scanned.
void BM_MusicOpen90s(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / "bench-audio-open";
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "02", std::ios::binary) << fixtures::lameTone(90.0, 440.0, 0.5);
  fs::path previous = fs::current_path();
  fs::current_path(dir);
  plat::mp3Init();
  for (auto _ : state) {
    if (!plat::mp3Open("data\\02")) state.SkipWithError("track did not open");
    plat::mp3Close();
  }
  fs::current_path(previous);
  fs::remove_all(dir);
}

void BM_MusicDecode44k(benchmark::State& state) { renderTrack(state, 44100); }
void BM_MusicDecode48k(benchmark::State& state) { renderTrack(state, 48000); }

// Starting an effect on the window thread (parse and hand over), then the
// render path converting its rate as it plays.
void BM_EffectStart22k(benchmark::State& state) {
  std::string wav = fixtures::makeWav(22050, 1, 16, 22050 * 5, [](int i, int) {
    return 0.5 * std::sin(i * 0.05);
  });
  for (auto _ : state) {
    plat::playSoundMemory(reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), false, "fx");
  }
  plat::stopSoundMemory();
}

void BM_EffectRender22k(benchmark::State& state) {
  std::string wav = fixtures::makeWav(22050, 1, 16, 22050 * 5, [](int i, int) {
    return 0.5 * std::sin(i * 0.05);
  });
  std::vector<float> block(960 * 2);
  for (auto _ : state) {
    plat::playSoundMemory(reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), false, "fx");
    for (int i = 0; i < 5 * 50; ++i) mixerRender(block.data(), 960);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["cpu_s_per_sound_s"] = benchmark::Counter(
      5.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  plat::stopSoundMemory();
}

}  // namespace

BENCHMARK(BM_MusicOpen90s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicDecode44k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicDecode48k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectStart22k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectRender22k)->Unit(benchmark::kMillisecond);
