#!/usr/bin/env bash
# Runs every test: builds the optimised tree and runs its tests (unit,
# headless scenarios, the real-window smoke test under Xvfb), then builds the
# same code with AddressSanitizer + UndefinedBehaviorSanitizer and runs the
# unit and scenario tests there, then a short run of each fuzz target when
# any exist. Each next tree is built at low priority while the tests of the
# one before it run, so it takes only the cores they leave idle. Ends with one
# summary line (each step's wall and CPU time above it); exits non-zero on any
# failure.
# Usage: run-tests.sh BUILD_DIR ASAN_DIR FUZZ_DIR JOBS
set -uo pipefail
build=$1 asan=$2 fuzz=$3 jobs=$4
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
steps=()  # the steps started, in the order they are reported

slug() { echo "${1// /-}"; }

# The CPU seconds (user + system) of a step's finished children, from what
# its subshell's `times` wrote (line 2: the children's user and system time).
cpu_of() {  # times file
  awk 'NR == 2 {
    s = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); s += p[1] * 60 + p[2] }
    printf "%.0f", s }' "$1"
}

# Runs a step in a subshell of its own, which notes the outcome with its wall
# and CPU time in $work; so a step may run in the background. The caller
# lists the step in `steps` (a background subshell cannot).
step() {  # name, command...
  local name=$1; shift
  local start=$SECONDS
  (
    "$@"
    rc=$?
    outcome=passed
    [ $rc -eq 0 ] || outcome=FAILED
    # `times` in this shell itself: in a pipe or $(...) it would run in a child.
    times >"$work/$(slug "$name").times"
    echo "$outcome $((SECONDS - start)) $(cpu_of "$work/$(slug "$name").times")" \
      >"$work/$(slug "$name").result"
    exit $rc
  )
}

# The same, quiet: the output goes to a log, of which only the warnings and,
# when the step fails, the errors are shown.
quiet_step() {  # name, command...
  local name=$1
  local log="$work/$(slug "$name").log"
  step "$@" >"$log" 2>&1
  local rc=$?
  if grep -q 'warning:' "$log"; then
    echo "== $name: warnings"
    grep -A4 'warning:' "$log" | head -60
  fi
  [ $rc -eq 0 ] && return 0
  echo "== $name: FAILED"
  grep -E 'error|FAILED' "$log" | head -40
  return 1
}

# ctest in a tree; its output is kept for the totals.
tests_in() {  # dir, extra ctest args...
  local dir=$1; shift
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 600 "$@") 2>&1 |
    tee "$work/ctest-$(basename "$dir").out"
  return "${PIPESTATUS[0]}"
}

configure_asan() {
  ./scripts/configure-asan.sh "$asan" "$build" && nice -n 19 cmake --build "$asan" -j "$jobs"
}

has_fuzz_targets() { ls fuzz/fuzz_*.cpp >/dev/null 2>&1 && [ -x scripts/fuzz.sh ]; }

echo "== build"
steps+=("build")
if step "build" cmake --build "$build" -j "$jobs"; then
  echo "== tests (the sanitizer tree builds beside them)"
  steps+=("tests" "sanitizer build")
  quiet_step "sanitizer build" configure_asan &
  asan_build=$!
  step "tests" tests_in "$build"
  wait $asan_build && asan_built=1 || asan_built=0
else
  echo "== sanitizer build"
  steps+=("sanitizer build")
  quiet_step "sanitizer build" configure_asan && asan_built=1 || asan_built=0
fi

fuzz_build=""
if has_fuzz_targets; then
  steps+=("fuzz build")
  quiet_step "fuzz build" nice -n 19 ./scripts/fuzz.sh --build-only "$fuzz" "$build" 5 "$jobs" &
  fuzz_build=$!
fi
if [ "$asan_built" -eq 1 ]; then
  echo "== sanitizer tests${fuzz_build:+ (the fuzz targets build beside them)}"
  steps+=("sanitizer tests")
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    step "sanitizer tests" tests_in "$asan" -LE shell
fi
if [ -n "$fuzz_build" ] && wait $fuzz_build; then
  echo "== fuzz (short)"
  steps+=("fuzz (short)")
  step "fuzz (short)" ./scripts/fuzz.sh --run-only "$fuzz" "$build" 5 "$jobs"
fi

# The totals of every ctest run: "N tests failed out of M" and the skipped.
passed=0 total=0 skipped=0
for out in "$work"/ctest-*.out; do
  [ -f "$out" ] || continue
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$out" | tail -1)
  if [ -n "$line" ]; then
    failed=${line#*passed, }; failed=${failed%% *}
    of=${line##* }
    total=$((total + of)); passed=$((passed + of - failed))
  fi
  skipped=$((skipped + $(grep -cE '\(Skipped\)$' "$out")))
done

status=0
echo "== summary"
for name in "${steps[@]}"; do
  result="$work/$(slug "$name").result"
  if [ -f "$result" ]; then
    read -r outcome wall cpu <"$result"
  else
    outcome=FAILED wall=? cpu=?
  fi
  [ "$outcome" = passed ] || status=1
  echo "  $name: $outcome ($wall s, $cpu CPU-s)"
done
if [ $status -eq 0 ] && [ "$asan_built" -eq 1 ]; then
  echo "ALL TESTS PASSED: $passed of $total tests passed, $skipped of them skipped (optimised and sanitizer builds)"
else
  echo "TESTS FAILED: $passed of $total tests passed, $skipped of them skipped; the failed steps are listed above"
  status=1
fi
exit $status
