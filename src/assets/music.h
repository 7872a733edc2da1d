// Background music: numbered MP3 tracks "data\NN" played by the platform's
// MP3 component, one at a time, once or looping; the "BGM" switch; the
// output volume of the 8-step volume menu; sound start-up and shutdown.
#pragma once

extern int musicEnabled;          // music may sound (inverse of musicOff)
extern int currentTrack;          // track that should be playing; 0 = none
extern int currentTrackLoops;     // the current track restarts when it ends
extern int savedWaveVolume[2];    // output volume read at start-up (left, right)
extern const int volumeTable[8];  // output volume in percent per volume level

// Start-up: clears the current effect and track, initialises the MP3
// component, remembers the output volume and sets the playback level 70.
void soundSetUp();
void playMusic(int track, int loop);  // track 0 stops the music
// A track number that names no track of the game (one a damaged recording
// would form): the music stops, nothing is opened, and with the music on
// the player is told as for a track that cannot be opened.
void playMissingTrack(long long track);
void musicLoopCheck();  // every 100 ms from the tick timer
void setMusicEnabled(int on);
void applyVolumeLevel(int level);  // level modulo 8, never negative
void soundShutdown();              // first step of the window's destroy sequence

// The music's state at its start-up values.
void resetMusicState();
