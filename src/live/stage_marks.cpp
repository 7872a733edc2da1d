// Placing stage marks through the character's placement mask, re-creating
// recorded marks in a replay, and the choice of the recording slot. Every
// random draw comes in the recorded order: pair, kind, then per attempt the
// position and the shapes, so a recording replays without drawing again.
#include "live/stage_marks.h"

#include <algorithm>

#include "assets/archive.h"
#include "game_data/save_record.h"
#include "live/judgement.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "screen/surface_slots.h"
#include "shell/random_below.h"

constexpr int MAX_RECORDED_PRESSES = 50;  // one press per two frames in the bar's 100 input frames

MarkAnimation markAnimations[MARK_ANIMATION_SLOTS] = {};

namespace {

// An offset in mask points from the position a shape is tried at; shapeFits adds it before asking
// the mask.
struct CheckPoint {
  int dx, dy;
};

// The four points of each shape that must lie on the mask.
constexpr CheckPoint shapeChecks[12][4] = {
    {{-52, -78}, {50, -60}, {-23, 42}, {-9, -20}}, {{-36, -71}, {9, -16}, {-25, 8}, {31, 32}},
    {{-17, -74}, {17, -94}, {-48, 67}, {47, 33}},  {{-34, -68}, {27, -28}, {-12, 8}, {41, 56}},
    {{-24, -69}, {29, -49}, {-22, 29}, {20, 38}},  {{-20, -76}, {24, -80}, {-34, -5}, {32, 41}},
    {{-11, -65}, {16, -33}, {-18, 0}, {12, 8}},    {{-7, -70}, {20, -61}, {-24, -18}, {23, 13}},
    {{-44, -65}, {41, -43}, {-26, 8}, {40, 5}},    {{-28, -39}, {13, -69}, {-22, 16}, {28, 25}},
    {{-25, -84}, {20, -21}, {-23, 14}, {29, 32}},  {{-28, -76}, {5, -33}, {-32, 14}, {32, 43}},
};

struct MaskPoint {
  int mx, my;
};

// Takes the lowest free slot. -1 means every slot is busy, which startOrStamp answers by stamping
// the marks at once.
int freeAnimationSlot() {
  for (int k = 0; k < MARK_ANIMATION_SLOTS; ++k)
    if (markAnimations[k].kind == 0) return k;
  return -1;
}

// Whether this placement pairs its mark, by the recording's hype item
// (values outside 1..3 never pair). Draws once for items 1..3.
bool decidePair(int hypeItem) {
  // One draw out of three pairs for item 1, one out of two for item 2 and two out of three for
  // item 3. Any other value returns without drawing, so the random sequence that follows depends
  // on the item.
  switch (hypeItem) {
    case 1: return randomBelow(3) == 1;
    case 2: return randomBelow(2) == 1;
    case 3: return randomBelow(3) != 0;
    default: return false;
  }
}

MaskPoint drawPosition(int fullHeight) {
  // Column first, then row: swapping the two draws would turn the same random sequence into other
  // positions.
  int mx = randomBelow(MASK_WIDTH);
  int my = fullHeight ? randomBelow(MASK_HEIGHT) : randomBelow(650) + 50;
  return {mx, my};
}

Mark markAt(int kind, int shape, MaskPoint p) {
  return {kind, shape, p.mx - MASK_TO_STAGE_X, p.my - MASK_TO_STAGE_Y};
}

// The partner's position may lie off the mask. With kind 4 and a first mark in row 40 it lands in
// row -39, and shapeFits then refuses it because maskAllows is false there.
MaskPoint secondOfPair(int kind, MaskPoint first) {
  return kind == 4 ? MaskPoint{first.mx + 31, first.my - 79} : MaskPoint{first.mx - 72, first.my + 130};
}

// The kind is drawn once, before the loop; every attempt then draws a new position and both
// shapes. If no attempt fits, the last one drawn is recorded as it is.
void recordPair(int index, int fullHeight) {
  const int kind = 4 + randomBelow(2);
  MaskPoint first{}, second{};
  int shape1 = 0, shape2 = 0;
  for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS; ++attempt) {
    first = drawPosition(fullHeight);
    shape1 = randomBelow(12);
    second = secondOfPair(kind, first);
    shape2 = randomBelow(12);
    // Both shapes are already drawn here, so the short-circuit saves only mask lookups and every
    // attempt uses the same number of draws.
    if (shapeFits(shape1, first.mx, first.my) && shapeFits(shape2, second.mx, second.my)) break;
  }
  liveRecording.marks[index] = markAt(kind, shape1, first);
  // Kind 0 marks the second half of a pair: it has no animation of its own and moves with the
  // entry before it.
  liveRecording.marks[index + 1] = markAt(0, shape2, second);
}

