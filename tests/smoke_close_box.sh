#!/usr/bin/env bash
# The close box always closes: WM_DELETE_WINDOW, what a window manager's
# close box sends, at 50 moments spread over the boot, the title, the
# transitions between them, a message waiting for its click, the live and
# the menu bar's open drop-down, each in a fresh game with an X server of
# its own, in a window, in full screen and in a window resized to 960 x 555.
# Every close must end the game within 1 s with exit code 0, the save file
# written and nothing said on standard error. The saves the game starts
# from (a returning player, one who has seen the character select's help,
# the same in full screen) are made by the headless twin; scripted clicks
# take each game where its moment is.
# Usage: smoke_close_box.sh BUILD_DIR CONTENT_DIR
set -uo pipefail

build=$(cd "${1:?build dir}" && pwd)
content=$(cd "${2:?content dir}" && pwd)
game="$build/sorabeni"
twin="$build/sorabeni-headless"

fail() { echo "smoke_close_box: FAIL: $*" >&2; exit 1; }

[ -x "$game" ] && [ -x "$twin" ] || fail "no game or twin in $build"
source "$(dirname "$0")/support/content.bash"
require_content smoke_close_box "$content"
for tool in Xvfb xdotool cc; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool (scripts/install-deps.sh installs it)"
done

