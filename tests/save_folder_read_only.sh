#!/usr/bin/env bash
# A save folder the game may read but not write: the save at quit fails, and
# the player is told ("SORABENI_PREF write error!" / "File Error" box and a
# line on standard error), the run ends with exit code 4, and the save that
# was there is left as it was. As root, whom no folder refuses, the twin
# runs as the unprivileged user "nobody" over root's folders instead.
# Usage: save_folder_read_only.sh BUILD_DIR CONTENT_DIR
set -uo pipefail

build=$(cd "${1:?build dir}" && pwd)
content=$(cd "${2:?content dir}" && pwd)
twin="$build/sorabeni-headless"

fail() { echo "save_folder_read_only: FAIL: $*" >&2; exit 1; }

[ -x "$twin" ] || fail "no headless twin at $twin"
source "$(dirname "$0")/support/xvfb.bash"
make_scratch
chmod 755 "$tmp"

"$twin" --data "$content" --home "$tmp/home" --until 3000 >/dev/null 2>&1 || fail "the first run failed"
save="$tmp/home/sorabeni/SORABENI_PREF"
[ -f "$save" ] || fail "the first run wrote no save"
cp "$save" "$tmp/before"

as_player=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || fail "missing tool: setpriv"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 555 "$tmp/home/sorabeni" "$tmp/home"
fi
"${as_player[@]}" "$twin" --data "$content" --home "$tmp/home" --until 3000 >"$tmp/log" 2>"$tmp/errors"
code=$?
[ "$code" = 4 ] || fail "exit code $code, not 4: $(cat "$tmp/errors")"
grep -q '^3000 box "File Error" "SORABENI_PREF write error!" -> ok$' "$tmp/log" || fail "no box at quit: $(cat "$tmp/log")"
grep -q "SORABENI_PREF write error" "$tmp/errors" || fail "nothing on standard error"
cmp -s "$save" "$tmp/before" || fail "the save changed"
echo "save_folder_read_only: ok"
