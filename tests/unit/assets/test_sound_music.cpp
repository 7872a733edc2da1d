// Sound effects and music as the game drives them, on the headless backend
// in-process: a tiny archive of effects and a data folder of silent tracks,
// then what the log shows (sounds, music calls, boxes) and the state left.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "assets/music.h"
#include "assets/sound.h"
#include "packer/archive_writer.h"
#include "platform/headless/headless.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"
#include "shell/app_globals.h"
#include "support/game_harness.h"
#include "support/audio_fixtures.h"

namespace fs = std::filesystem;

namespace {

// The tests lean on this length: pastTheEnd waits 1100 ms to be beyond it, and the play state test
// checks 1044 ms and 1045 ms on either side of the end. A change here has to be carried through to
// both.
constexpr int TRACK_FRAMES = 40;  // about 1045 ms of silence at 44.1 kHz

// The sound effects of an archive and a data folder of silent tracks, the
// sound set up as start-up sets it; no window.
struct SoundWorld {
  fixtures::GameHarness game;
  // Members are initialised in the order they are declared, so game has to stay above dir, which
  // asks it for the folder.
  fs::path dir = game.dataDir();
  // Index into game.log() of the first line that has not been handed out yet.
  size_t mark = 0;

  // The mark is taken last, so whatever the set-up calls log stays out of the lines a test
  // compares.
  SoundWorld() {
    // The 0.25 of se_score is part of the sum behind the expected peak in
    // LevelZeroSilencesEffectsAndMusic; change them together.
    game.archive.sound("se_click", fixtures::constantWav(0.5, 480))
        .sound("se_score", fixtures::constantWav(0.25, 4800))
        // Bigger than the 512 KiB the original buffer held.
        .sound("t34", fixtures::constantWav(0.1, 300000));
    // Track 5 is left out on purpose, because the missing-track cases ask for it. Track 3 is
    // written by the volume tests that need an audible tone.
    for (const char* n : {"01", "02", "07"})
      game.dataFile(std::string("data/") + n, fixtures::silentMpegFrames(TRACK_FRAMES));
    fixtures::HarnessOptions o;
    o.window = fixtures::HarnessOptions::Window::None;
    game.start(o);
    plat::setOutputVolume(100, 100);  // as a fresh process starts
    // The destructor body below ends only the music, so an effect that might still sound from an
    // earlier test is stopped here.
    plat::stopSoundMemory();
    soundSetUp();
    mark = game.mark();
  }
  // A destructor body runs before the members are destroyed, so the track is closed while game
  // still exists.
  ~SoundWorld() { plat::mp3Close(); }
  // Log lines since the last call, without their time stamps.
  std::vector<std::string> lines() {
    std::vector<std::string> out = game.linesSince(mark);
    // lines() and times() share this mark, so a line returned by one is not seen by the other.
    mark = game.mark();
    return out;
  }
  // Time stamps (virtual ms) of the lines since the last call.
  std::vector<uint32_t> times() {
    std::vector<uint32_t> out;
    const auto& all = game.log();
    // std::stoul reads the leading digits and stops at the first other character. A log line
    // without a leading time stamp would make it throw.
    for (size_t i = mark; i < all.size(); ++i) out.push_back(static_cast<uint32_t>(std::stoul(all[i])));
    mark = game.mark();
    return out;
  }
};

using Lines = std::vector<std::string>;

const char* missingBox = "box \"File Error\" \"nothere.wav not found!\" -> ok";
const char* missingAgain = "error again \"File Error\" \"nothere.wav not found!\"";  // the same visit's repeat

}  // namespace

