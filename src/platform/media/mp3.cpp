// The music voice and its tracks over libmpg123: a track scans the whole
// file in memory (validity and exact length); decoding and rate conversion
// happen in the render path, from memory. The start tick is the latest
// block's: each block tells anew when its first frame is heard.
#include "platform/media/mp3.h"

#include <mpg123.h>
#include <samplerate.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "platform/media/mixer_clock.h"

struct MusicTrack {
  std::string bytes;   // the whole file
  size_t readPos = 0;  // the decoder's read position in bytes
  mpg123_handle* mh = nullptr;
  SRC_STATE* src = nullptr;  // null when the track is already 48 kHz
  long rate = 0;
  int64_t lengthOut = 0;      // length in 48 kHz frames
  const float* in = nullptr;  // decoded frames not yet converted (decoder's buffer)
  size_t inFrames = 0;
  bool decoderDone = false;
  ~MusicTrack() {
    if (mh) {
      mpg123_close(mh);
      mpg123_delete(mh);
    }
    if (src) src_delete(src);
  }
};

void MusicTrackFree::operator()(MusicTrack* track) const { delete track; }

namespace {

MusicTrackPtr track;  // the loaded file; replaced only under the audio lock
std::atomic<int> playState{0};
int64_t posOut = 0;          // frames of the current play already mixed
bool decoderBehind = false;  // the decoder is not at posOut (play or skip)
double startTick = 0;        // see musicVoiceStartTick (mp3.h)
float level[2] = {1.0f, 1.0f};
bool libraryReady = false;

ssize_t memRead(void* handle, void* buf, size_t n) {
  MusicTrack* t = static_cast<MusicTrack*>(handle);
  size_t left = t->bytes.size() - std::min(t->readPos, t->bytes.size());
  size_t k = std::min(n, left);
  std::memcpy(buf, t->bytes.data() + t->readPos, k);
  t->readPos += k;
  return static_cast<ssize_t>(k);
}

off_t memSeek(void* handle, off_t offset, int whence) {
  MusicTrack* t = static_cast<MusicTrack*>(handle);
  off_t base = whence == SEEK_SET   ? 0
               : whence == SEEK_CUR ? static_cast<off_t>(t->readPos)
                                    : static_cast<off_t>(t->bytes.size());
  off_t pos = base + offset;
  if (pos < 0 || pos > static_cast<off_t>(t->bytes.size())) return -1;
  t->readPos = static_cast<size_t>(pos);
  return pos;
}

void ensureLibrary() {
  if (!libraryReady) {
    mpg123_init();
    libraryReady = true;
  }
}

bool openDecoder(MusicTrack& t) {
  int err = 0;
  t.mh = mpg123_new(nullptr, &err);
  if (!t.mh) return false;
  mpg123_param(t.mh, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
  mpg123_format_none(t.mh);
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) {
    mpg123_format(t.mh, rates[i], MPG123_STEREO, MPG123_ENC_FLOAT_32);
  }
  if (mpg123_replace_reader_handle(t.mh, memRead, memSeek, nullptr) != MPG123_OK) return false;
  if (mpg123_open_handle(t.mh, &t) != MPG123_OK) return false;
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(t.mh, &rate, &channels, &encoding) != MPG123_OK) return false;
  if (channels != 2 || encoding != MPG123_ENC_FLOAT_32 || rate <= 0) return false;
  if (mpg123_scan(t.mh) != MPG123_OK) return false;
  off_t length = mpg123_length(t.mh);
  if (length <= 0 || mpg123_seek(t.mh, 0, SEEK_SET) < 0) return false;
  t.rate = rate;
  t.lengthOut = (static_cast<int64_t>(length) * MIXER_RATE + rate / 2) / rate;
  if (rate != MIXER_RATE) {
    // Music is 128 kbit/s MP3, which the encoder low-passes (LAME: 17 kHz
    // at 44.1 kHz). The fastest sinc converter passes 80 % of the input's
    // band (17.6 kHz) at 97 dB of signal to noise; the medium one passes 90 %
    // for two and a half times the CPU on the audio thread, spent on a band
    // the encoder has already cut away.
    t.src = src_new(SRC_SINC_FASTEST, 2, &err);
    if (!t.src) return false;
  }
  return true;
}

// ---- render path -------------------------------------------------------------

void decodeNext(MusicTrack& t) {
  // A frame may decode to nothing (a new format, a skipped header); give up
  // after a few such frames rather than spin.
  for (int tries = 0; tries < 64; ++tries) {
    unsigned char* audio = nullptr;
    size_t bytes = 0;
    off_t frameNum = 0;
    int r = mpg123_decode_frame(t.mh, &frameNum, &audio, &bytes);
    if (r != MPG123_OK && r != MPG123_NEW_FORMAT) break;  // done, or damaged beyond use
    if (bytes >= 2 * sizeof(float)) {
      t.in = reinterpret_cast<const float*>(audio);
      t.inFrames = bytes / (2 * sizeof(float));
      return;
    }
  }
  t.in = nullptr;
  t.inFrames = 0;
  t.decoderDone = true;
}

