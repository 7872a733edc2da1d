// Background music and volume (first version: state only).
#include "assets/music.h"

int musicEnabled = 1;
int currentTrack = 0;
int currentTrackLoops = 0;
int savedWaveVolume[2] = {100, 100};
const int volumeTable[8] = {0, 5, 15, 25, 35, 50, 70, 100};

void soundSetUp() { currentTrack = 0; }
void playMusic(int track, int loop) { currentTrack = track; currentTrackLoops = loop; }
void musicLoopCheck() {}
void setMusicEnabled(int on) { musicEnabled = on != 0; }
void applyVolumeLevel(int) {}
void soundShutdown() { currentTrack = 0; }
