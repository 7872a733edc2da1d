// The device lock around the mixer's voice changes: the seam's sound and
// music calls (sound_calls.cpp, music_calls.cpp) take it around what the
// mixer says must be done with it held. Each backend defines it: the SDL
// audio device's lock, nothing in the headless twin (its clock renders on
// the window thread).
#pragma once

namespace plat {
void audioLock();
void audioUnlock();
}  // namespace plat
