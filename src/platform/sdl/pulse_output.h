// Audio output straight to a PulseAudio server, used instead of SDL's audio
// when one is reachable: the server tells how long each frame written waits
// before it is heard (pa_stream_get_latency), which SDL's audio API does
// not, so the mixer's block tick, and with it the music clock, follows the
// sound actually played through stalls, underruns and whatever latency the
// server or PULSE_LATENCY_MSEC chose.
#pragma once

// Connects (never starting a server) and starts a 48 kHz stereo float
// stream that pulls our mixer; false, with nothing left open, when there is
// no server or it refuses the stream.
bool pulseOutputOpen(int bufferFrames);
void pulseOutputClose();
bool pulseOutputActive();
// The server's lock around every write; the mixer's voices change under it.
void pulseOutputLock();
void pulseOutputUnlock();
// The stream's latency as the server last reported it, in ms (-1 before any).
double pulseOutputLatencyMs();
// The sink's share of it (what the sink has rendered and not yet played):
// a monitor of the sink records a frame that much before it is heard.
double pulseOutputSinkLatencyMs();
