// The output stream's clock: its rate, the tick at which the next frame to
// be rendered is heard, and the frames done. The mixer moves it on by each
// block it renders or skips; the voices read it to say when they are heard.
#pragma once

#include <cstdint>

constexpr int MIXER_RATE = 48000;  // frames per second of the output stream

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
// The mixer, after each block it renders or skips: the block tick and the
// frames done move on by frames.
void mixerClockAdvance(int frames);
