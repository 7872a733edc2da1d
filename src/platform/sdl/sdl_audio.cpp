// Audio output: one 48 kHz stereo float stream that pulls our mixer. Where a
// PulseAudio server is reachable (and SDL_AUDIODRIVER names no other
// driver) the stream is the server's own (pulse_output.h), which reports its
// real latency; else SDL's audio, whose callback pulls the mixer on SDL's
// audio thread and converts to whatever the device takes. Without a usable
// device the dummy driver stands in, so play states still advance. The
// device lock is the output's own, held around every callback.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/audio_lock.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "platform/sdl/monotonic_ms.h"
#include "platform/sdl/pulse_output.h"

namespace {

using plat::sdl::monotonicMs;

// 20 ms, within the 1024 frames we allow, and a whole number of ms, so the
// dummy driver (which sleeps the buffer's duration in whole ms) never runs
// ahead of real time.
constexpr int BUFFER_FRAMES = 960;
// Nobody hears the dummy driver, so latency means nothing there; a longer
// buffer (100 ms, again whole ms) wakes its thread five times less often.
constexpr int SILENT_BUFFER_FRAMES = 4800;

SDL_AudioDeviceID device = 0;
SdlAudioInfo info;
double outputLatencyMs = 0;  // from the callback's hand-over until it is heard
// The dummy driver paces its callbacks with sleeps that overshoot, so left to
// itself it consumes fewer frames than real time (measured 5-10 % under
// load), and tracks would end late. Its consumption is held to the clock
// instead: once it is more than a tick behind, the frames it fell behind are
// dropped (nobody hears them). A looser hold lets the music clock run ahead
// of what was consumed by as much as the slack (half a buffer was seen as
// 10 ms of drift between drops).
constexpr uint64_t CLOCK_SLACK_FRAMES = MIXER_RATE / 1000;  // one tick of the clock
bool clockLocked = false;
bool clockStarted = false;
uint32_t clockStartTick = 0;
uint64_t framesHanded = 0;

// The frames it fell behind by: rendered and dropped while few (cheaper than
// a skip, after which the music decoder seeks), skipped when many (a stall).
constexpr uint64_t DROP_BY_RENDERING_FRAMES = 4 * 1024;
constexpr int DROP_CHUNK_FRAMES = 1024;
float droppedFrames[2 * DROP_CHUNK_FRAMES];

void dropFrames(uint64_t frames) {
  if (frames > DROP_BY_RENDERING_FRAMES) {
    mixerSkip(static_cast<int>(std::min<uint64_t>(frames, 1u << 30)));
    return;
  }
  while (frames > 0) {
    int n = static_cast<int>(std::min<uint64_t>(frames, DROP_CHUNK_FRAMES));
    mixerRender(droppedFrames, n);
    frames -= static_cast<uint64_t>(n);
  }
}

void keepToTheClock(uint32_t now) {
  if (!clockStarted) {
    clockStarted = true;
    clockStartTick = now;
    framesHanded = 0;
    return;
  }
  uint64_t due =
      static_cast<uint64_t>(static_cast<uint32_t>(now - clockStartTick)) * (MIXER_RATE / 1000);
  if (due <= framesHanded + CLOCK_SLACK_FRAMES) return;
  uint64_t lag = due - framesHanded;
  mixerSetBlockTick(now - lag * 1000.0 / MIXER_RATE);
  dropFrames(lag);
  framesHanded += lag;
}

void SDLCALL fill(void*, Uint8* stream, int len) {
  int frames = len / static_cast<int>(2 * sizeof(float));
  uint32_t now = plat::tickMs();
  if (clockLocked) {
    keepToTheClock(now);
    mixerSetBlockTick(static_cast<double>(now));
  } else {
    // The callback's own tick errs late when it runs late; the pace does not.
    mixerSetBlockTick(mixerPacedBlockTick(monotonicMs() + outputLatencyMs));
  }
  mixerRender(reinterpret_cast<float*>(stream), frames);
  framesHanded += static_cast<uint64_t>(frames);
}

bool isDummyDriver(const char* driver) { return driver && std::strcmp(driver, "dummy") == 0; }

bool openDevice() {
  const char* driver = SDL_GetCurrentAudioDriver();
  SDL_AudioSpec want, have;
  SDL_zero(want);
  want.freq = MIXER_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = isDummyDriver(driver) ? SILENT_BUFFER_FRAMES : BUFFER_FRAMES;
  want.callback = fill;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) return false;
  driver = SDL_GetCurrentAudioDriver();
  double bufferMs = have.samples * 1000.0 / have.freq;
  // The dummy and disk drivers take a buffer when it is handed over; a real
  // device sounds it after the buffer already queued ahead of it.
  bool virtualDevice = isDummyDriver(driver) || (driver && std::strcmp(driver, "disk") == 0);
  outputLatencyMs = virtualDevice ? 0.0 : bufferMs;
  clockLocked = isDummyDriver(driver);
  // Nobody hears the dummy driver: the mixer skips its frames instead of
  // decoding and mixing them (play states, track ends and the music clock
  // advance the same).
  mixerSetListening(!clockLocked);
  clockStarted = false;
  mixerResetPace();
  info.driver = driver ? driver : "";
  info.rate = have.freq;
  info.bufferFrames = have.samples;
  info.outputLatencyMs = outputLatencyMs;
  mixerSetBlockTick(static_cast<double>(plat::tickMs()) + outputLatencyMs);
  return true;
}

bool startAudio(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (openDevice()) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// PulseAudio straight, unless SDL_AUDIODRIVER asks for another driver.
bool wantsPulse() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return !driver || !*driver || std::strcmp(driver, "pulseaudio") == 0 ||
         std::strcmp(driver, "pulse") == 0;
}

bool openPulse() {
  if (!wantsPulse() || !pulseOutputOpen(BUFFER_FRAMES)) return false;
  mixerSetListening(true);
  info.driver = "pulse_direct";
  info.rate = MIXER_RATE;
  info.bufferFrames = BUFFER_FRAMES;
  return true;
}

}  // namespace

bool sdlAudioOpen() {
  if (device || pulseOutputActive()) return true;
  if (openPulse()) return true;
  if (!startAudio(nullptr)) {
    std::fprintf(stderr, "audio: %s; using the dummy driver\n", SDL_GetError());
    if (!startAudio("dummy")) return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void sdlAudioClose() {
  if (pulseOutputActive()) {
    pulseOutputClose();
    info = SdlAudioInfo{};
  }
  if (!device) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  info = SdlAudioInfo{};
}

SdlAudioInfo sdlAudioInfo() {
  SdlAudioInfo now = info;
  if (pulseOutputActive()) now.outputLatencyMs = pulseOutputLatencyMs();
  return now;
}

namespace plat {
void audioLock() {
  if (pulseOutputActive())
    pulseOutputLock();
  else if (device)
    SDL_LockAudioDevice(device);
}
void audioUnlock() {
  if (pulseOutputActive())
    pulseOutputUnlock();
  else if (device)
    SDL_UnlockAudioDevice(device);
}
}  // namespace plat
