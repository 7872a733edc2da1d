// The record of one live and its stage marks: the layout that the save file
// keeps ten of, byte for byte. Plain fixed-width fields; every offset is
// checked at compile time. Reading and writing go field by field through
// encodeLiveRecording/decodeLiveRecording (little-endian), never memcpy.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MARK_CAPACITY = 100;       // entries of LiveRecording::marks
constexpr int ROW_JUDGEMENT_COUNT = 27;  // beat results of one live

// One stage mark. Stage coordinates: mask x - 240, mask y - 350.
struct Mark {
  int32_t kind;   // 1..5 starts an animation; 0 the second mark of a pair
  int32_t shape;  // 0..11
  int32_t x;      // -240..299
  int32_t y;      // -350..549
};

// Local date and time when a live started (eight 16-bit words).
struct RecordedAt {
  uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};

struct LiveRecording {
  int32_t status;  // 0 empty, 1 kept, 2 locked against overwriting
  RecordedAt recordedAt;
  int32_t character;                           // character of the live
  int32_t outfit;                              // 0..9
  int32_t hypeItem;                            // 0..3
  int32_t song;                                // 0..7
  int32_t livePoints;                          // live score at the end of the live
  int32_t score;                               // total of the results screen
  int32_t rowJudgements[ROW_JUDGEMENT_COUNT];  // 100 = not judged
  int32_t markCount;                           // used entries of marks
  Mark marks[MARK_CAPACITY];
  int32_t overlayFlag;  // the stage overlay was earned
  int32_t pressCount;   // presses counted in the glow-stick bar
  int32_t pressBonus;   // the glow-stick bar was filled
};

constexpr size_t MARK_SIZE = 16;
constexpr size_t LIVE_RECORDING_SIZE = 1768;

static_assert(sizeof(Mark) == MARK_SIZE);
static_assert(offsetof(Mark, kind) == 0 && offsetof(Mark, shape) == 4 && offsetof(Mark, x) == 8 &&
              offsetof(Mark, y) == 12);
static_assert(sizeof(RecordedAt) == 16);
static_assert(sizeof(LiveRecording) == LIVE_RECORDING_SIZE);
static_assert(offsetof(LiveRecording, status) == 0);
static_assert(offsetof(LiveRecording, recordedAt) == 4);
static_assert(offsetof(LiveRecording, character) == 20);
static_assert(offsetof(LiveRecording, outfit) == 24);
static_assert(offsetof(LiveRecording, hypeItem) == 28);
static_assert(offsetof(LiveRecording, song) == 32);
static_assert(offsetof(LiveRecording, livePoints) == 36);
static_assert(offsetof(LiveRecording, score) == 40);
static_assert(offsetof(LiveRecording, rowJudgements) == 44);
static_assert(offsetof(LiveRecording, markCount) == 152);
static_assert(offsetof(LiveRecording, marks) == 156);
static_assert(offsetof(LiveRecording, overlayFlag) == 1756);
static_assert(offsetof(LiveRecording, pressCount) == 1760);
static_assert(offsetof(LiveRecording, pressBonus) == 1764);

// a was recorded strictly before b: year, month, day, hour, minute, second,
// milliseconds compared in that order (the day of the week is left out).
bool recordedBefore(const RecordedAt& a, const RecordedAt& b);
// The marks a recording shows as its tally: its stage marks (at most the
// list's capacity, as a damaged file may say more) and the overlay.
int markTally(const LiveRecording& r);

// Writes exactly LIVE_RECORDING_SIZE bytes, little-endian.
void encodeLiveRecording(const LiveRecording& r, uint8_t* out);
// Reads exactly LIVE_RECORDING_SIZE bytes, little-endian.
void decodeLiveRecording(const uint8_t* in, LiveRecording& r);
