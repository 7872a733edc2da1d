# Sourced by the shell tests. make_scratch [PARENT] makes the test's folder
# ($tmp; in PARENT, else in $TMPDIR) and arms the one EXIT trap: it kills the
# game ($pid), the X server ($xvfb_pid) and the processes named in
# $tmp/*/pids (games and servers run side by side, each in a folder of its own
# that drops its list once they have ended) where they are still running, and
# removes the folder, made writable first (a test may have taken the rights
# away).
make_scratch() {
  tmp=$(mktemp -d ${1:+-p "$1"}) || exit 1
  pid=""
  xvfb_pid=""
  trap cleanup_scratch EXIT
}
cleanup_scratch() {
  if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  local list p
  for list in "$tmp"/*/pids; do
    [ -f "$list" ] || continue
    while read -r p; do kill -KILL "$p" 2>/dev/null; done <"$list"
  done
  chmod -R u+w "$tmp" 2>/dev/null
  rm -rf "$tmp"
}

# start_xvfb SCREEN FOLDER starts an X
# server of the test's own (SCREEN as in "1366x768x24"), sets xvfb_pid and
# exports DISPLAY. With -displayfd the server takes the first free display and
# tells us. A server that said its number but takes no client (two servers
# starting at once can both take over the stale lock of a display whose
# server was killed, and then one of them is unreachable) is stopped and
# another started, up to five times. Returns 1 with a message on standard
# error when no server comes up.
start_xvfb() {
  local screen=$1 folder=$2 try
  for try in 1 2 3 4 5; do
    start_one_xvfb "$screen" "$folder" || return 1
    # One client that connects and reads the screen: the server is ours to use.
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    echo "Xvfb said display $DISPLAY but takes no client (try $try): starting another" >&2
  done
  echo "no X server that takes clients came up" >&2
  return 1
}
start_one_xvfb() {
  local screen=$1 folder=$2
  rm -f "$folder/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  local display
  display=$(head -n 1 "$folder/display")
  [ -n "$display" ] || { echo "Xvfb gave no display number" >&2; return 1; }
  export DISPLAY=":$display"
}

# game_window PID prints the window of that process on $DISPLAY (SDL puts
# its process id on the window), nothing while it has none. Found by the
# process, never by the class or the title alone: another copy's window on
# the same display is not ours (an X server of someone else's can take over
# a display number, and a close sent there reaches another game).
game_window() {
  xdotool search --pid "$1" 2>/dev/null | head -1
}
