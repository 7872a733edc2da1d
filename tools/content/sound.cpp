// Sound effects and voice clips, synthesised at 22050 Hz mono. Effects are
// short with clean attacks (a new effect cuts the previous one); "se_score"
// is an exact loop of 16 ticks per second; voices are formant-filtered
// syllables with a pitch contour per speaker.
#include <algorithm>
#include <cstring>
#include <map>

#include "content/content.h"
#include "content/synth.h"

namespace content {

std::string wavBytes(const std::vector<float>& samples, int rate) {
  std::string out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](uint16_t v) { out.push_back(char(v & 0xff)); out.push_back(char(v >> 8)); };
  uint32_t data = uint32_t(samples.size() * 2);
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(uint32_t(rate));
  u32(uint32_t(rate * 2));
  u16(2);
  u16(16);
  out += "data";
  u32(data);
  for (float s : samples) {
    int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    u16(uint16_t(int16_t(v)));
  }
  return out;
}

// Scales up as well as down: a loudest sample of 0.4 with peak 0.8 doubles everything. Empty or
// near-silent input is left alone, which avoids a division by zero.
void normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m < 1e-6f) return;
  for (float& v : s) v *= peak / m;
}

namespace {

constexpr int kRate = 22050;

std::vector<float> buffer(float seconds) { return std::vector<float>(size_t(seconds * kRate), 0.0f); }

// A pitched blip: sine with a little second harmonic, pitch glide from f0 to f1.
void blip(std::vector<float>& out, float start, float len, float f0, float f1, float amp, float decay, float bright = 0.3f) {
  // Counted in cycles and accumulated per sample, because the frequency changes during the glide;
  // multiplying the current frequency by t would give a different pitch.
  float phase = 0;
  size_t s0 = size_t(start * kRate);
  size_t n = size_t(len * kRate);
  for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
    float t = float(i) / kRate, u = t / len;
    // The glide moves by equal ratios, so 900 to 380 Hz passes about 585 Hz halfway, not 640. Both
    // frequencies must be above zero.
    float f = f0 * std::pow(f1 / f0, u);
    phase += f / kRate;
    float v = std::sin(kTau * phase) + bright * std::sin(2 * kTau * phase) + bright * 0.4f * std::sin(3 * kTau * phase);
    // The last 64 samples ramp down linearly to 1/64, so a blip whose decay has not finished still
    // ends without a click.
    float fade = i + 64 > n ? float(n - i) / 64 : 1.0f;
    out[s0 + i] += amp * v * envAD(t, 0.002f, decay) * fade;
  }
}

// Noise and filter are local, so a burst depends only on its arguments. Bursts meant to sound
// different need different seeds.
void noiseBurst(std::vector<float>& out, float start, float len, float amp, float decay, float cutoff, bool high,
                uint32_t seed, float attack = 0.001f) {
  Noise nz(seed);
  Svf f;
  f.set(cutoff, 0.8f, kRate);
  size_t s0 = size_t(start * kRate), n = size_t(len * kRate);
  for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
    float t = float(i) / kRate;
    float x = nz.next();
    float y = high ? f.highpass(x) : f.lowpass(x);
    float fade = i + 64 > n ? float(n - i) / 64 : 1.0f;
    out[s0 + i] += amp * y * envAD(t, attack, decay) * fade;
  }
}

// The second blip, at 2.76 times the pitch, is not a whole-number harmonic, which gives the bell
// colour; it is quieter and decays twice as fast. Lengths are capped at what is left of the buffer
// so that the end fade falls inside it: decay 0.06 asks for 0.3 s but gets 0.28 s in se_click2.
// The start must lie inside the buffer, or the length turns negative.
void chime(std::vector<float>& out, float start, float note, float amp, float decay) {
  float f = midiHz(note);
  blip(out, start, std::min(decay * 5, float(out.size()) / kRate - start), f, f, amp, decay, 0.15f);
  blip(out, start, std::min(decay * 3, float(out.size()) / kRate - start), f * 2.76f, f * 2.76f, amp * 0.25f, decay * 0.5f, 0);
}

