#!/usr/bin/env bash
# The live's timing as a player meets it: build/live_timing_probe in a real
# window under Xvfb, its sound into a private PulseAudio null sink whose
# monitor it records, its presses from a second X client (XTest). Prints the
# rows of the benchmark report, tab-separated (figure, goal, value, reference
# measured in the same run, holds), for bench/report.sh.
#   bench/live_timing.sh BUILD_FOLDER
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
content="$build/game"
probe="$build/live_timing_probe"
row() { printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5"; }
holds() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "" && v + 0 <= g + 0) ? "yes" : "NO" }'; }
skip() { row "the live's timing as a player meets it" "" "not measured: $1" "" "n/a"; exit 0; }
[ -x "$probe" ] || skip "no $probe"
for tool in Xvfb pulseaudio pactl; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done

work=$(mktemp -d)
server_pid=""
xvfb_pid=""
busy=()
cleanup() {
  for q in "${busy[@]}"; do kill "$q" 2>/dev/null; done
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/support/xvfb.bash"
start_xvfb 1920x1080x24 "$work" || skip "Xvfb did not start"

source "$root/tests/support/pulse.bash"
start_private_pulse "$work" || skip "PulseAudio did not start"
mkdir -p "$work/game"

# The content's archive chain; the probe writes its own track beside it.
for f in "$content"/data*.bin; do ln -s "$f" "$work/game/"; done
(cd "$work/game" && SDL_AUDIODRIVER=pulseaudio SORABENI_HIT_TRACE="$work/trace" \
  exec "$probe" "$work/trace") >"$work/probe.out" 2>&1 &
probe_pid=$!
# What the server reports for the game's stream while it plays.
while kill -0 "$probe_pid" 2>/dev/null; do
  sleep 0.5
  pactl list sink-inputs 2>/dev/null | awk '/Buffer Latency:/ { b = $3 } /Sink Latency:/ { s = $3 }
    END { if (b + s > 0) print b + s }' >>"$work/latency"
done
wait "$probe_pid"
code=$?
cp "$work/probe.out" "$build/bench/live_timing.txt" 2>/dev/null
[ "$code" -eq 0 ] || skip "the probe failed (exit $code): $(tail -1 "$work/probe.out")"

# The frame period again with the probe and four busy loops on each of two
# cores, all held to those two.
busy=()
for core in 0 1; do
  for _ in 1 2 3 4; do
    taskset -c "$core" bash -c 'while :; do :; done' &
    busy+=($!)
  done
done
(cd "$work/game" && SORABENI_HIT_TRACE="$work/trace2" exec taskset -c 0,1 "$probe" "$work/trace2" --period) \
  >"$work/period.out" 2>&1
for q in "${busy[@]}"; do kill "$q" 2>/dev/null; wait "$q" 2>/dev/null; done
cat "$work/period.out" >>"$build/bench/live_timing.txt" 2>/dev/null
latency_ms=$(sort -n "$work/latency" | awk '{ v[NR] = $1 } END { printf "%.1f", NR ? v[int((NR + 1) / 2)] / 1000 : 0 }')
out="$work/probe.out"
field() { sed -n "s/$1/\\1/p" "$out" | head -1; }

frame=$(field '^frame: median \([0-9.]*\) ms.*')
longest=$(field '^frame: .* longest \([0-9.]*\) ms.*')
buffer=$(field '^output: .*(\([0-9.]*\) ms).*')
read -r taps registered lost reg_median reg_worst < <(sed -n \
  's/^registration: \([0-9]*\) taps, \([0-9]*\) registered, \([0-9]*\) lost, median \([0-9.]*\) ms, worst \([0-9.]*\) ms/\1 \2 \3 \4 \5/p' "$out")
row "press to registered (real window, $taps taps of 30-120 ms from an XTest client): worst; lost" \
  "<= one frame, none lost" "worst ${reg_worst:-?} ms (median ${reg_median:-?}), $registered registered, $lost lost" \
  "one frame: ${frame:-?} ms between two samples (median), ${longest:-?} ms the longest" \
  "$(awk -v w="${reg_worst:-}" -v f="${longest:-0}" -v l="${lost:-1}" -v t="${taps:-0}" \
    'BEGIN { print (w != "" && t > 0 && w + 0 <= f + 0 && l == 0) ? "yes" : "NO" }')"

read -r heard unheard no_edge hit_median hit_worst < <(sed -n \
  's/^hit sound: \([0-9]*\) heard, \([0-9]*\) not, \([0-9]*\) no new press, median \([0-9.]*\) ms, worst \([0-9.]*\) ms.*/\1 \2 \3 \4 \5/p' "$out")
# Every effect the live plays is a stop and a play, kept 50 ms apart by the
# game's sound guard, so the sound starts 50 ms after the frame that asks.
guard_ms=50
limit=$(awk -v f="${frame:-100}" -v g="$guard_ms" -v b="${buffer:-0}" -v l="$latency_ms" 'BEGIN { printf "%.1f", f + g + b + l }')
row "press to its hit sound at the sink (PulseAudio null sink's monitor): worst" \
  "<= one frame + the sound guard + device buffer + server latency" "worst ${hit_worst:-?} ms (median ${hit_median:-?}; $heard heard, $unheard not, $no_edge taps seen while the last was still held)" \
  "$limit ms = frame ${frame:-?} + guard $guard_ms (the stop and the play 50 ms apart) + buffer ${buffer:-?} + server $latency_ms" \
  "$(awk -v w="${hit_worst:-}" -v l="$limit" -v u="${unheard:-1}" 'BEGIN { print (w != "" && w + 0 <= l + 0 && u == 0) ? "yes" : "NO" }')"

range=$(grep '^perfect range:' "$out")
centre=$(echo "$range" | sed -n 's/.*centre \(-*[0-9.]*\) ms.*/\1/p')
row "centre of the press offsets judged a hit in a rhythm section, against the beat as heard" "within 10 ms of it" \
  "${centre:-?} ms" "${range#perfect range: }" \
  "$(awk -v c="${centre:-}" 'BEGIN { a = c < 0 ? -c : c; print (c != "" && a <= 10) ? "yes" : "NO" }')"

for load in idle busy; do
  results=$(field "^hearts $load: \\(.*\\)")
  label=$([ "$load" = idle ] && echo "alone" || echo "beside 4 busy loops")
  row "timed hearts pressed 30 ms after the ring's meeting frame was on screen ($label): the frame judged (d, 0 = that frame)" \
    "the same frame (d = 0)" "d = ${results:-?}" "the meeting frame, d = 0" \
    "$(echo "${results:-x}" | awk '{ ok = NF > 0; for (i = 1; i <= NF; i++) if ($i != 0) ok = 0; print ok ? "yes" : "NO" }')"
done

read -r shown_median shown_worst < <(sed -n 's/^ring shown idle: median \([-0-9.]*\) ms, worst \([-0-9.]*\) ms.*/\1 \2/p' "$out")
read -r busy_median busy_worst < <(sed -n 's/^ring shown busy: median \([-0-9.]*\) ms, worst \([-0-9.]*\) ms.*/\1 \2/p' "$out")
row "a timed heart's ring-on-mark picture on screen (flushed to the X server) after the sample that judges it d = 0: worst of 10" \
  "<= 5 ms" "${shown_worst:-?} ms (median ${shown_median:-?})" \
  "beside 4 busy loops: worst ${busy_worst:-?} ms (median ${busy_median:-?}); one frame 100 ms" "$(awk -v w="${shown_worst:-}" \
    -v b="${busy_worst:-}" 'BEGIN { print (w != "" && b != "" && w + 0 <= 5 && b + 0 <= 5) ? "yes" : "NO" }')"

heart=$(grep '^heart perfect range:' "$out")
hcentre=$(echo "$heart" | sed -n 's/.*centre \(-*[0-9.]*\) ms.*/\1/p')
row "centre of the press offsets judged perfect on a timed heart, against its ring-on-mark picture on screen" \
  "within 60 ms of it" "${hcentre:-?} ms" "${heart#heart perfect range: }; the perfect window is 3 frames (d = 1, 0, -1)" \
  "$(awk -v c="${hcentre:-}" 'BEGIN { a = c < 0 ? -c : c; print (c != "" && a <= 60) ? "yes" : "NO" }')"

period_field() { sed -n "s/^period $1: \([0-9]*\) frames, median \([0-9.]*\) ms, p99 \([0-9.]*\) ms, longest \([0-9.]*\) ms; stage preparation \([0-9.]*\) ms/\1 \2 \3 \4 \5/p" "$2"; }
read -r in_n in_median in_p99 in_long in_prep < <(period_field idle "$out")
read -r ld_n ld_median ld_p99 ld_long ld_prep < <(period_field loaded "$work/period.out")
cpu_field() { sed -n "s/^frame cpu $1: the game thread's CPU per frame median \([0-9.]*\) ms, p99 \([0-9.]*\) ms, most \([0-9.]*\) ms; the preparation's \([0-9.]*\) ms/\1 \2 \3 \4/p" "$2"; }
read -r ld_cpu_median ld_cpu_p99 _ ld_prep_cpu < <(cpu_field loaded "$work/period.out")
row "live frame period with the music playing, four busy loops on each of its 2 cores (taskset): p99 of ${ld_n:-?} frames (the stage section, then rhythm frames)" \
  "<= 102 ms" "${ld_p99:-?} ms (median ${ld_median:-?}, longest ${ld_long:-?})" \
  "alone on every core: p99 ${in_p99:-?} ms (median ${in_median:-?}, longest ${in_long:-?}); the game thread's CPU per frame under the load: median ${ld_cpu_median:-?} ms, p99 ${ld_cpu_p99:-?} ms" \
  "$(holds "${ld_p99:-}" 102)"
handover=$(sed -n 's/^heaviest frames loaded:.*the last rhythm frame on screen \([0-9.]*\) ms.*/\1/p' "$work/period.out")
row "the stage section's preparation after rhythm section 1's closing frames (from its call to its first hold frame shown), four busy loops on each of its 2 cores" \
  "<= one frame (100 ms)" "${ld_prep:-?} ms" "alone: ${in_prep:-?} ms; its own CPU under the load ${ld_prep_cpu:-?} ms; the last rhythm frame on screen ${handover:-?} ms" "$(holds "${ld_prep:-}" 100)"
