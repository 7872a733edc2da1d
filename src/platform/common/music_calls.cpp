// The seam's music calls (the MP3 component) over the mixer's music voice:
// open reads the whole file and makes its track outside the audio lock; each
// change of the voice is made under it. Play, stop and close without an open
// file do nothing, so they write no log line either: after a failed open of
// a looping track the loop check asks for play every 100 ms, and the failed
// open has already been logged.
#include <cmath>
#include <string>

#include "platform/common/audio_lock.h"
#include "platform/common/event_log.h"
#include "platform/media/mp3.h"
#include "platform/platform.h"

namespace {

// A track larger than this is refused as unreadable: far more than any
// game track, and it keeps a runaway file (a device, a huge sparse file)
// from filling the memory.
constexpr size_t MAX_TRACK_BYTES = size_t{64} << 20;

}  // namespace

namespace plat {

void mp3Init() { musicDecoderInit(); }

bool mp3Open(const char* gamePath) {
  std::string bytes;
  MusicTrackPtr t;
  if (readFile(nativePath(gamePath), bytes, MAX_TRACK_BYTES)) t = makeMusicTrack(std::move(bytes));
  const bool ok = t != nullptr;
  logEvent("music open " + quoted(sjisToUtf8(gamePath)) + (ok ? " ok" : " fail"));
  audioLock();
  t = musicVoiceLoad(std::move(t));  // a failed open leaves no file open
  audioUnlock();
  return ok;
}

void mp3Play() {
  if (!musicVoiceHasTrack()) return;  // nothing open: nothing happens, the state stays 0
  logEvent("music play");
  audioLock();
  musicVoicePlay();
  audioUnlock();
}

void mp3Stop() {
  if (!musicVoiceHasTrack()) return;
  logEvent("music stop");
  audioLock();
  musicVoiceStop();
  audioUnlock();
}

void mp3Close() {
  if (!musicVoiceHasTrack()) return;
  logEvent("music close");
  audioLock();
  MusicTrackPtr old = musicVoiceUnload();
  audioUnlock();
}

int mp3PlayState() { return musicVoicePlayState(); }

void mp3SetPlaybackLevel(int left, int right) {
  audioLock();
  musicVoiceSetLevel(left, right);
  audioUnlock();
}

void mp3Shutdown() { mp3Close(); }

uint32_t mp3StartTick() {
  audioLock();
  double tick = musicVoiceStartTick();
  audioUnlock();
  return static_cast<uint32_t>(static_cast<int64_t>(std::llround(tick)));
}

}  // namespace plat
