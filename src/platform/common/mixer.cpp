// The mixer and the sound-effect voice, the beep and the master gain. The
// effect is converted to 48 kHz stereo float on the window thread, outside
// the lock, and handed over by swapping buffers under it; the old buffer is
// freed after the lock is released. The master gain is ours alone: the
// desktop's own volume is never read or changed.
#include "platform/common/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/common/event_log.h"
#include "platform/common/mp3.h"
#include "platform/common/wav.h"
#include "platform/platform.h"

namespace {

constexpr double BEEP_HZ = 880.0;
constexpr int BEEP_FRAMES = MIXER_RATE * 180 / 1000;  // a 180 ms tone
constexpr float BEEP_LEVEL = 0.25f;

struct EffectVoice {
  std::unique_ptr<std::vector<float>> clip;  // 48 kHz interleaved stereo
  size_t pos = 0;                            // next frame
  bool loop = false;
  bool active = false;
};

EffectVoice effect;
int beepFrame = BEEP_FRAMES;  // frames of the tone already played; done at BEEP_FRAMES
int masterPercent[2] = {100, 100};
double blockTick = 0;
bool listening = true;

size_t clipFrames() { return effect.clip ? effect.clip->size() / 2 : 0; }

void mixEffect(float* out, int frames) {
  size_t n = clipFrames();
  if (!effect.active || n == 0) return;
  const float* s = effect.clip->data();
  for (int i = 0; i < frames; ++i) {
    if (effect.pos >= n) {
      if (!effect.loop) {
        effect.active = false;
        return;
      }
      effect.pos = 0;
    }
    out[2 * i] += s[2 * effect.pos];
    out[2 * i + 1] += s[2 * effect.pos + 1];
    ++effect.pos;
  }
}

void skipEffect(int frames) {
  size_t n = clipFrames();
  if (!effect.active || n == 0) return;
  effect.pos += static_cast<size_t>(frames);
  if (effect.pos >= n) {
    if (effect.loop) {
      effect.pos %= n;
    } else {
      effect.active = false;
    }
  }
}

// A sine with a short attack and an exponential decay, so it neither clicks
// nor drones.
void mixBeep(float* out, int frames) {
  for (int i = 0; i < frames && beepFrame < BEEP_FRAMES; ++i, ++beepFrame) {
    double t = static_cast<double>(beepFrame) / MIXER_RATE;
    double attack = std::min(1.0, beepFrame / (MIXER_RATE * 0.005));
    double env = attack * std::exp(-t * 18.0);
    float v = static_cast<float>(BEEP_LEVEL * env * std::sin(2.0 * M_PI * BEEP_HZ * t));
    out[2 * i] += v;
    out[2 * i + 1] += v;
  }
}

int clampPercent(int p) { return std::clamp(p, 0, 100); }

}  // namespace

void mixerRender(float* out, int frames) {
  if (frames <= 0) return;
  std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
  mixEffect(out, frames);
  musicVoiceMix(out, frames);
  mixBeep(out, frames);
  float gain[2] = {masterPercent[0] / 100.0f, masterPercent[1] / 100.0f};
  for (int i = 0; i < 2 * frames; ++i) {
    out[i] = std::clamp(out[i] * gain[i & 1], -1.0f, 1.0f);
  }
  blockTick += frames * 1000.0 / MIXER_RATE;
}

void mixerSkip(int frames) {
  if (frames <= 0) return;
  skipEffect(frames);
  musicVoiceSkip(frames);
  beepFrame = std::min(BEEP_FRAMES, beepFrame + frames);
  blockTick += frames * 1000.0 / MIXER_RATE;
}

void mixerSetBlockTick(double tick) { blockTick = tick; }
double mixerBlockTick() { return blockTick; }
void mixerSetListening(bool on) { listening = on; }
bool mixerListening() { return listening; }

namespace plat {

// Programs that link the shared code without a backend (the content tool)
// get this default; each backend defines the real lock.
__attribute__((weak)) void audioLock() {}
__attribute__((weak)) void audioUnlock() {}

bool playSoundMemory(const uint8_t* wav, size_t size, bool loop, const char* label) {
  logEvent(std::string("sound play ") + quoted(label ? label : "") + (loop ? " loop" : " once"));
  auto clip = std::make_unique<std::vector<float>>();
  WavFormat fmt;
  bool ok = listening ? wavToMixerFormat(wav, size, *clip) : parseWav(wav, size, fmt);
  audioLock();
  // An image that is not a playable WAVE still cuts the previous effect.
  effect.clip.swap(clip);
  effect.pos = 0;
  effect.loop = loop;
  effect.active = ok && clipFrames() > 0;
  audioUnlock();
  return ok;
}

void stopSoundMemory() {
  logEvent("sound stop");
  std::unique_ptr<std::vector<float>> old;
  audioLock();
  effect.clip.swap(old);
  effect.active = false;
  audioUnlock();
}

void beep() {
  logEvent("beep");
  audioLock();
  beepFrame = 0;
  audioUnlock();
}

void getOutputVolume(int& left, int& right) {
  left = masterPercent[0];
  right = masterPercent[1];
}

void setOutputVolume(int left, int right) {
  left = clampPercent(left);
  right = clampPercent(right);
  logEvent("volume " + std::to_string(left) +
           (left == right ? std::string() : " " + std::to_string(right)));
  audioLock();
  masterPercent[0] = left;
  masterPercent[1] = right;
  audioUnlock();
}

}  // namespace plat
