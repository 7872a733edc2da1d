#!/usr/bin/env bash
# Configures the sanitizer tree (AddressSanitizer + UndefinedBehaviorSanitizer,
# -O1 with line tables, no content of its own: it uses the optimised tree's,
# and its tests that need it fail without it).
# The one place these flags are set: make test, make test-asan and make soak
# share the tree, so they must configure it alike or each would rebuild it.
# Usage: configure-asan.sh ASAN_DIR BUILD_DIR
set -euo pipefail
asan=$1 build=$2
cd "$(dirname "$0")/.."
mkdir -p "$build"
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DSORABENI_SANITIZE=ON -DSORABENI_CONTENT=OFF -DSORABENI_CONTENT_DIR="$(realpath "$build")/game" \
  -DSORABENI_REQUIRE_CONTENT=ON \
  >/dev/null
