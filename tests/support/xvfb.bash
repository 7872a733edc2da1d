# Sourced by the real-window smoke tests: start_xvfb SCREEN FOLDER starts an X
# server of the test's own (SCREEN as in "1366x768x24"), sets xvfb_pid and
# exports DISPLAY. With -displayfd the server takes the first free display and
# tells us, so X servers started at the same moment never collide. Returns 1
# with a message on standard error when no server comes up.
start_xvfb() {
  local screen=$1 folder=$2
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
