#!/usr/bin/env bash
# Installs the Debian packages the build, the content tool, the tests (the
# smoke tests compile a small Xlib helper; the package is checked by lintian,
# its software-centre entry by appstreamcli and the help pages in Chromium),
# the fuzz build and the benchmarks need.
# Idempotent and quiet: it asks apt-get only for what is missing, and runs
# `apt-get update` only when something is. As a normal user it prints the
# one command to run and stops with exit code 1.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpulse-dev libpng-dev libdeflate-dev zlib1g-dev libfreetype-dev libfontconfig-dev fonts-ipafont-gothic
  libmpg123-dev libmp3lame-dev libsamplerate0-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xdotool x11-apps imagemagick libx11-dev
  pulseaudio pulseaudio-utils
  desktop-file-utils dpkg-dev fakeroot
  lintian appstream man-db chromium python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$out" 2>&1; then
  cat "$out" >&2
  echo "install-deps: apt-get failed" >&2
  exit 1
fi