// An unknown name matches no branch and returns an empty vector, which makeSound replaces with
// silence. Since makeSound normalises afterwards, the amplitudes here only set the balance between
// the layers of one effect.
std::vector<float> effect(const std::string& n) {
  std::vector<float> s;
  if (n == "se_click") {
    s = buffer(0.08f);
    blip(s, 0, 0.08f, 1500, 1400, 0.8f, 0.018f, 0.2f);
  } else if (n == "se_click2") {
    s = buffer(0.28f);
    chime(s, 0, 84, 0.6f, 0.06f);
    chime(s, 0.09f, 91, 0.6f, 0.08f);
  } else if (n == "se_drop") {
    s = buffer(0.25f);
    blip(s, 0, 0.25f, 900, 380, 0.7f, 0.07f, 0.2f);
  } else if (n == "se_boo") {
    s = buffer(0.4f);
    float ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      float t = float(i) / kRate;
      // The pitch falls from 150 to 130 Hz over the 0.4 s.
      ph += (150 - 50 * t) / kRate;
      s[i] = 0.5f * square(ph) * envAD(t, 0.005f, 0.25f) * std::min(1.0f, (s.size() - i) / 200.0f);
    }
  } else if (n == "se_score") {
    // 0.5 s = 8 ticks at 16 per second; each tick dies out inside its slot.
    s = buffer(0.5f);
    // Ticks start 1/16 s apart, about 1378 samples, and last 1102, so the slot ends in silence and
    // the loop point falls in a gap.
    for (int k = 0; k < 8; ++k) blip(s, k / 16.0f, 0.05f, 2200, 2100, 0.55f, 0.008f, 0.1f);
  } else if (n == "se_win") {
    s = buffer(1.2f);
    const float notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) chime(s, i * 0.11f, notes[i], 0.45f, i == 3 ? 0.3f : 0.12f);
  } else if (n == "se_hit") {
    s = buffer(0.3f);
    blip(s, 0, 0.08f, 500, 180, 0.7f, 0.03f, 0.2f);
    chime(s, 0.03f, 93, 0.3f, 0.05f);
  } else if (n == "se_hit2") {
    s = buffer(0.5f);
    blip(s, 0, 0.08f, 700, 250, 0.7f, 0.03f, 0.2f);
    chime(s, 0.02f, 96, 0.35f, 0.08f);
    chime(s, 0.1f, 100, 0.3f, 0.1f);
  } else if (n == "se_snare") {
    s = buffer(0.25f);
    blip(s, 0, 0.12f, 220, 180, 0.5f, 0.04f, 0.3f);
    noiseBurst(s, 0, 0.25f, 0.8f, 0.06f, 2000, true, 11);
  } else if (n == "se_bassdrum") {
    s = buffer(0.3f);
    blip(s, 0, 0.3f, 120, 45, 1.0f, 0.12f, 0.05f);
    noiseBurst(s, 0, 0.01f, 0.3f, 0.003f, 3000, true, 12);
  } else if (n == "se_cymbal") {
    s = buffer(1.2f);
    noiseBurst(s, 0, 1.2f, 0.7f, 0.35f, 6000, true, 13);
    noiseBurst(s, 0, 1.2f, 0.25f, 0.6f, 9000, true, 14);
  } else if (n == "se_kansei2") {
    s = buffer(3.0f);
    Noise nz(21);
    Svf f;
    f.set(1400, 0.7f, kRate);
    for (size_t i = 0; i < s.size(); ++i) {
      float t = float(i) / kRate;
      // Rises over the first 0.4 s and falls over the last second, so it is 0.5 at both 0.2 s and
      // 2.5 s.
      float swell = std::min(1.0f, t / 0.4f) * std::min(1.0f, (3.0f - t) / 1.0f);
      s[i] = 0.35f * f.bandpass(nz.next()) * swell * (0.8f + 0.2f * std::sin(t * 7));
    }
    Noise cl(22);
    for (int k = 0; k < 60; ++k) {
      // Maps a draw from -1..1 to a start time from 0.1 to 2.4 s, which leaves room for the 0.04 s
      // burst before the buffer ends.
      float at = 0.1f + 2.3f * (cl.next() * 0.5f + 0.5f);
      noiseBurst(s, at, 0.04f, 0.35f, 0.01f, 2500, true, uint32_t(100 + k));
    }
  } else if (n == "se_change") {
    s = buffer(0.8f);
    Noise nz(31);
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
      float t = float(i) / kRate;
      // The filter is retuned per sample along a half sine, from 300 Hz up to 4300 Hz at 0.4 s and
      // back, while the same curve shapes the loudness.
      f.set(300 + 4000 * std::sin(3.14159f * t / 0.8f), 2.5f, kRate);
      s[i] = 0.6f * f.bandpass(nz.next()) * std::sin(3.14159f * t / 0.8f);
    }
  } else if (n == "se_change2") {
    s = buffer(1.0f);
    for (int i = 0; i < 12; ++i) chime(s, i * 0.05f, 79.0f + i * 2, 0.25f, 0.12f);
  } else if (n == "se_star2") {
    s = buffer(0.6f);
    const float notes[3] = {91, 96, 103};
    for (int i = 0; i < 3; ++i) chime(s, i * 0.07f, notes[i], 0.35f, 0.12f);
  } else if (n == "se_star3") {
    s = buffer(0.15f);
    chime(s, 0, 100, 0.4f, 0.03f);
  } else if (n == "se_throw") {
    s = buffer(0.5f);
    Noise nz(41);
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
      float t = float(i) / kRate;
      f.set(400 + 5000 * t / 0.5f, 3.0f, kRate);
      s[i] = 0.7f * f.bandpass(nz.next()) * envAD(t, 0.2f, 0.12f);
    }
  } else if (n == "se_reach") {
    s = buffer(0.3f);
    blip(s, 0, 0.12f, 300, 900, 0.7f, 0.05f, 0.3f);
    chime(s, 0.05f, 88, 0.3f, 0.06f);
  } else if (n == "se_shakin") {
    s = buffer(0.6f);
    for (float f : {3100.0f, 4700.0f, 6300.0f}) blip(s, 0, 0.6f, f, f, 0.25f, 0.15f, 0);
    noiseBurst(s, 0, 0.2f, 0.3f, 0.04f, 7000, true, 51);
  } else if (n == "se_reg") {
    s = buffer(0.3f);
    blip(s, 0, 0.04f, 1800, 1600, 0.6f, 0.01f, 0.2f);
    blip(s, 0.08f, 0.08f, 1200, 1100, 0.6f, 0.015f, 0.2f);
  }
  return s;
}

