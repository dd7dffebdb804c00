#!/usr/bin/env bash
# The hall's extended desktop: one X screen, the operator's main monitor (the primary) and the
# LED panel's output beside it, left of, above or right of it. Wherever the desktop puts the
# primary, the console comes up on it with its outer bottom edge, frame included, 600 twips
# (40 pixels) above the primary's bottom and its left 7950 twips (530 pixels) from the primary's
# left, the font notice is centred on the primary, the board stands at its stored place measured
# from the primary's corner, and the console has the keyboard. Each layout is run without a
# window manager, then again under one that draws frames.
set -euo pipefail
E2E_SCREEN="${E2E_SCREEN:--screen 0 3200x1800x24}"
export E2E_SCREEN
source "$(dirname "$0")/lib.sh" "$@"
command -v xrandr >/dev/null || { echo "SKIP: no xrandr"; exit 77; }

# name: primary monitor, LED output
layouts=(
  "left:*MAIN=1920x1080+1280+0 LED=1280x720+0+0"
  "above:*MAIN=1920x1080+0+720 LED=1280x720+0+0"
  "right:*MAIN=1920x1080+0+0 LED=1280x720+1920+0"
  "alone:*MAIN=1920x1080+0+0"
)
primary_seen() { xrandr --listmonitors | grep -q "\*MAIN"; }
# The stored place of the board: 7755, 4590 twips from the primary's corner, 621 x 454 pixels.
mkdir -p data
printf 'left=7755\r\ntop=4590\r\nwidth=9315\r\nheight=6810\r\n' >data/system.db

check_layout() {
  local name="$1" wm="$2" px py pw ph
  read -r px py pw ph < <(sed 's/.*MAIN=\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\).*/\3 \4 \1 \2/' <<<"$3")
  start_program
  local notice cx cy cw ch nx ny nw nh
  notice=$(find_window '^缺少字体提示$') || fail "$name/$wm: the font notice did not appear"
  console_placed() {
    local x y w h
    read -r x y w h < <(outer_rect "$console")
    [ "$x $((y + h)) $w" = "$((px + 530)) $((py + ph - 40)) $((586 + $(frame_width "$console")))" ]
  }
  eventually console_placed ||
    fail "$name/$wm: the console's outer rectangle is $(outer_rect "$console"), its bottom not 40 px above the primary's ($((py + ph))) at x $((px + 530))"
  read -r cx cy cw ch < <(outer_rect "$console")
  notice_centred() {
    read -r nx ny nw nh < <(outer_rect "$notice")
    local dx=$((2 * nx + nw - (2 * px + pw))) dy=$((2 * ny + nh - (2 * py + ph)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
  }
  eventually notice_centred ||
    fail "$name/$wm: the notice stands at $(outer_rect "$notice"), not centred on the primary $pw x $ph + $px + $py"
  eventually client_at "$board" "$((px + 517)) $((py + 306))" ||
    fail "$name/$wm: the board stands at $(client_rect "$board"), not at 517,306 from the primary's corner"
  eventually has_keyboard "$console" || fail "$name/$wm: the console does not have the keyboard after the start"
  keep_shot "screens-$name-$wm"
  echo "ok: $name, $wm: console $cx,$cy ${cw}x$ch (bottom $((cy + ch)), primary's $((py + ph))), notice $nx,$ny ${nw}x$nh, board on its place, keyboard with the console"
  stop_program
  wait_gone '^2016Trevasco$' || fail "the console stayed after the program ended"
}
frame_height() { local l r t b; read -r l r t b < <(frame_extents "$1"); echo $((t + b)); }
frame_width() { local l r t b; read -r l r t b < <(frame_extents "$1"); echo $((l + r)); }

for wm in "no window manager" "window manager"; do
  [ "$wm" = "window manager" ] && start_wm
  for l in "${layouts[@]}"; do
    name="${l%%:*}"
    # shellcheck disable=SC2086  # one word a monitor
    monitors ${l#*:}
    eventually primary_seen || fail "the monitors were not set"
    check_layout "$name" "$wm" "${l#*:}"
  done
done
