// RIFF WAVE images: the header check and the samples as stereo float at the
// image's own rate (the effect voice converts the rate as it plays).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WavFormat {
  int channels = 0;       // 1 or 2
  int bitsPerSample = 0;  // 8 or 16
  int rate = 0;           // frames per second
  size_t dataOffset = 0;  // first sample byte in the image
  size_t frames = 0;      // whole frames in the data chunk (cut at the image's end)
};

// Reads the header of a PCM WAVE image: 8 or 16 bits, mono or stereo, a rate
// the converter can take. False for anything else.
bool parseWav(const uint8_t* bytes, size_t size, WavFormat& fmt);
// The whole image as interleaved stereo float at its own rate (mono is
// doubled). False (and out empty) when parseWav refuses it.
bool wavToStereo(const uint8_t* bytes, size_t size, std::vector<float>& out, int& rate);
