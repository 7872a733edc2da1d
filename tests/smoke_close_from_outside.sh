#!/usr/bin/env bash
# The real window on a small desktop and with the world closing in: on an
# 800 x 600 screen the window's top-left (title and menu bar) stays on the
# desktop; a second copy with another runtime folder but the same save folder
# exits at once with code 1 and says so; SIGHUP (the terminal going away)
# closes the game through its normal shutdown, save included; so does
# another X client destroying the window (xdotool windowclose), and losing
# the X display altogether (the X server ends under the game), also when
# nobody reads standard error any more (`sorabeni 2>&1 | true`); the line
# that says why is written after the save. With no display to open the game
# says so and ends, and an X server that ends while the game is starting
# (showing its window, or not yet connected) never leaves it running unseen.
# Usage: smoke_close_from_outside.sh BUILD_DIR CONTENT_DIR
set -uo pipefail

build=$(cd "${1:?build dir}" && pwd)
content=$(cd "${2:?content dir}" && pwd)
game="$build/sorabeni"

fail() { echo "smoke_close_from_outside: FAIL: $*" >&2; exit 1; }

[ -x "$game" ] || fail "no game at $game"
source "$(dirname "$0")/support/content.bash"
require_content smoke_close_from_outside "$content"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool (scripts/install-deps.sh installs it)"
done

source "$(dirname "$0")/support/xvfb.bash"
make_scratch
export SDL_AUDIODRIVER=dummy

# Starts the game with the save folder $1 and the runtime folder $2, its
# standard output and error to $3 (default $tmp/game.out); waits for its
# window: sets pid and win.
start_game() {
  local out=${3:-$tmp/game.out}
  mkdir -p "$1" "$2" && chmod 700 "$2"
  XDG_DATA_HOME="$1" XDG_RUNTIME_DIR="$2" "$game" >"$out" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 300); do
    win=$(game_window "$pid")
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before showing its window: $(cat "$tmp/game.out")"
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window within 30 s (save folder $1): $(cat "$tmp/game.out")"
  sleep 1  # into the boot scene: something to save
}

# Waits up to 30 s for the game to end with code 0 and checks its save in $2.
end_game() {
  local code=""
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      break
    fi
    sleep 0.1
  done
  [ -n "$code" ] || fail "the game did not end within 30 s of $1"
  pid=""
  [ "$code" = 0 ] || fail "exit code $code after $1: $(cat "$tmp/game.out")"
  local save="$2/sorabeni/SORABENI_PREF"
  [ -f "$save" ] && [ "$(stat -c %s "$save")" = 18424 ] || fail "no whole save file after $1"
}

cd "$content" || fail "no content folder $content"
start_xvfb 800x600x24 "$tmp" || fail "no X server"

start_game "$tmp/data" "$tmp/run1"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "window placed at $X,$Y on an 800 x 600 desktop"

# Another runtime folder, the same save: refused at once, with a word.
start=$(date +%s)
XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run2" timeout 20 "$game" >"$tmp/second.out" 2>&1
second=$?
mkdir -p "$tmp/run2"
[ "$second" = 1 ] || fail "second copy exited with $second, not 1: $(cat "$tmp/second.out")"
[ $(( $(date +%s) - start )) -le 5 ] || fail "second copy took too long to exit"
grep -q "another copy is already running" "$tmp/second.out" || fail "second copy said: $(cat "$tmp/second.out")"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended when the second started"

kill -HUP "$pid"
end_game "SIGHUP" "$tmp/data"

# Another client destroys the window: the errors Xlib then reports about it
# are survived, and the game closes as from its close box.
start_game "$tmp/data5" "$tmp/run1"
xdotool windowclose "$win"
end_game "its window destroyed by another client" "$tmp/data5"
grep -q "window was destroyed by another program" "$tmp/game.out" ||
  fail "nothing said on the window destroyed: $(cat "$tmp/game.out")"

# The display goes: the game closes once, normally, and says why.
start_game "$tmp/data2" "$tmp/run1"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
end_game "the loss of the display" "$tmp/data2"
grep -q "connection to the display was lost" "$tmp/game.out" || fail "nothing said on losing the display: $(cat "$tmp/game.out")"

# The same with nobody reading standard error any more: the line about the
# display ends nothing (no SIGPIPE), the save is written.
mkdir -p "$tmp/x-unread"
start_xvfb 800x600x24 "$tmp/x-unread" || fail "no X server"
mkfifo "$tmp/unread"
( exec 3<"$tmp/unread" ) &  # a reader that opens the pipe and leaves at once
start_game "$tmp/data6" "$tmp/run1" "$tmp/unread"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
end_game "the loss of the display, standard error unread" "$tmp/data6"

# And that line comes after the save: with standard error full (its reader
# reads nothing yet), the game has saved before it waits on the line.
mkdir -p "$tmp/x-full"
start_xvfb 800x600x24 "$tmp/x-full" || fail "no X server"
mkfifo "$tmp/full"
exec 8<>"$tmp/full"
head -c 65536 /dev/zero >&8  # a pipe's whole room
start_game "$tmp/data7" "$tmp/run1" "$tmp/full"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
for _ in $(seq 100); do [ -f "$tmp/data7/sorabeni/SORABENI_PREF" ] && break; sleep 0.1; done
[ -f "$tmp/data7/sorabeni/SORABENI_PREF" ] ||
  fail "no save while the game waits to say the display was lost: the line came before the save"
cat <&8 >"$tmp/full.out" &
reader=$!
end_game "the loss of the display, standard error full" "$tmp/data7"
kill "$reader"
wait "$reader" 2>/dev/null
exec 8<&-
grep -aq "connection to the display was lost" "$tmp/full.out" || fail "the line about the lost display never came"

# No display at all: a word and the end, not a game running unseen.
free_display=$((RANDOM % 5000 + 2000))
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done
mkdir -p "$tmp/run3" && chmod 700 "$tmp/run3"
DISPLAY=":$free_display" XDG_DATA_HOME="$tmp/data3" XDG_RUNTIME_DIR="$tmp/run3" timeout 20 "$game" >"$tmp/nodisplay.out" 2>&1
[ $? != 124 ] || fail "without a display the game ran on for 20 s"
grep -q "no display can be opened" "$tmp/nodisplay.out" || fail "without a display the game said: $(cat "$tmp/nodisplay.out")"

# The X server ends 0 to 95 ms into the start: every time the game ends too.
for delay in $(seq 0 5 95); do
  # A folder of its own: the display file of the server before must not be
  # read for this one's.
  mkdir -p "$tmp/x$delay"
  start_xvfb 800x600x24 "$tmp/x$delay" || fail "no X server"
  XDG_DATA_HOME="$tmp/data4" XDG_RUNTIME_DIR="$tmp/run3" "$game" >"$tmp/early.out" 2>&1 &
  pid=$!
  sleep "$(awk -v d="$delay" 'BEGIN { printf "%.3f", d / 1000 }')"
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the X server ended $delay ms into the start and the game ran on: $(cat "$tmp/early.out")"
  wait "$pid" 2>/dev/null
  pid=""
done

echo "smoke_close_from_outside: ok (window at $X,$Y on 800 x 600)"
