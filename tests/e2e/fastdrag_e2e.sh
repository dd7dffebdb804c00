#!/usr/bin/env bash
# Quick drags with the real mouse of a virtual X server: 40 pointer moves sent back to back, five
# times on each of the scoreboard, the console and the adjustment dialog. After each the point
# pressed stays under the pointer within a pixel, and the scoreboard saves the place it shows;
# so also when confirmations of places come late, as a window manager sends them.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

tpp=15  # twips per pixel at the virtual screen's 96 dpi
# What a window manager sends a window it has moved: a ConfigureNotify of its own, which may
# come late, after the program has asked for a newer place. Xvfb runs no window manager.
x_tool confirm <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc < 6) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window w = (Window)strtoul(argv[1], NULL, 0);
    XEvent e = {0};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.event = w;
    e.xconfigure.window = w;
    e.xconfigure.x = atoi(argv[2]);
    e.xconfigure.y = atoi(argv[3]);
    e.xconfigure.width = atoi(argv[4]);
    e.xconfigure.height = atoi(argv[5]);
    XSendEvent(d, w, False, StructureNotifyMask, &e);
    XCloseDisplay(d);
    return 0;
}
EOF
stored() { tr -d '\r' < data/system.db 2>/dev/null | sed -n "s/^$1=//p" | head -n1; }
abs() { echo $(($1 < 0 ? -$1 : $1)); }

# The clock font's file where the start-up looks for it: no missing-font notice stands above
# the windows dragged here.
mkdir -p "$XDG_DATA_HOME/fonts"
: >"$XDG_DATA_HOME/fonts/DS-DIGIB_0.ttf"
./scoreboard >/dev/null 2>&1 &
wait_window '^2016Trevasco$' || fail "the console did not appear"
wait_window '^Trevasco$' || fail "the scoreboard did not appear"
console=$(first_window '^2016Trevasco$')
board=$(first_window '^Trevasco$')

# The pointer's offset inside a window: "dx dy".
offset() {
  local X Y SCREEN WINDOW wx wy _
  eval "$(xdotool getmouselocation --shell)"
  read -r wx wy _ _ < <(geometry "$1")
  echo "$((X - wx)) $((Y - wy))"
}
# Waits for the window to carry the point it was pressed at (dx, dy) under the pointer.
follows() {  # window dx dy
  got=""
  under() {
    got=$(offset "$1")
    read -r ox oy <<<"$got"
    [ "$(abs $((ox - $2)))" -le 1 ] && [ "$(abs $((oy - $3)))" -le 1 ]
  }
  eventually under "$@" && return 0
  echo "the pointer is at $got inside the window, pressed at $2 $3"
  return 1
}
# Presses the left button at (dx, dy) of the window, sends 40 moves of (sx, sy) each without a
# pause, checks the press point under the pointer, and releases.
drag() {  # what window dx dy sx sy
  local what="$1" win="$2" dx="$3" dy="$4" sx="$5" sy="$6" x y _ i
  read -r x y _ _ < <(geometry "$win")
  xdotool mousemove -- $((x + dx)) $((y + dy))
  follows "$win" "$dx" "$dy" >/dev/null || fail "$what: the pointer did not get to the press point"
  xdotool mousedown 1
  local moves=()
  for i in $(seq 1 40); do moves+=(mousemove -- $((x + dx + i * sx)) $((y + dy + i * sy))); done
  xdotool "${moves[@]}"
  local why
  why=$(follows "$win" "$dx" "$dy") || { xdotool mouseup 1; fail "$what: after 40 quick moves of $sx,$sy $why"; }
  xdotool mouseup 1
  read -r x y _ _ < <(geometry "$win")
  echo "ok: $what: 40 quick moves of $sx,$sy, the press point stays under the pointer (window at $x,$y)"
}
# Waits for data/system.db to hold the scoreboard's place on the screen.
saved_place() {  # what
  local x y _
  read -r x y _ _ < <(geometry "$board")
  l="" t=""
  holds_place() {
    l=$(stored left) t=$(stored top)
    [ -n "$l" ] && [ -n "$t" ] && [ "$(abs $((l - x * tpp)))" -lt "$tpp" ] && [ "$(abs $((t - y * tpp)))" -lt "$tpp" ]
  }
  eventually holds_place || fail "$1: the scoreboard is at $x,$y px but data/system.db holds left=$l top=$t twips"
  echo "ok: $1: data/system.db holds left=$l top=$t, the place shown"
}

