#!/usr/bin/env bash
# Runs every test: the optimised build's tests (unit, scenarios, real-window
# smoke test), the same unit and scenario tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target when any
# exist. Ends with one summary line; exits non-zero on any failure.
set -uo pipefail
build=$1 asan=$2 fuzz=$3 jobs=$4
status=0
summary=()

run_step() {  # name, command...
  local name=$1; shift
  echo "== $name"
  if "$@"; then summary+=("$name: passed"); else summary+=("$name: FAILED"); status=1; fi
}

run_step "tests" bash -c "cd '$build' && ctest -j '$jobs' --output-on-failure --timeout 600"

cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORABENI_SANITIZE=ON \
  -DSORABENI_CONTENT=OFF -DSORABENI_CONTENT_DIR="$(realpath "$build")/game" >/dev/null
run_step "sanitizer build" cmake --build "$asan" -j "$jobs"
if [ $status -eq 0 ]; then
  run_step "sanitizer tests" bash -c "cd '$asan' && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -j '$jobs' --output-on-failure --timeout 900 -LE shell"
fi

if ls fuzz/*.cpp >/dev/null 2>&1; then
  run_step "fuzz (short)" ./scripts/fuzz.sh "$fuzz" "$build" 5
fi

echo "== summary"
printf '  %s\n' "${summary[@]}"
if [ $status -eq 0 ]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit $status
