// Small audio fixtures built in memory: WAVE images, hand-made silent MPEG
// frames (exact length), LAME-encoded tones, and a capture of the event log.
#pragma once

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/event_log.h"
#include "platform/common/event_log_sink.h"

namespace fixtures {

inline void put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A PCM WAVE image; sample(frame, channel) gives a value in -1..1.
inline std::string makeWav(int rate, int channels, int bits, int frames,
                           const std::function<double(int, int)>& sample,
                           int formatTag = 1) {
  std::string data;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      double v = sample(i, c);
      if (bits == 8) {
        data += static_cast<char>(static_cast<uint8_t>(std::lround(128 + v * 127)));
      } else {
        put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
  }
  std::string w = "RIFF";
  put32(w, static_cast<uint32_t>(36 + data.size()));
  w += "WAVEfmt ";
  put32(w, 16);
  put16(w, static_cast<uint32_t>(formatTag));
  put16(w, static_cast<uint32_t>(channels));
  put32(w, static_cast<uint32_t>(rate));
  put32(w, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(w, static_cast<uint32_t>(channels * bits / 8));
  put16(w, static_cast<uint32_t>(bits));
  w += "data";
  put32(w, static_cast<uint32_t>(data.size()));
  return w + data;
}

inline std::string constantWav(double value, int frames, int rate = 48000) {
  return makeWav(rate, 1, 16, frames, [value](int, int) { return value; });
}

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
  put32(body, 0);  // patched below: big-endian size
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
  put16(fmt, 0x55);
  put16(fmt, 2);
  put32(fmt, 44100);
  put32(fmt, 16000);
  put16(fmt, 1);
  put16(fmt, 0);
  put16(fmt, 12);  // extra bytes
  put16(fmt, 1);
  put32(fmt, 2);
  put16(fmt, SILENT_FRAME_BYTES);
  put16(fmt, 1);
  put16(fmt, 0x0571);
  std::string w = "RIFF";
  put32(w, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + mpeg.size()));
  w += "WAVEfmt ";
  put32(w, static_cast<uint32_t>(fmt.size()));
  w += fmt;
  w += "data";
  put32(w, static_cast<uint32_t>(mpeg.size()));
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

// Collects event-log lines while alive.
struct LogCapture {
  static std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
  }
  LogCapture() {
    lines().clear();
    plat::setEventLogSink([](const std::string& line) { lines().push_back(line); });
  }
  ~LogCapture() { plat::setEventLogSink(nullptr); }
  std::string joined() const {
    std::string s;
    for (auto& l : lines()) s += l + "\n";
    return s;
  }
};

}  // namespace fixtures
