#!/usr/bin/env bash
# The real window under Xvfb: build/sorabeni opens "そら☆べに" at 1280 x 740
# with our menu bar drawn, the game draws below it, a click on a title opens
# its drop-down, the keyboard reaches the about box through the menu, a second
# copy exits at once with code 1, and a WM_DELETE_WINDOW (what a window
# manager's close box sends) or a SIGTERM shuts the game down with exit
# code 0 after it has written the save file; so does a SIGINT.
# Usage: smoke_window.sh BUILD_DIR CONTENT_DIR
set -uo pipefail

build=$(cd "${1:?build dir}" && pwd)
content=$(cd "${2:?content dir}" && pwd)
game="$build/sorabeni"

fail() { echo "smoke_window: FAIL: $*" >&2; exit 1; }

[ -x "$game" ] || fail "no game at $game"
# Without the content it checks what the game shows then, where that is allowed.
source "$(dirname "$0")/support/content.bash"
[ -f "$content/data.bin" ] || ! content_required || fail "no data.bin in $content"
for tool in Xvfb xdotool import convert cc; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool (scripts/install-deps.sh installs it)"
done

source "$(dirname "$0")/support/xvfb.bash"
make_scratch
start_xvfb 1366x768x24 "$tmp" || fail "no X server"

export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A window manager's close box sends WM_DELETE_WINDOW in a client message;
# xdotool's windowclose destroys the window instead, so send it ourselves.
cc -O1 -o "$tmp/wmdelete" "$(dirname "$0")/support/wm_delete.c" -lX11 || fail "cannot build the WM_DELETE_WINDOW helper"

# Every copy's windows on the display (a second copy must add none):
# xdotool cannot match the UTF-8 title, so look the class up and compare the
# names here. The game's own window is found by its process (game_window).
game_windows() {
  for w in $(xdotool search --class sorabeni 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "そら☆べに" ] && echo "$w"
  done
}

cd "$content" || fail "no content folder $content"

# Starts the game and waits for its window: sets pid and win.
start_game() {
  "$game" >"$tmp/game.out" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 300); do  # a machine busy with other builds may take long
    win=$(game_window "$pid")
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before showing its window: $(cat "$tmp/game.out")"
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window titled そら☆べに on $DISPLAY within 30 s: $(cat "$tmp/game.out")"
}

