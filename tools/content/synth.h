// Small synthesis kit shared by the sound effects and the music: oscillators,
// envelopes, a deterministic noise source, resonant filters, and writers for
// RIFF WAVE (16-bit PCM) bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

constexpr float kTau = 6.28318531f;

struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed | 1) {}
  float next() {  // -1..1
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(int32_t(s)) / 2147483648.0f;
  }
};

// Two-pole state-variable filter (trapezoidal form, stable at any cutoff).
struct Svf {
  float ic1 = 0, ic2 = 0;
  float a1 = 1, a2 = 0, a3 = 0, k = 1;
  void set(float cutoff, float resonance, float rate) {
    float g = std::tan(3.14159265f * std::min(cutoff, rate * 0.45f) / rate);
    k = 1.0f / std::max(0.5f, resonance);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low-pass; band and high are left in the last* fields.
  float lastBand = 0, lastHigh = 0;
  float tick(float x) {
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lastBand = v1;
    lastHigh = x - k * v1 - v2;
    return v2;
  }
  float lowpass(float x) { return tick(x); }
  float bandpass(float x) {
    tick(x);
    return lastBand;
  }
  float highpass(float x) {
    tick(x);
    return lastHigh;
  }
};

// Exponential decay with a short linear attack; t in seconds.
inline float envAD(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Band-limited-ish sawtooth and square by a few harmonics' worth of smoothing.
inline float saw(float phase) { return 2 * (phase - std::floor(phase)) - 1; }
inline float square(float phase) { return (phase - std::floor(phase)) < 0.5f ? 1.0f : -1.0f; }
inline float tri(float phase) {
  float p = phase - std::floor(phase);
  return 4 * std::fabs(p - 0.5f) - 1;
}

inline float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Mono float samples (-1..1) to a RIFF WAVE file, 16-bit PCM.
std::string wavBytes(const std::vector<float>& samples, int rate);
// Scales the peak to the given level (a no-op for silence).
void normalise(std::vector<float>& s, float peak);

}  // namespace content
