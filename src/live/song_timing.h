// The timing table of the songs: where the phrase that the rhythm sections
// follow lies in each song's music, exactly as the songs were composed. The
// one copy of it: the live's rhythm schedule (live/song_tables.cpp), the
// content tool that composes the music on its grid (tools/content/music.cpp)
// and the tests all read it here.
#pragma once

#include <cstdint>

struct SongTiming {
  int32_t phraseStartMs;  // from the start of the song's music
  int32_t phraseEndMs;
  // Half the phrase, in the schedule's 32-bit integer arithmetic (a rhythm
  // section spans one half; its 16 steps and the music's 8 beats divide it).
  constexpr int32_t halfPhraseMs() const { return (phraseEndMs - phraseStartMs) / 2; }
};

// One row per song, 0..7 (SONG_COUNT).
inline constexpr SongTiming songTiming[] = {
    {14572, 20390}, {14572, 20390}, {7086, 12733}, {7086, 12733},
    {8027, 16027},  {8027, 16027},  {3029, 9029},  {3029, 9029},
};
