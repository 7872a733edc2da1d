#!/usr/bin/env bash
# A real sound server: a private PulseAudio (a null sink, no hardware, its
# own runtime folder) started here; the game's SDL audio output plays an
# effect and a track into it while the sink's monitor is recorded. Both must
# be heard, and the track's first kick must be recorded when the music clock
# says it sounds, within 10 ms plus the latency the server reports for the
# stream. Skipped, with the reason, only where PulseAudio cannot start.
# Arguments: build folder (content folder unused).
set -u
build=$(cd "$1" && pwd)
probe="$build/sound_server_probe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
for tool in pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"; exit 0; }
done

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/support/pulse.bash"
start_private_pulse "$work"
if ! pactl info >/dev/null 2>&1; then
  echo "skipped: PulseAudio did not start:"
  grep -E '^E:' "$work/server.log" | head -5
  exit 0
fi

SDL_AUDIODRIVER=pulseaudio "$probe" "$work/probe" >"$work/probe.out" 2>&1 &
probe_pid=$!
# What the server reports for the game's stream while it plays.
for _ in $(seq 40); do
  sleep 0.1
  reported=$(pactl list sink-inputs 2>/dev/null | awk '
    /Buffer Latency:/ { b = $3 } /Sink Latency:/ { s = $3 }
    END { if (b + s > 0) print b + s }')
  [ -n "$reported" ] && echo "$reported" >>"$work/latency"
  kill -0 "$probe_pid" 2>/dev/null || break
done
wait "$probe_pid"
code=$?
# The sink starts from its idle latency and settles within a second: the median.
latency_us=$(sort -n "$work/latency" 2>/dev/null | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : 0 }')
cat "$work/probe.out"
[ "$code" -eq 0 ] || { echo "the probe failed (exit $code)"; exit 1; }
grep -q '^effect: heard' "$work/probe.out" || { echo "the effect never reached the server"; exit 1; }
error=$(sed -n 's/^music: .* error \([-+0-9.]*\) ms$/\1/p' "$work/probe.out")
[ -n "$error" ] || { echo "the music never reached the server"; exit 1; }
allowed=$(awk -v l="$latency_us" 'BEGIN { printf "%.1f", 10 + l / 1000 }')
echo "music clock against the recording: $error ms (allowed $allowed ms: 10 ms + the server's $((latency_us / 1000)) ms)"
awk -v e="$error" -v a="$allowed" 'BEGIN { e = e < 0 ? -e : e; exit !(e <= a) }' || {
  echo "the first kick was not heard when the music clock says"
  exit 1
}
echo "ok"
