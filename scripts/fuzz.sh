#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan) and runs each
# for a bounded time, JOBS of them at once.
# Usage: fuzz.sh [--build-only|--run-only] FUZZ_BUILD_DIR CONTENT_BUILD_DIR SECONDS [JOBS]
# Seeds: the hand-made cases in fuzz/seeds/<target>/, entries of the generated
# archive and music when the content build exists, and every input that once
# crashed (fuzz/regressions/<target>/, replayed first so a finding stays found).
# Prints one line of figures per target; exits non-zero on any finding.
set -uo pipefail
phases=both
case ${1:-} in
  --build-only) phases=build; shift ;;
  --run-only) phases=run; shift ;;
esac
fuzz_build=$1 content_build=$2 seconds=${3:-60} jobs=${4:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mkdir -p "$fuzz_build"
fuzz_build=$(cd "$fuzz_build" && pwd)  # the targets change directory
targets=()
for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done

if [ $phases != run ]; then
  CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSORABENI_FUZZ=ON -DSORABENI_SANITIZE=ON -DSORABENI_CONTENT=OFF >/dev/null || exit 1
  cmake --build "$fuzz_build" -j "$jobs" --target "${targets[@]}" >"$fuzz_build/build.log" 2>&1 || {
    grep -E 'error' "$fuzz_build/build.log" | head -20
    exit 1
  }
  grep -A4 'warning:' "$fuzz_build/build.log" | head -60
fi
[ $phases = build ] && exit 0

# Entries of the generated archive whose names end as given (".PNG", ".WAV").
extract_entries() {  # archive, suffix regex, out dir, max count
  local archive=$1 suffix=$2 out=$3 max=$4 count=0
  [ -f "$archive" ] || return 0
  local names offsets
  mapfile -t offsets < <(od -An -v -t u4 -j 16384 -N 4096 -w4 "$archive" | tr -d ' ')
  for ((i = 0; i < 1023 && count < max; i++)); do
    local name
    name=$(dd if="$archive" bs=16 skip="$i" count=1 status=none | tr -d '\0')
    [[ "$name" =~ $suffix ]] || continue
    local start=${offsets[$i]} end=${offsets[$((i + 1))]}
    (( end > start && end - start < 4000000 )) || continue
    dd if="$archive" of="$out/$name" bs=1 skip="$start" count=$((end - start)) status=none 2>/dev/null ||
      tail -c +$((start + 1)) "$archive" | head -c $((end - start)) >"$out/$name"
    count=$((count + 1))
  done
}

seed_corpus() {  # target, corpus dir
  local target=$1 corpus=$2 game="$content_build/game"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$target" ] && cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null
  [ -d "fuzz/regressions/$target" ] && cp -n fuzz/regressions/"$target"/* "$corpus"/ 2>/dev/null
  case $target in
    fuzz_png) extract_entries "$game/data.bin" '\.PN' "$corpus" 12 ;;
    fuzz_wav) extract_entries "$game/data.bin" '\.WA' "$corpus" 12 ;;
    fuzz_archive) ;;  # the real archive is large; the hand-made seeds are small chains
    fuzz_mp3) [ -f "$game/data/01" ] && head -c 65536 "$game/data/01" >"$corpus/track01_head" ;;
  esac
}

max_len_of() {
  case $1 in
    fuzz_archive) echo 40000 ;;
    fuzz_message_text) echo 256 ;;
    fuzz_save_record) echo 20000 ;;
    fuzz_live_recording) echo 2048 ;;
    *) echo 65536 ;;
  esac
}

status=0
mkdir -p "$fuzz_build/artifacts"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: its regressions, then the timed run; prints its one line and
# returns non-zero on a finding.
fuzz_one() {  # target
  local target=$1 bin="$fuzz_build/$1"
  # Every input that once crashed must pass before new fuzzing starts.
  if [ -d "fuzz/regressions/$target" ] && ls fuzz/regressions/"$target"/* >/dev/null 2>&1; then
    if ! "$bin" "$root"/fuzz/regressions/"$target"/* >"$fuzz_build/$target.regressions.log" 2>&1; then
      echo "$target: a regression input fails again (see $fuzz_build/$target.regressions.log)"
      return 1
    fi
  fi
  local corpus="$fuzz_build/corpus/$target"
  seed_corpus "$target" "$corpus"
  local log="$fuzz_build/$target.log"
  "$bin" "$corpus" -max_total_time="$seconds" -max_len="$(max_len_of "$target")" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$fuzz_build/artifacts/$target-" -print_final_stats=1 \
    >"$log" 2>&1
  local rc=$?
  local runs speed files
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  speed=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$')
  files=$(ls "$corpus" | wc -l)
  if [ $rc -eq 0 ]; then
    echo "$target: ${runs:-?} runs, ${speed:-?}/s, corpus $files files, no finding"
    return 0
  fi
  echo "$target: FINDING (exit $rc) after ${runs:-?} runs; see $log and $fuzz_build/artifacts/"
  grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5
  return 1
}

# JOBS targets at a time, each into its own file; the lines in target order.
running=0
for target in "${targets[@]}"; do
  if [ $running -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
  { fuzz_one "$target" >"$fuzz_build/$target.result" 2>&1; echo $? >"$fuzz_build/$target.rc"; } &
  running=$((running + 1))
done
wait
for target in "${targets[@]}"; do
  cat "$fuzz_build/$target.result"
  [ "$(cat "$fuzz_build/$target.rc")" = 0 ] || status=1
done
exit $status
