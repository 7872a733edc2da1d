#!/usr/bin/env bash
# Only src/platform/ may talk to the operating system. Game code that
# includes an OS or library header, reads files, clocks, randomness or the
# environment by itself (rand, time, fopen, getenv, <chrono>, <random>,
# <fstream>, <filesystem>, <thread>) instead of through platform.h fails.
# Args: build dir, content dir (unused).
set -uo pipefail
cd "$(dirname "$0")/.."
game_dirs=()
for d in shell app assets screen ui game_data live scenes resources; do
  [ -d "src/$d" ] && game_dirs+=("src/$d")
done
[ ${#game_dirs[@]} -eq 0 ] && exit 0
pattern='#[[:space:]]*include[[:space:]]*<(SDL|ft2build|freetype|fontconfig|iconv|png|mpg123|lame|unistd|fcntl|dirent|pthread|sys/'
pattern+='|chrono>|random>|fstream>|filesystem>|thread>|ctime>)'
pattern+='|\bSDL_[A-Za-z]|(^|[^A-Za-z0-9_.>:])(std::)?(rand|srand|time|fopen|getenv)[[:space:]]*\('
found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${game_dirs[@]}")
if [ -n "$found" ]; then
  echo "Game code must go through src/platform/platform.h:"
  echo "$found"
  exit 1
fi
