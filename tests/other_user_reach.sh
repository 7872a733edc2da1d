#!/usr/bin/env bash
# No test depends on the rights of the folders above the checkout: a program
# run as another user is run only through tests/support/other_user.bash,
# whose as_player hands that user nothing but a folder of its own in /tmp.
# Fails when a file that the tests run (tests/, bench/, scripts/) switches
# users any other way, and when as_player lets through a program or a path
# in the checkout or the build tree (checked here with no rights needed: the
# refusal comes before anything runs).
# Args: build dir, content dir.
set -uo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build=$(cd "${1:?build dir}" && pwd)
status=0

# scripts/install-deps.sh only prints a sudo line for the user to run.
pattern='\<(setpriv|runuser|sudo|su|doas|pkexec|chpst|setuidgid|capsh)\>|--userspec'
pattern+='|\<set(e|re|res)?[ug]id[[:space:]]*\(|\<(setgroups|initgroups)[[:space:]]*\('
found=$(grep -rnE "$pattern" tests bench scripts \
  --exclude=other_user.bash --exclude=other_user_reach.sh --exclude=install-deps.sh)
if [ -n "$found" ]; then
  echo "A program run as another user goes through as_player (tests/support/other_user.bash):"
  echo "$found"
  status=1
fi

source tests/support/other_user.bash
make_player_scratch
cp /bin/true "$tmp/true"
refused() {  # what as_player is handed...
  local code
  as_player "$@" 2>/dev/null
  code=$?
  [ "$code" = 125 ] || { echo "as_player ran (exit code $code): $*"; return 1; }
}
refused "$build/sorabeni-headless" --until 10 || status=1
refused "$tmp/true" --data "$build/game" || status=1
refused "$tmp/true" --shot "1000=$source_dir/shot.png" || status=1
refused "$tmp/true" --home "../$(basename "$tmp")-other" || status=1
refused "$tmp/true" --log="$build/log" || status=1
ln -s "$source_dir" "$tmp/link"
refused "$tmp/true" --data "$tmp/link/game" || status=1
refused true || status=1
# A scratch folder of the test tree's own (TMPDIR) is refused as a whole.
(tmp=$build/test-tmp; refused "$build/test-tmp/true") || status=1
# What lies in the folder goes through (a switch of user needs root).
if [ "$(id -u)" = 0 ]; then
  as_player "$tmp/true" --data "$tmp/game" --shot "1000=$tmp/shot.png" "2026-01-01 10:00:00" ||
    { echo "as_player refused its own folder"; status=1; }
fi
exit $status
