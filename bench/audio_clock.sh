#!/usr/bin/env bash
# Builds bench/audio_clock_probe.cc against the SDL audio glue and the shared
# mixer, then plays a track (default 90 s) through SDL's audio output and
# prints the device buffer, the music clock's error against the device's
# sample count and the CPU spent. Uses SDL's dummy driver unless
# SDL_AUDIODRIVER says otherwise.
#   bench/audio_clock.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${TMPDIR:-/tmp}/audio_clock_probe"
c="$root/src/platform/common"
m="$root/src/platform/media"
c++ -std=c++20 -O2 -Wall -Wextra -I"$root/src" -I"$root/tests" \
  "$root/bench/audio_clock_probe.cc" "$root/src/platform/sdl/sdl_audio.cpp" "$root/src/platform/sdl/pulse_output.cpp" \
  "$m/mixer.cpp" "$m/mixer_clock.cpp" "$m/mp3.cpp" "$m/wav.cpp" "$c/sound_calls.cpp" "$c/music_calls.cpp" \
  "$c/event_log.cpp" "$c/files.cpp" "$c/sjis.cpp" \
  $(pkg-config --cflags --libs sdl2 libpulse libmpg123 samplerate) -lmp3lame -o "$out"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$out" "${1:-90}"
