// The 1768-byte image of a live recording, written and read field by field.
#include "game_data/live_recording.h"

#include <algorithm>

#include "game_data/live_recording_codec.h"

void encodeLiveRecording(const LiveRecording& r, uint8_t* out) {
  // The caller's buffer must hold all 1768 bytes; decoding runs the same visitor, so both
  // directions share one field order.
  ByteWriter w{out, LIVE_RECORDING_SIZE};
  visitLiveRecording(w, r);
}

void decodeLiveRecording(const uint8_t* in, LiveRecording& r) {
  ByteReader rd{in, LIVE_RECORDING_SIZE};
  visitLiveRecording(rd, r);
}

bool recordedBefore(const RecordedAt& a, const RecordedAt& b) {
  const uint16_t ka[7] = {a.year, a.month, a.day, a.hour, a.minute, a.second, a.milliseconds};
  const uint16_t kb[7] = {b.year, b.month, b.day, b.hour, b.minute, b.second, b.milliseconds};
  // Equal times compare false both ways, as a strict ordering needs.
  return std::lexicographical_compare(ka, ka + 7, kb, kb + 7);
}

int markTally(const LiveRecording& r) {
  // A stored count of 250 with the overlay gives 101; a negative count adds nothing.
  return std::clamp(r.markCount, 0, MARK_CAPACITY) + (r.overlayFlag != 0 ? 1 : 0);
}
