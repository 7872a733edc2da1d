// Small audio fixtures built in memory: hand-made silent MPEG frames (exact
// length), ID3 and RIFF wrappers, LAME-encoded tones. WAVE images and the
// event capture come from media.h and event_capture.h.
#pragma once

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/event_capture.h"
#include "support/media.h"

namespace fixtures {

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, stereo, no padding: 417 bytes a
// frame of 1152 samples. Zero side information decodes to silence.
constexpr int SILENT_FRAME_BYTES = 417;
constexpr int SAMPLES_PER_FRAME = 1152;
inline std::string silentMpegFrames(int count) {
  std::string frame(SILENT_FRAME_BYTES, '\0');
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x90';
  frame[3] = '\x00';
  std::string out;
  for (int i = 0; i < count; ++i) out += frame;
  return out;
}

// An ID3v2.3 tag with one text frame, to put in front of a stream.
inline std::string id3v2Tag() {
  std::string body = "TIT2";
  support::putLe32(body, 0);  // patched below: big-endian size
  std::string text = std::string("\0", 1) + "a title";
  body[4] = 0; body[5] = 0; body[6] = 0; body[7] = static_cast<char>(text.size());
  body += std::string("\0\0", 2) + text;
  body += std::string(64, '\0');  // padding
  std::string tag = "ID3";
  tag += '\x03';
  tag += '\x00';
  tag += '\x00';
  uint32_t n = static_cast<uint32_t>(body.size());  // synch-safe size
  tag += static_cast<char>((n >> 21) & 0x7F);
  tag += static_cast<char>((n >> 14) & 0x7F);
  tag += static_cast<char>((n >> 7) & 0x7F);
  tag += static_cast<char>(n & 0x7F);
  return tag + body;
}

// An MPEG stream wrapped as a RIFF WAVE with format tag 0x55 (MPEG Layer 3).
inline std::string riffWrapped(const std::string& mpeg) {
  std::string fmt;
  support::putLe16(fmt, 0x55);
  support::putLe16(fmt, 2);
  support::putLe32(fmt, 44100);
  support::putLe32(fmt, 16000);
  support::putLe16(fmt, 1);
  support::putLe16(fmt, 0);
  support::putLe16(fmt, 12);  // extra bytes
  support::putLe16(fmt, 1);
  support::putLe32(fmt, 2);
  support::putLe16(fmt, SILENT_FRAME_BYTES);
  support::putLe16(fmt, 1);
  support::putLe16(fmt, 0x0571);
  std::string w = "RIFF";
  support::putLe32(w, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + mpeg.size()));
  w += "WAVEfmt ";
  support::putLe32(w, static_cast<uint32_t>(fmt.size()));
  w += fmt;
  w += "data";
  support::putLe32(w, static_cast<uint32_t>(mpeg.size()));
  return w + mpeg;
}

// A stereo sine tone encoded by LAME (no tag frame).
inline std::string lameTone(double seconds, double hz, double amplitude, int rate = 44100) {
  lame_global_flags* gf = lame_init();
  lame_set_in_samplerate(gf, rate);
  lame_set_out_samplerate(gf, rate);
  lame_set_num_channels(gf, 2);
  lame_set_brate(gf, 128);
  lame_set_bWriteVbrTag(gf, 0);
  lame_set_quality(gf, 7);
  lame_init_params(gf);
  int frames = static_cast<int>(seconds * rate);
  std::vector<short> pcm(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    short v = static_cast<short>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    pcm[2 * i] = pcm[2 * i + 1] = v;
  }
  std::vector<unsigned char> buf(static_cast<size_t>(frames) * 5 / 4 + 7200 + 16384);
  std::string out;
  const int step = 4608;
  for (int i = 0; i < frames; i += step) {
    int n = std::min(step, frames - i);
    int k = lame_encode_buffer_interleaved(gf, pcm.data() + 2 * i, n, buf.data(),
                                           static_cast<int>(buf.size()));
    out.append(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(k));
  }
  int k = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
  out.append(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(k));
  lame_close(gf);
  return out;
}

}  // namespace fixtures
