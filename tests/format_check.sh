#!/usr/bin/env bash
# The game's sources follow the project's .clang-format (src/, every .cpp and
# .h): clang-format would change nothing. A hand-laid table keeps its layout
# between "// clang-format off" and "// clang-format on". A file that fails
# is named with clang-format's first complaints; `clang-format -i FILE` (or
# `git clang-format` on the lines you changed) mends it.
# Args: build dir, content dir (unused).
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "missing tool: clang-format (scripts/install-deps.sh installs it)"; exit 1; }
status=0
while IFS= read -r -d '' f; do
  if ! out=$(clang-format --dry-run --Werror "$f" 2>&1); then
    echo "$f does not follow .clang-format:"
    echo "$out" | head -6
    status=1
  fi
done < <(find src \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ $status -eq 0 ] && echo "ok: src/ follows .clang-format"
exit $status