// ---- voices ----------------------------------------------------------------

struct Speaker {
  float pitch;  // Hz
  // Multiplies the formant frequencies, not the loudness: 0.7 moves 800 Hz to 560 Hz.
  float brightness;
};

// Several names may share one speaker. The numbers in faces index table directly, so they must
// stay within 0 to 10 unless the table grows.
Speaker speakerOf(const std::string& n) {
  static const std::map<std::string, int> faces = {{"t04", 0}, {"t06", 1}, {"t07", 1}, {"t08", 2}, {"t09", 2}, {"t15", 3},
                                                   {"t21", 4}, {"t34", 5}, {"t35", 5}, {"t23", 6}, {"t2045", 6}, {"t25", 7},
                                                   {"t26", 8}, {"t28", 9}, {"t29", 10}};
  static const Speaker table[11] = {{330, 1.0f}, {290, 0.9f}, {360, 1.1f}, {270, 0.8f}, {310, 0.95f}, {250, 0.8f},
                                    {230, 0.7f}, {300, 0.9f}, {210, 0.75f}, {280, 0.85f}, {260, 0.8f}};
  auto it = faces.find(n);
  if (it == faces.end()) return {345, 1.05f};  // the heroine
  return table[it->second];
}

// Vowel formants (F1, F2) for a, i, u, e, o.
const float kVowels[5][2] = {{800, 1200}, {300, 2300}, {350, 1300}, {500, 1900}, {500, 850}};

