#!/usr/bin/env bash
# Drags the scoreboard with the real mouse of a virtual X server, restarts the program to see
# it come back there, then gives it a new size in pixels through the adjustment dialog.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
pid=""

tpp=15  # twips per pixel at the virtual screen's 96 dpi
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
stored() { tr -d '\r' < data/system.db 2>/dev/null | sed -n "s/^$1=//p" | head -n1; }
geometry_is() { [ "$(geometry "$1")" = "$2" ]; }
stored_are() { [ "$(stored "$1") $(stored "$2")" = "$3" ]; }
pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X $Y" = "$1 $2" ]
}
# The pointer's offset inside the window is "dx dy".
pointer_inside() {
  local X Y SCREEN WINDOW wx wy _
  eval "$(xdotool getmouselocation --shell)"
  read -r wx wy _ _ < <(geometry "$1")
  [ "$((X - wx)) $((Y - wy))" = "$2 $3" ]
}
panel2() {  # the size text of the console's status bar, as pixels
  local cx cy cw ch
  read -r cx cy cw ch < <(geometry "$(window '^2016Trevasco$')")
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "290x20+$((cx + 296))+$((cy + 308))" +repage "$1"
  cp "$work/shot.png" "${E2E_SHOT:-/dev/null}" 2>/dev/null || true
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
# The size text once drawn: two captures alike, holding more than one colour.
panel2_drawn() {
  panel2 "$1" && sleep 0.1 && panel2 "$work/again.png" && same_picture "$1" "$work/again.png" &&
    [ "$(convert "$1" -format '%k' info:)" -gt 1 ]
}
panel2_same() { panel2 "$work/now.png" && same_picture "$1" "$work/now.png"; }
panel2_changed() { panel2 "$work/now.png" && ! same_picture "$1" "$work/now.png"; }
adjustment_dialog() {  # prints the shown adjustment dialog's window, by its size
  local w ww wh
  for w in $({ xdotool search --onlyvisible --name '.' 2>/dev/null || true; }); do
    read -r _ _ ww wh < <(geometry "$w")
    [ "${ww}x$wh" = "385x267" ] && { echo "$w"; return 0; }
  done
  return 1
}
no_adjustment_dialog() { ! adjustment_dialog >/dev/null; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
start() {
  ./scoreboard >/dev/null 2>&1 & pid=$!
  wait_window '^2016Trevasco$' || fail "the console did not appear"
  wait_window '^Trevasco$' || fail "the scoreboard did not appear"
}
stop() {
  { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
  pid=""
}

start
# The first layout pass writes the settings file.
eventually test -f data/system.db || fail "no data/system.db after the start"

# Drag by the background, near the top-left corner, with the left button: up and to the left,
# clear of the console below, each step once the scoreboard has followed the one before.
board=$(window '^Trevasco$')
read -r bx by bw bh < <(geometry "$board")
px=$((bx + 5)) py=$((by + 5))
xdotool mousemove -- "$px" "$py"
eventually pointer_at "$px" "$py" || fail "the pointer did not get to $px,$py"
rm -f data/system.db  # the release writes it anew
xdotool mousedown 1
for i in $(seq 1 10); do
  xdotool mousemove -- $((px - 20 * i)) $((py - 10 * i))
  eventually pointer_inside "$board" 5 5 || fail "the scoreboard did not follow step $i of the drag"
done
xdotool mouseup 1
read -r nx ny nw nh < <(geometry "$board")
[ "$nx $ny" = "$((bx - 200)) $((by - 100))" ] || fail "the scoreboard went from $bx,$by to $nx,$ny, not by -200,-100"
[ "$nw $nh" = "$bw $bh" ] || fail "the drag changed the size from ${bw}x$bh to ${nw}x$nh"
echo "ok: dragged from $bx,$by to $nx,$ny, the press point under the pointer"
eventually stored_are left top "$((nx * tpp)) $((ny * tpp))" ||
  fail "data/system.db holds left=$(stored left) top=$(stored top), not $((nx * tpp)) $((ny * tpp))"
echo "ok: data/system.db holds left=$(stored left) top=$(stored top)"

stop
start
eventually geometry_is "$(window '^Trevasco$')" "$nx $ny $nw $nh" ||
  fail "after a restart the scoreboard is at $(geometry "$(window '^Trevasco$')"), not $nx $ny $nw $nh"
echo "ok: after a restart the scoreboard is back at $nx,$ny"

# "屏幕调整" on the console's menu opens the dialog; a pixel size and "保存" apply it.
eventually panel2_drawn "$work/before.png" || fail "the console's status bar shows no size text"
console=$(window '^2016Trevasco$')
read -r cx cy cw ch < <(geometry "$console")
xdotool mousemove -- $((cx + 539)) $((cy + 79)) click 1
eventually adjustment_dialog >/dev/null || fail "\"屏幕调整\" opened no adjustment dialog"
dialog=$(adjustment_dialog)
read -r dx dy _ _ < <(geometry "$dialog")
echo "ok: the adjustment dialog opened at $dx,$dy"
xdotool mousemove -- $((dx + 78)) $((dy + 193)) click 1
eventually focused "$dialog" || fail "the adjustment dialog did not take the keyboard"
xdotool key ctrl+a; xdotool type --delay 50 800
xdotool mousemove -- $((dx + 212)) $((dy + 193)) click 1
xdotool key ctrl+a; xdotool type --delay 50 480
xdotool mousemove -- $((dx + 192)) $((dy + 240)) click 1
eventually geometry_is "$(window '^Trevasco$')" "$nx $ny 800 480" ||
  fail "after \"保存\" the scoreboard is at $(geometry "$(window '^Trevasco$')"), not $nx $ny 800 480"
eventually stored_are width height "12000 7200" ||
  fail "data/system.db holds width=$(stored width) height=$(stored height), not 12000 7200"
eventually no_adjustment_dialog || fail "the dialog stayed open after \"保存\""
eventually panel2_changed "$work/before.png" || fail "the status bar's size text did not change on \"保存\""
panel2 "$work/saved.png"
echo "ok: \"保存\" made the scoreboard 800x480 and wrote width=12000 height=7200"

# The loader writes the same size text: the status bar reads as it did right after the save.
stop
start
eventually geometry_is "$(window '^Trevasco$')" "$nx $ny 800 480" ||
  fail "after a restart the scoreboard is at $(geometry "$(window '^Trevasco$')"), not $nx $ny 800 480"
eventually panel2_same "$work/saved.png" || fail "the status bar's size text after \"保存\" is not the one a start shows"
echo "ok: the status bar shows the saved size, as after a restart"
