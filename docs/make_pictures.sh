#!/usr/bin/env bash
# Remakes the README's three pictures with the headless twin: the title screen
# (its start button shown), the main menu of a first run, once the
# introduction and the guide have been clicked through and the hint shows,
# and that run's first daily live in its first rhythm section.
# Usage: docs/make_pictures.sh [BUILD]   (default: build)
set -eu
build=${1:-build}
docs=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
twin() { "$build/sorabeni-headless" --data "$build/game" --home "$work/home" "$@"; }

# The title's music starts at a fixed virtual time; find it from a quiet run.
twin --until 30000 --log "$work/quiet.log"
title=$(grep -m1 'music open "data\\\\07"' "$work/quiet.log" | cut -d' ' -f1)
twin --until $((title + 2500)) --shot $((title + 2400))="$docs/title.png" >/dev/null
rm -rf "$work/home"

# Into the menu, then clicks on an empty spot through the introduction and
# guide; then the daily live: the one character, the first song, the first
# outfit, clicks through the pre-live sequence and taps of Space in the live.
menu=$((title + 19400))
{
  echo "$((title + 500)) click 700 300"
  for t in $(seq $((title + 1300)) 700 $((title + 17300))); do echo "$t click 700 300"; done
  echo "$menu click 100 100"
  for t in $(seq $((menu + 1000)) 700 $((menu + 12000))); do echo "$t click 700 600"; done
  echo "$((menu + 13000)) click 400 150"
  echo "$((menu + 17000)) click 640 224"
  echo "$((menu + 21000)) click 300 360"
  for t in $(seq $((menu + 24000)) 1000 $((menu + 41000))); do echo "$t click 640 100"; done
  for t in $(seq $((menu + 42000)) 150 $((menu + 52000))); do echo "$t key space"; done
} >"$work/menu.script"
twin --script "$work/menu.script" --until $((menu + 52100)) \
  --shot $((title + 19300))="$docs/main_menu.png" --shot $((menu + 52000))="$docs/live.png" >/dev/null
echo "wrote $docs/title.png, $docs/main_menu.png and $docs/live.png"