void seekDecoder(MusicTrack& t, int64_t pos48) {
  int64_t sample = pos48 * t.rate / MIXER_RATE;
  mpg123_seek(t.mh, static_cast<off_t>(sample), SEEK_SET);
  if (t.src) src_reset(t.src);
  t.in = nullptr;
  t.inFrames = 0;
  t.decoderDone = false;
}

// Fills n frames of dst with the track's next frames; silence after its end.
void pull(MusicTrack& t, float* dst, int n) {
  while (n > 0) {
    if (t.inFrames == 0 && !t.decoderDone) decodeNext(t);
    if (!t.src) {
      if (t.inFrames == 0) break;
      int k = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), t.inFrames));
      std::memcpy(dst, t.in, sizeof(float) * 2 * static_cast<size_t>(k));
      t.in += 2 * k;
      t.inFrames -= static_cast<size_t>(k);
      dst += 2 * k;
      n -= k;
      continue;
    }
    SRC_DATA d{};
    d.data_in = t.in;
    d.input_frames = static_cast<long>(t.inFrames);
    d.data_out = dst;
    d.output_frames = n;
    d.end_of_input = t.decoderDone ? 1 : 0;
    d.src_ratio = static_cast<double>(MIXER_RATE) / t.rate;
    if (src_process(t.src, &d) != 0) break;
    t.in += 2 * d.input_frames_used;
    t.inFrames -= static_cast<size_t>(d.input_frames_used);
    dst += 2 * d.output_frames_gen;
    n -= static_cast<int>(d.output_frames_gen);
    if (d.output_frames_gen == 0 && (t.decoderDone || d.input_frames_used == 0)) break;
  }
  if (n > 0) std::memset(dst, 0, sizeof(float) * 2 * static_cast<size_t>(n));
}

// Frames of the current play this block takes. Every block tells anew when
// its first frame is heard, and the start tick follows: that tick less the
// track's frames already mixed. So after a stall, an underrun or a change
// of the device's latency the music clock is the sound's again.
int beginBlock(int frames) {
  startTick = mixerBlockTick() - static_cast<double>(posOut) * 1000.0 / MIXER_RATE;
  return static_cast<int>(std::min<int64_t>(frames, track->lengthOut - posOut));
}

void endBlock(int n) {
  posOut += n;
  if (posOut >= track->lengthOut) playState = 0;
}

int clampPercent(int p) { return std::clamp(p, 0, 100); }

}  // namespace

void musicVoiceMix(float* acc, int frames) {
  if (!track || playState == 0) return;
  MusicTrack& t = *track;
  if (decoderBehind) {
    seekDecoder(t, posOut);
    decoderBehind = false;
  }
  int n = beginBlock(frames);
  constexpr int CHUNK = 1024;
  float scratch[2 * CHUNK];
  for (int done = 0; done < n;) {
    int k = std::min(CHUNK, n - done);
    pull(t, scratch, k);
    float* a = acc + 2 * done;
    for (int i = 0; i < k; ++i) {
      a[2 * i] += scratch[2 * i] * level[0];
      a[2 * i + 1] += scratch[2 * i + 1] * level[1];
    }
    done += k;
  }
  endBlock(n);
}

void musicVoiceSkip(int frames) {
  if (!track || playState == 0) return;
  int n = beginBlock(frames);
  decoderBehind = true;
  endBlock(n);
}

void musicDecoderInit() { ensureLibrary(); }

MusicTrackPtr makeMusicTrack(std::string bytes) {
  ensureLibrary();
  MusicTrackPtr t(new MusicTrack);
  t->bytes = std::move(bytes);
  if (!openDecoder(*t)) t.reset();
  return t;
}

MusicTrackPtr musicVoiceLoad(MusicTrackPtr t) {
  track.swap(t);
  playState = 0;
  posOut = 0;
  decoderBehind = false;
  return t;
}

MusicTrackPtr musicVoiceUnload() {
  MusicTrackPtr old;
  track.swap(old);
  playState = 0;
  return old;
}

bool musicVoiceHasTrack() { return track != nullptr; }

void musicVoicePlay() {
  double predicted = mixerBlockTick();
  posOut = 0;
  decoderBehind = true;  // back to the beginning before the next block
  startTick = predicted;
  playState = 1;
}

void musicVoiceStop() { playState = 0; }

void musicVoiceSetLevel(int left, int right) {
  level[0] = clampPercent(left) / 100.0f;
  level[1] = clampPercent(right) / 100.0f;
}

double musicVoiceStartTick() { return startTick; }

int musicVoicePlayState() { return playState.load(); }
