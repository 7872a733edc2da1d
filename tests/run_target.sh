#!/usr/bin/env bash
# `make run` builds every file the running game opens: its program, the
# content (data.bin, its continuations and data/NN, written with the
# content stamp) and both Help pages (with the pictures they name, written
# by the same command). The targets are read from the run recipe itself and
# each file is followed up ninja's graph (ninja -t query) to one of them.
# Args: build dir, content dir.
set -uo pipefail
build=$(cd "$1" && pwd)
content=$(cd "$2" && pwd)
cd "$(dirname "$0")/.."
if ! grep -q '^SORABENI_CONTENT:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
   grep -q '^SORABENI_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "skipped: a tree without the content (or the sanitizer tree)"
  exit 0
fi

line=$(make -n -s run BUILD="$build" | grep -E 'cmake --build .* --target ')
targets=$(sed -E 's/.* --target //' <<<"$line")
[ -n "$targets" ] || { echo "FAIL: no cmake --build --target line in the run recipe"; exit 1; }

# The files, as ninja names them (relative to the build dir).
relative=${content#"$build"/}
files="sorabeni $relative/content.stamp"
for page in $(grep -oE '"help/[^"]+\.html"' src/resources/about_settings.h | tr -d '"'); do
  files="$files $relative/$page"
done
[ "$(wc -w <<<"$files")" -ge 4 ] || { echo "FAIL: the Help pages were not found in about_settings.h"; exit 1; }

# Is `node` one of the run's targets, or an input of something that leads to one?
reaches() {
  local -A seen=()
  local queue=("$1") node out
  while [ ${#queue[@]} -gt 0 ]; do
    node=${queue[0]}
    queue=("${queue[@]:1}")
    for t in $targets; do [ "$node" = "$t" ] && return 0; done
    [ -n "${seen[$node]:-}" ] && continue
    seen[$node]=1
    while read -r out; do queue+=("$out"); done < <(
      ninja -C "$build" -t query "$node" 2>/dev/null |
        awk '/^  outputs:/ {o = 1; next} /^  [a-z]+:/ {o = 0} o && /^    / {print $1}')
  done
  return 1
}

status=0
for f in $files; do
  if reaches "$f"; then
    echo "ok: $f is built by make run ($targets)"
  else
    echo "FAIL: $f, which the game opens, is not built by make run (targets: $targets)"
    status=1
  fi
done
exit $status
