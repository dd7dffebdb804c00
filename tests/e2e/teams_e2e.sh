#!/usr/bin/env bash
# The team manager on the real program: opened from the console's settings page with real
# clicks, a team added and applied to the left side; its roster file is in config/ at once and
# the applied team is in data/config.db after the next autosave.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

fail() {
  echo "FAIL: $*"
  [ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT" 2>/dev/null || true
  exit 1
}
start_program
read -r cx cy cw ch < <(geometry "$console")
echo "ok: console at $cx,$cy (${cw}x${ch} px)"

# The settings page is in front at start. Its push buttons (a 1-pixel #707070 frame) are tried
# in turn until one opens the team manager; a player list that opens instead is cancelled.
tpp=$(( 8790 * 1000 / cw ))  # twips per pixel x 1000
top=$(( cy + 330 * 1000 / tpp )) bottom=$(( cy + 3075 * 1000 / tpp ))
find_buttons() {
  screen_shot
  mapfile -t buttons < <(convert "$work/shot.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage \
    -fill black +opaque "#707070" -fill white -opaque "#707070" \
    -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
    awk -v ox="$cx" -v oy="$cy" -v top="$top" -v bottom="$bottom" -v right="$(( cx + 7350 * 1000 / tpp ))" '
      /srgba?\(255,255,255/ {
        split($2, g, /[x+]/); w = g[1]; h = g[2]; x = g[3] + ox; y = g[4] + oy;
        if (w >= 30 && h >= 15 && y >= top && y + h <= bottom && x + w <= right)
          print int(x + w / 2), int(y + h / 2)
      }' | sort -k2,2n -k1,1n)
  [ "${#buttons[@]}" -gt 0 ]
}
eventually find_buttons || true
[ "${#buttons[@]}" -gt 0 ] || fail "no push buttons found on the settings page"
manager=""
for b in "${buttons[@]}"; do
  read -r bx by <<<"$b"
  click_point "$bx" "$by"
  opened() { window_shown '^球队管理' || window_shown '^队员列表$'; }
  # A probe: a button that opens nothing shows nothing. A window that comes later is modal and
  # so keeps the next click off the console, and is found then (or after the last button).
  wait_until 1 opened || true
  manager=$(first_window '^球队管理')
  [ -n "$manager" ] && break
  list=$(first_window '^队员列表$')
  if [ -n "$list" ]; then
    click_twips "$list" $((1260 + 555)) $((4020 + 210))  # its "取消"
    wait_gone '^队员列表$' || fail "the player list did not close on 取消"
  fi
done
[ -n "$manager" ] || manager=$(find_window '^球队管理') || true
[ -n "$manager" ] || fail "no button of the settings page opened the team manager (tried ${#buttons[@]})"
echo "ok: the team manager opened from the console"

# Its controls take input from the first second on; the left side's caption shows then.
eventually window_shown '^球队管理>>左边球队设置$' || fail "the caption did not name the left side"

# "新增球队", the name (the focus is in the name box), one player, "保存球队". The pauses below
# follow inputs whose effect shows nowhere outside the program: it takes each before the next.
click_twips "$manager" $((2430 + 547)) $((1050 + 217))
sleep 0.3
xdotool windowfocus --sync "$manager" 2>/dev/null || true
xdotool type --delay 30 "E2E Team"
click_twips "$manager" $((60 + 157)) $((330 + 300 + 135))
xdotool type --delay 30 "7"
click_twips "$manager" $((420 + 367)) $((330 + 300 + 135))
xdotool type --delay 30 "Li Lei"
click_twips "$manager" $((2430 + 547)) $((1524 + 217))
boxes=$(answer_boxes 2)
[ "$boxes" -eq 2 ] || fail "adding a team showed $boxes message boxes, not 2"
[ -f "config/E2E Team.ini" ] || fail "config/E2E Team.ini was not written"
grep -q $'^AB=7|Li Lei|0|0\r$' "config/E2E Team.ini" || fail "the roster file lacks its player: $(cat -A "config/E2E Team.ini")"
echo "ok: the team was added and written to config/"

# Choose it in the team box: a click gives the box the focus (its list opens and Escape closes
# it again), Home chooses the first team, which this one is (ASCII sorts before the others).
xdotool windowfocus --sync "$manager" 2>/dev/null || true
click_twips "$manager" $((4650 + 1267)) $((30 + 150))
sleep 0.5
xdotool key Escape
sleep 0.2
xdotool key Home
sleep 0.3
# "保存并清空数据" applies it to the left side and closes the manager.
click_twips "$manager" 1132 $((4320 + 187))
wait_gone '^球队管理' || fail "the team manager did not close on the apply"
echo "ok: the team was applied"

# The autosave runs again after the close; its next tick writes the applied team.
wait_until "$save_limit" grep -qs '^ballname1=E2E Team' data/config.db || fail "data/config.db does not hold the applied team"
grep -q '^A=7|Li Lei|' data/config.db || fail "data/config.db does not hold the applied player"
echo "ok: the applied team is in data/config.db"
