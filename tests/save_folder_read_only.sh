#!/usr/bin/env bash
# A save folder the game may read but not write: the save at quit fails, and
# the player is told ("SORABENI_PREF write error!" / "File Error" box and a
# line on standard error), the run ends with exit code 4, and the save that
# was there is left as it was. As root, whom no folder refuses, the twin
# runs as the unprivileged user "nobody" over root's folders instead, through
# support/other_user.bash: nobody may not pass the folders above the checkout,
# so it gets a folder of its own in /tmp holding a copy of the twin, a content
# folder made here (an archive of one placeholder entry: the game starts on
# it, each picture of the boot reported missing, and reaches its quit) and
# the home; as_player refuses any path outside it.
# Usage: save_folder_read_only.sh BUILD_DIR CONTENT_DIR (unused)
set -uo pipefail

build=$(cd "${1:?build dir}" && pwd)

fail() { echo "save_folder_read_only: FAIL: $*" >&2; exit 1; }

[ -x "$build/sorabeni-headless" ] || fail "no headless twin in $build"
source "$(dirname "$0")/support/other_user.bash"
make_player_scratch
twin=$tmp/sorabeni-headless
content=$tmp/game
cp "$build/sorabeni-headless" "$twin" || fail "cannot copy the twin"
echo placeholder >"$tmp/placeholder"
"$build/sorabeni-pack" "$content" "$tmp/placeholder" >/dev/null || fail "cannot pack the content"

"$twin" --data "$content" --home "$tmp/home" --until 3000 >/dev/null 2>&1 || fail "the first run failed"
save="$tmp/home/sorabeni/SORABENI_PREF"
[ -f "$save" ] || fail "the first run wrote no save"
cp "$save" "$tmp/before"
# Readable by all whatever the umask, writable by its owner only.
chmod -R a+rX "$tmp"

if [ "$(id -u)" = 0 ]; then
  as_player "$twin" --data "$content" --home "$tmp/home" --until 3000 >"$tmp/log" 2>"$tmp/errors"
else
  chmod 555 "$tmp/home/sorabeni" "$tmp/home"
  "$twin" --data "$content" --home "$tmp/home" --until 3000 >"$tmp/log" 2>"$tmp/errors"
fi
code=$?
[ "$code" = 4 ] || fail "exit code $code, not 4: $(cat "$tmp/errors")"
grep -q '^3000 box "File Error" "SORABENI_PREF write error!" -> ok$' "$tmp/log" || fail "no box at quit: $(cat "$tmp/log")"
grep -q "SORABENI_PREF write error" "$tmp/errors" || fail "nothing on standard error"
cmp -s "$save" "$tmp/before" || fail "the save changed"
echo "save_folder_read_only: ok"
