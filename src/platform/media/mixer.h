// Our audio mixer: the one sound-effect voice, the music voice and the beep,
// mixed in float at 48 kHz stereo, times the master gain, clamped. Backends
// pull it: the SDL audio callback, or the headless clock as time advances.
// The render path never calls game code and never touches files; the window
// thread changes voices only briefly, between audioLock and audioUnlock.
#pragma once

#include <cstdint>

namespace plat {
// The device lock around voice changes (a no-op in the headless backend).
void audioLock();
void audioUnlock();
}  // namespace plat

constexpr int MIXER_RATE = 48000;  // frames per second of the output stream

// Mixes the next frames of every voice into interleavedStereo (2 floats a
// frame, overwritten).
void mixerRender(float* interleavedStereo, int frames);
// Moves every voice on by frames without producing samples (play states stay
// exact; used by the headless backend when nobody listens).
void mixerSkip(int frames);
// Tick (as plat::tickMs, fractional) at which the next frame to be rendered
// reaches the listener. A backend sets it before each block from its own
// clock and output latency; each render or skip moves it on by the block's
// length, so between blocks it predicts when a voice started now is heard.
void mixerSetBlockTick(double tick);
double mixerBlockTick();
// A backend's figure for when the next frame is heard, steadied: frames are
// heard at the device's own steady pace, and a figure that comes late (a
// callback that ran late, a latency report delayed by a busy machine) does
// not make them heard later. Of (figure - frames done), the earliest over
// the last second of frames is the pace; a stall or an underrun delays every
// later frame and moves it later within that second. Returns the steadied
// tick for the next frame; nextHeardTick is plat::tickMs's clock, fractional.
double mixerPacedBlockTick(double nextHeardTick);
void mixerResetPace();
// Frames rendered or skipped since the start: the device's sample count.
uint64_t mixerFramesDone();
// False when nobody hears the output: effects are then not converted at all,
// and mixerRender gives silence, advancing every voice as mixerSkip does.
// True at start.
void mixerSetListening(bool listening);
bool mixerListening();
