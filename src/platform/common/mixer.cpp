// The mixer (first version: silence; voices follow).
#include "platform/common/mixer.h"

#include <cstring>

#include "platform/platform.h"

static double blockTick = 0;
static double latencyMs = 0;
static int masterLeft = 100, masterRight = 100;

void mixerRender(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
}
void mixerSkip(int) {}
void mixerSetBlockTick(double tick) { blockTick = tick; }
double mixerBlockTick() { return blockTick; }
void mixerSetLatencyMs(double ms) { latencyMs = ms; }
double mixerLatencyMs() { return latencyMs; }

namespace plat {
bool playSoundMemory(const uint8_t*, size_t, bool, const char*) { return false; }
void stopSoundMemory() {}
void beep() {}
void getOutputVolume(int& left, int& right) { left = masterLeft; right = masterRight; }
void setOutputVolume(int left, int right) { masterLeft = left; masterRight = right; }
void mp3Init() {}
bool mp3Open(const char*) { return false; }
void mp3Play() {}
void mp3Stop() {}
void mp3Close() {}
int mp3PlayState() { return 0; }
void mp3SetPlaybackLevel(int, int) {}
void mp3Shutdown() {}
uint32_t mp3StartTick() { return 0; }
}  // namespace plat
