#!/usr/bin/env bash
# Only src/platform/ may talk to the operating system. Game code that
# includes an OS or library header, or calls the C library's rand, time or
# fopen instead of the platform's functions, fails this test.
# Args: build dir, content dir (unused).
set -uo pipefail
cd "$(dirname "$0")/.."
game_dirs=()
for d in shell assets screen ui game_data live scenes resources; do
  [ -d "src/$d" ] && game_dirs+=("src/$d")
done
[ ${#game_dirs[@]} -eq 0 ] && exit 0
pattern='#[[:space:]]*include[[:space:]]*<(SDL|ft2build|freetype|fontconfig|iconv|png|mpg123|lame|unistd|fcntl|dirent|pthread|sys/)'
pattern+='|\bSDL_[A-Za-z]|(^|[^A-Za-z0-9_.>:])(std::)?(rand|srand|time|fopen)[[:space:]]*\('
found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${game_dirs[@]}")
if [ -n "$found" ]; then
  echo "Game code must go through src/platform/platform.h:"
  echo "$found"
  exit 1
fi
