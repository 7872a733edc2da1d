// LAME encoding of the tracks: 48 kHz joint stereo at a constant bit rate,
// fast quality setting, no info frame (so the stream carries no delay or
// padding fields and every decoder sees the same delay).
#include <lame/lame.h>

#include <algorithm>
#include <mutex>

#include "content/music.h"

namespace content {

std::string encodeMp3(const TrackPcm& pcm) {
  static std::mutex initLock;  // the encoder's table set-up is not safe to run twice at once
  lame_global_flags* gf = nullptr;
  {
    std::lock_guard<std::mutex> g(initLock);
    gf = lame_init();
    if (!gf) return std::string();
    lame_set_in_samplerate(gf, kMusicRate);
    lame_set_out_samplerate(gf, kMusicRate);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_brate(gf, 128);
    lame_set_VBR(gf, vbr_off);
    lame_set_quality(gf, 7);
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
      lame_close(gf);
      return std::string();
    }
  }
  size_t frames = std::min(pcm.left.size(), pcm.right.size());
  std::string out;
  const size_t chunk = 1152 * 32;
  std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
  for (size_t pos = 0; pos < frames; pos += chunk) {
    int n = int(std::min(chunk, frames - pos));
    int w = lame_encode_buffer_ieee_float(gf, pcm.left.data() + pos, pcm.right.data() + pos, n, buf.data(), int(buf.size()));
    if (w > 0) out.append(reinterpret_cast<char*>(buf.data()), size_t(w));
  }
  int w = lame_encode_flush(gf, buf.data(), int(buf.size()));
  if (w > 0) out.append(reinterpret_cast<char*>(buf.data()), size_t(w));
  lame_close(gf);
  return out;
}

}  // namespace content
