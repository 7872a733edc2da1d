// What the sound benches share: the recording of the sound server's monitor
// in the probe's own process (so that it and the game share one clock, the
// fine monotonic one), with when each frame was captured, and a stereo PCM
// track encoded by LAME with its tag frame (which lets the decoder cut the
// encoder's delay).
#pragma once

#include <SDL.h>
#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdl/monotonic_ms.h"

namespace monitor {

constexpr int RATE = 48000;

// The recording (mono) and, per callback, when it came and how many frames it
// had delivered by then: a frame's capture time is at most the callback's
// time less the frames after it.
inline std::mutex recordLock;
inline std::vector<float> recorded;
struct Delivery {
  double atMs;
  size_t framesSoFar;
};
inline std::vector<Delivery> deliveries;

inline void SDLCALL capture(void*, Uint8* stream, int len) {
  const double at = plat::sdl::monotonicMs();
  const float* s = reinterpret_cast<const float*>(stream);
  const int frames = len / static_cast<int>(2 * sizeof(float));
  std::lock_guard<std::mutex> hold(recordLock);
  for (int i = 0; i < frames; ++i) recorded.push_back(0.5f * (s[2 * i] + s[2 * i + 1]));
  deliveries.push_back({at, recorded.size()});
}

// Every frame's capture time, in one pass from the end.
inline std::vector<double> captureTimes() {
  std::vector<double> t(recorded.size(), 1e300);
  double best = 1e300;
  size_t d = deliveries.size();
  for (size_t f = recorded.size(); f-- > 0;) {
    while (d > 0 && deliveries[d - 1].framesSoFar > f) {
      --d;
      best = std::min(best, deliveries[d].atMs - (deliveries[d].framesSoFar - f) * 1000.0 / RATE);
    }
    t[f] = best;
  }
  return t;
}

// The monitor of the server's sink (else the default capture device), 5 ms a callback.
inline SDL_AudioDeviceID openMonitor() {
  SDL_AudioSpec want, have;
  SDL_zero(want);
  want.freq = RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 240;
  want.callback = capture;
  const char* chosen = nullptr;
  for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    if (name && std::strstr(name, "Monitor")) chosen = name;
  }
  std::printf("monitor: %s\n", chosen ? chosen : "(the default capture device)");
  return SDL_OpenAudioDevice(chosen, 1, &want, &have, 0);
}

// Interleaved stereo 16-bit PCM at `rate`, as an MP3 at 128 kbit/s whose
// first frame is LAME's tag.
inline std::string encodeWithTag(const std::vector<short>& pcm, int rate) {
  const int frames = static_cast<int>(pcm.size() / 2);
  lame_global_flags* gf = lame_init();
  lame_set_in_samplerate(gf, rate);
  lame_set_out_samplerate(gf, rate);
  lame_set_num_channels(gf, 2);
  lame_set_brate(gf, 128);
  lame_set_bWriteVbrTag(gf, 1);
  lame_init_params(gf);
  std::vector<unsigned char> buf(static_cast<size_t>(frames) * 5 / 4 + 7200);
  std::string out;
  int k = lame_encode_buffer_interleaved(gf, const_cast<short*>(pcm.data()), frames, buf.data(),
                                         static_cast<int>(buf.size()));
  out.append(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(std::max(k, 0)));
  k = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
  out.append(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(std::max(k, 0)));
  // The tag frame (written first in the stream) is filled in at the end.
  std::vector<unsigned char> tag(4096);
  size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= out.size()) out.replace(0, tagSize, reinterpret_cast<char*>(tag.data()), tagSize);
  lame_close(gf);
  return out;
}

}  // namespace monitor
