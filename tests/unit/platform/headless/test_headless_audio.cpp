// The headless audio glue: virtual time renders exactly its frames into the
// --audio WAV (16-bit 48 kHz stereo, header completed at the end), and
// without a WAV the play state still ends on the same millisecond.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <fstream>

#include "platform/headless/headless_audio.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "support/bytes.h"
#include "support/audio_fixtures.h"

namespace fs = std::filesystem;

namespace {

using support::readLe32;

int16_t sampleAt(const std::string& wav, size_t frame, int channel) {
  return static_cast<int16_t>(support::readLe16(wav, 44 + frame * 4 + static_cast<size_t>(channel) * 2));
}

struct AudioFolder {
  fs::path dir, previous = fs::current_path();
  AudioFolder() {
    std::string pattern = (fs::temp_directory_path() / "sound-headless-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    fs::create_directory(dir / "data");
    std::ofstream(dir / "data" / "01", std::ios::binary) << fixtures::silentMpegFrames(20);
    fs::current_path(dir);
    plat::stopSoundMemory();
    plat::mp3Close();
    plat::setOutputVolume(100, 100);
  }
  ~AudioFolder() {
    plat::mp3Close();
    fs::current_path(previous);
    fs::remove_all(dir);
  }
};

}  // namespace

TEST(HeadlessAudio, WavHoldsExactlyWhatVirtualTimeRendered) {
  AudioFolder folder;
  std::string path = (folder.dir / "out.wav").string();
  headlessAudioInit(path.c_str());
  uint32_t t = 4294967000u;  // the clock wraps during the run
  headlessAudioAdvance(t, t + 100);
  std::string effect = fixtures::constantWav(0.5, 4800);  // 100 ms
  plat::playSoundMemory(reinterpret_cast<const uint8_t*>(effect.data()), effect.size(), false, "fx");
  headlessAudioAdvance(t + 100, t + 250);
  headlessAudioAdvance(t + 250, t + 1000);
  headlessAudioFinish();
  std::ifstream in(path, std::ios::binary);
  std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(wav.size(), 44u + 48000u * 4u);
  EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
  EXPECT_EQ(readLe32(wav, 4), 36u + 48000u * 4u);
  EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
  EXPECT_EQ(readLe32(wav, 24), 48000u);
  EXPECT_EQ(readLe32(wav, 40), 48000u * 4u);
  // Silence, then the effect from 100 ms for 100 ms, then silence.
  EXPECT_EQ(sampleAt(wav, 4799, 0), 0);
  EXPECT_NEAR(sampleAt(wav, 4800, 0), 16383, 2);
  EXPECT_NEAR(sampleAt(wav, 9599, 1), 16383, 2);
  EXPECT_EQ(sampleAt(wav, 9600, 0), 0);
}

TEST(HeadlessAudio, WithoutAWavThePlayStateStillEndsOnTime) {
  AudioFolder folder;
  headlessAudioInit(nullptr);
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  plat::mp3Play();
  // 20 frames of 1152 samples at 44.1 kHz: 522.4 ms.
  uint32_t t = 3600000;
  headlessAudioAdvance(t, t + 500);
  headlessAudioAdvance(t + 500, t + 522);
  EXPECT_NE(plat::mp3PlayState(), 0);
  EXPECT_EQ(plat::mp3StartTick(), t);
  headlessAudioAdvance(t + 522, t + 523);
  EXPECT_EQ(plat::mp3PlayState(), 0);
  mixerSetListening(true);
}