void recordSingle(int index, int fullHeight) {
  const int kind = 1 + randomBelow(3);
  MaskPoint p{};
  int shape = 0;
  for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS; ++attempt) {
    p = drawPosition(fullHeight);
    shape = randomBelow(12);
    if (shapeFits(shape, p.mx, p.my)) break;
  }
  liveRecording.marks[index] = markAt(kind, shape, p);
}

bool isPairKind(int kind) { return kind == 4 || kind == 5; }

// Starts the marks' animation in a free slot, or stamps them at once.
void startOrStamp(int index, int kind, int marks) {
  // A kind outside 1..5 has no script, so it must not take a slot; kind 0 in a slot would also
  // read as free.
  const int slot = (kind >= 1 && kind <= 5) ? freeAnimationSlot() : -1;
  if (slot < 0) {
    for (int k = 0; k < marks; ++k) drawMark(STAGE_SURFACE, index + k, 0);
    return;
  }
  markAnimations[slot] = {kind, 0, index};
}

}  // namespace

void clearMarkAnimations() {
  for (auto& a : markAnimations) a = MarkAnimation{};
}

bool maskAllows(int mx, int my) {
  if (mx < 0 || mx >= MASK_WIDTH || my < 0 || my >= MASK_HEIGHT) return false;
  // Each byte holds eight points, lowest bit leftmost. Point (13, 2) is byte 2 x 68 + 1 = 137, bit
  // 5. The range check above must come first, since shape offsets and pair partners reach past the
  // edges.
  return (entryBuffer[my * MASK_ROW_BYTES + mx / 8] >> (mx % 8)) & 1;
}

bool shapeFits(int shape, int mx, int my) {
  if (shape < 0 || shape >= 12) return false;
  for (const CheckPoint& c : shapeChecks[shape])
    if (!maskAllows(mx + c.dx, my + c.dy)) return false;
  return true;
}

void placeMark(int fullHeight) {
  const int index = liveMarkCount;
  if (index >= MARK_CAPACITY) return;
  const bool pair = decidePair(liveRecording.hypeItem);
  // With 99 marks placed a pair would need entry 101, so nothing is placed and no single mark
  // takes its place. The pair draw has been used up by then.
  if (pair && index + 2 > MARK_CAPACITY) return;
  if (pair) {
    recordPair(index, fullHeight);
  } else {
    recordSingle(index, fullHeight);
  }
  const int marks = pair ? 2 : 1;
  liveMarkCount += marks;
  startOrStamp(index, liveRecording.marks[index].kind, marks);
}

void spawnRecordedMark() {
  // The count may come from a damaged recording; clamping keeps every index below inside the mark
  // list.
  const int limit = std::clamp(liveRecording.markCount, 0, MARK_CAPACITY);
  const int index = liveMarkCount;
  if (index >= limit) return;
  const int kind = liveRecording.marks[index].kind;
  const int marks = isPairKind(kind) && index + 1 < limit ? 2 : 1;
  liveMarkCount += marks;
  // A pair kind in the last recorded entry has no partner. Passing 0 stamps it alone, so no pair
  // script runs on a mark that is not there: limit 7, index 6, kind 4 gives one stamped mark.
  startOrStamp(index, marks == 2 || !isPairKind(kind) ? kind : 0, marks);
}

bool recordedBeatPlacedMark(int section, int chartBeat) {
  const ChartBeat* beats = chartSection(liveRecording.song, section);
  if (!beats || chartBeat < 0 || chartBeat >= RHYTHM_BEATS) return false;
  // Both sections share one judgement array, so a chart beat is offset by the first row of its
  // section.
  const int first = section == 0 ? RHYTHM1_FIRST_BEAT : RHYTHM2_FIRST_BEAT;
  const int result = liveRecording.rowJudgements[first + chartBeat];
  return beats[chartBeat].addsMark == 1 && result >= -1 && result <= 1;
}

int recordedBarPlacements() { return std::clamp(liveRecording.pressCount, 0, MAX_RECORDED_PRESSES) / 2; }

int anyMarkAnimationRunning() {
  for (const auto& a : markAnimations)
    if (a.kind != 0) return 1;
  return 0;
}

int chooseRecordingSlot() {
  for (int slot = 0; slot < RECORDING_COUNT; ++slot)
    if (saveRecord.recordings[slot].status == 0) return slot;
  int oldest = -1;
  for (int slot = 0; slot < RECORDING_COUNT; ++slot) {
    const LiveRecording& r = saveRecord.recordings[slot];
    // Only status 1 may be overwritten; a slot with any other status is passed over, which is how
    // locked recordings survive.
    if (r.status != 1) continue;
    if (oldest < 0 || recordedBefore(r.recordedAt, saveRecord.recordings[oldest].recordedAt))
      oldest = slot;
  }
  return oldest;
}

void resetStageMarks() {
  for (MarkAnimation& m : markAnimations) m = MarkAnimation{};
}
