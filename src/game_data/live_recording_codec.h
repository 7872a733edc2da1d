// Field order of a LiveRecording in its 1768-byte image, for the codecs of
// game_data/byte_codec.h (the save file keeps ten recordings).
#pragma once

#include "game_data/byte_codec.h"
#include "game_data/live_recording.h"

template <typename Codec, typename Recording>
void visitLiveRecording(Codec& c, Recording& r) {
  c.i32(r.status);
  c.u16(r.recordedAt.year);
  c.u16(r.recordedAt.month);
  c.u16(r.recordedAt.dayOfWeek);
  c.u16(r.recordedAt.day);
  c.u16(r.recordedAt.hour);
  c.u16(r.recordedAt.minute);
  c.u16(r.recordedAt.second);
  c.u16(r.recordedAt.milliseconds);
  c.i32(r.character);
  c.i32(r.outfit);
  c.i32(r.hypeItem);
  c.i32(r.song);
  c.i32(r.livePoints);
  c.i32(r.score);
  c.i32s(r.rowJudgements, ROW_JUDGEMENT_COUNT);
  c.i32(r.markCount);
  for (auto& m : r.marks) {
    c.i32(m.kind);
    c.i32(m.shape);
    c.i32(m.x);
    c.i32(m.y);
  }
  c.i32(r.overlayFlag);
  c.i32(r.pressCount);
  c.i32(r.pressBonus);
}
