// Background music through the platform's MP3 component, the output volume
// and sound start-up and shutdown. The output volume is our own master gain
// (the desktop's volume is never touched), so setting the remembered value
// back at shutdown changes nothing outside the game.
#include "assets/music.h"

#include <cstdio>

#include "assets/sound.h"
#include "platform/platform.h"
#include "shell/error_box.h"

int musicEnabled = 1;
int currentTrack = 0;
int currentTrackLoops = 0;
int savedWaveVolume[2] = {100, 100};
const int volumeTable[8] = {0, 5, 15, 25, 35, 50, 70, 100};

constexpr int MUSIC_PLAYBACK_LEVEL = 70;

void soundSetUp() {
  currentSound.clear();
  currentTrack = 0;
  plat::mp3Init();
  plat::getOutputVolume(savedWaveVolume[0], savedWaveVolume[1]);
  plat::mp3SetPlaybackLevel(MUSIC_PLAYBACK_LEVEL, MUSIC_PLAYBACK_LEVEL);
}

static void stopAndClose() {
  plat::mp3Stop();
  plat::mp3Close();
}

static void reportTrackError(long long track) {
  char text[48];
  std::snprintf(text, sizeof text, "data\\%02lld error!", track);
  showErrorBox("MP3 Error", text);
}

void playMusic(int track, int loop) {
  if (track == 0) {
    if (currentTrack != 0) stopAndClose();
    currentTrack = 0;
    return;
  }
  if (track == currentTrack) return;
  currentTrackLoops = loop ? 1 : 0;
  if (currentTrack != 0) stopAndClose();
  currentTrack = track;
  if (!musicEnabled) return;
  char path[32];
  std::snprintf(path, sizeof path, "data\\%02d", track);
  if (plat::mp3Open(path)) {
    plat::mp3Play();
  } else {
    reportTrackError(track);
  }
}

void playMissingTrack(long long track) {
  playMusic(0, 0);
  if (musicEnabled) reportTrackError(track);
}

void musicLoopCheck() {
  if (!musicEnabled || currentTrack == 0 || plat::mp3PlayState() != 0) return;
  if (currentTrackLoops) {
    plat::mp3Play();  // does nothing when the track could not be opened
  } else {
    stopAndClose();
    currentTrack = 0;
  }
}

void setMusicEnabled(int on) {
  on = on ? 1 : 0;
  if (on == musicEnabled) return;
  musicEnabled = on;
  if (on) {
    if (currentTrack != 0 && currentTrackLoops) {
      int track = currentTrack;
      currentTrack = 0;
      playMusic(track, 1);
    }
  } else if (currentTrack != 0) {
    stopAndClose();
  }
}

void applyVolumeLevel(int level) {
  int p = volumeTable[((level % 8) + 8) % 8];
  plat::setOutputVolume(p, p);
}

// The effect is stopped whether or not one is current; the track only when
// one is. What was current as an effect is not forgotten.
void soundShutdown() {
  soundGuard();
  plat::stopSoundMemory();
  if (currentTrack != 0) stopAndClose();
  currentTrack = 0;
  plat::setOutputVolume(savedWaveVolume[0], savedWaveVolume[1]);
  plat::mp3Shutdown();
}

void resetMusicState() {
  musicEnabled = 1;
  currentTrack = 0;
  currentTrackLoops = 0;
  savedWaveVolume[0] = savedWaveVolume[1] = 100;
}
