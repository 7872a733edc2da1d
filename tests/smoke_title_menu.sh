#!/usr/bin/env bash
# Real-window smoke test of the first screens: under Xvfb the game runs its
# boot scenes up to the title, a click in the window leads into the main
# menu, and the window's picture must have changed. SIGTERM then ends the
# game through its normal shutdown (exit code 0, save file written).
# Arguments: build folder, content folder.
set -u
build=$(cd "$1" && pwd)
content=$(cd "$2" 2>/dev/null && pwd) || { echo "no content folder $2"; exit 1; }
[ -f "$content/data.bin" ] || { echo "skipped: no data.bin in $content"; exit 0; }
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
game_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/support/xvfb.bash"
start_xvfb 1920x1080x24 "$work" || exit 1
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A runtime folder of its own keeps the single-instance lock apart from any
# other copy of the game running at the same time (another test, a player).
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
(cd "$content" && exec env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy "$build/sorabeni") >"$work/game.out" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --class sorabeni 2>/dev/null | head -1)
[ -n "$window" ] || { echo "no game window"; cat "$work/game.out"; exit 1; }

# The logo (about 13 s), the attention screen (about 8 s) and the title's
# fades: after 30 s the title waits for its click.
sleep 30
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early"; cat "$work/game.out"; exit 1; }
import -window root "$work/title.png"
# Client (700, 300) is on no button of the menu; the window adds its
# 20-pixel menu bar above the picture.
xdotool mousemove --window "$window" 700 320 click 1
sleep 4
import -window root "$work/menu.png"
changed=$(compare -metric AE "$work/title.png" "$work/menu.png" null: 2>&1 | cut -d' ' -f1)
echo "pixels changed from the title to the main menu: $changed"
[ "${changed%.*}" -gt 10000 ] 2>/dev/null || { echo "the picture did not change"; exit 1; }

kill -TERM "$game_pid"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; cat "$work/game.out"; exit 1; }
[ -f "$work/home/.local/share/sorabeni/SORABENI_PREF" ] || { echo "no save file written"; exit 1; }
echo "ok"