TEST(SoundEffects, SequencesAndWhatIsHeard) {
  struct Case {
    const char* what;
    std::function<void()> steps;
    // Compared as a whole and in order, so an extra or missing "sound stop" fails the case too.
    Lines expected;
  };
  // Several cases turn on what counts as current. In the one about the forgotten loop, se_score
  // loops, then "nothere" stops it, shows the box and takes its place without a loop. Switching
  // effects off logs another stop, and switching them on finds no loop to restart, so no play line
  // follows.
  const Case cases[] = {
      {"the same effect twice plays once",
       [] { playSound("se_click", 0); playSound("se_click", 0); },
       {"sound play \"se_click\" once"}},
      {"with stopSound between it plays twice",
       [] { playSound("se_click", 0); stopSound(); playSound("se_click", 0); },
       {"sound play \"se_click\" once", "sound stop", "sound play \"se_click\" once"}},
      {"a new effect cuts the old one",
       [] { playSound("se_click", 0); playSound("se_score", 1); },
       {"sound play \"se_click\" once", "sound stop", "sound play \"se_score\" loop"}},
      {"effects off and on during a loop restart it",
       [] { playSound("se_score", 1); setSoundEnabled(0); setSoundEnabled(1); },
       {"sound play \"se_score\" loop", "sound stop", "sound play \"se_score\" loop"}},
      {"effects off and on after a one-shot play nothing",
       [] { playSound("se_click", 0); setSoundEnabled(0); setSoundEnabled(1); },
       {"sound play \"se_click\" once", "sound stop"}},
      {"with effects off an effect becomes current silently",
       [] { setSoundEnabled(0); playSound("se_score", 1); setSoundEnabled(1); },
       {"sound stop", "sound play \"se_score\" loop"}},
      {"a missing effect shows its box once per stopSound",
       [] { playSound("nothere", 0); playSound("nothere", 0); stopSound(); playSound("nothere", 0); },
       {missingBox, "sound stop", missingAgain}},
      {"a missing effect forgets the earlier loop",
       [] { playSound("se_score", 1); playSound("nothere", 0); setSoundEnabled(0); setSoundEnabled(1); },
       {"sound play \"se_score\" loop", "sound stop", missingBox, "sound stop"}},
      {"nothing starts while a data reset is pending",
       [] { dataResetPending = 1; playSound("se_click", 0); dataResetPending = 0; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh world: the first leaves se_click current, and the second expects its
    // first se_click to play at once, which it would not if that state carried over.
    SoundWorld world;
    c.steps();
    EXPECT_EQ(world.lines(), c.expected);
  }
}

TEST(SoundEffects, MissingEffectStaysCurrentWithoutItsLoop) {
  SoundWorld world;
  // The return value is the size of the whole WAV entry: 44 bytes of header and 4800 samples of 2
  // bytes, 9644 in all.
  EXPECT_EQ(playSound("se_score", 1), static_cast<int>(fixtures::constantWav(0.25, 4800).size()));
  EXPECT_EQ(currentSoundLoops, 1);
  EXPECT_EQ(playSound("nothere", 1), 0);
  // The name is kept although nothing plays, which is why asking again shows no second box. The
  // loop flag is dropped despite the 1 passed in, so switching effects on later has nothing to
  // restart.
  EXPECT_EQ(currentSound, "nothere");
  EXPECT_EQ(currentSoundLoops, 0);
  EXPECT_TRUE(soundImage.empty());
}

TEST(SoundEffects, AnEntryLargerThanHalfAMegabyteIsReadWhole) {
  SoundWorld world;
  int size = playSound("t34", 0);
  // 300000 samples of 2 bytes after the 44-byte header make 600044 bytes, above the 524288 of 512
  // KiB.
  EXPECT_EQ(size, 44 + 600000);
  EXPECT_EQ(soundImage.size(), static_cast<size_t>(size));
  EXPECT_EQ(world.lines(), Lines{"sound play \"t34\" once"});
}

TEST(SoundEffects, GuardKeepsSoundCallsFiftyMsApartUnlessQuitting) {
  SoundWorld world;
  playSound("se_click", 0);                   // at t
  playSound("se_score", 0);                   // stop at t + 50, play at t + 100
  plat::delayMs(20);
  stopSound();                                // t + 150: 30 ms more were needed
  // The four lines are play, stop, play, stop. Their stamps come from the virtual clock, so the
  // gaps can be compared exactly.
  std::vector<uint32_t> t = world.times();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1] - t[0], 50u);
  EXPECT_EQ(t[2] - t[1], 50u);
  EXPECT_EQ(t[3] - t[2], 50u);
  quitting = 1;
  playSound("se_click", 0);
  stopSound();
  // The stopSound before this left no effect current, so the new play needs no stop ahead of it
  // and just two lines appear.
  t = world.times();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], t[0]);  // no wait at all once quitting
  // The flag is a global and outlives the world, so it is put back for the tests that follow.
  quitting = 0;
}

