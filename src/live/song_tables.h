// The songs' constant data: the chart of the two rhythm sections of each
// song (their timing table is song_timing.h), and the schedule that turns a
// section's chart steps into beat times on the clock of the music.
#pragma once

#include <cstdint>

#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/song_timing.h"

constexpr int RHYTHM_SECTIONS = 2;
constexpr int SONG_TRACK_BASE = 6;  // song s plays music track s + 6

struct ChartBeat {
  int32_t step;      // steps (0..16) after the section's first grid point
  int32_t drum;      // 0 "se_snare", 1 "se_bassdrum", 2 "se_cymbal"
  int32_t x, y;      // where the beat's button waits before it flies in
  int32_t addsMark;  // 1: hitting it places a stage mark
};

extern const ChartBeat chart[SONG_COUNT][RHYTHM_SECTIONS][RHYTHM_BEATS];
extern const char* const drumSounds[3];

// The ten beats of a section (0 or 1) of a song; nullptr for a song outside
// 0..7 (a recording read from a file) or a section outside 0..1.
const ChartBeat* chartSection(int song, int section);

// Beat times of a section for a song when the music stands at nowMs. A song
// without a chart gets every beat at nowMs, so its section runs out at once.
void computeRhythmSchedule(int song, int section, int32_t nowMs, int out[RHYTHM_BEATS]);
// Fills rhythmSchedule for the recording's song on the music clock and
// marks the section's voice as not yet played.
void scheduleRhythmSection(int section);
