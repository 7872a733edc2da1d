#!/usr/bin/env bash
# `make bench`: measures every figure of the benchmark report in one run and
# ends with one table (also written to BUILD/bench/report.md): per figure its
# goal, its value, a reference measured in the same run and whether it holds.
# In-process figures come from the benchmarks binary (the least CPU time of
# five repetitions, so that a busy machine counts least); the real window's
# from the game under Xvfb, each beside a busy loop measured the same way.
#   bench/report.sh BUILD_FOLDER
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
content="$build/game"
out="$build/bench"
mkdir -p "$out"
work=$(mktemp -d)
rows="$out/rows.tsv"
: >"$rows"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

say() { echo "bench: $*" >&2; }
# row FIGURE GOAL VALUE REFERENCE HOLDS
row() { printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" >>"$rows"; }
holds() { awk -v v="$1" -v g="$2" 'BEGIN { print (v != "" && v + 0 <= g + 0) ? "yes" : "NO" }'; }
fmt() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.*f", d, v }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; }'; }

# ---- the music clock (runs beside the rest: it mostly waits) ------------------
(bash "$root/bench/audio_clock.sh" 90 >"$work/clock.txt" 2>&1) &
clock_pid=$!
pids+=("$clock_pid")

# ---- in-process figures ---------------------------------------------------------
say "benchmarks (about a minute)"
"$build/benchmarks" --benchmark_repetitions=5 --benchmark_format=csv \
  --benchmark_filter='BusiestLiveFrame|GamePictures|RedrawKeptPicture|DecodeOnePicture|FullScreenCopy|KeptGlyph|BareGlyph' \
  >"$out/benchmarks.csv" 2>"$work/benchmarks.err"
# bm NAME [COLUMN]: the least value of that column (4: CPU time) over the repetitions.
bm() {
  awk -F, -v name="\"$1\"" -v col="${2:-4}" '
    $1 == name && $9 == "" { if (best == "" || $col + 0 < best + 0) best = $col }
    END { print best }' "$out/benchmarks.csv"
}

frame=$(bm BM_BusiestLiveFrame)
copy_us=$(bm BM_FullScreenCopy)
row "busiest live frame (stage, every mark, burst, 8 animations, 50 crowd texts, HUD; CPU)" "<= 10 ms" \
  "$(fmt "$frame" 2) ms" "a full-screen copy $(fmt "$copy_us" 0) us" "$(holds "$frame" 10)"

ours=$(bm BM_DecodeGamePictures)
simplified=$(bm BM_LibpngSimplifiedGamePictures)
adler=$(bm BM_Adler32GamePictures)
row "PNG decode of 10 of the game's pictures (our reader, output allocated per picture)" \
  "<= libpng simplified" "$(fmt "$ours" 2) ms" \
  "libpng simplified $(fmt "$simplified" 2) ms; ours inflates 8-bit RGB and RGBA whole with libdeflate (every CRC and the Adler-32 checked; zlib's Adler-32 alone costs $(fmt "$adler" 2) ms) and unfilters them itself, leaves the rest to libpng, and adds the ink and alpha runs" \
  "$(holds "$ours" "$simplified")"

kept=$(bm BM_RedrawKeptPicture)
decode=$(bm BM_DecodeOnePicture)
row "redraw of a kept full-screen picture with alpha" "<= 0.1 x its decode" "$(fmt "$kept" 2) ms" \
  "its decode $(fmt "$decode" 2) ms (x $(ratio "$kept" "$decode"))" \
  "$(awk -v k="$kept" -v d="$decode" 'BEGIN { print (k != "" && k <= 0.1 * d) ? "yes" : "NO" }')"

for px in 24 32 48 71; do
  g=$(bm "BM_KeptGlyph/$px")
  b=$(bm "BM_BareGlyph/$px")
  row "a glyph at $px px (smoothed, its mask kept)" "<= its bare render" "$(fmt "$g" 1) us" \
    "bare glyph render at $((2 * px)) px $(fmt "$b" 1) us" "$(holds "$g" "$b")"
done

# A whole live: the scenario test of a perfect player, from the game's
# start-up to the end of the results, beside the same process doing nothing.
TIMEFORMAT='%U %S'
live_test='LiveScenario.APerfectLiveHitsEveryBeatEarnsEveryBonusAndFillsTheBar'
cpu_of() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.2f", $1 + $2 }'; }
live_s=$(cd "$build" && TMPDIR="$work" cpu_of ./unit_tests --gtest_filter="$live_test")
idle_s=$(cd "$build" && TMPDIR="$work" cpu_of ./unit_tests --gtest_filter=None)
row "a whole live headless (a perfect player, start-up to the end of the results; CPU)" "<= 1 s" "$live_s s" \
  "the test process alone $idle_s s" "$(holds "$live_s" 1)"

# ---- headless playthrough of every scene, and its peak memory ---------------------
say "headless playthrough of every scene"
TIMEFORMAT='%U %S'
soak_cpu=$({ time "$build/sorabeni-soak" --seeds 1 --lives 3 --every-scene --headless "$build/sorabeni-headless" \
  --data "$content" --work "$work/soak" >"$work/soak.txt" 2>&1; } 2>&1 | awk '{ printf "%.2f", $1 + $2 }')
soak_peak=$(sed -n 's/.*peak RSS \([0-9.]*\) MiB.*/\1/p' "$work/soak.txt" | head -1)
soak_virtual=$(sed -n 's/.* \([0-9.]*\) virtual h.*/\1/p' "$work/soak.txt" | head -1 | awk '{ printf "%.0f", $1 * 3600 }')
if grep -q 'SOAK PASSED' "$work/soak.txt"; then
  row "a scripted playthrough of every scene (the soak's monkey, seed 1, 3 lives; CPU)" "<= 20 s" "$soak_cpu s" \
    "${soak_virtual:-?} s of virtual time" "$(holds "$soak_cpu" 20)"
else
  row "a scripted playthrough of every scene" "<= 20 s" "failed: $(grep -m1 'never entered\|FAILED' "$work/soak.txt")" \
    "$soak_cpu s CPU" "NO"
fi

# ---- the real window under Xvfb --------------------------------------------------
# cpu_ticks PID: user + system clock ticks of the process (all its threads).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
hz=$(getconf CLK_TCK)
# cpu_beside PID SECONDS: the process's CPU in % of one core over SECONDS,
# then a busy loop's over the same SECONDS at the same time.
cpu_beside() {
  local pid=$1 span=$2
  (while :; do :; done) &
  local busy=$!
  local a0 b0 a1 b1
  a0=$(cpu_ticks "$pid") b0=$(cpu_ticks "$busy")
  sleep "$span"
  a1=$(cpu_ticks "$pid") b1=$(cpu_ticks "$busy")
  kill "$busy" 2>/dev/null
  wait "$busy" 2>/dev/null
  awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v s="$span" -v hz="$hz" \
    'BEGIN { printf "%.2f %.1f\n", 100 * a / hz / s, 100 * b / hz / s }'
}
peak_mb() { awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }

real_window() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || return 1
  source "$root/tests/support/xvfb.bash"
  start_xvfb 1920x1080x24 "$work" || return 1
  pids+=("$xvfb_pid")
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  local span=10

  # Start to first frame: five starts of the game and of a bare SDL program.
  local starts="" bares="" showns="" shown k line
  for k in 1 2 3 4 5; do
    rm -rf "$work/home/.local"
    (cd "$content" && exec env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
      XDG_RUNTIME_DIR="$work/run" SORABENI_FIRST_FRAME=1 "$build/sorabeni") >"$work/start$k.out" 2>&1 &
    local p=$! launched
    launched=$(date +%s%N)
    # Without the game's own probe: from the launch until its window shows.
    timeout 10 xdotool search --sync --onlyvisible --class sorabeni >/dev/null 2>&1
    shown=$(awk -v a="$launched" -v b="$(date +%s%N)" 'BEGIN { printf "%.0f", (b - a) / 1e6 }')
    for _ in $(seq 100); do grep -q 'first frame' "$work/start$k.out" 2>/dev/null && break; sleep 0.05; done
    kill -TERM "$p" 2>/dev/null
    wait "$p" 2>/dev/null
    line=$(grep -o 'first frame [0-9.]* ms' "$work/start$k.out" | awk '{ print $3 }')
    starts="$starts ${line:-}"
    showns="$showns $shown"
    "$build/bench_bare_first_frame" >"$work/bare$k.out" 2>&1
    bares="$bares $(grep -o 'first frame [0-9.]* ms' "$work/bare$k.out" | awk '{ print $3 }')"
  done
  median() { echo "$@" | tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
  local start_ms bare_ms bare_peak
  start_ms=$(median $starts)
  bare_ms=$(median $bares)
  bare_peak=$(grep -o 'peak memory [0-9]* kB' "$work/bare1.out" | awk '{ printf "%.0f", $3 / 1024 }')
  if [ -n "$start_ms" ]; then
    row "start to first presented frame (real window, median of 5, from the process's start)" "<= 150 ms" \
      "$(fmt "$start_ms" 0) ms" "a bare SDL window $(fmt "$bare_ms" 0) ms" "$(holds "$start_ms" 150)"
  else
    row "start to first presented frame (the game has no first-frame probe yet: launch to its window shown, from outside, median of 5)" \
      "<= 150 ms" "$(median $showns) ms" "a bare SDL window's first frame $(fmt "$bare_ms" 0) ms" \
      "$(holds "$(median $showns)" 150)"
  fi

  # The title, then the main menu, as the smoke test reaches them.
  rm -rf "$work/home/.local"
  (cd "$content" && exec env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy "$build/sorabeni") >"$work/game.out" 2>&1 &
  local game=$!
  pids+=("$game")
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --class sorabeni 2>/dev/null | head -1)
  [ -n "$window" ] || return 1
  "$build/sorabeni-headless" --data "$content" --home "$work/twin" --until 30000 \
    --shot 29000="$work/twin.png" >/dev/null 2>&1 || return 1
  # The title's stage lights along its top, then the letters of its logo (the
  # window's picture sits 20 rows lower, below the menu bar).
  convert "$work/twin.png" -crop 1280x40+0+0 +repage "$work/lights.png"
  convert "$work/twin.png" -crop 520x110+60+275 +repage "$work/logo.png"
  shows() {  # reference, size, x, y: fewer than a tenth of the pixels differ
    import -window "$window" "$work/now.png" 2>/dev/null || return 1
    convert "$work/now.png" -crop "$2+$3+$(($4 + 20))" +repage "$work/now_crop.png" 2>/dev/null || return 1
    local differing
    differing=$(compare -metric AE -fuzz 12% "$1" "$work/now_crop.png" null: 2>&1 | awk '{ printf "%d", $1 }')
    [ "$differing" -lt $(( ${2%x*} * ${2#*x} / 10 )) ] 2>/dev/null
  }
  # Clicks end the boot scenes' waits until the stage shows; then no click
  # until the logo is there and the title waits for its click.
  local reached=""
  for _ in $(seq 240); do
    kill -0 "$game" 2>/dev/null || return 1
    shows "$work/lights.png" 1280x40 0 0 && { reached=stage; break; }
    xdotool mousemove --window "$window" 700 320 click 1
    sleep 0.25
  done
  if [ -n "$reached" ]; then
    reached=""
    for _ in $(seq 240); do
      shows "$work/logo.png" 520x110 60 275 && { reached=logo; break; }
      sleep 0.1
    done
  fi
  if [ -n "$reached" ]; then
    sleep 2
    read -r title_cpu title_busy < <(cpu_beside "$game" "$span")
    local tick_ms
    tick_ms=$(awk -v c="$title_cpu" 'BEGIN { printf "%.2f", c / 100 * 100 }')  # % of a core x 100 ms per tick
    row "waiting at the title (real window, $span s, CPU)" "<= 1 %" "$title_cpu %" "busy loop beside it $title_busy %" \
      "$(holds "$title_cpu" 1)"
    row "the title's tick (its CPU per 100 ms tick while waiting)" "<= 1 ms" "$tick_ms ms" "the tick period 100 ms" \
      "$(holds "$tick_ms" 1)"
    xdotool mousemove --window "$window" 700 320 click 1
    sleep 5
    read -r menu_cpu menu_busy < <(cpu_beside "$game" "$span")
    row "waiting at the main menu (real window, $span s, CPU)" "<= 1 %" "$menu_cpu %" "busy loop beside it $menu_busy %" \
      "$(holds "$menu_cpu" 1)"
    local menu_peak
    menu_peak=$(peak_mb "$game")
    row "peak memory at the main menu (real window)" "<= 150 MB" "$menu_peak MB" "a bare SDL window ${bare_peak:-?} MB" \
      "$(holds "$menu_peak" 150)"
  else
    row "waiting at the title / main menu (real window)" "<= 1 %" "the title was not reached" "" "NO"
  fi
  kill -TERM "$game" 2>/dev/null
  wait "$game" 2>/dev/null

  # A message's click-wait: the star blinking over a still picture.
  "$build/bench_click_wait_sdl" "$span" >"$work/wait.out" 2>&1 &
  local waiter=$!
  pids+=("$waiter")
  sleep 0.5
  read -r wait_cpu wait_busy < <(cpu_beside "$waiter" "$((span - 2))")
  wait "$waiter" 2>/dev/null
  row "waiting at a message's click-wait (real window, $((span - 2)) s, CPU)" "<= 1 %" "$wait_cpu %" \
    "busy loop beside it $wait_busy %" "$(holds "$wait_cpu" 1)"
  return 0
}
say "the real window under Xvfb (about a minute)"
real_window || row "the real window's figures" "" "not measured (no Xvfb, or the game did not start)" "" "n/a"

# ---- peak memory in a live (headless twin, over the playthrough) -------------------
if [ -n "${soak_peak:-}" ]; then
  row "peak memory over 3 lives and every scene (headless twin)" "<= 150 MB" "$soak_peak MB" "" "$(holds "$soak_peak" 150)"
fi

# ---- content generation on 2 cores ------------------------------------------------
say "content generation on 2 cores (about a minute)"
cores=$(taskset -pc $$ 2>/dev/null | awk -F': ' '{ print $2 }' | cut -d, -f1-2 | sed 's/-.*//')
start_ns=$(date +%s%N)
taskset -c 0,1 "$build/sorabeni-content" --out "$work/content" >"$work/content.out" 2>&1 &
gen=$!
pids+=("$gen")
gen_peak=0
while kill -0 "$gen" 2>/dev/null; do
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$gen/status" 2>/dev/null)
  [ -n "$kb" ] && [ "$kb" -gt "$gen_peak" ] && gen_peak=$kb
  sleep 0.2
done
wait "$gen"
gen_code=$?
gen_s=$(awk -v a="$start_ns" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
gen_mb=$(awk -v k="$gen_peak" 'BEGIN { printf "%.0f", k / 1024 }')
threads=$(grep -o '[0-9]* threads' "$work/content.out" | head -1)
gen_cpu=$(grep -o 'CPU [0-9.]* s' "$work/content.out" | head -1)
if [ "$gen_code" -eq 0 ]; then
  row "content generation on 2 cores (wall)" "<= 60 s" "$gen_s s" \
    "${threads:-?} under a 2-core affinity; its own ${gen_cpu:-CPU ?} (wall above half of it is other work on those cores); load $(cut -d' ' -f1 /proc/loadavg)" \
    "$(holds "$gen_s" 60)"
  row "content generation's peak memory" "<= 700 MB" "$gen_mb MB" "" "$(holds "$gen_mb" 700)"
else
  row "content generation on 2 cores" "<= 60 s" "failed (exit $gen_code)" "" "NO"
fi

# ---- the music clock ----------------------------------------------------------------
say "waiting for the music clock's 90 s track"
wait "$clock_pid"
buffer_ms=$(grep -o 'buffer [0-9]* frames ([0-9.]* ms)' "$work/clock.txt" | grep -o '([0-9.]*' | tr -d '(')
read -r first last low high < <(sed -n 's/.*first \(-*[0-9.]*\) ms, last \(-*[0-9.]*\) ms, range \(-*[0-9.]*\)\.\.\(-*[0-9.]*\) ms.*/\1 \2 \3 \4/p' "$work/clock.txt")
driver=$(grep -o '^driver [a-z0-9_]*' "$work/clock.txt" | awk '{ print $2 }')
if [ -n "${high:-}" ]; then
  worst=$(awk -v a="$low" -v b="$high" 'BEGIN { a = a < 0 ? -a : a; b = b < 0 ? -b : b; print (a > b ? a : b) }')
  drift=$(awk -v a="$first" -v b="$last" 'BEGIN { d = b - a; print (d < 0 ? -d : d) }')
  limit=$(awk -v b="$buffer_ms" 'BEGIN { print b + 5 }')
  instant=$(sed -n 's/^the same at the polls.* range \(-*[0-9.]*\.\.-*[0-9.]*\) ms.*/\1/p' "$work/clock.txt")
  row "music clock against the device over a 90 s track ($driver driver), where each block ends: worst error" \
    "<= one buffer + 5 ms" "$worst ms" "one buffer $buffer_ms ms; at the polls' own instants ${instant:-?} ms" \
    "$(holds "$worst" "$limit")"
  row "music clock drift over the 90 s track (mean error over its last 5 s - over its first 5 s)" "<= 5 ms" \
    "$drift ms" "first $first ms, last $last ms" "$(holds "$drift" 5)"
else
  row "music clock over a 90 s track" "<= one buffer + 5 ms" "did not run" "$(tail -1 "$work/clock.txt")" "NO"
fi

# ---- the music clock against a real sound server ------------------------------------
say "the music clock against a private PulseAudio"
bash "$root/tests/sound_server.sh" "$build" >"$work/server.txt" 2>&1
server=$(sed -n 's/^music clock against the recording: \([-+0-9.]*\) ms (allowed \([0-9.]*\) ms.*/\1 \2/p' "$work/server.txt")
if [ -n "$server" ]; then
  read -r server_error server_allowed <<<"$server"
  row "music clock against a PulseAudio null sink's recorded monitor: first kick" "<= 10 ms + server latency" \
    "$server_error ms" "allowed $server_allowed ms; $(grep -m1 '^effect:' "$work/server.txt")" \
    "$(awk -v e="$server_error" -v a="$server_allowed" 'BEGIN { e = e < 0 ? -e : e; print (e <= a ? "yes" : "NO") }')"
else
  row "music clock against a PulseAudio null sink" "<= 10 ms + server latency" \
    "$(grep -m1 'skipped\|never\|failed' "$work/server.txt" || echo "did not run")" "" "n/a"
fi

# ---- the live's timing as a player meets it (real window, sound server, XTest presses) -----
say "the live's timing in the real window (about 2 minutes)"
bash "$root/bench/live_timing.sh" "$build" >>"$rows"

# ---- the live's sync with the sound: the clock idle, stalled and loaded ----------------
say "the music clock through stalls and load (about 3 minutes)"
bash "$root/bench/live_sync.sh" "$build" "$rows" >"$work/live_sync.txt" 2>&1

# ---- the table ------------------------------------------------------------------------
{
  echo "# Benchmark report ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg))"
  echo
  echo "| figure | goal | value | reference (same run) | holds |"
  echo "|---|---|---|---|---|"
  awk -F'\t' '{ printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5 }' "$rows"
} >"$out/report.md"
echo
cat "$out/report.md"
