#!/usr/bin/env bash
# The help pages as a reader sees them: both built pages open in headless
# Chromium at 1280 and at 400 pixels wide, where every picture loads, every
# link to a file of ours leads to one, no text runs outside the page's width
# and the page has Japanese text (tests/support/browser_check.py). Their
# screenshots are kept in BUILD/help-pages/ for a person to look at. A page
# made with one fault of each kind shows that each is caught.
# Chromium is found on PATH (Debian's chromium) or named by CHROMIUM.
# Args: build dir, content dir.
set -uo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
if [ ! -f "$2/help/index.html" ]; then
  echo "this tree makes no help pages"; exit 0
fi
help=$(cd "$2/help" && pwd)
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser)}
[ -n "$chromium" ] && [ -x "$chromium" ] ||
  fail "no Chromium (scripts/install-deps.sh installs Debian's; CHROMIUM=PATH names another)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One fault of each kind, and nothing else wrong: its picture and its
# sibling page are there.
cp "$help/title.png" "$work/"
echo '<!DOCTYPE html><html lang="ja"><body>ページ</body></html>' >"$work/there.html"
cat >"$work/faulty.html" <<'PAGE'
<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><style>body { margin: 8px }</style></head>
<body>
<p><img src="title.png" width="200"> <img src="gone.png" width="200"></p>
<p><a href="there.html">there</a> <a href="nowhere.html">nowhere</a> <a href="https://example.com/">out</a></p>
<p>a_path_that_cannot_break_anywhere_at_all_and_so_runs_past_the_right_edge_of_a_narrow_page</p>
</body></html>
PAGE

shots=$build/help-pages
rm -rf "$shots"
python3 "$source_dir/tests/support/browser_check.py" --chromium "$chromium" --shots "$shots" \
  --widths 1280,400 "$help/index.html" "$help/how_to_play.html" "$work/faulty.html" >"$work/out"
rc=$?
cat "$work/out"
[ $rc -le 1 ] && grep -qx done "$work/out" || fail "the browser was not driven to the end (exit $rc)"

for page in index how_to_play; do
  for width in 1280 400; do
    grep -q "^checked $help/$page.html $width " "$work/out" || fail "$page.html at $width was not checked"
    [ "$(identify -format '%w' "$shots/$page-$width.png" 2>/dev/null)" = "$width" ] ||
      fail "no screenshot $page-$width.png"
  done
done
grep "^FAULT $help/" "$work/out" && fail "the help pages have faults"

faults() { grep "^FAULT $work/faulty.html $1 $2: " "$work/out"; }
for width in 1280 400; do
  faults $width picture | grep -q 'gone.png' || fail "the missing picture is not caught at $width"
  faults $width link | grep -q 'nowhere.html' || fail "the link to no file is not caught at $width"
  faults $width japanese >/dev/null || fail "no Japanese is not caught at $width"
done
faults 400 overflow | grep -q 'a_path_that' || fail "the text past the edge is not caught at 400"
faults 1280 overflow && fail "text is seen past the edge at 1280"
grep -E "^FAULT $work/faulty.html .*(title\.png|there\.html|example\.com)" "$work/out" &&
  fail "a sound picture or link is taken for a fault"
rm -f "$shots"/faulty-*.png
echo "help pages in the browser: ok (screenshots in $shots)"
