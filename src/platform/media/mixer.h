// Our audio mixer: the one sound-effect voice, the music voice and the beep,
// mixed in float at 48 kHz stereo, times the master gain, clamped. Backends
// pull it: the SDL audio callback, or the headless clock as time advances.
// The render path never calls game code and never touches files; the window
// thread changes voices only briefly, with the device's audio lock held
// (the seam's sound calls in platform/common/ take it around the calls
// below that say so).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/media/mixer_clock.h"

// Mixes the next frames of every voice into interleavedStereo (2 floats a
// frame, overwritten).
void mixerRender(float* interleavedStereo, int frames);
// Moves every voice on by frames without producing samples (play states stay
// exact; used by the headless backend when nobody listens).
void mixerSkip(int frames);
// False when nobody hears the output: effects are then not converted at all,
// and mixerRender gives silence, advancing every voice as mixerSkip does.
// True at start.
void mixerSetListening(bool listening);
bool mixerListening();

// ---- the effect voice, the beep and the master gain ------------------------
// A WAVE image made ready to play: its samples as stereo float at its own
// rate, with the rate converter it needs.
struct EffectClip;
struct EffectClipFree {
  void operator()(EffectClip* clip) const;
};
using EffectClipPtr = std::unique_ptr<EffectClip, EffectClipFree>;
// Outside the lock: the clip of a WAVE image (parsed, converted to stereo
// float, its converter set up). playable: parseWav takes the image. Null when
// it does not, when nobody listens (mixerListening), or when no converter
// can be had.
EffectClipPtr makeEffectClip(const uint8_t* wav, size_t size, bool loop, bool& playable);
// With the lock held: the effect voice plays clip from its start (null or
// empty: the voice falls silent). Gives back the clip it played, to be freed
// once the lock is released.
EffectClipPtr mixerSwapEffect(EffectClipPtr clip);
void mixerStartBeep();  // with the lock held: the 180 ms tone from its start
// The master gain in percent; setting it (with the lock held) clamps each
// side to 0..100.
void mixerSetGain(int leftPercent, int rightPercent);
void mixerGain(int& leftPercent, int& rightPercent);
