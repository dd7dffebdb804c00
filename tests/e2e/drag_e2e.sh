#!/usr/bin/env bash
# Drags the scoreboard with the real mouse of a virtual X server, restarts the program to see
# it come back there, then gives it a new size in pixels through the adjustment dialog.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
pid=""

tpp=15  # twips per pixel at the virtual screen's 96 dpi
skip() { echo "SKIP: $*"; exit 77; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
stored() { tr -d '\r' < data/system.db | sed -n "s/^$1=//p" | head -n1; }
panel2() {  # the size text of the console's status bar, as pixels
  local cx cy cw ch
  read -r cx cy cw ch < <(geometry "$(window '^2016Trevasco$')")
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "290x20+$((cx + 296))+$((cy + 308))" +repage "$2"
  cp "$work/shot.png" "${E2E_SHOT:-/dev/null}" 2>/dev/null || true
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
start() {
  ./scoreboard >/dev/null 2>&1 & pid=$!
  wait_window '^2016Trevasco$' || fail "the console did not appear"
  wait_window '^Trevasco$' || fail "the scoreboard did not appear"
  sleep 1.5  # first layout and the settings written
}
stop() {
  { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
  pid=""
}

start
[ -f data/system.db ] || skip "this program keeps no settings file yet"

# Drag by the background, near the top-left corner, with the left button: up and to the left,
# clear of the console below.
board=$(window '^Trevasco$')
read -r bx by bw bh < <(geometry "$board")
px=$((bx + 5)) py=$((by + 5))
xdotool mousemove "$px" "$py"; sleep 0.3
xdotool mousedown 1; sleep 0.3
for i in $(seq 1 10); do
  xdotool mousemove $((px - 20 * i)) $((py - 10 * i)); sleep 0.1
done
sleep 0.5
xdotool mouseup 1; sleep 0.8
read -r nx ny nw nh < <(geometry "$board")
[ "$nx $ny" = "$((bx - 200)) $((by - 100))" ] || fail "the scoreboard went from $bx,$by to $nx,$ny, not by -200,-100"
[ "$nw $nh" = "$bw $bh" ] || fail "the drag changed the size from ${bw}x$bh to ${nw}x$nh"
eval "$(xdotool getmouselocation --shell)"
[ "$((X - nx)) $((Y - ny))" = "5 5" ] || fail "the press point did not stay under the pointer ($((X - nx)),$((Y - ny)))"
echo "ok: dragged from $bx,$by to $nx,$ny, the press point under the pointer"
[ "$(stored left) $(stored top)" = "$((nx * tpp)) $((ny * tpp))" ] ||
  fail "data/system.db holds left=$(stored left) top=$(stored top), not $((nx * tpp)) $((ny * tpp))"
echo "ok: data/system.db holds left=$(stored left) top=$(stored top)"

stop
start
read -r rx ry rw rh < <(geometry "$(window '^Trevasco$')")
[ "$rx $ry $rw $rh" = "$nx $ny $nw $nh" ] || fail "after a restart the scoreboard is at $rx,$ry ${rw}x$rh, not $nx,$ny ${nw}x$nh"
echo "ok: after a restart the scoreboard is back at $rx,$ry"

# "屏幕调整" on the console's menu opens the dialog; a pixel size and "保存" apply it.
panel2 x "$work/before.png"
console=$(window '^2016Trevasco$')
read -r cx cy cw ch < <(geometry "$console")
xdotool mousemove $((cx + 539)) $((cy + 79)) click 1; sleep 1
dialog=""
for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
  read -r _ _ ww wh < <(geometry "$w")
  [ "${ww}x$wh" = "385x267" ] && dialog=$w
done
[ -n "$dialog" ] || fail "\"屏幕调整\" opened no adjustment dialog"
read -r dx dy _ _ < <(geometry "$dialog")
echo "ok: the adjustment dialog opened at $dx,$dy"
xdotool mousemove $((dx + 78)) $((dy + 193)) click 1; sleep 0.2
xdotool key ctrl+a; xdotool type --delay 50 800; sleep 0.2
xdotool mousemove $((dx + 212)) $((dy + 193)) click 1; sleep 0.2
xdotool key ctrl+a; xdotool type --delay 50 480; sleep 0.2
xdotool mousemove $((dx + 192)) $((dy + 240)) click 1; sleep 1
read -r sx sy sw sh < <(geometry "$(window '^Trevasco$')")
[ "$sw $sh" = "800 480" ] || fail "after \"保存\" the scoreboard is ${sw}x$sh, not 800x480"
[ "$sx $sy" = "$nx $ny" ] || fail "\"保存\" moved the scoreboard to $sx,$sy"
[ "$(stored width) $(stored height)" = "12000 7200" ] ||
  fail "data/system.db holds width=$(stored width) height=$(stored height), not 12000 7200"
[ -z "$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do geometry "$w"; done | grep ' 385 267$' || true)" ] ||
  fail "the dialog stayed open after \"保存\""
panel2 x "$work/saved.png"
same_picture "$work/before.png" "$work/saved.png" && fail "the status bar's size text did not change on \"保存\""
echo "ok: \"保存\" made the scoreboard 800x480 and wrote width=12000 height=7200"

# The loader writes the same size text: the status bar reads as it did right after the save.
stop
start
read -r _ _ rw rh < <(geometry "$(window '^Trevasco$')")
[ "$rw $rh" = "800 480" ] || fail "after a restart the scoreboard is ${rw}x$rh, not 800x480"
panel2 x "$work/restarted.png"
same_picture "$work/saved.png" "$work/restarted.png" || fail "the status bar's size text after \"保存\" is not the one a start shows"
echo "ok: the status bar shows the saved size, as after a restart"
