#!/usr/bin/env bash
# Real-window smoke test of the first screens: under Xvfb clicks take the
# game through its boot scenes (each click ends the logo's or the attention
# screen's wait) until the title shows its logo as the headless twin draws
# it; the window resized to 2 x and to 960 x 540 still shows that logo,
# scaled; at 1920 x 1110 (smoothly at 1.5 x) a click on the picture
# leads into the main menu, and the window's picture must have changed.
# SIGTERM then ends the game through its normal shutdown (exit code 0, save
# file written).
# Arguments: build folder, content folder.
set -u
build=$(cd "$1" && pwd)
content=$(cd "$2" 2>/dev/null && pwd) || { echo "no content folder $2"; exit 1; }
source "$(dirname "$0")/support/content.bash"
require_content smoke_title_menu "$content"
for tool in Xvfb xdotool import compare convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

source "$(dirname "$0")/support/xvfb.bash"
make_scratch
start_xvfb 2600x1560x24 "$tmp" || exit 1
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A runtime folder of its own keeps the single-instance lock apart from any
# other copy of the game running at the same time (another test, a player).
mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
(cd "$content" && exec env HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" \
  XDG_RUNTIME_DIR="$tmp/run" SDL_AUDIODRIVER=dummy "$build/sorabeni") >"$tmp/game.out" 2>&1 &
pid=$!

window=""
for _ in $(seq 200); do
  window=$(game_window "$pid")
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window"; cat "$tmp/game.out"; exit 1; }

# Regions of the title picture (x, y of the 1280 x 720 picture): the stage
# lights along its top, there from the title's cross-fade on, and the
# letters of its logo, there once the logo has faded in. The twin draws the
# reference; the window has its 20-pixel menu bar above the picture.
LIGHTS="1280x40+0+20" LOGO="520x110+60+275"
"$build/sorabeni-headless" --data "$content" --home "$tmp/twin" --until 30000 \
  --shot 29000="$tmp/twin.png" --log "$tmp/twin.log" || { echo "the twin did not run"; exit 1; }
crop() {  # picture, region (of the picture), output; the window's bar shifts it 20 rows down
  local size=${2%%+*} rest=${2#*+}
  local x=${rest%%+*} y=${rest#*+}
  convert "$1" -crop "${size}+${x}+$((y + $3))" +repage "$4"
}
crop "$tmp/twin.png" "$LIGHTS" 0 "$tmp/lights.png"
crop "$tmp/twin.png" "$LOGO" 0 "$tmp/logo.png"
# The window's frame (bar and picture) at 1280 x 740, whatever the window's
# size: the largest size that fits, at the whole multiple below it when that
# fills nine tenths of it, centred between black bars.
win_w=1280 win_h=740  # the window's size, as last set
frame_of() {  # output
  if [ "$win_w" = 1280 ] && [ "$win_h" = 740 ]; then
    import -window "$window" "$1" 2>/dev/null
    return
  fi
  import -window "$window" "$tmp/window.png" 2>/dev/null || return 1
  local geometry
  geometry=$(awk -v w="$win_w" -v h="$win_h" 'BEGIN {
    s = w / 1280 < h / 740 ? w / 1280 : h / 740; if (int(s) >= 1 && int(s) >= 0.9 * s) s = int(s)
    fw = int(1280 * s + 0.5); fh = int(740 * s + 0.5)
    printf "%dx%d+%d+%d", fw, fh, int((w - fw) / 2), int((h - fh) / 2) }')
  convert "$tmp/window.png" -crop "$geometry" +repage -resize '1280x740!' "$1"
}
resize_window() {  # W H
  xdotool windowsize "$window" "$1" "$2"
  win_w=$1 win_h=$2
}
# True when the region of the window's picture differs from the twin's in
# fewer than a tenth of its pixels (floating balls may pass over it).
shows() {  # reference crop, region
  frame_of "$tmp/now.png" || return 1
  crop "$tmp/now.png" "$2" 20 "$tmp/now_crop.png"
  local size=${2%%+*}
  local differing
  differing=$(compare -metric AE -fuzz 12% "$1" "$tmp/now_crop.png" null: 2>&1 | awk '{printf "%d", $1}')
  [ "$differing" -lt $(( ${size%x*} * ${size#*x} / 10 )) ] 2>/dev/null
}
# Click (on a spot where the menu has no button) until the title's stage
# shows, then wait without clicking until its logo is there: the title then
# waits for its click.
title=""
for _ in $(seq 240); do
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$tmp/game.out"; exit 1; }
  if shows "$tmp/lights.png" "$LIGHTS"; then title=stage; break; fi
  xdotool mousemove --window "$window" 700 320 click 1
  sleep 0.25
done
[ -n "$title" ] || { echo "the title never showed"; exit 1; }
for _ in $(seq 240); do
  if shows "$tmp/logo.png" "$LOGO"; then title=logo; break; fi
  sleep 0.1
done
[ "$title" = logo ] || { echo "the title's logo never showed"; exit 1; }
# Resized, the window keeps showing the title: at twice the size, and
# scaled down smoothly to 960 x 540 (a window manager's resize, maximise or
# tiling does the same).
xdotool windowmove "$window" 0 0
for size in "2560 1480" "960 540"; do
  resize_window $size
  seen=""
  for _ in $(seq 40); do
    if shows "$tmp/logo.png" "$LOGO" && shows "$tmp/lights.png" "$LIGHTS"; then seen=yes; break; fi
    sleep 0.1
  done
  [ -n "$seen" ] || { echo "the title does not show in a window of ${size/ /x}"; exit 1; }
done
# At 1920 x 1110 the frame fills the window at 1.5 x. Client (700, 300) is
# on no button of the menu; the window adds its 20-pixel menu bar above the
# picture.
resize_window 1920 1110
sleep 0.5
frame_of "$tmp/title.png"
xdotool mousemove --window "$window" $((700 * 3 / 2)) $(((20 + 300) * 3 / 2)) click 1
sleep 4
frame_of "$tmp/menu.png"
changed=$(compare -metric AE "$tmp/title.png" "$tmp/menu.png" null: 2>&1 | awk '{printf "%d", $1}')
echo "pixels changed from the title to the main menu: $changed"
[ "$changed" -gt 10000 ] 2>/dev/null || { echo "the picture did not change"; exit 1; }

kill -TERM "$pid"
wait "$pid"
code=$?
pid=""
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; cat "$tmp/game.out"; exit 1; }
[ -f "$tmp/home/.local/share/sorabeni/SORABENI_PREF" ] || { echo "no save file written"; exit 1; }
echo "ok"