# A move of the pointer with the button held, waiting for the window to follow.
slow_to() {  # what window dx dy x y
  local why
  xdotool mousemove -- "$5" "$6"
  why=$(follows "$2" "$3" "$4") || { xdotool mouseup 1; fail "$1: $why"; }
}
# Confirmations as a window manager sends them, each some time after the place was asked: a
# drag through A to B, the confirmation of A after B was asked, then back onto A (which Qt now
# takes for the window's place) and the confirmations of B and A. The scoreboard's releases
# save the place shown.
late() {  # what window dx dy
  local what="$1" win="$2" dx="$3" dy="$4" x y w h why
  read -r x y w h < <(geometry "$win")
  local ax=$((x + 30)) ay=$((y + 20)) bx=$((x + 60)) by=$((y + 40))
  xdotool mousemove -- $((x + dx)) $((y + dy))
  follows "$win" "$dx" "$dy" >/dev/null || fail "$what: the pointer did not get to the press point"
  xdotool mousedown 1
  slow_to "$what" "$win" "$dx" "$dy" $((ax + dx)) $((ay + dy))
  slow_to "$what" "$win" "$dx" "$dy" $((bx + dx)) $((by + dy))
  "$work/confirm" "$win" "$ax" "$ay" "$w" "$h"
  if [ "$win" = "$board" ]; then
    rm -f data/system.db
    xdotool mouseup 1
    saved_place "$what: a late confirmation of an earlier place, then the release"
    xdotool mousedown 1
  fi
  xdotool mousemove -- $((ax + dx)) $((ay + dy))
  "$work/confirm" "$win" "$bx" "$by" "$w" "$h"
  "$work/confirm" "$win" "$ax" "$ay" "$w" "$h"
  why=$(follows "$win" "$dx" "$dy") || { xdotool mouseup 1; fail "$what: back onto the place confirmed late, $why"; }
  [ "$win" = "$board" ] && rm -f data/system.db
  xdotool mouseup 1
  [ "$win" = "$board" ] && saved_place "$what: back onto the place confirmed late, then the release"
  echo "ok: $what: late confirmations of its places leave the press point under the pointer"
}

# The scoreboard, by the empty corners of its background; the last run ends partly off the
# screen's left edge, where its place is negative.
read -r bx by bw bh < <(geometry "$board")
run=0
for spec in "5 5 9 5" "5 5 -12 -6" "$((bw - 6)) 5 7 9" "40 $((bh - 10)) -6 -11" "$((bw - 6)) 5 -17 3"; do
  run=$((run + 1))
  read -r dx dy sx sy <<<"$spec"
  rm -f data/system.db  # the release writes it anew
  drag "scoreboard run $run" "$board" "$dx" "$dy" "$sx" "$sy"
  saved_place "scoreboard run $run"
done
read -r bx by bw bh < <(geometry "$board")
[ "$bx" -lt 0 ] || fail "the last drag was to leave the scoreboard at a negative left, it is at $bx"

late "scoreboard" "$board" $((bw - 6)) 5

# The console, by its status bar and its background; the scoreboard is taken out of its way.
xdotool windowmove "$board" 1300 0
read -r cx cy cw ch < <(geometry "$console")
run=0
for spec in "150 $((ch - 6)) -8 -12" "150 $((ch - 6)) 10 6" "$((cw - 60)) $((ch - 6)) -9 7" "150 $((ch - 6)) 5 -10" "$((cw - 60)) $((ch - 6)) 3 -4"; do
  run=$((run + 1))
  read -r dx dy sx sy <<<"$spec"
  drag "console run $run" "$console" "$dx" "$dy" "$sx" "$sy"
done
late "console" "$console" 150 $((ch - 6))

# The adjustment dialog, opened with "屏幕调整" on the console's menu, by its background.
read -r cx cy _ _ < <(geometry "$console")
xdotool mousemove -- $((cx + 539)) $((cy + 79)) click 1
dialog=""
dialog_shown() {
  local w ww wh
  for w in $({ xdotool search --onlyvisible --name '.' 2>/dev/null || true; }); do
    read -r _ _ ww wh < <(geometry "$w")
    [ "${ww}x$wh" = "385x267" ] && dialog=$w
  done
  [ -n "$dialog" ]
}
eventually dialog_shown || fail "\"屏幕调整\" opened no adjustment dialog"
run=0
for spec in "6 6 9 5" "6 6 -11 -4" "6 260 8 -6" "378 260 -7 10" "6 260 12 -3"; do
  run=$((run + 1))
  read -r dx dy sx sy <<<"$spec"
  drag "adjustment dialog run $run" "$dialog" "$dx" "$dy" "$sx" "$sy"
done
late "adjustment dialog" "$dialog" 6 6
