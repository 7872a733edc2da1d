// Headless audio: the mixer is pulled in virtual time. Each advance of the
// clock renders exactly its milliseconds of frames (48 a millisecond), so a
// track's play state ends when its frames have been played out. With
// --audio FILE.wav everything mixed is written as 16-bit 48 kHz stereo;
// without it the voices are only moved on, which keeps the run cheap.
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/common/audio_lock.h"
#include "platform/media/mixer.h"

namespace {

constexpr int FRAMES_PER_MS = MIXER_RATE / 1000;
constexpr int CHUNK_FRAMES = 4800;

FILE* wavFile = nullptr;
std::string wavPath;
bool wavFailed = false;  // some of the WAV could not be written
uint64_t framesWritten = 0;

void wavWriteFailed() {
  if (wavFailed) return;
  wavFailed = true;
  std::fprintf(stderr, "sorabeni-headless: cannot write the sound '%s'\n", wavPath.c_str());
}

void putLe16(uint8_t* p, uint32_t v) {
  p[0] = v & 0xFF;
  p[1] = (v >> 8) & 0xFF;
}
void putLe32(uint8_t* p, uint32_t v) {
  putLe16(p, v & 0xFFFF);
  putLe16(p + 2, v >> 16);
}

void writeHeader(uint64_t frames) {
  uint64_t dataBytes = std::min<uint64_t>(frames * 4, 0xFFFFFFFFu - 36);
  uint8_t h[44];
  std::memcpy(h, "RIFF", 4);
  putLe32(h + 4, static_cast<uint32_t>(36 + dataBytes));
  std::memcpy(h + 8, "WAVEfmt ", 8);
  putLe32(h + 16, 16);
  putLe16(h + 20, 1);  // PCM
  putLe16(h + 22, 2);  // stereo
  putLe32(h + 24, MIXER_RATE);
  putLe32(h + 28, MIXER_RATE * 4);  // bytes a second
  putLe16(h + 32, 4);               // bytes a frame
  putLe16(h + 34, 16);              // bits a sample
  std::memcpy(h + 36, "data", 4);
  putLe32(h + 40, static_cast<uint32_t>(dataBytes));
  if (std::fseek(wavFile, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, wavFile) != sizeof h ||
      std::fseek(wavFile, 0, SEEK_END) != 0)
    wavWriteFailed();
}

void renderToFile(uint32_t fromMs, uint64_t frames) {
  static float mix[2 * CHUNK_FRAMES];
  static int16_t pcm[2 * CHUNK_FRAMES];
  uint64_t done = 0;
  while (done < frames) {
    int n = static_cast<int>(std::min<uint64_t>(CHUNK_FRAMES, frames - done));
    mixerSetBlockTick(fromMs + static_cast<double>(done) / FRAMES_PER_MS);
    mixerRender(mix, n);
    for (int i = 0; i < 2 * n; ++i) {
      pcm[i] = static_cast<int16_t>(std::lrint(mix[i] * 32767.0f));
    }
    if (std::fwrite(pcm, sizeof(int16_t) * 2, static_cast<size_t>(n), wavFile) != static_cast<size_t>(n))
      wavWriteFailed();
    done += static_cast<uint64_t>(n);
  }
  framesWritten += frames;
}

}  // namespace

void headlessAudioInit(const char* wavPathOrNull) {
  mixerSetListening(false);
  if (!wavPathOrNull || !*wavPathOrNull) return;
  wavPath = wavPathOrNull;
  wavFile = std::fopen(wavPathOrNull, "wb");
  if (!wavFile) {
    wavWriteFailed();
    return;
  }
  mixerSetListening(true);
  writeHeader(0);
}

void headlessAudioAdvance(uint32_t fromMs, uint32_t toMs) {
  uint64_t frames = static_cast<uint64_t>(static_cast<uint32_t>(toMs - fromMs)) * FRAMES_PER_MS;
  if (frames == 0) return;
  if (wavFile) {
    renderToFile(fromMs, frames);
    return;
  }
  mixerSetBlockTick(fromMs);
  // Skips are counted in int; one advance can span days of virtual time.
  while (frames > 0) {
    int n = static_cast<int>(std::min<uint64_t>(frames, 1u << 30));
    mixerSkip(n);
    frames -= static_cast<uint64_t>(n);
  }
}

bool headlessAudioFinish() {
  if (wavFile) {
    writeHeader(framesWritten);
    if (std::fclose(wavFile) != 0) wavWriteFailed();
    wavFile = nullptr;
  }
  return !wavFailed;
}

namespace plat {
// The headless clock runs on the window thread: there is nothing to lock.
void audioLock() {}
void audioUnlock() {}
}  // namespace plat
