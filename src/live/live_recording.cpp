// Live recording (first version: placeholder definitions, behaviour follows).
#include "live/live_recording.h"

void encodeLiveRecording(const LiveRecording&, uint8_t*) {}
void decodeLiveRecording(const uint8_t*, LiveRecording& r) { r = LiveRecording{}; }
