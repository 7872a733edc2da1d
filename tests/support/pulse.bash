# A private PulseAudio for one run: a null sink (no hardware) and a socket of
# its own in WORK/run; nothing of the user's is touched (no autospawn, no
# configuration files). Sets server_pid and exports what its clients need.
#   start_private_pulse WORK || skip...
start_private_pulse() {
  local work=$1
  mkdir -p "$work/run" "$work/home"
  chmod 700 "$work/run"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run/pulse"
  export PULSE_SERVER="unix:$work/run/native"
  # As root PulseAudio warns but runs.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --disable-shm=yes \
    --log-target=stderr -L "module-native-protocol-unix socket=$work/run/native auth-anonymous=1" \
    -L "module-null-sink sink_name=probe rate=48000" >"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  pactl info >/dev/null 2>&1
}
