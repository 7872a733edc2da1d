// The 1768-byte image of a live recording, written and read field by field.
#include "game_data/live_recording.h"

#include "game_data/live_recording_codec.h"

void encodeLiveRecording(const LiveRecording& r, uint8_t* out) {
  ByteWriter w{out, LIVE_RECORDING_SIZE};
  visitLiveRecording(w, r);
}

void decodeLiveRecording(const uint8_t* in, LiveRecording& r) {
  ByteReader rd{in, LIVE_RECORDING_SIZE};
  visitLiveRecording(rd, r);
}
