#!/usr/bin/env bash
# Runs every test: builds the optimised tree and runs its tests (unit,
# headless scenarios, the real-window smoke test under Xvfb), then builds the
# same code with AddressSanitizer + UndefinedBehaviorSanitizer and runs the
# unit and scenario tests there, then a short run of each fuzz target when
# any exist. Ends with one summary line; exits non-zero on any failure.
# Usage: run-tests.sh BUILD_DIR ASAN_DIR FUZZ_DIR JOBS
set -uo pipefail
build=$1 asan=$2 fuzz=$3 jobs=$4
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
status=0
summary=()
passed=0 total=0 skipped=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

step() {  # name, command...: runs it, records the outcome and its time
  local name=$1; shift
  echo "== $name"
  local start=$SECONDS
  if "$@"; then
    summary+=("$name: passed ($((SECONDS - start)) s)")
    return 0
  fi
  summary+=("$name: FAILED ($((SECONDS - start)) s)")
  status=1
  return 1
}

# ctest in a tree; adds its "N tests failed out of M" to the totals.
tests_in() {  # dir, extra ctest args...
  local dir=$1; shift
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 600 "$@") 2>&1 | tee "$out"
  local rc=${PIPESTATUS[0]}
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$out" | tail -1)
  if [ -n "$line" ]; then
    local failed=${line#*passed, }; failed=${failed%% *}
    local of=${line##* }
    total=$((total + of)); passed=$((passed + of - failed))
  fi
  skipped=$((skipped + $(grep -cE '\(Skipped\)$' "$out")))
  return "$rc"
}

if step "build" cmake --build "$build" -j "$jobs"; then
  step "tests" tests_in "$build"
fi

configure_asan() {  # quiet, but the step's own "== name" line still shows
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DSORABENI_SANITIZE=ON -DSORABENI_CONTENT=OFF -DSORABENI_CONTENT_DIR="$(realpath "$build")/game" >/dev/null
}

step "sanitizer configure" configure_asan &&
if step "sanitizer build" cmake --build "$asan" -j "$jobs"; then
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    step "sanitizer tests" tests_in "$asan" -LE shell
fi

if ls fuzz/*.cpp >/dev/null 2>&1 && [ -x scripts/fuzz.sh ]; then
  step "fuzz (short)" ./scripts/fuzz.sh "$fuzz" "$build" 5
fi

echo "== summary"
printf '  %s\n' "${summary[@]}"
if [ $status -eq 0 ]; then
  echo "ALL TESTS PASSED: $passed of $total tests passed, $skipped of them skipped (optimised and sanitizer builds)"
else
  echo "TESTS FAILED: $passed of $total tests passed, $skipped of them skipped; the failed steps are listed above"
fi
exit $status
