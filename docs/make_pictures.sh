#!/usr/bin/env bash
# Remakes the README's two pictures with the headless twin: the title screen
# (its start button shown) and the main menu of a first run, once the
# introduction and the guide have been clicked through and the hint shows.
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

# Into the menu, then clicks on an empty spot through the introduction and guide.
{
  echo "$((title + 500)) click 700 300"
  for t in $(seq $((title + 1300)) 700 $((title + 17300))); do echo "$t click 700 300"; done
} >"$work/menu.script"
twin --script "$work/menu.script" --until $((title + 19400)) \
  --shot $((title + 19300))="$docs/main_menu.png" >/dev/null
echo "wrote $docs/title.png and $docs/main_menu.png"
