// RIFF WAVE parsing and conversion to stereo float samples. Only
// integer PCM of 8 or 16 bits in one or two channels is taken; every other
// format plays nothing. The chunk walk never reads past the image: a data
// chunk that claims more than the image holds is cut to the bytes present.
#include "platform/media/wav.h"

#include <cstring>

#include "platform/media/mixer_clock.h"

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// The effect voice's converter takes ratios between 1/256 and 256.
constexpr int MIN_RATE = MIXER_RATE / 256 + 1;
constexpr int MAX_RATE = MIXER_RATE * 16;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool readFmt(const uint8_t* p, uint32_t size, WavFormat& fmt) {
  if (size < 16) return false;
  uint16_t tag = le16(p);
  if (tag == FORMAT_EXTENSIBLE) {
    // The sub-format GUID starts with the plain format tag.
    if (size < 40 || le16(p + 24) != FORMAT_PCM) return false;
  } else if (tag != FORMAT_PCM) {
    return false;
  }
  fmt.channels = le16(p + 2);
  fmt.rate = static_cast<int>(le32(p + 4));
  fmt.bitsPerSample = le16(p + 14);
  if (fmt.channels != 1 && fmt.channels != 2) return false;
  if (fmt.bitsPerSample != 8 && fmt.bitsPerSample != 16) return false;
  if (le32(p + 4) > static_cast<uint32_t>(MAX_RATE) || fmt.rate < MIN_RATE) return false;
  return true;
}

}  // namespace

bool parseWav(const uint8_t* bytes, size_t size, WavFormat& fmt) {
  fmt = WavFormat{};
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFmt = false, haveData = false;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = bytes + pos;
    uint32_t chunkSize = le32(chunk + 4);
    size_t body = pos + 8;
    size_t avail = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFmt) {
      if (chunkSize > avail || !readFmt(bytes + body, chunkSize, fmt)) return false;
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
      fmt.dataOffset = body;
      dataSize = chunkSize < avail ? chunkSize : avail;
      haveData = true;
    }
    if (chunkSize >= avail) break;
    pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
  }
  if (!haveFmt || !haveData) return false;
  fmt.frames = dataSize / static_cast<size_t>(fmt.channels * (fmt.bitsPerSample / 8));
  return true;
}

bool wavToStereo(const uint8_t* bytes, size_t size, std::vector<float>& out, int& rate) {
  out.clear();
  WavFormat fmt;
  if (!parseWav(bytes, size, fmt)) return false;
  std::vector<float> stereo(fmt.frames * 2);
  const uint8_t* p = bytes + fmt.dataOffset;
  for (size_t i = 0; i < fmt.frames; ++i) {
    float s[2] = {0.0f, 0.0f};
    for (int c = 0; c < fmt.channels; ++c) {
      if (fmt.bitsPerSample == 8) {
        s[c] = (static_cast<int>(*p) - 128) / 128.0f;
        p += 1;
      } else {
        s[c] = static_cast<int16_t>(le16(p)) / 32768.0f;
        p += 2;
      }
    }
    stereo[2 * i] = s[0];
    stereo[2 * i + 1] = fmt.channels == 2 ? s[1] : s[0];
  }
  out.swap(stereo);
  rate = fmt.rate;
  return true;
}