source "$(dirname "$0")/support/xvfb.bash"
make_scratch
# On the way out the games still being played are stopped first (each lists
# itself in $tmp/cID.job while it runs), then what they started.
stop_cases() {
  local job
  for job in "$tmp"/*.job; do [ -f "$job" ] && kill "$(cat "$job")" 2>/dev/null; done
  cleanup_scratch
}
trap stop_cases EXIT
cc -O1 -o "$tmp/wm_delete" "$(dirname "$0")/support/wm_delete.c" -lX11 || fail "cannot build the WM_DELETE_WINDOW helper"

# ---- the saves, made by the twin ------------------------------------------
# Clicks every 400 ms on a spot where no menu button lies end each wait of
# the boot; from the title a first run's introduction and guide follow.
clicks() {  # FROM TO STEP X Y: twin script lines
  local t
  for ((t = $1; t < $2; t += $3)); do echo "$t click $4 $5"; done
}
twin_save() {  # NAME FROM-SAVE (or "") UNTIL: the script on stdin
  local home="$tmp/twin-$1"
  mkdir -p "$home/sorabeni"
  [ -n "$2" ] && cp "$tmp/saves/$2" "$home/sorabeni/SORABENI_PREF"
  cat >"$tmp/twin-$1.txt"
  "$twin" --data "$content" --home "$home" --desktop 1366x768 --script "$tmp/twin-$1.txt" --until "$3" \
    --log "$tmp/twin-$1.log" >/dev/null 2>&1 || fail "the twin could not make the save $1: $(tail -3 "$tmp/twin-$1.log")"
  cp "$home/sorabeni/SORABENI_PREF" "$tmp/saves/$1"
}
mkdir -p "$tmp/saves"
clicks 1000 25000 400 700 300 | twin_save returning "" 25500
# The character select shows its help once: this player has seen it.
{ clicks 1000 11400 400 700 300; clicks 12000 14400 600 150 120; clicks 14500 19000 500 640 600; } |
  twin_save helpseen returning 19500
for s in fresh returning helpseen; do
  [ "$s" = fresh ] && from="" || from=$s
  echo "1000 menu 32787" | twin_save "$s-fs" "$from" 1500  # オプション → 画面サイズ → フルスクリーン
  grep -q "display 1366x768" "$tmp/twin-$s-fs.log" || fail "the twin did not go full screen for $s"
done

# ---- the moments ------------------------------------------------------------
# PHASE SAVE CLOSE-MS ACTIONS: times in ms from the game's start in a window
# (full screen starts 1.5 s later: its start waits for the mode); picture
# coordinates. Actions: clicks:X,Y:FROM:TO:STEP (TO excluded) and bar:MS (the
# first title of the menu bar clicked: its drop-down open at the close).
# The real game runs up to a second behind the twin (loading takes no
# virtual time): click series run long enough, moments lie where a second's
# lag keeps them in their phase.
BOOT="clicks:700,300:1000:11400:400"                      # to the main menu
TO_SELECT="$BOOT clicks:150,120:12000:14400:600"         # デイリーライブ
TO_LIVE="$TO_SELECT clicks:600,300:14500:24200:600"      # character, song, outfit
cases() {
  local t
  for t in 150 400 2500 4000 6000 8500 11000; do echo "boot fresh $t"; done
  # Left alone the boot fades in, shows the logo for 10 s, fades to white
  # (12.7 s), cross-fades to the notice, fades again (20.4 s) and
  # cross-fades to the title; clicks every 0.4 s end the logo's wait (from
  # 2.2 s) and the notice's (from 5 s) instead.
  for t in 1000 1600 13400 13900 21000 21600 22100; do echo "transition fresh $t"; done
  for t in 3300 6000 6800 7500; do echo "transition fresh $t clicks:700,300:1000:$t:400"; done
  for t in 9000 10000 11500 13000 15000 17500 20000; do echo "title fresh $t clicks:700,300:1000:7000:400"; done
  # A click on the waiting title: the first run's greeting waits for its click.
  for t in 12500 14000 15500 17000 19000 21000; do echo "message fresh $t clicks:700,300:1000:10300:400"; done
  for t in 16000 17500; do echo "message returning $t $TO_SELECT"; done  # the character select's help
  for t in 27000 31000 35000 37000 40000 43000 47000 52000; do echo "live helpseen $t $TO_LIVE"; done
  for t in 1000 3000 9000 13700 17000 21700 25000; do echo "menu fresh $((t + 600)) bar:$t"; done
  echo "menu returning 13600 $BOOT bar:13000"  # the main menu
  echo "menu helpseen 38600 $TO_LIVE bar:38000"
}

# ---- one game ---------------------------------------------------------------
# play_case ID VARIANT PHASE SAVE CLOSE ACTIONS...: writes $tmp/cID/result,
# "ok MS" or "env WHY" (the X server or the window never came: tried again)
# or "fail WHY".
now_ms() { local t=${EPOCHREALTIME/./}; now=$((t / 1000)); }  # sets now
# A game whose X server or window never came (the machine's other X servers
# come and go) is started once more; a close that was not acted on is not.
run_case() {
  local dir="$tmp/c$1" p try
  for try in 1 2; do
    play_case "$@"
    if [ -f "$dir/pids" ]; then
      while read -r p; do kill "$p" 2>/dev/null; done <"$dir/pids"
      rm -f "$dir/pids"
    fi
    [ -n "${xvfb_pid:-}" ] && wait "$xvfb_pid" 2>/dev/null
    grep -q '^env' "$dir/result" || return
    [ "$try" = 1 ] && cp "$dir/result" "$tmp/c$1.again"
  done
}
play_case() {
  local id=$1 variant=$2 phase=$3 save=$4 close=$5
  shift 5
  local dir="$tmp/c$id" screen shift_ms=0
  rm -rf "$dir"
  mkdir -p "$dir/data/sorabeni" "$dir/run" && chmod 700 "$dir/run"
  case $variant in
    window) screen=1400x800x24 ;;
    resized) screen=1400x800x24 ;;
    full) screen=1366x768x24 shift_ms=1500 save="$save-fs" ;;
  esac
  [ "$save" = fresh ] || cp "$tmp/saves/$save" "$dir/data/sorabeni/SORABENI_PREF"
  touch -d @1000000000 "$dir/data/sorabeni/SORABENI_PREF" 2>/dev/null
  start_xvfb "$screen" "$dir" 2>/dev/null || { echo "env no X server" >"$dir/result"; return; }
  echo "$xvfb_pid" >"$dir/pids"
  local now t0
  now_ms
  t0=$now
  (cd "$content" && exec env XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir/run" SDL_AUDIODRIVER=dummy "$game") \
    >"$dir/game.out" 2>&1 &
  local game_pid=$!
  echo "$game_pid" >>"$dir/pids"
  local win="" _
  for _ in $(seq 600); do
    win=$(game_window "$game_pid")
    [ -n "$win" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$win" ]; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    echo "env no window: $(head -c 300 "$dir/game.out")" >"$dir/result"
    return
  fi
  # Scaled down smoothly to three quarters, as a player's resize or tiling does.
  [ "$variant" = resized ] && xdotool windowmove "$win" 0 0 windowsize "$win" 960 555
  # The clicks, as one xdotool script that sleeps between them: "MS click X
  # Y" and "MS bar" in picture coordinates, the first sleep counted from now.
  local a xy from to step t
  for a in "$@"; do
    case $a in
      clicks:*)
        IFS=: read -r _ xy from to step <<<"$a"
        for ((t = from; t < to; t += step)); do echo "$t click ${xy/,/ }"; done ;;
      bar:*) echo "${a#bar:} bar" ;;
    esac
  done | sort -n -s >"$dir/timeline"
  now_ms
  local ms what x y wx wy at=$((now - t0 - shift_ms)) where=""
  while read -r ms what x y; do
    [ "$ms" -gt "$at" ] && printf 'sleep %d.%03d\n' $(((ms - at) / 1000)) $(((ms - at) % 1000))
    [ "$ms" -gt "$at" ] && at=$ms
    case $what in
      click)
        case $variant in
          window) wx=$x wy=$((y + 20)) ;;
          resized) wx=$((x * 3 / 4)) wy=$(((y + 20) * 3 / 4)) ;;
          full) wx=$((x + 43)) wy=$((y + 24)) ;;
        esac
        # The pointer moves only where it must: a move on the spot waits.
        [ "$where" = "$wx $wy" ] || echo "mousemove --window $win $wx $wy"
        where="$wx $wy"
        echo "click --delay 0 1" ;;
      bar)
        case $variant in
          window) echo "mousemove --window $win 30 10" ;;
          resized) echo "mousemove --window $win 22 7" ;;
          # In full screen the strip shows once the pointer is at the top edge.
          full) printf 'mousemove --window %s 30 5\nsleep 0.3\n' "$win" ;;
        esac
        where=""
        echo "click --delay 0 1" ;;
    esac
  done <"$dir/timeline" >"$dir/clicks.xdo"
  local clicker=""
  if [ -s "$dir/clicks.xdo" ]; then
    xdotool "$dir/clicks.xdo" >/dev/null 2>&1 &
    clicker=$!
    echo "$clicker" >>"$dir/pids"
  fi
  now_ms
  local wait_ms=$((t0 + close + shift_ms - now))
  [ "$wait_ms" -gt 0 ] && sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
  [ -n "$clicker" ] && kill "$clicker" 2>/dev/null
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    echo "fail the game ended before its close, code $?: $(tail -c 300 "$dir/game.out")" >"$dir/result"
    return
  fi
  if ! "$tmp/wm_delete" "$win" 2>"$dir/wm_delete.out"; then
    echo "fail the close could not be sent: $(head -c 300 "$dir/wm_delete.out")" >"$dir/result"
    return
  fi
  # Whichever ends first, the game or 10 s.
  local sent ended="" code which=""
  now_ms
  sent=$now
  sleep 10 &
  local timer=$!
  wait -n -p which "$game_pid" "$timer"
  code=$?
  now_ms
  if [ "$which" = "$game_pid" ]; then
    ended=$now
    kill "$timer" 2>/dev/null
  fi
  wait "$timer" 2>/dev/null
  if [ -z "$ended" ]; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    echo "fail still running 10 s after the close: $(tail -c 300 "$dir/game.out")" >"$dir/result"
  else
    local took=$((ended - sent)) save="$dir/data/sorabeni/SORABENI_PREF"
    if [ "$code" != 0 ]; then
      echo "fail exit code $code: $(tail -c 300 "$dir/game.out")" >"$dir/result"
    elif [ "$(stat -c %s "$save" 2>/dev/null)" != 18424 ] || [ "$(stat -c %Y "$save")" -le 1000000000 ]; then
      echo "fail no save written" >"$dir/result"
    elif [ "$took" -gt 1000 ]; then
      echo "fail ended $took ms after the close" >"$dir/result"
    elif grep -q '^sorabeni: ' "$dir/game.out"; then
      # A box on its way to standard error, or a close taken for another kind.
      echo "fail it said: $(grep '^sorabeni: ' "$dir/game.out" | head -3)" >"$dir/result"
    else
      echo "ok $took" >"$dir/result"
    fi
  fi
}

# ---- all of them, the longest first, many at once ----------------------------
jobs_at_once=24
id=0
cases | sort -k3,3nr -s >"$tmp/cases"
for variant in window full resized; do
  while read -r line; do
    id=$((id + 1))
    echo "$id $variant $line"
  done <"$tmp/cases"
done | sort -k5,5nr -s >"$tmp/all"
total=$(wc -l <"$tmp/all")
while read -r cid variant phase save close actions; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n; done
  # shellcheck disable=SC2086
  (
    echo "$BASHPID" >"$tmp/c$cid.job"
    run_case "$cid" "$variant" "$phase" "$save" "$close" $actions
    rm -f "$tmp/c$cid.job"
  ) &
done <"$tmp/all"
wait

failed=0 slowest=0 retried=0
while read -r cid variant phase save close _; do
  if [ -f "$tmp/c$cid.again" ]; then
    retried=$((retried + 1))
    echo "smoke_close_box: started again: $variant, $phase at $close ms ($(cut -d' ' -f2- "$tmp/c$cid.again"))"
  fi
  result=$(cat "$tmp/c$cid/result" 2>/dev/null || echo "fail no result")
  case $result in
    ok*) took=${result#ok }; [ "$took" -gt "$slowest" ] && slowest=$took ;;
    *)
      failed=$((failed + 1))
      echo "smoke_close_box: $variant, $phase at $close ms ($save): ${result#* }" >&2 ;;
  esac
done <"$tmp/all"
[ "$failed" = 0 ] || fail "$failed of $total closes were not a prompt, clean close"
echo "smoke_close_box: ok ($total closes in a window, in full screen and resized: each ended within $slowest ms or less, exit 0, save written; $retried started again)"
