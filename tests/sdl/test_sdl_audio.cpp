// The SDL audio output on SDL's dummy driver, which nobody hears: a longer
// buffer, frames skipped rather than mixed, and play states that still end
// on time, as the game's waits for a track's end rely on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "support/audio_fixtures.h"

TEST(SdlAudio, TheDummyDriverSkipsItsFramesAndTracksStillEndOnTime) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("sdl-audio-" + std::to_string(getpid()));
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "01", std::ios::binary) << fixtures::lameTone(0.6, 440.0, 0.3);
  fs::current_path(dir);
  ASSERT_TRUE(sdlAudioOpen());
  SdlAudioInfo info = sdlAudioInfo();
  EXPECT_STREQ(info.driver, "dummy");
  EXPECT_EQ(info.bufferFrames, 4800);
  EXPECT_FALSE(mixerListening());
  plat::mp3Init();
  ASSERT_TRUE(plat::mp3Open("data\\01"));
  const uint32_t played = plat::tickMs();
  plat::mp3Play();
  while (plat::mp3PlayState() != 0 && static_cast<int32_t>(plat::tickMs() - played) < 5000) SDL_Delay(5);
  const int32_t lasted = static_cast<int32_t>(plat::tickMs() - played);
  // The track's length, plus at most a buffer before its first block and
  // one for its last, and the sleeps' overshoot.
  EXPECT_EQ(plat::mp3PlayState(), 0);
  EXPECT_GE(lasted, 550);
  EXPECT_LE(lasted, 600 + 2 * 100 + 150);
  sdlAudioClose();
  fs::current_path("/");
  fs::remove_all(dir);
}
