// The SDL side of audio: one 48 kHz stereo float output stream whose
// callback pulls our mixer. Falls back to SDL's dummy driver when no real
// device can be opened, so play states still advance.
#pragma once

bool sdlAudioOpen();   // at start-up; false only when not even the dummy driver works
void sdlAudioClose();  // in exitProcess: stops the callback thread

// What the open device gave us (for diagnostics and measurements).
struct SdlAudioInfo {
  const char* driver = "";     // SDL's driver name, "" when closed
  int rate = 0;                // frames per second
  int bufferFrames = 0;        // frames per callback
  double outputLatencyMs = 0;  // assumed delay from hand-over to the listener
};
SdlAudioInfo sdlAudioInfo();
