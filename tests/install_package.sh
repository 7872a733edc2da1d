#!/usr/bin/env bash
# The Debian package: made by CPack from the optimised tree, lintian finds no
# error and no warning in it; its files are xz-compressed, its description is
# packaging/description.txt as written, its files lie in Debian's places for
# a game; its Depends is dpkg-shlibdeps' list of runtime libraries (no -dev
# package, each one installed on this host) and a Japanese font. dpkg
# installs it into a throw-away root whose package database is a copy of this
# host's, so the dependencies are checked against the packages really here
# (a root with an empty database refuses them). The installed launcher starts
# the headless twin on the installed content, which reaches the main menu;
# the manual page reads, naming the installed folders; dpkg then removes
# every file.
# Args: build dir, content dir.
set -uo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$build/CPackConfig.cmake" ] || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "this tree makes no package"; exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
# dpkg wants ldconfig and start-stop-daemon on the PATH, which a normal
# user's PATH need not reach.
export PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/sorabeni_*.deb 2>/dev/null)
[ -f "$deb" ] || fail "no package made"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libsdl2-2.0-0 libpng16-16 libfreetype6 libfontconfig1 libmpg123-0 libsamplerate0; do
  grep -Eq "(^|, )$lib( \(|,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
grep -q -- '-dev' <<<"$depends" && fail "Depends names a -dev package"
grep -Eq '(^|, )fonts-ipafont-gothic \| fonts-japanese-gothic(,|$)' <<<"$depends" ||
  fail "Depends names no Japanese font"
# Each group of alternatives has one installed here (a virtual one is not).
while read -r group; do
  found=0
  for p in ${group//|/ }; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && found=1
  done
  [ $found -eq 1 ] || fail "none of '$group' is installed on this host"
done < <(sed 's/([^)]*)//g; s/, */\n/g' <<<"$depends")

# lintian: no error, no warning (the informational tags are shown).
lintian_flags=()
[ "$(id -u)" -eq 0 ] && lintian_flags=(--allow-root)
lintian "${lintian_flags[@]}" --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1
lintian_rc=$?
cat "$work/lintian.log"
grep -Eq '^[EW]: ' "$work/lintian.log" && fail "lintian reports an error or a warning"
[ $lintian_rc -eq 0 ] || fail "lintian exited with $lintian_rc"
# The files' member is xz (CPack's control member is always gzip, which
# Debian's archive takes too).
[ "$(ar t "$deb" | tr '\n' ' ')" = "debian-binary control.tar.gz data.tar.xz " ] ||
  fail "the members are $(ar t "$deb" | tr '\n' ' ')"
# The extended description is the text as written (CPack's own reading of a
# description file once turned its apostrophes into XML entities).
[ "$(dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ //')" = "$(cat "$source_dir/packaging/description.txt")" ] ||
  fail "the description differs from packaging/description.txt: $(dpkg-deb -f "$deb" Description)"

contents=$(dpkg-deb -c "$deb")
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/sorabeni$' <<<"$contents" || fail "no launcher owned by root"
for f in usr/lib/games/sorabeni/sorabeni usr/lib/games/sorabeni/sorabeni-headless \
         usr/share/games/sorabeni/data.bin usr/share/games/sorabeni/help/how_to_play.html \
         usr/share/man/man6/sorabeni.6.gz usr/share/doc/sorabeni/copyright usr/share/doc/sorabeni/changelog.gz \
         usr/share/metainfo/com.example.sorabeni.metainfo.xml; do
  grep -q " \./$f\$" <<<"$contents" || fail "the package lacks /$f"
done
grep -q 'content.stamp' <<<"$contents" && fail "the build's stamp is packed"
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work" ./usr/lib/games/sorabeni/sorabeni || fail "unpack"
readelf -S "$work/usr/lib/games/sorabeni/sorabeni" | grep -Eq '\.(symtab|debug_info)' &&
  fail "the game is not stripped"

make_root() {  # dir, host|empty: a root holding only a package database
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates" "$1/var/lib/dpkg/triggers"
  : >"$1/var/lib/dpkg/available"
  if [ "$2" = host ]; then
    # The host's packages and their file lists: a file of ours that one of
    # them owns would be refused too.
    cp /var/lib/dpkg/status "$1/var/lib/dpkg/status"
    cp /var/lib/dpkg/info/*.list "$1/var/lib/dpkg/info/"
  else
    : >"$1/var/lib/dpkg/status"
  fi
}
dpkg_in() {  # root, dpkg args...
  local root=$1; shift
  "${as_root[@]}" dpkg --root="$root" --log=/dev/null --force-not-root --force-script-chrootless "$@"
}

# With an empty database dpkg refuses the package's Depends: shown on a
# package of the same control file and no files, which is quick to unpack.
mkdir -p "$work/empty/DEBIAN"
dpkg-deb -e "$deb" "$work/empty/DEBIAN" && rm -f "$work/empty/DEBIAN/md5sums"
"${as_root[@]}" dpkg-deb -b "$work/empty" "$work/empty.deb" >/dev/null || fail "the empty package"
make_root "$work/bare" empty
dpkg_in "$work/bare" -i "$work/empty.deb" >"$work/bare.log" 2>&1 && fail "installed with no libraries known"
grep -q 'dependency problems' "$work/bare.log" || { cat "$work/bare.log"; fail "bare root: other error"; }

root=$work/root
make_root "$root" host
dpkg_in "$root" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
dpkg_in "$root" -s sorabeni 2>/dev/null | grep -qx 'Status: install ok installed' || fail "not configured"
desktop=$root/usr/share/applications/com.example.sorabeni.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=/usr/games/sorabeni' "$desktop" || fail "$(grep Exec "$desktop")"
# The manual page reads, and names the package's own folders.
man=$(MANWIDTH=200 man -l "$root/usr/share/man/man6/sorabeni.6.gz" 2>"$work/man.err") || fail "man -l"
[ -s "$work/man.err" ] && fail "man: $(cat "$work/man.err")"
for f in /usr/games/sorabeni /usr/lib/games/sorabeni /usr/share/games/sorabeni; do
  grep -q "^ *$f\$" <<<"$man" || fail "the manual page does not name $f"
done

# The launcher as installed, from elsewhere: the twin reaches the main menu.
script=$work/script
for t in $(seq 1000 400 24000); do echo "$t click 700 300"; done >"$script"
(cd / && "$root/usr/games/sorabeni" --headless --home "$work/home" --script "$script" --until 25000 \
   --shot 24800="$work/menu.png" --log "$work/log") || fail "the installed twin exited with $?"
[ "$(grep -c 'menu grey 32792 off' "$work/log")" -ge 2 ] || fail "the main menu was not reached"
[ "$(identify -format '%wx%h %k' "$work/menu.png")" != "" ] || fail "no picture"
[ "$(identify -format '%k' "$work/menu.png")" -gt 100 ] || fail "the main menu picture is nearly blank"

dpkg_in "$root" -r sorabeni >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "dpkg -r"; }
left=$(cd "$root" && find . -path ./var -prune -o -type f -print)
[ -z "$left" ] || fail "left after dpkg -r: $left"
echo "package: ok ($(du -k "$deb" | cut -f1) KiB)"
