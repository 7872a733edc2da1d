// The MP3 component: what open accepts, when the play state ends, replay
// after the end, play without a file, the playback level and the start tick.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>
#include <vector>

#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "support/audio_fixtures.h"

namespace fs = std::filesystem;

namespace {

// A scratch working directory with a data folder; the tracks are written
// there as "data/NN", as the game finds them.
struct MusicFolder {
  fs::path dir;
  fs::path previous = fs::current_path();
  MusicFolder() {
    std::string pattern = (fs::temp_directory_path() / "sound-mp3-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    fs::create_directory(dir / "data");
    fs::current_path(dir);
    plat::mp3Init();
    plat::mp3Close();
    plat::stopSoundMemory();
    plat::setOutputVolume(100, 100);
    plat::mp3SetPlaybackLevel(100, 100);
    mixerSetListening(true);
  }
  ~MusicFolder() {
    plat::mp3Close();
    fs::current_path(previous);
    fs::remove_all(dir);
  }
  void write(const char* name, const std::string& bytes) {
    std::ofstream(dir / "data" / name, std::ios::binary) << bytes;
  }
};

std::vector<float> render(int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  mixerRender(out.data(), frames);
  return out;
}

float peak(const std::vector<float>& v) {
  float p = 0;
  for (float x : v) p = std::max(p, std::fabs(x));
  return p;
}

// 20 frames of 1152 samples at 44.1 kHz, in 48 kHz frames (rounded).
constexpr int SILENT_FRAMES = 20;
constexpr int SILENT_LENGTH_48K = (SILENT_FRAMES * 1152 * 48000 + 22050) / 44100;

}  // namespace

TEST(Mp3Component, OpenTakesMpegStreamsWithTagsOrWrapper) {
  MusicFolder folder;
  std::string frames = fixtures::silentMpegFrames(SILENT_FRAMES);
  folder.write("01", frames);
  folder.write("02", fixtures::id3v2Tag() + frames);
  folder.write("03", fixtures::riffWrapped(frames));
  folder.write("04", "this is not an audio file at all");
  folder.write("05", "");
  folder.write("06", fixtures::constantWav(0.5, 48000));
  const std::pair<const char*, bool> cases[] = {
      {"data\\01", true}, {"data\\02", true},  {"data\\03", true}, {"data\\04", false},
      {"data\\05", false}, {"data\\06", false}, {"data\\99", false}};
  for (const auto& [path, ok] : cases) {
    SCOPED_TRACE(path);
    fixtures::EventCapture log;
    EXPECT_EQ(plat::mp3Open(path), ok);
    std::string expected = std::string("music open \"data\\\\") + (path + 5) + "\"" + (ok ? " ok" : " fail") + "\n";
    EXPECT_EQ(log.joined(), expected);
    EXPECT_EQ(plat::mp3PlayState(), 0);
    if (ok) {
      // Each accepted form plays for the length of its frames alone.
      plat::mp3Play();
      mixerSkip(SILENT_LENGTH_48K - 1);
      EXPECT_NE(plat::mp3PlayState(), 0);
      mixerSkip(1);
      EXPECT_EQ(plat::mp3PlayState(), 0);
    }
    plat::mp3Close();
  }
}

TEST(Mp3Component, PlayStateEndsWithTheLastFrameAndPlayStartsOver) {
  MusicFolder folder;
  folder.write("01", fixtures::silentMpegFrames(SILENT_FRAMES));
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  // Rendered and skipped time end the play state on the same frame, and
  // play after the end starts from the beginning again.
  for (bool rendered : {true, false, true}) {
    SCOPED_TRACE(rendered ? "rendered" : "skipped");
    plat::mp3Play();
    EXPECT_NE(plat::mp3PlayState(), 0);
    int left = SILENT_LENGTH_48K - 1;
    while (left > 0) {
      int n = std::min(left, 1000);
      if (rendered) render(n); else mixerSkip(n);
      left -= n;
    }
    EXPECT_NE(plat::mp3PlayState(), 0);
    if (rendered) render(1); else mixerSkip(1);
    EXPECT_EQ(plat::mp3PlayState(), 0);
  }
}

// With nobody listening (the dummy device) a render gives silence and moves
// the track on as a skip does: it ends after as many frames as when heard.
TEST(Mp3Component, UnheardRendersAreSilentAndEndTheTrackOnTime) {
  MusicFolder folder;
  folder.write("01", fixtures::lameTone(0.3, 440.0, 0.5));
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  int blocks[2] = {0, 0};
  for (bool heard : {true, false}) {
    SCOPED_TRACE(heard ? "heard" : "unheard");
    mixerSetListening(heard);
    plat::mp3Play();
    float loudest = 0;
    while (plat::mp3PlayState() != 0 && blocks[heard ? 0 : 1] < 100) {
      loudest = std::max(loudest, peak(render(480)));
      ++blocks[heard ? 0 : 1];
    }
    if (heard) EXPECT_GT(loudest, 0.3f);
    else EXPECT_EQ(loudest, 0.0f);
  }
  mixerSetListening(true);
  EXPECT_GT(blocks[0], 25);  // 0.3 s is 30 blocks of 10 ms
  EXPECT_EQ(blocks[1], blocks[0]);
}

TEST(Mp3Component, StopCloseAndPlayWithoutAFile) {
  MusicFolder folder;
  folder.write("01", fixtures::silentMpegFrames(SILENT_FRAMES));
  fixtures::EventCapture log;
  plat::mp3Play();  // nothing open: nothing happens
  EXPECT_EQ(plat::mp3PlayState(), 0);
  EXPECT_FALSE(plat::mp3Open("data\\02"));
  plat::mp3Play();  // after a failed open, too
  EXPECT_EQ(plat::mp3PlayState(), 0);
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  plat::mp3Play();
  render(100);
  plat::mp3Stop();
  EXPECT_EQ(plat::mp3PlayState(), 0);
  render(100);
  EXPECT_EQ(plat::mp3PlayState(), 0);
  plat::mp3Close();
  plat::mp3Play();
  EXPECT_EQ(plat::mp3PlayState(), 0);
  EXPECT_EQ(log.joined(),
            "music open \"data\\\\02\" fail\n"
            "music open \"data\\\\01\" ok\n"
            "music play\nmusic stop\nmusic close\n");
}

TEST(Mp3Component, PlaybackLevelIsClampedAndScalesTheMusic) {
  MusicFolder folder;
  folder.write("07", fixtures::lameTone(1.0, 440.0, 0.5));
  ASSERT_TRUE(plat::mp3Open("data\\07"));
  struct Case { int level; double gain; };
  const Case cases[] = {{100, 1.0}, {50, 0.5}, {150, 1.0}, {-20, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    plat::mp3SetPlaybackLevel(c.level, c.level);
    plat::mp3Play();
    render(4800);  // past the encoder's start-up delay
    float p = peak(render(9600));
    EXPECT_NEAR(p, 0.5 * c.gain, 0.03);
  }
  // The master gain applies to the music too.
  plat::mp3SetPlaybackLevel(100, 100);
  plat::setOutputVolume(0, 0);
  plat::mp3Play();
  EXPECT_EQ(peak(render(9600)), 0.0f);
  plat::setOutputVolume(100, 100);
}

TEST(Mp3Component, StartTickFollowsTheBlocksAsTheyAreHeard) {
  MusicFolder folder;
  folder.write("01", fixtures::silentMpegFrames(SILENT_FRAMES));
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  mixerSetBlockTick(1000.0);
  render(480);  // 10 ms
  plat::mp3Play();
  // Not rendered yet: the prediction is the start of the next block.
  EXPECT_EQ(plat::mp3StartTick(), 1010u);
  mixerSetBlockTick(4294967290.0);  // just before the tick count wraps
  render(480);
  EXPECT_EQ(plat::mp3StartTick(), 4294967290u);
  render(480);  // the next block is heard right after it: the start stays
  EXPECT_EQ(plat::mp3StartTick(), 4294967290u);
  // The device stalled: the third block is heard 300 ms late, and so is the
  // track from then on (its start tick wraps with the tick count).
  mixerSetBlockTick(4294967290.0 + 20 + 300);
  render(480);
  EXPECT_EQ(plat::mp3StartTick(), 294u);
}
