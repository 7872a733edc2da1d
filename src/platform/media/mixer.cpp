// The mixer and the sound-effect voice, the beep and the master gain. The
// effect is parsed into stereo float on the window thread, outside the lock,
// and handed over by swapping clips under it (the old one is freed after
// the lock is released); its rate is converted to 48 kHz as it plays. The
// master gain is ours alone: the desktop's own volume is never touched.
#include "platform/media/mixer.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/media/mp3.h"
#include "platform/media/wav.h"

// The effect at its own rate; its rate is converted as it plays.
struct EffectClip {
  std::vector<float> samples;  // interleaved stereo at rate
  int rate = MIXER_RATE;
  SRC_STATE* src = nullptr;  // null when the clip is already 48 kHz
  size_t pos = 0;            // next source frame
  bool loop = false;
  ~EffectClip() {
    if (src) src_delete(src);
  }
  size_t frames() const { return samples.size() / 2; }
};

void EffectClipFree::operator()(EffectClip* clip) const { delete clip; }

namespace {

constexpr double BEEP_HZ = 880.0;
constexpr int BEEP_FRAMES = MIXER_RATE * 180 / 1000;  // a 180 ms tone
constexpr float BEEP_LEVEL = 0.25f;

EffectClipPtr effect;  // replaced only under the audio lock
bool effectActive = false;
int beepFrame = BEEP_FRAMES;  // frames of the tone already played; done at BEEP_FRAMES
int masterPercent[2] = {100, 100};
bool listening = true;

// Up to want frames of the clip into dst; fewer only when a one-shot ends.
int pullEffect(EffectClip& c, float* dst, int want) {
  size_t n = c.frames();
  int got = 0;
  while (got < want && n > 0) {
    if (c.pos >= n) {
      // A one-shot through the converter still has frames inside it.
      if (!c.loop && !c.src) break;
      if (c.loop) c.pos = 0;  // a loop feeds the converter without a seam
    }
    if (!c.src) {
      int k = static_cast<int>(std::min<size_t>(static_cast<size_t>(want - got), n - c.pos));
      std::memcpy(dst + 2 * got, c.samples.data() + 2 * c.pos,
                  sizeof(float) * 2 * static_cast<size_t>(k));
      c.pos += static_cast<size_t>(k);
      got += k;
      continue;
    }
    SRC_DATA d{};
    d.data_in = c.samples.data() + 2 * c.pos;
    d.input_frames = static_cast<long>(n - c.pos);
    d.data_out = dst + 2 * got;
    d.output_frames = want - got;
    d.end_of_input = c.loop ? 0 : 1;
    d.src_ratio = static_cast<double>(MIXER_RATE) / c.rate;
    if (src_process(c.src, &d) != 0) break;
    c.pos += static_cast<size_t>(d.input_frames_used);
    got += static_cast<int>(d.output_frames_gen);
    // Nothing in, nothing out: a one-shot has been flushed out (a loop
    // always has input, so this would be a converter fault: end it too).
    if (d.output_frames_gen == 0 && d.input_frames_used == 0) break;
  }
  return got;
}

void mixEffect(float* out, int frames) {
  if (!effectActive || !effect) return;
  constexpr int CHUNK = 1024;
  float scratch[2 * CHUNK];
  for (int done = 0; done < frames;) {
    int want = std::min(CHUNK, frames - done);
    int got = pullEffect(*effect, scratch, want);
    for (int i = 0; i < 2 * got; ++i) out[2 * done + i] += scratch[i];
    done += got;
    if (got < want) {
      effectActive = false;
      return;
    }
  }
}

void skipEffect(int frames) {
  if (!effectActive || !effect) return;
  EffectClip& c = *effect;
  size_t n = c.frames();
  c.pos += static_cast<size_t>(std::llround(static_cast<double>(frames) * c.rate / MIXER_RATE));
  if (n == 0 || (c.pos >= n && !c.loop)) {
    effectActive = false;
  } else {
    c.pos %= n;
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
  if (!listening) {
    mixerSkip(frames);
    return;
  }
  mixEffect(out, frames);
  musicVoiceMix(out, frames);
  mixBeep(out, frames);
  float gain[2] = {masterPercent[0] / 100.0f, masterPercent[1] / 100.0f};
  for (int i = 0; i < 2 * frames; ++i) {
    out[i] = std::clamp(out[i] * gain[i & 1], -1.0f, 1.0f);
  }
  mixerClockAdvance(frames);
}

void mixerSkip(int frames) {
  if (frames <= 0) return;
  skipEffect(frames);
  musicVoiceSkip(frames);
  beepFrame = std::min(BEEP_FRAMES, beepFrame + frames);
  mixerClockAdvance(frames);
}

void mixerSetListening(bool on) { listening = on; }
bool mixerListening() { return listening; }

EffectClipPtr makeEffectClip(const uint8_t* wav, size_t size, bool loop, bool& playable) {
  WavFormat fmt;
  playable = parseWav(wav, size, fmt);
  if (!playable || !listening) return nullptr;
  EffectClipPtr clip(new EffectClip);
  wavToStereo(wav, size, clip->samples, clip->rate);
  clip->loop = loop;
  int err = 0;
  if (clip->rate != MIXER_RATE) clip->src = src_new(SRC_SINC_FASTEST, 2, &err);
  if (clip->rate != MIXER_RATE && !clip->src) clip.reset();
  return clip;
}

EffectClipPtr mixerSwapEffect(EffectClipPtr clip) {
  effect.swap(clip);
  effectActive = effect && effect->frames() > 0;
  return clip;
}

void mixerStartBeep() { beepFrame = 0; }

void mixerSetGain(int left, int right) {
  masterPercent[0] = clampPercent(left);
  masterPercent[1] = clampPercent(right);
}

void mixerGain(int& left, int& right) {
  left = masterPercent[0];
  right = masterPercent[1];
}
