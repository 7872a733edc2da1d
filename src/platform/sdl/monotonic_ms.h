// The window's fine clock: CLOCK_MONOTONIC in fractional milliseconds, the
// clock plat::tickMs cuts to whole ones. Header-only, so the audio outputs
// and the probes built from them need nothing else.
#pragma once

#include <time.h>

namespace plat::sdl {

inline double monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace plat::sdl