// The generator is seeded from a hash of the name, so a clip's syllables, vowels and contour
// follow from its name. The order of the draws matters: an extra one shifts all the choices after
// it.
std::vector<float> voice(const std::string& n) {
  Speaker sp = speakerOf(n);
  uint32_t h = 2166136261u;
  for (char ch : n) h = (h ^ uint8_t(ch)) * 16777619u;
  Noise rnd(h);
  int syll = 3 + int((rnd.next() * 0.5f + 0.5f) * 5);  // 3..7
  float sylLen = 0.15f;
  // Title calls and the appeal call are cut early: keep them short.
  if (n == "t05" || n == "t04" || n == "t06" || n == "t00b") syll = std::min(syll, 5);
  if (n == "t2021") syll = std::min(syll, 6);
  // Syllables start 0.15 s apart but last 0.18 s, so neighbours overlap by 0.03 s. Three syllables
  // give 0.57 s, with the last ending at 0.48 s and the rest left to the bell.
  float total = syll * sylLen + 0.12f;
  std::vector<float> out = buffer(total);
  float rise = (rnd.next() > 0) ? 1.25f : 0.9f;  // excited or settling contour
  float phase = 0;
  Svf f1, f2, f3;
  for (int k = 0; k < syll; ++k) {
    int v = int((rnd.next() * 0.5f + 0.5f) * 5) % 5;
    // Only a target to lean towards; the next syllable draws its own vowel.
    int vn = int((rnd.next() * 0.5f + 0.5f) * 5) % 5;
    float start = k * sylLen;
    size_t s0 = size_t(start * kRate), len = size_t((sylLen + 0.03f) * kRate);
    float p0 = sp.pitch * (1 + 0.12f * std::sin(k * 1.7f + h % 7));
    if (k == syll - 1) p0 *= rise;
    for (size_t i = 0; i < len && s0 + i < out.size(); ++i) {
      float t = float(i) / kRate, u = t / (sylLen + 0.03f);
      // In the last syllable this comes on top of the rise already in p0: with 1.25 it starts at
      // 1.25 times the pitch and ends near 1.56.
      float pitch = p0 * (1 + 0.04f * std::sin(kTau * 5.5f * t)) * (k == syll - 1 ? (1 + (rise - 1) * u) : 1);
      phase += pitch / kRate;
      float src = saw(phase) * 0.6f + std::sin(kTau * phase) * 0.4f;
      // Moves 30 percent of the way to the second vowel: from 800 towards 300 Hz it ends near 650.
      float fa = kVowels[v][0] + (kVowels[vn][0] - kVowels[v][0]) * u * 0.3f;
      float fb = kVowels[v][1] + (kVowels[vn][1] - kVowels[v][1]) * u * 0.3f;
      f1.set(fa * sp.brightness, 6, kRate);
      f2.set(fb * sp.brightness, 8, kRate);
      f3.set(2900 * sp.brightness, 8, kRate);
      float y = f1.bandpass(src) + 0.7f * f2.bandpass(src) + 0.25f * f3.bandpass(src);
      float env = std::min(1.0f, t / 0.015f) * std::min(1.0f, (sylLen + 0.03f - t) / 0.05f);
      // A consonant tick at the start of each syllable.
      if (t < 0.012f) y += 0.3f * rnd.next() * (1 - t / 0.012f);
      out[s0 + i] += y * std::max(0.0f, env);
    }
  }
  // A soft bell under the first syllable makes it read as a jingle.
  chime(out, 0, 12 * std::log2(sp.pitch / 440.0f) + 69 + 24, 0.08f, 0.2f);
  return out;
}

// Phase and filters start afresh for each syllable. The syllables run from 0.15 to 0.43 s and from
// 0.45 to 1.0 s, so they do not overlap.
std::vector<float> makerCall() {
  std::vector<float> s = buffer(1.2f);
  chime(s, 0, 84, 0.35f, 0.4f);
  chime(s, 0.02f, 91, 0.2f, 0.4f);
  // Two sung syllables: "na" then "gyo" a fifth higher.
  for (int k = 0; k < 2; ++k) {
    float start = 0.15f + k * 0.3f, len = k ? 0.55f : 0.28f;
    float f0 = k ? 523.25f : 392.0f;
    Svf a, b;
    float ph = 0;
    size_t s0 = size_t(start * kRate);
    for (size_t i = 0; i < size_t(len * kRate) && s0 + i < s.size(); ++i) {
      float t = float(i) / kRate;
      ph += f0 * (1 + 0.01f * std::sin(kTau * 6 * t)) / kRate;
      float src = saw(ph);
      a.set(k ? 500 : 800, 6, kRate);
      b.set(k ? 850 : 1200, 8, kRate);
      float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (len - t) / 0.1f);
      s[s0 + i] += 0.5f * (a.bandpass(src) + 0.6f * b.bandpass(src)) * env;
    }
  }
  return s;
}

}  // namespace

// Names starting with t and a digit are voices, and one that speakerOf does not list gets the
// default speaker.
std::string makeSound(const std::string& name) {
  std::vector<float> s;
  if (name == "nagyo") s = makerCall();
  else if (name.size() > 1 && name[0] == 't' && name[1] >= '0' && name[1] <= '9') s = voice(name);
  else s = effect(name);
  if (s.empty()) s = buffer(0.1f);
  normalise(s, 0.8f);
  return wavBytes(s, kRate);
}

}  // namespace content
