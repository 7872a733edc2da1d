// The effect voice, the beep and the master gain of the mixer, and the WAVE
// formats it takes and refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/media/mixer.h"
#include "platform/media/wav.h"
#include "platform/platform.h"
#include "support/audio_fixtures.h"

using fixtures::constantWav;
using fixtures::makeWav;

namespace {

void resetMixer() {
  plat::stopSoundMemory();
  plat::mp3Close();
  plat::setOutputVolume(100, 100);
  mixerSetListening(true);
}

std::vector<float> render(int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  mixerRender(out.data(), frames);
  return out;
}

bool playWav(const std::string& w, bool loop, const char* label = "fx") {
  return plat::playSoundMemory(reinterpret_cast<const uint8_t*>(w.data()), w.size(), loop, label);
}

float peak(const std::vector<float>& v) {
  float p = 0;
  for (float x : v) p = std::max(p, std::fabs(x));
  return p;
}

}  // namespace

TEST(WavFormats, AcceptedFormatsSoundAtTheirLengthOnBothChannels) {
  struct Case { int rate, channels, bits; };
  const Case cases[] = {{48000, 1, 8}, {48000, 2, 16}, {48000, 1, 16},
                        {22050, 1, 16}, {44100, 2, 8}, {8000, 2, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    resetMixer();
    const int frames = c.rate / 10;  // 100 ms
    // Left +0.5, right -0.25 (mono: +0.5 on both).
    std::string w = makeWav(c.rate, c.channels, c.bits, frames,
                            [](int, int ch) { return ch == 0 ? 0.5 : -0.25; });
    ASSERT_TRUE(playWav(w, false));
    auto out = render(9600);
    int last = -1;
    for (int i = 0; i < 9600; ++i) {
      if (std::fabs(out[2 * i]) > 0.01f) last = i;
    }
    EXPECT_NEAR(last + 1, 4800, 8);  // 100 ms at 48 kHz
    // The middle of the clip holds the constant levels.
    double tolerance = c.bits == 8 ? 0.01 : 0.002;
    EXPECT_NEAR(out[2 * 2400], 0.5, tolerance);
    EXPECT_NEAR(out[2 * 2400 + 1], c.channels == 2 ? -0.25 : 0.5, tolerance);
  }
}

TEST(EffectVoice, ALoopAtAnotherRateRunsOnWithoutASeam) {
  resetMixer();
  // A 1 kHz sine at 22.05 kHz, looped: after conversion the output stays a
  // clean sine across the loop points (no clicks or gaps).
  const int rate = 22050, frames = 2205;  // 100 whole periods
  ASSERT_TRUE(playWav(makeWav(rate, 1, 16, frames, [](int i, int) {
    return 0.5 * std::sin(2 * M_PI * 1000.0 * i / 22050);
  }), true));
  render(4800);  // the converter's start
  auto out = render(48000);
  float maxStep = 0, p = 0;
  for (int i = 1; i < 48000; ++i) maxStep = std::max(maxStep, std::fabs(out[2 * i] - out[2 * i - 2]));
  p = peak(out);
  EXPECT_NEAR(p, 0.5f, 0.01f);
  // A 1 kHz sine of amplitude 0.5 moves at most 2*pi*1000/48000*0.5 per frame.
  EXPECT_LT(maxStep, 0.07f);
}

TEST(WavFormats, RefusedImagesPlayNothing) {
  auto tone = [](int, int) { return 0.5; };
  std::string good = makeWav(48000, 1, 16, 100, tone);
  std::string truncatedFmt = good.substr(0, 24);
  std::string noData = good.substr(0, 36);
  std::string notRiff = good;
  notRiff[0] = 'X';
  std::string notWave = good;
  notWave[8] = 'X';
  const std::pair<const char*, std::string> cases[] = {
      {"float samples", makeWav(48000, 1, 16, 100, tone, 3)},
      {"24-bit", makeWav(48000, 1, 24, 100, tone)},
      {"three channels", makeWav(48000, 3, 16, 100, tone)},
      {"rate 0", makeWav(0, 1, 16, 100, tone)},
      {"cut inside fmt", truncatedFmt},
      {"no data chunk", noData},
      {"not RIFF", notRiff},
      {"not WAVE", notWave},
      {"empty", std::string()},
  };
  for (const auto& [what, image] : cases) {
    SCOPED_TRACE(what);
    WavFormat fmt;
    EXPECT_FALSE(parseWav(reinterpret_cast<const uint8_t*>(image.data()), image.size(), fmt));
  }
}

TEST(WavFormats, DataChunkLongerThanTheImageIsCut) {
  std::string w = constantWav(0.5, 1000);
  w = w.substr(0, w.size() - 501);  // 749.5 of the 1000 16-bit frames remain
  WavFormat fmt;
  ASSERT_TRUE(parseWav(reinterpret_cast<const uint8_t*>(w.data()), w.size(), fmt));
  EXPECT_EQ(fmt.frames, 749u);
}

TEST(EffectVoice, OnceLoopCutAndStop) {
  resetMixer();
  // A one-shot effect sounds for its own length, then silence.
  ASSERT_TRUE(playWav(constantWav(0.5, 100), false));
  auto a = render(150);
  EXPECT_FLOAT_EQ(a[2 * 99], 0.5f);
  EXPECT_FLOAT_EQ(a[2 * 100], 0.0f);
  // A looping effect wraps around.
  ASSERT_TRUE(playWav(constantWav(0.25, 100), true));
  auto b = render(1000);
  EXPECT_FLOAT_EQ(b[2 * 999 + 1], 0.25f);
  // A new effect cuts the old one: only the new level is heard.
  ASSERT_TRUE(playWav(constantWav(0.125, 100), true));
  auto c = render(10);
  EXPECT_FLOAT_EQ(c[0], 0.125f);
  // An image that cannot be played still cuts the old effect.
  EXPECT_FALSE(playWav("not a wave", true));
  EXPECT_EQ(peak(render(200)), 0.0f);
  ASSERT_TRUE(playWav(constantWav(0.5, 100), true));
  plat::stopSoundMemory();
  EXPECT_EQ(peak(render(200)), 0.0f);
}

TEST(MasterGain, ScalesEverythingAndZeroIsSilence) {
  resetMixer();
  fixtures::EventCapture log;
  ASSERT_TRUE(playWav(constantWav(0.8, 48000), true));
  plat::beep();
  plat::setOutputVolume(50, 25);
  auto half = render(10);
  EXPECT_NEAR(half[0] / half[1], 2.0, 1e-4);  // left 50 %, right 25 % of the same sum
  plat::setOutputVolume(0, 0);
  EXPECT_EQ(peak(render(24000)), 0.0f);
  int l = -1, r = -1;
  plat::getOutputVolume(l, r);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 0);
  plat::setOutputVolume(250, -3);  // clamped to 0..100
  plat::getOutputVolume(l, r);
  EXPECT_EQ(l, 100);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(log.joined(),
            "sound play \"fx\" loop\nbeep\nvolume 50 25\nvolume 0\nvolume 100 0\n");
}

TEST(MasterGain, SumIsClampedAndBeepSoundsBesideTheEffect) {
  resetMixer();
  ASSERT_TRUE(playWav(constantWav(0.99, 48000), true));
  plat::beep();
  auto out = render(4800);
  EXPECT_LE(peak(out), 1.0f);
  EXPECT_FLOAT_EQ(peak(out), 1.0f);  // effect + beep crest reaches the clamp
  // The beep is short and does not stop the effect.
  auto later = render(48000);
  EXPECT_NEAR(later.back(), 0.99f, 1e-4);
}
