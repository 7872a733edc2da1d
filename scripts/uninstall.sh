#!/usr/bin/env bash
# Removes every file named in an install manifest (one absolute path a line,
# as cmake --install writes it, DESTDIR included), then the game's own folders
# (those named sorabeni and what is below them) left empty, deepest first.
# Folders that are not the game's own stay, empty or not.
set -euo pipefail
manifest=$1
mapfile -t files < "$manifest"
dirs=()
for f in "${files[@]}"; do
  [ -n "$f" ] || continue
  if [ -e "$f" ] || [ -L "$f" ]; then rm -f -- "$f"; fi
  d=$(dirname -- "$f")
  while [ "$d" != "/" ] && [ "$d" != "." ]; do
    case "$d" in */sorabeni|*/sorabeni/*) dirs+=("$d") ;; esac
    d=$(dirname -- "$d")
  done
done
printf '%s\n' "${dirs[@]}" | sort -u | awk '{ print length($0) " " $0 }' | sort -rn | cut -d' ' -f2- |
  while IFS= read -r d; do rmdir -- "$d" 2>/dev/null || true; done
rm -f -- "$manifest"