TEST(Music, SequencesAndWhatIsHeard) {
  const Lines open7 = {"music open \"data\\\\07\" ok", "music play"};
  const Lines stopClose = {"music stop", "music close"};
  auto concat = [](std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Both steps are needed: the wait carries the clock past the 1044.9 ms of a track, and the check
  // is what then restarts or closes it.
  auto pastTheEnd = [] {
    plat::delayMs(1100);
    musicLoopCheck();
  };
  struct Case {
    const char* what;
    std::function<void()> steps;
    Lines expected;
    // The log alone cannot show this: with music off, playMusic(2, 1) logs nothing and yet leaves
    // track 2 current.
    int trackAfter;
  };
  // In the last two cases track 5 fails to open, so nothing is playing when the check runs. Asked
  // for as a loop, it stays current and is not opened again. Asked for once, it counts as finished
  // and the current track becomes 0, with no stop or close line since nothing was open.
  const Case cases[] = {
      {"the current track is not restarted",
       [] { playMusic(7, 1); playMusic(7, 1); playMusic(7, 0); }, open7, 7},
      {"asking for the current track once keeps it looping",
       [&] { playMusic(7, 1); playMusic(7, 0); pastTheEnd(); }, concat({open7, {"music play"}}), 7},
      {"music off and on during a looping track restarts it",
       [] { playMusic(7, 1); setMusicEnabled(0); setMusicEnabled(1); },
       concat({open7, stopClose, open7}), 7},
      {"a one-shot track does not come back after off and on",
       [&] { playMusic(7, 0); setMusicEnabled(0); setMusicEnabled(1); musicLoopCheck(); },
       concat({open7, stopClose}), 0},
      {"with music off a track only becomes current",
       [] { setMusicEnabled(0); playMusic(2, 1); }, {}, 2},
      {"switching music on then plays it",
       [] { setMusicEnabled(0); playMusic(2, 1); setMusicEnabled(1); },
       {"music open \"data\\\\02\" ok", "music play"}, 2},
      {"a looping track starts over at its end",
       [&] { playMusic(7, 1); musicLoopCheck(); pastTheEnd(); },
       concat({open7, {"music play"}}), 7},
      {"a one-shot track is closed at its end",
       [&] { playMusic(7, 0); musicLoopCheck(); pastTheEnd(); },
       concat({open7, stopClose}), 0},
      {"another track replaces the current one",
       [] { playMusic(7, 1); playMusic(1, 0); },
       concat({open7, stopClose, {"music open \"data\\\\01\" ok", "music play"}}), 1},
      {"track 0 stops the music",
       [] { playMusic(7, 1); playMusic(0, 0); playMusic(0, 0); }, concat({open7, stopClose}), 0},
      {"a missing track shows its box and stays current",
       [&] { playMusic(5, 1); pastTheEnd(); },
       {"music open \"data\\\\05\" fail", "box \"MP3 Error\" \"data\\\\05 error!\" -> ok"}, 5},
      {"a missing one-shot track is dropped by the next check",
       [] { playMusic(5, 0); musicLoopCheck(); },
       {"music open \"data\\\\05\" fail", "box \"MP3 Error\" \"data\\\\05 error!\" -> ok"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundWorld world;
    c.steps();
    EXPECT_EQ(world.lines(), c.expected);
    EXPECT_EQ(currentTrack, c.trackAfter);
  }
}

TEST(Music, PlayStateHoldsUntilTheTrackHasBeenPlayedOut) {
  SoundWorld world;
  playMusic(7, 0);
  // 40 frames of 1152 samples at 44.1 kHz: 1044.9 ms.
  plat::delayMs(1044);
  EXPECT_NE(plat::mp3PlayState(), 0);
  // 1044 ms is still short of 1044.9, and this one millisecond more is past it.
  plat::delayMs(1);
  EXPECT_EQ(plat::mp3PlayState(), 0);
}

TEST(Volume, LevelsMapThroughTheTableModuloEight) {
  SoundWorld world;
  // Levels outside 0 to 7 wrap round, negative ones included: 9 becomes 1, -1 becomes 7 and -8
  // becomes 0. The plain % of C++ would give -1 for -1.
  const std::pair<int, const char*> cases[] = {
      {0, "volume 0"},  {1, "volume 5"},  {2, "volume 15"}, {3, "volume 25"},
      {4, "volume 35"}, {5, "volume 50"}, {6, "volume 70"}, {7, "volume 100"},
      {9, "volume 5"},  {-1, "volume 100"}, {-8, "volume 0"}};
  for (const auto& [level, line] : cases) {
    SCOPED_TRACE(level);
    applyVolumeLevel(level);
    EXPECT_EQ(world.lines(), Lines{line});
  }
}

TEST(Volume, LevelZeroSilencesEffectsAndMusic) {
  SoundWorld world;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // playMusic opens it. The data folder already exists from the tracks made in the constructor.
  std::ofstream(world.dir / "data" / "03", std::ios::binary) << fixtures::lameTone(1.0, 440.0, 0.5);
  playSound("se_score", 1);
  playMusic(3, 1);
  // Two floats for each of the 4800 frames, one per channel.
  std::vector<float> out(2 * 4800);
  // Silence comes first and sound second, so level 1 also proves that effect and music were still
  // running while level 0 gave zeros.
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    applyVolumeLevel(level);
    float peak = 0;
    for (int block = 0; block < 5; ++block) {
      mixerRender(out.data(), 4800);
      for (float x : out) peak = std::max(peak, std::fabs(x));
    }
    // Level 0 is exact silence; level 1 is 5 % of the loop at 0.25 plus the
    // music at 0.5 x 70 %.
    double expected = level == 0 ? 0.0 : 0.05 * (0.25 + 0.35);
    // Level 1 should peak at 0.05 x 0.60 = 0.03. The effect alone would give 0.0125 and the music
    // alone 0.0175, both outside the tolerance, so the two must be heard together.
    EXPECT_NEAR(peak, expected, level == 0 ? 0.0 : 0.005);
  }
}

TEST(Volume, MusicSoundsAtTheStartUpPlaybackLevelOfSeventyPercent) {
  SoundWorld world;
  std::ofstream(world.dir / "data" / "03", std::ios::binary) << fixtures::lameTone(1.0, 440.0, 0.5);
  playMusic(3, 1);
  // The same stretch of the track, at the level set at start-up and at full level.
  auto peakOfStretch = [] {
    std::vector<float> out(2 * 9600);
    // This block is overwritten by the next call, so the first 4800 frames are skipped and only
    // the 9600 after them are measured.
    mixerRender(out.data(), 4800);
    mixerRender(out.data(), 9600);
    float p = 0;
    for (float x : out) p = std::max(p, std::fabs(x));
    return p;
  };
  float atStartUpLevel = peakOfStretch();
  plat::mp3SetPlaybackLevel(100, 100);
  // Playing starts the track over, so the second measurement covers the same frames as the first.
  plat::mp3Play();
  // Dividing the two peaks cancels the tone's own height, which lossy coding need not keep at
  // exactly 0.5. Only the ratio of 70 to 100 remains.
  EXPECT_NEAR(atStartUpLevel / peakOfStretch(), 0.70, 1e-4);
}

TEST(Volume, ShutdownStopsEverythingAndOnlyTouchesOurOwnGain) {
  struct Case {
    const char* what;
    std::function<void()> before;
    Lines expected;
  };
  const Case cases[] = {
      {"an effect and a track are current",
       [] { playSound("se_score", 1); playMusic(7, 1); },
       {"sound stop", "music stop", "music close", "volume 100"}},
      // The effect is stopped even when none is current; the track only when one is.
      {"nothing is current", [] {}, {"sound stop", "volume 100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundWorld world;
    // Level 2 sets the volume to 15, so the "volume 100" expected at shutdown is a real change.
    applyVolumeLevel(2);
    c.before();
    // The result is dropped on purpose: it moves the mark past the preparation, leaving only what
    // soundShutdown logs.
    world.lines();
    soundShutdown();
    EXPECT_EQ(world.lines(), c.expected);
    EXPECT_EQ(currentTrack, 0);
    EXPECT_EQ(plat::mp3PlayState(), 0);
  }
}
