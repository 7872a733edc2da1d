// The composer: every track is bars of a grid, with a kick on every beat
// (the steady pulse the rhythm sections rely on), off-beat hats, a bass
// line, pad chords and a seeded melody of its own. Songs take their grid from
// the game's timing table; other tracks choose theirs.
#include <algorithm>
#include <cmath>

#include "content/content.h"
#include "content/music.h"
#include "content/synth.h"
#include "live/song_timing.h"

namespace content {
namespace {

struct Arrangement {
  double beatMs = 500;
  double firstDownbeatMs = 0;  // in the decoded audio
  double seconds = 60;
  int key = 60;                // MIDI note of the tonic
  bool minor = false;
  int progression = 0;
  uint32_t seed = 1;
  float kick = 0.8f;           // 0 = no kick
  float hats = 0.3f;
  float claps = 0.2f;
  float lead = 0.35f;
  float arp = 0.0f;
  float padLevel = 0.25f;
  int leadWave = 0;            // 0 square-ish, 1 triangle, 2 saw brass
  bool fadeEnd = true;         // natural release in the last bar
  bool fanfare = false;
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kProgressions[6][4] = {{0, 4, 5, 3}, {5, 3, 0, 4}, {0, 5, 3, 4}, {3, 4, 2, 5}, {0, 3, 4, 4}, {0, 2, 3, 4}};

struct Mix {
  std::vector<float> l, r;
  explicit Mix(double seconds) : l(size_t(seconds * kMusicRate) + 1, 0.0f), r(l.size(), 0.0f) {}
  void add(size_t i, float v, float pan) {
    if (i >= l.size()) return;
    l[i] += v * (1 - pan) ;
    r[i] += v * (1 + pan) ;
  }
};

int scaleNote(const Arrangement& a, int degree) {
  const int* sc = a.minor ? kMinor : kMajor;
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return a.key + oct * 12 + sc[d];
}

// Sample index where a time of the decoded audio must start in the PCM.
long long sampleAt(double decodedMs) {
  return std::llround((decodedMs - kCodecDelayMs) * kMusicRate / 1000.0);
}

void kick(Mix& m, long long s0, float amp) {
  if (amp <= 0) return;
  float phase = 0;
  for (int i = 0; i < int(0.22 * kMusicRate); ++i) {
    if (s0 + i < 0) continue;
    float t = float(i) / kMusicRate;
    float f = 50 + 110 * std::exp(-t / 0.03f);
    phase += f / kMusicRate;
    float v = std::sin(kTau * phase) * envAD(t, 0.0008f, 0.09f);
    if (i < 90) v += 0.5f * (1 - i / 90.0f) * std::sin(kTau * 1800 * t);  // click of the beater
    m.add(size_t(s0 + i), amp * v, 0);
  }
}

void hat(Mix& m, long long s0, float amp, uint32_t seed, float len = 0.05f) {
  if (amp <= 0) return;
  Noise nz(seed);
  Svf f;
  f.set(8000, 0.7f, kMusicRate);
  for (int i = 0; i < int(len * kMusicRate); ++i) {
    if (s0 + i < 0) continue;
    float t = float(i) / kMusicRate;
    m.add(size_t(s0 + i), amp * f.highpass(nz.next()) * envAD(t, 0.0005f, len / 3), 0.25f);
  }
}

void clap(Mix& m, long long s0, float amp, uint32_t seed) {
  if (amp <= 0) return;
  Noise nz(seed);
  Svf f;
  f.set(1600, 1.2f, kMusicRate);
  for (int i = 0; i < int(0.15 * kMusicRate); ++i) {
    if (s0 + i < 0) continue;
    float t = float(i) / kMusicRate;
    float e = envAD(t, 0.001f, 0.04f) + 0.5f * envAD(t - 0.012f, 0.001f, 0.01f);
    m.add(size_t(s0 + i), amp * f.bandpass(nz.next()) * e, -0.15f);
  }
}

// A pitched note: wave 0 soft square, 1 triangle, 2 brass saw, 3 bass saw, 4 bell, 5 pad.
// One loop per wave (the choices are made once, not per sample); the samples
// before the track's start and past its end are not computed at all.
template <int kWave>
void noteOf(Mix& m, long long s0, double seconds, int midi, float amp, float pan) {
  float f = midiHz(float(midi));
  size_t n = size_t(seconds * kMusicRate);
  Svf lp;
  float cutoff = kWave == 3 ? 700.0f : kWave == 5 ? 1500.0f : kWave == 2 ? 2600.0f : 4200.0f;
  lp.set(cutoff, kWave == 3 ? 1.5f : 0.8f, kMusicRate);
  float ph = 0, ph2 = 0.37f;
  float rel = kWave == 4 ? float(seconds) : std::min(0.08f, float(seconds) * 0.3f);
  const float step = f / kMusicRate, step2 = f * 1.006f / kMusicRate;
  const float toLeft = 1 - pan, toRight = 1 + pan;
  const long long size = static_cast<long long>(m.l.size());
  if (s0 >= size) return;
  size_t end = n + size_t(rel * kMusicRate);
  size_t first = s0 < 0 ? size_t(-s0) : 0;
  if (s0 + static_cast<long long>(end) > size) end = size_t(size - s0);
  for (size_t i = first; i < end; ++i) {
    float t = float(i) / kMusicRate;
    if constexpr (kWave <= 1) {
      float vib = t > 0.15f ? 1 + 0.004f * std::sin(kTau * 5.2f * t) : 1.0f;
      ph += f * vib / kMusicRate;
    } else {
      ph += step;
    }
    ph2 += step2;
    float v;
    if constexpr (kWave == 0) v = 0.6f * square(ph) + 0.4f * tri(ph);
    else if constexpr (kWave == 1) v = tri(ph);
    else if constexpr (kWave == 3) v = saw(ph);
    else if constexpr (kWave == 4) v = std::sin(kTau * ph) + 0.3f * std::sin(kTau * ph * 3.01f) * std::exp(-t * 6);
    else v = 0.5f * (saw(ph) + saw(ph2));
    v = lp.lowpass(v);
    float env;
    if constexpr (kWave == 4) env = envAD(t, 0.002f, 0.35f);
    else if constexpr (kWave == 5) env = std::min(1.0f, t / 0.25f);
    else env = std::min(1.0f, t / 0.008f) * (kWave == 3 ? std::exp(-t / 0.6f) * 0.6f + 0.4f : 1.0f);
    if (double(t) > seconds) env *= std::max(0.0f, 1 - (t - float(seconds)) / rel);
    float out = amp * v * env;
    size_t k = size_t(s0 + static_cast<long long>(i));
    m.l[k] += out * toLeft;
    m.r[k] += out * toRight;
  }
}

void note(Mix& m, long long s0, double seconds, int midi, float amp, int wave, float pan) {
  switch (wave) {
    case 0: noteOf<0>(m, s0, seconds, midi, amp, pan); break;
    case 1: noteOf<1>(m, s0, seconds, midi, amp, pan); break;
    case 2: noteOf<2>(m, s0, seconds, midi, amp, pan); break;
    case 3: noteOf<3>(m, s0, seconds, midi, amp, pan); break;
    case 4: noteOf<4>(m, s0, seconds, midi, amp, pan); break;
    default: noteOf<5>(m, s0, seconds, midi, amp, pan); break;
  }
}

// Melody of one two-bar motif: (step in eighths, length in eighths, scale degree).
struct MotifNote {
  int at, len, degree;
};

std::vector<MotifNote> makeMotif(uint32_t seed, int density) {
  Noise r(seed);
  std::vector<MotifNote> out;
  int pos = 0, degree = 4 + int((r.next() + 1) * 1.5f);
  while (pos < 16) {
    int len = 1 + int((r.next() + 1) * 0.5f * (density > 1 ? 2 : 3));
    if (pos % 4 == 0 && r.next() > 0.2f) len = std::max(len, 2);
    if (pos + len > 16) len = 16 - pos;
    if (r.next() > -0.75f || pos == 0) out.push_back({pos, len, degree});
    pos += len;
    int step = int(std::lround(r.next() * 2.2f));
    degree = std::clamp(degree + step, 0, 11);
  }
  return out;
}

void compose(Mix& m, const Arrangement& a) {
  const double beat = a.beatMs, bar = 4 * beat;
  Noise rnd(a.seed);
  const int* prog = kProgressions[a.progression % 6];
  std::vector<MotifNote> motifA = makeMotif(a.seed * 3 + 1, 1), motifB = makeMotif(a.seed * 7 + 5, 2);
  double endMs = a.seconds * 1000.0;
  int bars = int(std::floor((endMs - a.firstDownbeatMs) / bar));
  int lastBar = a.fadeEnd ? bars - 1 : bars;
  // Pickup: the pulse also runs in the part before the first downbeat, when there is room.
  int firstBar = a.firstDownbeatMs >= bar ? -int(a.firstDownbeatMs / bar) : 0;
  for (int b = firstBar; b < bars; ++b) {
    double t0 = a.firstDownbeatMs + b * bar;
    bool ending = b >= lastBar;
    int chordDeg = prog[((b % 4) + 4) % 4];
    // Intro (long tracks only), then a 32-bar cycle: verse, bridge, chorus, interlude.
    int introBars = a.seconds < 15 ? 0 : 4;
    int rel = b - introBars;
    int section = rel < 0 ? 0 : 1 + (rel / 8) % 4;  // 0 intro, 1 verse, 2 bridge, 3 chorus, 4 interlude
    float energy = section == 0 ? 0.6f : section == 3 ? 1.0f : section == 4 ? 0.7f : 0.85f;
    if (ending) {
      // Final chord and one last kick: a natural release.
      for (int k = 0; k < 3; ++k) note(m, sampleAt(t0), bar / 1000.0 * 0.9, scaleNote(a, chordDeg + 2 * k), a.padLevel * 0.8f, 5, (k - 1) * 0.3f);
      note(m, sampleAt(t0), bar / 1000.0, scaleNote(a, chordDeg) - 24, 0.35f, 3, 0);
      kick(m, sampleAt(t0), a.kick);
      break;
    }
    for (int q = 0; q < 4; ++q) {
      double tb = t0 + q * beat;
      kick(m, sampleAt(tb), a.kick * (q == 0 ? 1.0f : 0.85f));
      hat(m, sampleAt(tb + beat / 2), a.hats * energy, a.seed + uint32_t(b * 8 + q));
      if (a.hats > 0 && section == 3) hat(m, sampleAt(tb), a.hats * 0.5f, a.seed + uint32_t(b * 8 + q + 4), 0.03f);
      if (q % 2 == 1) clap(m, sampleAt(tb), a.claps * energy, a.seed + uint32_t(b * 4 + q));
      // Bass on eighths: root, root, fifth pattern.
      int root = scaleNote(a, chordDeg) - 24;
      note(m, sampleAt(tb), beat / 2000.0 * 0.9, root, 0.28f, 3, 0);
      note(m, sampleAt(tb + beat / 2), beat / 2000.0 * 0.8, q == 3 ? root + 7 : root, 0.22f, 3, 0);
    }
    // A short clap roll leads into each new section.
    if (section != 0 && ((rel + 1) % 8) == 0 && a.claps > 0)
      for (int k = 0; k < 4; ++k) clap(m, sampleAt(t0 + 3 * beat + k * beat / 4), a.claps * (0.5f + 0.15f * k), a.seed + uint32_t(b * 16 + k));
    // Pad chord for the bar.
    for (int k = 0; k < 3; ++k)
      note(m, sampleAt(t0), bar / 1000.0 * 0.98, scaleNote(a, chordDeg + 2 * k), a.padLevel * energy, 5, (k - 1) * 0.35f);
    // Arpeggio bells on sixteenths.
    if (a.arp > 0 && section != 0) {
      for (int k = 0; k < 16; ++k) {
        int deg = chordDeg + 2 * ((k % 4 == 3) ? 1 : k % 4) + 7;
        note(m, sampleAt(t0 + k * beat / 4), beat / 4000.0, scaleNote(a, deg), a.arp * ((k % 4) ? 0.6f : 1.0f), 4, 0.4f);
      }
    }
    // Melody: motif A in the verses, motif B in the chorus, two bars per motif.
    if (section != 0 && a.lead > 0) {
      const std::vector<MotifNote>& mo = section == 3 ? motifB : motifA;
      float level = section == 4 ? a.lead * 0.7f : a.lead;
      int half = ((rel % 2) + 2) % 2;
      // Each two-bar motif comes four times per section, moved a little each time.
      static const int variation[4] = {0, 0, 2, -1};
      int transpose = (section == 2 ? 2 : 0) + variation[((rel % 8) + 8) % 8 / 2] - (section == 4 ? 7 : 0);
      for (const MotifNote& n : mo) {
        if (n.at / 8 != half) continue;
        double tn = t0 + (n.at % 8) * beat / 2;
        note(m, sampleAt(tn), n.len * beat / 2000.0 * 0.92, scaleNote(a, n.degree + transpose + chordDeg % 2) + 12, level, section == 4 ? 1 : a.leadWave, -0.2f);
      }
    }
  }
}

Arrangement songArrangement(int s) {
  SongGrid g = songGrid(s);
  Arrangement a;
  a.beatMs = g.beatMs;
  a.firstDownbeatMs = g.firstDownbeatMs;
  a.seconds = 120;
  static const int keys[8] = {60, 57, 62, 64, 65, 67, 58, 63};
  static const bool minors[8] = {false, true, false, true, false, false, true, false};
  a.key = keys[s];
  a.minor = minors[s];
  a.progression = s % 6;
  a.seed = uint32_t(1000 + s * 17);
  a.kick = 0.75f;
  a.hats = 0.22f;
  a.claps = 0.12f;
  a.lead = 0.3f;
  a.arp = s % 2 ? 0.08f : 0.0f;
  a.leadWave = s % 3 == 2 ? 2 : s % 2;
  return a;
}

}  // namespace

SongGrid songGrid(int song) {
  const SongTiming& timing = songTiming[song];
  double beat = timing.halfPhraseMs() / 8.0, bar = 4 * beat;
  double first = std::fmod(double(timing.phraseStartMs), bar);
  return {beat, first};
}

double trackSeconds(int number) {
  if (number >= 6 && number <= 13) return 120;
  switch (number) {
    case 1: return 10.5;
    case 15: return 6.5;
    case 19: return 8.2;
    case 14: return 24;
    case 22: return 180;
    default: return 48;
  }
}

TrackPcm renderTrack(int number) {
  Arrangement a;
  if (number >= 6 && number <= 13) {
    a = songArrangement(number - 6);
  } else {
    a.seconds = trackSeconds(number);
    a.seed = uint32_t(number * 131 + 7);
    a.progression = number % 6;
    switch (number) {
      case 1:  a.beatMs = 60000.0 / 132; a.kick = 0.4f; a.hats = 0.1f; a.claps = 0; a.arp = 0.18f; a.lead = 0.2f; a.leadWave = 1; a.key = 67; break;
      case 2:  a.beatMs = 60000.0 / 108; a.kick = 0.45f; a.hats = 0.12f; a.claps = 0.05f; a.arp = 0.08f; a.leadWave = 1; a.key = 65; break;
      case 3:  a.beatMs = 60000.0 / 124; a.kick = 0.55f; a.hats = 0.18f; a.claps = 0.1f; a.leadWave = 0; a.key = 62; break;
      case 4:  a.beatMs = 60000.0 / 116; a.kick = 0.5f; a.hats = 0.16f; a.arp = 0.1f; a.leadWave = 1; a.key = 69; a.minor = false; break;
      case 5:  a.beatMs = 60000.0 / 84; a.kick = 0.25f; a.hats = 0.06f; a.claps = 0; a.arp = 0.12f; a.lead = 0.22f; a.leadWave = 1; a.key = 64; break;
      case 14: a.beatMs = 60000.0 / 150; a.kick = 0.7f; a.hats = 0.25f; a.claps = 0.15f; a.arp = 0.12f; a.key = 62; break;
      case 15: a.beatMs = 60000.0 / 112; a.kick = 0.5f; a.hats = 0.1f; a.lead = 0.35f; a.leadWave = 2; a.key = 60; a.fanfare = true; break;
      case 18: a.beatMs = 60000.0 / 140; a.kick = 0.65f; a.hats = 0.25f; a.claps = 0.15f; a.arp = 0.1f; a.key = 67; break;
      case 19: a.beatMs = 60000.0 / 120; a.kick = 0.55f; a.hats = 0.15f; a.lead = 0.35f; a.leadWave = 2; a.key = 62; a.fanfare = true; break;
      case 20: a.beatMs = 60000.0 / 112; a.kick = 0.5f; a.hats = 0.15f; a.claps = 0.08f; a.arp = 0.06f; a.leadWave = 1; a.key = 65; break;
      case 21: a.beatMs = 60000.0 / 96; a.kick = 0.3f; a.hats = 0.08f; a.claps = 0; a.arp = 0.12f; a.lead = 0.25f; a.leadWave = 1; a.key = 63; break;
      case 22: a.beatMs = 60000.0 / 80; a.kick = 0.3f; a.hats = 0.06f; a.claps = 0.04f; a.arp = 0.1f; a.lead = 0.25f; a.leadWave = 1; a.key = 60; break;
      default: break;
    }
    a.firstDownbeatMs = kCodecDelayMs + 20;
  }
  Mix m(a.seconds);
  compose(m, a);
  if (a.fanfare || number == 1) {
    // Short tracks: a brass chord swell near the middle (the logo's climax near 5 s).
    double at = number == 1 ? 4800 : 600;
    for (int k = 0; k < 4; ++k) note(m, sampleAt(at), number == 1 ? 2.5 : 2.0, a.key + (k == 0 ? 0 : k == 1 ? 4 : k == 2 ? 7 : 12), 0.18f, 2, (k - 1.5f) * 0.2f);
  }
  // Normalised to a common peak, with a fade-out over the last half second.
  size_t n = m.l.size();
  size_t fade = size_t(0.5 * kMusicRate);
  float peak = 0;
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::max(std::fabs(m.l[i]), std::fabs(m.r[i])));
  float gain = peak > 0 ? 0.85f / peak : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    float f = i + fade > n ? float(n - i) / fade : 1.0f;
    m.l[i] = m.l[i] * gain * f;
    m.r[i] = m.r[i] * gain * f;
  }
  return TrackPcm{std::move(m.l), std::move(m.r)};
}

std::string makeTrack(int number) { return encodeMp3(renderTrack(number)); }

}  // namespace content
