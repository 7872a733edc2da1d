# Sourced by the shell tests that run a program as another user (root, whom
# no folder refuses, runs the game as "nobody" to meet a refusal); the only
# place that does so (tests/other_user_reach.sh checks both).
# That user may not pass the folders above the checkout or the build tree (a
# private home, a `mktemp -d` folder, mode 0700), so it is handed nothing from
# them: make_player_scratch makes the test's folder ($tmp) in /tmp, which every
# user may pass, and the test copies there what the program needs; as_player
# refuses a program or path outside $tmp before it runs anything.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.bash"

player_uid=65534  # nobody

make_player_scratch() {
  [[ $(stat -L -c %A /tmp 2>/dev/null) == *[xt] ]] || { echo "other users cannot pass /tmp" >&2; exit 1; }
  make_scratch /tmp
  chmod 755 "$tmp"
}

# The path an argument names, or nothing: an argument with a slash is a path
# (after "NAME=" or "MS=" when it starts so); a relative one is taken from $tmp.
path_in_argument() {
  local arg=$1
  [[ $arg == */* ]] || return 0
  [[ $arg =~ ^[^/=]*=(.*)$ ]] && arg=${BASH_REMATCH[1]}
  [[ $arg == /* ]] || arg=$tmp/$arg
  realpath -m -- "$arg"
}

# as_player PROGRAM ARGS...: runs PROGRAM (a path in $tmp) as the player, from
# $tmp, with TMPDIR and HOME there too; fails with exit code 125 and a message
# when the program or any path among the arguments lies outside $tmp.
as_player() {
  local scratch arg path
  scratch=$(realpath -- "$tmp")
  [ "$(dirname -- "$scratch")" = "$(realpath /tmp)" ] || { echo "as_player: \$tmp is not in /tmp" >&2; return 125; }
  [[ $1 == */* ]] || { echo "as_player: the program must be a path in \$tmp: $1" >&2; return 125; }
  for arg in "$@"; do
    path=$(path_in_argument "$arg")
    [ -z "$path" ] || [ "$path" = "$scratch" ] || [[ $path == "$scratch"/* ]] ||
      { echo "as_player: the other user is handed a path outside its folder $tmp: $arg" >&2; return 125; }
  done
  command -v setpriv >/dev/null || { echo "as_player: missing tool: setpriv" >&2; return 125; }
  (cd "$tmp" && env -u XDG_RUNTIME_DIR -u XDG_DATA_HOME TMPDIR="$tmp" HOME="$tmp" \
    setpriv --reuid="$player_uid" --regid="$player_uid" --clear-groups -- "$@")
}
