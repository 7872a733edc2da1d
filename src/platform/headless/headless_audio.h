// The headless side of audio: the mixer is pulled in virtual time, so play
// states end when their samples have been played out; optionally everything
// mixed is written to a 16-bit 48 kHz stereo WAV file.
#pragma once

#include <cstdint>

void headlessAudioInit(const char* wavPathOrNull);          // after reading the options
void headlessAudioAdvance(uint32_t fromMs, uint32_t toMs);  // each time virtual time moves
// In exitProcess: completes the WAV. False when any of it could not be
// written (told on stderr, naming the file).
bool headlessAudioFinish();