# Waits up to 15 s for the game to end: sets code.
wait_game() {
  code=""
  for _ in $(seq 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      break
    fi
    sleep 0.1
  done
  [ -n "$code" ] || fail "the game did not end within 15 s of $1"
  pid=""
  [ "$code" = 0 ] || fail "exit code $code after $1: $(cat "$tmp/game.out")"
}

check_save() {
  local save="$XDG_DATA_HOME/sorabeni/SORABENI_PREF"
  if [ ! -f "$content/data.bin" ]; then
    # Without the content the game ends from its "not installed" box, before
    # it has anything to keep, and writes nothing.
    [ ! -f "$save" ] || fail "a save file was written without the content, after $1"
    return
  fi
  [ -f "$save" ] || fail "no save file at $save after $1"
  local size
  size=$(stat -c %s "$save")
  [ "$size" = 18424 ] || fail "save file is $size bytes, not 18424, after $1"
}

start_game

eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 740 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1280x740"
winX=$X
winY=$Y

# "mean stddev" of a region of the screen, in 0..1.
region_stats() {  # W H X Y
  import -window root "$tmp/shot.png" 2>/dev/null
  convert "$tmp/shot.png" -crop "$1x$2+$3+$4" +repage -colorspace Gray \
    -format "%[fx:mean] %[fx:standard_deviation]" info:
}
# Share of caption-bar navy around the middle of the window, where a box sits.
navy_share() {
  import -window root "$tmp/shot.png" 2>/dev/null
  convert "$tmp/shot.png" -crop "480x120+$((winX + 400))+$((winY + 220))" +repage \
    -fx "(r < 0.3 && g < 0.4 && b > 0.3) ? 1 : 0" -format "%[fx:mean]" info:
}
light_and_varied() {  # mean > 0.6 and stddev > 0.02
  awk -v s="$1" 'BEGIN { split(s, a, " "); exit !(a[1] > 0.6 && a[2] > 0.02) }'
}

# The menu bar: the top 20 rows of the window are a light face with text.
bar=""
for _ in $(seq 100); do
  bar=$(region_stats 1280 20 "$winX" "$winY")
  light_and_varied "$bar" && break
  sleep 0.1
done
light_and_varied "$bar" || fail "menu bar not drawn (mean, stddev of the top rows: $bar)"

# A click on the first title opens its drop-down below the bar; a second
# click on it closes it again. Without the content the game sits in its
# "not installed" box, which keeps the menu bar inert, as it should.
opened="not tried"
picture="not tried"
if [ -f "$content/data.bin" ]; then
  # The game draws: its boot scene fades in from black below the bar.
  for _ in $(seq 100); do
    picture=$(region_stats 1280 720 "$winX" "$((winY + 20))")
    awk -v s="$picture" 'BEGIN { split(s, a, " "); exit !(a[1] > 0.2) }' && break
    sleep 0.1
  done
  awk -v s="$picture" 'BEGIN { split(s, a, " "); exit !(a[1] > 0.2) }' ||
    fail "the picture below the bar stays dark (mean, stddev: $picture)"
  xdotool mousemove "$((winX + 30))" "$((winY + 10))" click 1
  for _ in $(seq 80); do
    opened=$(region_stats 120 40 "$((winX + 4))" "$((winY + 24))")
    light_and_varied "$opened" && break
    sleep 0.1
  done
  light_and_varied "$opened" || fail "no drop-down after a click on the first title ($opened)"
  xdotool mousemove "$((winX + 30))" "$((winY + 10))" click 1
  sleep 0.3
  # The keyboard: Alt+H opens the Help menu, its mnemonic A chooses the
  # about box, whose caption bar is the only navy on the screen; Escape
  # closes it again.
  xdotool key alt+h
  sleep 0.2
  xdotool key a
  about=0
  for _ in $(seq 80); do
    about=$(navy_share)
    awk -v v="$about" 'BEGIN { exit !(v > 0.005) }' && break
    sleep 0.1
  done
  awk -v v="$about" 'BEGIN { exit !(v > 0.005) }' || fail "no about box after Alt+H, A (navy share $about)"
  xdotool key Escape
  for _ in $(seq 80); do
    about=$(navy_share)
    awk -v v="$about" 'BEGIN { exit !(v < 0.001) }' && break
    sleep 0.1
  done
  awk -v v="$about" 'BEGIN { exit !(v < 0.001) }' || fail "the about box did not close on Escape (navy share $about)"
else
  echo "smoke_window: no $content/data.bin: the drop-down check is left out"
fi

# A second copy exits at once with code 1 and shows nothing.
start=$(date +%s)
timeout 20 "$game" >"$tmp/second.out" 2>&1
second=$?
[ "$second" = 1 ] || fail "second copy exited with $second, not 1"
[ $(( $(date +%s) - start )) -le 5 ] || fail "second copy took too long to exit"
[ "$(game_windows | wc -l)" = 1 ] || fail "a second window appeared"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended when the second started"

# Closing: WM_DELETE_WINDOW, then a normal shutdown with exit code 0.
"$tmp/wmdelete" "$win" || fail "could not send WM_DELETE_WINDOW"
wait_game "WM_DELETE_WINDOW"
check_save "WM_DELETE_WINDOW"

# SIGTERM (a session ending, kill) is a close request too: the same shutdown.
export XDG_DATA_HOME="$tmp/data2"
mkdir -p "$XDG_DATA_HOME"
start_game
sleep 1
kill -TERM "$pid"
wait_game "SIGTERM"
check_save "SIGTERM"

# SIGINT (Ctrl+C) as well, also when the game was started in the background
# of a script, which leaves SIGINT ignored in the child, as here.
export XDG_DATA_HOME="$tmp/data3"
mkdir -p "$XDG_DATA_HOME"
start_game
sleep 1
kill -INT "$pid"
wait_game "SIGINT"
check_save "SIGINT"

echo "smoke_window: ok (window at $winX,$winY; bar $bar; picture $picture; drop-down $opened)"
