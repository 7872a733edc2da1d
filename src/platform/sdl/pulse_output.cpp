// PulseAudio output over the asynchronous API on its own threaded main loop.
// The server asks for bytes; the write callback renders that many frames of
// our mixer into the stream's own buffer and writes them. Before each block
// the mixer's block tick is set to the moment the block's first frame will
// be heard, worked out from the server's latest timing reply as it stands
// (which the stream keeps asking for): when the frame at its read index is
// heard, and the bytes written since after it. libpulse's own interpolation
// is not used: on a busy machine its smoothing of delayed replies wanders by
// several ms for seconds. The figure is steadied by the mixer's pace (a
// reply that arrives late only makes the figure late). A stall of
// the process, an underrun or a server that starts the stream late all show
// in that figure, so nothing is assumed from the buffer size. The main
// loop's lock, held around every callback, is the device lock.
#include "platform/sdl/pulse_output.h"

#include <SDL.h>
#include <pulse/pulseaudio.h>
#include <time.h>

#include <atomic>

#include "platform/media/mixer.h"
#include "platform/sdl/monotonic_ms.h"

namespace {

using plat::sdl::monotonicMs;

pa_threaded_mainloop* loop = nullptr;
pa_context* context = nullptr;
pa_stream* stream = nullptr;
std::atomic<double> lastLatencyMs{-1.0};

const pa_sample_spec SPEC = {PA_SAMPLE_FLOAT32NE, MIXER_RATE, 2};
constexpr size_t FRAME_BYTES = 2 * sizeof(float);

// The delay until a frame written now is heard, from the server's latest
// timing reply as it stands (no interpolation): the reply's frame at the read
// index is heard sink_usec after the moment the reply describes, and every
// byte written since comes after it at the stream's rate. Negative when the
// server played past what was written (those frames will be dropped).
bool streamLatencyMs(double& ms) {
  const pa_timing_info* t = pa_stream_get_timing_info(stream);
  if (!t || t->read_index_corrupt || t->write_index_corrupt) return false;
  timespec real{};
  clock_gettime(CLOCK_REALTIME, &real);
  const double realMs =
      static_cast<double>(real.tv_sec) * 1000.0 + static_cast<double>(real.tv_nsec) / 1e6;
  const double describedMs = static_cast<double>(t->timestamp.tv_sec) * 1000.0 +
                             static_cast<double>(t->timestamp.tv_usec) / 1000.0 +
                             static_cast<double>(t->transport_usec) / 1000.0;
  const double aheadMs =
      static_cast<double>(t->write_index - t->read_index) / FRAME_BYTES * 1000.0 / MIXER_RATE;
  ms = describedMs + static_cast<double>(t->sink_usec) / 1000.0 + aheadMs - realMs;
  return true;
}

void writeRequested(pa_stream* s, size_t bytes, void*) {
  // The loop's thread renders the sound and times its blocks: as SDL does for
  // its own audio threads, it asks to run before other work where allowed.
  static thread_local bool raised = false;
  if (!raised) {
    raised = true;
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
  }
  while (bytes >= FRAME_BYTES) {
    void* data = nullptr;
    size_t n = bytes;
    if (pa_stream_begin_write(s, &data, &n) != 0 || !data || n < FRAME_BYTES) return;
    const int frames = static_cast<int>(n / FRAME_BYTES);
    double latency = 0;
    if (streamLatencyMs(latency)) {
      lastLatencyMs = latency;
      mixerSetBlockTick(mixerPacedBlockTick(monotonicMs() + latency));
    } else {
      // Before the first timing reply: a guess that the pace must not keep.
      mixerSetBlockTick(monotonicMs());
    }
    mixerRender(static_cast<float*>(data), frames);
    const size_t used = static_cast<size_t>(frames) * FRAME_BYTES;
    if (pa_stream_write(s, data, used, nullptr, 0, PA_SEEK_RELATIVE) != 0) return;
    bytes -= used;
  }
}

void contextChanged(pa_context*, void*) { pa_threaded_mainloop_signal(loop, 0); }
void streamChanged(pa_stream*, void*) { pa_threaded_mainloop_signal(loop, 0); }

bool waitContextReady() {
  for (;;) {
    pa_context_state_t s = pa_context_get_state(context);
    if (s == PA_CONTEXT_READY) return true;
    if (!PA_CONTEXT_IS_GOOD(s)) return false;
    pa_threaded_mainloop_wait(loop);
  }
}

bool waitStreamReady() {
  for (;;) {
    pa_stream_state_t s = pa_stream_get_state(stream);
    if (s == PA_STREAM_READY) return true;
    if (!PA_STREAM_IS_GOOD(s)) return false;
    pa_threaded_mainloop_wait(loop);
  }
}

bool startStream(int bufferFrames) {
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
  stream = pa_stream_new_with_proplist(context, "game", &SPEC, nullptr, props);
  pa_proplist_free(props);
  if (!stream) return false;
  pa_stream_set_state_callback(stream, streamChanged, nullptr);
  pa_stream_set_write_callback(stream, writeRequested, nullptr);
  pa_buffer_attr attr;
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(bufferFrames * FRAME_BYTES);
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(-1);
  const auto flags =
      static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
  if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) != 0) return false;
  return waitStreamReady();
}

}  // namespace

bool pulseOutputOpen(int bufferFrames) {
  if (loop) return true;
  loop = pa_threaded_mainloop_new();
  if (!loop) return false;
  context = pa_context_new(pa_threaded_mainloop_get_api(loop), "sorabeni");
  bool ok = context != nullptr;
  if (ok) {
    pa_context_set_state_callback(context, contextChanged, nullptr);
    ok = pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0 &&
         pa_threaded_mainloop_start(loop) == 0;
  }
  if (ok) {
    mixerResetPace();
    pa_threaded_mainloop_lock(loop);
    ok = waitContextReady() && startStream(bufferFrames);
    pa_threaded_mainloop_unlock(loop);
  }
  if (!ok) pulseOutputClose();
  return ok;
}

void pulseOutputClose() {
  if (!loop) return;
  pa_threaded_mainloop_stop(loop);
  if (stream) {
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
  }
  if (context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
  }
  pa_threaded_mainloop_free(loop);
  loop = nullptr;
  lastLatencyMs = -1.0;
}

bool pulseOutputActive() { return loop != nullptr; }
void pulseOutputLock() { pa_threaded_mainloop_lock(loop); }
void pulseOutputUnlock() { pa_threaded_mainloop_unlock(loop); }
double pulseOutputLatencyMs() { return lastLatencyMs.load(); }

double pulseOutputSinkLatencyMs() {
  if (!loop) return -1.0;
  pa_threaded_mainloop_lock(loop);
  const pa_timing_info* t = stream ? pa_stream_get_timing_info(stream) : nullptr;
  double ms = t ? (t->sink_usec) / 1000.0 : -1.0;
  pa_threaded_mainloop_unlock(loop);
  return ms;
}
