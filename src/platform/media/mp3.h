// The music voice of the mixer and its MP3 tracks over libmpg123: a track
// is made from the whole file in memory and scanned (validity and exact
// length) on the window thread; decoding and rate conversion happen in the
// render path, from memory, so the window thread never decodes. The play
// state falls to 0 when the track's last frame has been mixed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Called only from the render path, with the audio lock held:
// adds the next frames of the playing track, times the playback level, into
// acc (interleaved stereo).
void musicVoiceMix(float* acc, int frames);
// Moves the playing track on by frames without decoding.
void musicVoiceSkip(int frames);

// An MP3 file made ready to decode: stereo float at its own rate, its exact
// length in 48 kHz frames, the rate converter it needs.
struct MusicTrack;
struct MusicTrackFree {
  void operator()(MusicTrack* track) const;
};
using MusicTrackPtr = std::unique_ptr<MusicTrack, MusicTrackFree>;

void musicDecoderInit();  // the decoder library, once (a track makes sure of it too)
// Outside the lock: the track of a file's bytes, null when the decoder
// cannot read it whole.
MusicTrackPtr makeMusicTrack(std::string bytes);

// With the audio lock held (the window thread's changes of the voice):
// the voice takes track (null: none), stopped at its start, and gives back
// the one it had, to be freed once the lock is released.
MusicTrackPtr musicVoiceLoad(MusicTrackPtr track);
// Drops the track (stopped), given back likewise.
MusicTrackPtr musicVoiceUnload();
bool musicVoiceHasTrack();  // a track is loaded (only the window thread changes it)
// From the beginning; the start tick predicted from the mixer's block tick.
void musicVoicePlay();
void musicVoiceStop();
void musicVoiceSetLevel(int leftPercent, int rightPercent);  // clamped to 0..100
// The tick (as plat::tickMs, fractional) at which the track's first frame
// reached the listener, as the latest block tells it: the tick at which that
// block is heard (the backend's hand-over tick plus the output's latency, set
// with mixerSetBlockTick) less the track's frames before it. Until the first
// block is rendered it is the mixer's prediction for the next one.
double musicVoiceStartTick();
int musicVoicePlayState();  // nonzero from play until the last frame is mixed (no lock needed)
