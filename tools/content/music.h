// Music of the content tool: tracks composed in code from a tempo grid, a
// key, a chord progression and seeded melodies, rendered at 48 kHz (the
// mixer's own rate, so playback needs no rate conversion) and encoded to MP3
// with LAME (constant bit rate, no info frame, so every decoder sees the same
// codec delay).
#pragma once

#include <string>
#include <vector>

namespace content {

constexpr int kMusicRate = 48000;

// Encoder plus decoder delay of a LAME stream without an info frame, as
// measured with libmpg123 (gapless, forced stereo, float): 1105 samples at
// 48 kHz as at 44.1 kHz. The PCM is started this much early so that beats
// sound on the grid in the decoded audio.
constexpr double kCodecDelayMs = 1105.0 * 1000.0 / kMusicRate;

struct SongGrid {
  double beatMs;           // half phrase / 8
  double firstDownbeatMs;  // where bar 0 sounds in the decoded audio
};

// The grid of song s (0..7), from the game's timing table.
SongGrid songGrid(int song);
// Seconds of audio a track holds (before encoding).
double trackSeconds(int number);

// Stereo float PCM of a track, -1..1, one buffer per channel (the encoder's
// own layout, so a long track is held once, not copied).
struct TrackPcm {
  std::vector<float> left, right;
};
TrackPcm renderTrack(int number);
std::string encodeMp3(const TrackPcm& pcm);

}  // namespace content
