// The seam's sound-effect, beep and volume calls over the mixer: each writes
// its event-log line, makes what it hands over outside the audio lock, and
// changes the voice under it (the old clip is freed after the lock is
// released).
#include <algorithm>
#include <string>

#include "platform/common/audio_lock.h"
#include "platform/common/event_log.h"
#include "platform/media/mixer.h"
#include "platform/platform.h"

namespace plat {

bool playSoundMemory(const uint8_t* wav, size_t size, bool loop, const char* label) {
  logEvent(std::string("sound play ") + quoted(label ? label : "") + (loop ? " loop" : " once"));
  bool playable = false;
  EffectClipPtr clip = makeEffectClip(wav, size, loop, playable);
  audioLock();
  // An image that is not a playable WAVE still cuts the previous effect.
  clip = mixerSwapEffect(std::move(clip));
  audioUnlock();
  return playable;
}

void stopSoundMemory() {
  logEvent("sound stop");
  audioLock();
  EffectClipPtr old = mixerSwapEffect(nullptr);
  audioUnlock();
}

void beep() {
  logEvent("beep");
  audioLock();
  mixerStartBeep();
  audioUnlock();
}

void getOutputVolume(int& left, int& right) { mixerGain(left, right); }

void setOutputVolume(int left, int right) {
  left = std::clamp(left, 0, 100);
  right = std::clamp(right, 0, 100);
  logEvent("volume " + std::to_string(left) +
           (left == right ? std::string() : " " + std::to_string(right)));
  audioLock();
  mixerSetGain(left, right);
  audioUnlock();
}

}  // namespace plat
