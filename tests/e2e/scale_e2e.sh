#!/usr/bin/env bash
# One pixel of the program is one pixel of the screen: with a desktop scale factor, under a
# Wayland session and on a 144-dpi X server, the scoreboard covers exactly the pixels it is given.
set -euo pipefail
# -noreset: the server keeps the resources set below between two runs of the program.
E2E_SCREEN="-screen 0 1920x1080x24 -noreset"
source "$(dirname "$0")/lib.sh" "$@"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The box of the frame lines' green inside the window: "width height left top".
green_box() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque "rgb(0,255,0)" -trim \
    -format "%w %h %X %Y" info: | tr -d '+'
}
expect_geometry() {  # window, expected "left top width height", what
  eventually geometry_is "$1" "$2" || fail "$3: geometry $(geometry "$1"), expected $2"
}

start() {  # folder, extra environment...
  local dir="$1"; shift
  program_copy "$dir"
  (cd "$dir" && exec env "$@" ./scoreboard) & pid=$!
  console=$(find_window '^2016Trevasco$') || fail "the console did not appear ($*)"
  board=$(find_window '^Trevasco$') || fail "the scoreboard did not appear ($*)"
}

# tpp: twips per pixel of the run. The scoreboard starts at 7755, 4590, 9315 x 6810 twips and the
# console is 8790 x 4935 twips; once sized to 768 x 448 the frame lines reach the window's left,
# right and bottom edges.
check_run() {
  local what="$1" tpp="$2"
  px() { awk -v t="$1" -v p="$tpp" 'BEGIN { v = t / p; printf "%d", (v >= 0 ? int(v + 0.5) : int(v - 0.5)) }'; }
  expect_geometry "$board" "$(px 7755) $(px 4590) $(px 9315) $(px 6810)" "$what: scoreboard"
  local cg; cg=$(geometry "$console")
  [ "$(echo "$cg" | cut -d' ' -f3-4)" = "$(px 8790) $(px 4935)" ] || fail "$what: console size $cg"
  xdotool windowsize --sync "$board" 768 448 2>/dev/null || xdotool windowsize "$board" 768 448
  expect_geometry "$board" "$(px 7755) $(px 4590) 768 448" "$what: scoreboard sized by the window system"
  local gb=""
  fills() {
    gb=$(green_box "$(px 7755)" "$(px 4590)" 768 448)
    read -r gw gh gx gy <<<"$gb"
    [ $((gx + gw)) -ge 764 ] && [ $((gy + gh)) -ge 444 ] && [ "$gx" -le 4 ] && [ "$gw" -le 768 ]
  }
  # Laid out again once the new size has come.
  eventually fills || fail "$what: the layout does not fill 768 x 448 (frame lines $gb)"
  echo "ok: $what: scoreboard at $(px 7755),$(px 4590) $(px 9315)x$(px 6810), sized to 768x448 by the window system and laid out (lines $gb)"
}

# A desktop scale factor, asked for as a Wayland session would: the program runs on X11 unscaled.
start "$work/p1" QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_QPA_PLATFORM=wayland \
  WAYLAND_DISPLAY=wayland-e2e-absent XDG_SESSION_TYPE=wayland
check_run "QT_SCALE_FACTOR=2 under a Wayland session" 15
stop_program

# A 144-dpi X server: ten twips per pixel.
if command -v xprop >/dev/null; then
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
  start "$work/p2"
  check_run "Xft.dpi 144" 10
  stop_program
  xprop -root -remove RESOURCE_MANAGER
else
  echo "skip: no xprop to give the X server 144 dpi"
fi
