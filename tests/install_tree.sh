#!/usr/bin/env bash
# The install: into a throw-away prefix (a user's own: bin/, libexec/ and
# share/), the files the menu entry and the launcher name are all there
# (program, content, help pages, icons), the menu entry passes
# desktop-file-validate, the software centre's entry passes appstreamcli's
# pedantic check of the installed tree and names the build's version, the
# manual page names the folders of this install, the installed launcher starts the
# headless twin on the installed content, which reaches the main menu and
# opens the installed help page; the uninstall then removes exactly what was
# installed (a file that was there before stays). The prefix has a space in
# it, in a folder of /tmp rather than $TMPDIR so that its path is known: the
# Exec line quotes the launcher and the help page's address encodes it.
# Args: build dir, content dir.
set -uo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if ! grep -q 'install_written.cmake' "$build/cmake_install.cmake" 2>/dev/null; then
  echo "this tree has no install rules"; exit 0
fi
root=$(mktemp -d -p /tmp)
trap 'rm -rf "$root"' EXIT
prefix="$root/a b/usr"
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$prefix/share/applications" && echo keep > "$prefix/share/applications/other.desktop"
# A component install writes its own manifest: the build's own list of a real
# `make install` stays as it was.
cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null || fail "cmake --install"
manifest=$root/manifest
mv "$build/install_manifest_Unspecified.txt" "$manifest"

desktop=$prefix/share/applications/com.example.sorabeni.desktop
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Name\[ja\]=そら☆べに' "$desktop" || fail "no Japanese name"
grep -qx 'Categories=Game;.*' "$desktop" || fail "not in the Game category"
launcher=$prefix/bin/sorabeni
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "\"$launcher\"" ] || fail "Exec is '$exec_line'"
[ -x "$launcher" ] || fail "the launcher is not there"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $png"
done
for f in libexec/sorabeni/sorabeni libexec/sorabeni/sorabeni-headless share/sorabeni/data.bin \
         share/sorabeni/help/how_to_play.html share/sorabeni/help/index.html; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
grep -q content.stamp "$manifest" && fail "the build's stamp was installed"
for f in share/doc/sorabeni/copyright share/doc/sorabeni/changelog.gz share/man/man6/sorabeni.6.gz; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done

# The software centre's entry, checked with the menu entry it names.
metainfo=$prefix/share/metainfo/com.example.sorabeni.metainfo.xml
appstreamcli validate-tree --pedantic --no-net "$prefix" >"$root/appstream.log" 2>&1
as_rc=$?
cat "$root/appstream.log"
[ $as_rc -eq 0 ] && [ "$(cat "$root/appstream.log")" = "✔ Validation was successful." ] ||
  fail "appstreamcli validate-tree"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" || fail "no release $version"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the launchable is not the menu entry"

# The manual page names this install's own folders, and each one is there.
man=$(MANWIDTH=200 man -l "$prefix/share/man/man6/sorabeni.6.gz") || fail "man -l"
named=$(grep -oE "$prefix/[^ ,;)]*" <<<"$man" | sort -u)
while IFS= read -r path; do
  [ -e "$path" ] || compgen -G "$path" >/dev/null || fail "the manual page names $path, which is not installed"
done <<<"$named"
for path in bin/sorabeni libexec/sorabeni share/sorabeni; do
  grep -qx "$prefix/$path" <<<"$named" || fail "the manual page does not name $path"
done
# ... and each option the launcher takes.
options=$(grep -oE '"\$1" = "--[a-z-]+"' "$launcher" | grep -oE -- '--[a-z-]+')
[ -n "$options" ] || fail "no option found in the launcher"
for option in $options; do
  sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$man" | grep -q -- "^ *$option" || fail "the manual page lacks $option"
done

# The installed launcher, run as the menu entry names it, from elsewhere.
script=$root/script
{ for t in $(seq 1000 400 24000); do echo "$t click 700 300"; done; echo "24500 menu 32789"; } > "$script"
(cd / && "$launcher" --headless --home "$root/home" --script "$script" --until 25000 \
   --log "$root/log") || fail "the installed twin exited with $?"
[ "$(grep -c 'menu grey 32792 off' "$root/log")" -ge 2 ] || fail "the main menu was not reached"
grep -qx "24500 url \"file://$root/a%20b/usr/share/sorabeni/help/how_to_play.html\"" "$root/log" ||
  fail "the help page opened: $(grep url "$root/log")"

bash "$source_dir/scripts/uninstall.sh" "$manifest" || fail "uninstall"
left=$(cd "$prefix" && find . -type f | sort)
[ "$left" = "./share/applications/other.desktop" ] || fail "left after the uninstall: $left"
[ -d "$prefix/share/sorabeni" ] && fail "share/sorabeni is still there"
echo "install tree: ok"
