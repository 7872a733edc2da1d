#!/usr/bin/env bash
# The music clock against a real sound server: a private PulseAudio with a
# null sink, the game's audio output playing a track of kicks (one each
# 500 ms) while the sink's monitor is recorded in the same process
# (bench/sdl/sound_server_probe.cpp). Each kick is compared with the clock as
# the game read it when the kick sounded; "audible" is the monitor's tick
# plus the sink's render-ahead (what it had rendered and not yet played, as
# the server reports it), the raw monitor figure is given beside it.
# Writes rows (figure, goal, value, reference, holds) to the file ROWS.
#   bench/live_sync.sh BUILD_FOLDER ROWS
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
rows=$2
probe="$build/sound_server_probe"
row() { printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" >>"$rows"; }
work=$(mktemp -d)
server_pid=""
busy=()
cleanup() {
  # LIVE_SYNC_KEEP=FOLDER keeps every probe's output there.
  [ -n "${LIVE_SYNC_KEEP:-}" ] && mkdir -p "$LIVE_SYNC_KEEP" && cp "$work"/*.out "$LIVE_SYNC_KEEP"/ 2>/dev/null
  for q in "${busy[@]}"; do kill "$q" 2>/dev/null; done
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/support/pulse.bash"
if [ ! -x "$probe" ] || ! command -v pulseaudio >/dev/null || ! start_private_pulse "$work"; then
  row "music clock against a PulseAudio null sink" "" "not measured (no probe or no PulseAudio)" "" "n/a"
  exit 0
fi

# play NAME SECONDS [AT_S:STALL_MS ...]: the probe's output in WORK/NAME.out;
# each stall is a SIGSTOP of STALL_MS ms, AT_S s after the previous one ends.
play() {
  local name=$1 secs=$2
  shift 2
  $taskset "$probe" "$work/$name" "$secs" >"$work/$name.out" 2>&1 &
  local p=$!
  : >"$work/$name.stalls"
  for st in "$@"; do
    sleep "${st%:*}"
    kill -STOP "$p"
    awk -v m="${st#*:}" 'BEGIN { printf "%.3f", m / 1000 }' | xargs sleep
    kill -CONT "$p"
  done
  wait "$p"
}
# kicks NAME: "time_ms error_ms render_ahead_ms" per kick.
kicks() { sed -n 's/^kick [0-9-]* at +\([0-9]*\) ms: error \([-+0-9.]*\) ms, render-ahead \([-0-9.]*\) ms$/\1 \2 \3/p' "$work/$1.out"; }
# stats NAME FROM TO: over the kicks in [FROM, TO) ms, the mean audible error
# (the raw error plus the run's mean render-ahead: the null sink renders
# ahead in a sawtooth that one reading catches at any phase), its worst |.|,
# the mean raw error and the count.
stats() {
  kicks "$1" | awk -v a="$2" -v b="$3" '
    { ra += ($3 > 0 ? $3 : 0); all++ ; t[NR] = $1; e[NR] = $2 }
    END {
      if (!all) exit
      ra /= all
      for (i = 1; i <= NR; i++) if (t[i] >= a && t[i] < b) {
        x = e[i] + ra; n++; s += x; rs += e[i]; ax = x < 0 ? -x : x; if (ax > w) w = ax }
      if (n) printf "%.2f %.2f %.2f %d\n", s / n, w, rs / n, n
    }'
}
absle() { awk -v v="$1" -v g="$2" 'BEGIN { v = v < 0 ? -v : v; print (v != "" && v <= g) ? "yes" : "NO" }'; }
server_latency() { pactl list sink-inputs 2>/dev/null | awk '/Buffer Latency:/ { b = $3 } /Sink Latency:/ { s = $3 } END { if (b + s > 0) printf "%.0f", (b + s) / 1000 }'; }

taskset=""
# The start, at the server's defaults and with PULSE_LATENCY_MSEC=60.
for latency in default 60; do
  if [ "$latency" = default ]; then play start_$latency 3 & else PULSE_LATENCY_MSEC=60 play start_$latency 3 & fi
  pp=$!
  sleep 2
  reported=$(server_latency)
  wait "$pp"
  read -r mean worst raw n < <(stats start_$latency 0 1100)
  row "music clock at the track's start against the audible start (null sink, PulseAudio $latency latency)" \
    "within 5 ms" "${mean:-?} ms" "the raw monitor ${raw:-?} ms; the server's latency for the stream ${reported:-?} ms (the buffer alone: 20 ms)" \
    "$(absle "${mean:-99}" 5)"
done

# Stalls: 300 ms 9 s after the start, 100 ms 8 s after that. A stall shows
# as the first kick off by more than 5 ms after one within them; the clock is
# back from the first kick after which every kick up to the next stall is
# within 5 ms, and must be within 2 s of the stall.
play stalls 26 9:300 8:100
recoveries() {
  kicks stalls | awk '
    { ra += ($3 > 0 ? $3 : 0); t[NR] = $1; e[NR] = $2 }
    END {
      ra /= NR; ns = 0
      # a stall starts where a kick leaves 5 ms after one within it
      for (i = 2; i <= NR; i++) {
        p = e[i - 1] + ra; x = e[i] + ra
        if ((p < 0 ? -p : p) <= 5 && (x < 0 ? -x : x) > 5) st[++ns] = i
      }
      st[ns + 1] = NR + 1
      for (k = 1; k <= ns; k++) {
        back = -1; worst = 0
        for (j = st[k + 1] - 1; j >= st[k]; j--) {
          x = e[j] + ra; x = x < 0 ? -x : x
          if (x > 5) break
          back = j; if (x > worst) worst = x
        }
        if (back < 0) print "never"
        else printf "%.0f %.2f %d\n", t[back] - t[st[k]], worst, st[k + 1] - back
      }
    }'
}
recoveries >"$work/recoveries"
read -r bmean _ _ _ < <(stats stalls 0 5000)
k=0
for stall in 300 100; do
  k=$((k + 1))
  read -r after worst n < <(sed -n "${k}p" "$work/recoveries")
  row "music clock after a $stall ms SIGSTOP of the game: back within 5 ms of the sound" "<= 2 s" \
    "${after:-never} ms after it" "then worst ${worst:-?} ms over ${n:-0} kicks; before any stall ${bmean:-?} ms" \
    "$(awk -v a="${after:-}" 'BEGIN { print (a != "" && a != "never" && a + 0 <= 2000) ? "yes" : "NO" }')"
done

# Drift over a song, idle and with four busy loops on each of two cores the
# game is held to (on the raw monitor figure, which no render-ahead reading
# moves).
drift() {
  read -r _ _ first _ < <(stats "$1" 0 3000)
  read -r _ _ last _ < <(stats "$1" $(($2 * 1000 - 4500)) $(($2 * 1000 - 1000)))
  awk -v a="${first:-}" -v b="${last:-}" 'BEGIN { if (a != "" && b != "") printf "%.2f %.2f %.2f\n", b - a, a, b }'
}
play idle 60
read -r d a b < <(drift idle 60)
row "music clock drift over a 60 s song, idle (mean error over 3 s before its last second - over its first 3 s)" "<= 1 ms" \
  "${d:-?} ms" "first ${a:-?} ms, last ${b:-?} ms" "$(absle "${d:-99}" 1)"
for core in 0 1; do
  for _ in 1 2 3 4; do
    taskset -c "$core" bash -c 'while :; do :; done' &
    busy+=($!)
  done
done
taskset="taskset -c 0,1"
play loaded 60
read -r d a b < <(drift loaded 60)
for q in "${busy[@]}"; do kill "$q" 2>/dev/null; done
busy=()
row "music clock drift over a 60 s song, four busy loops on each of its two cores" "<= 1 ms" \
  "${d:-?} ms" "first ${a:-?} ms, last ${b:-?} ms" "$(absle "${d:-99}" 1)"
read -r mean worst raw n < <(stats loaded 0 59000)
row "music clock against the audible kicks over that loaded song, worst of $n" "<= 5 ms" "${worst:-?} ms" \
  "mean ${mean:-?} ms" "$(absle "${worst:-99}" 5)"
