#!/usr/bin/env bash
# A PC that runs only this program: an X session without a window manager, where nobody hands
# the keyboard to a window. The console has it after the start, and gets it back whenever one
# of its dialogs closes (the font notice, the clock-setting dialog, the team manager), though
# the pointer stands over the board: keys never go to whatever window is under the pointer.
# Then the same under a window manager.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
! wm_running || fail "a window manager runs on the test's own X server"

click_in() {  # WINDOW X Y: a click at twips of a window's client area
  local x y
  read -r x y _ _ < <(client_rect "$1")
  click_point $((x + $2 / 15)) $((y + $3 / 15))
}
over_board() {  # the pointer over the board, away from the console
  local x y w h
  read -r x y w h < <(client_rect "$board")
  pointer $((x + w / 2)) $((y + h - 20))
}
keyboard_with_console() {
  over_board
  eventually has_keyboard "$console" ||
    fail "$wm, $1: the keyboard is with $(xdotool getwindowfocus getwindowname 2>/dev/null || echo nobody), not the console"
  echo "ok: $wm, $1: the console has the keyboard"
}

# The board off the console, as the hall's LED area is: 1150, 0 pixels.
mkdir -p data
printf 'left=17250\r\ntop=0\r\nwidth=9315\r\nheight=6810\r\n' >data/system.db
run_through() {
  wm="$1"
  start_program
  notice=$(find_window '^缺少字体提示$') || fail "the font notice did not appear"
  keyboard_with_console "after the start"

  # The notice's "我知道了！" ends it.
  click_in "$notice" 2407 1297
  wait_gone '^缺少字体提示$' || fail "the notice stayed after its button"
  keyboard_with_console "after the font notice closed"

  # The settings page (in front at start), side A's "球队管理": the team manager, modal; its
  # close box ends it.
  click_in "$console" 2700 2827
  manager=$(find_window '^球队管理') || fail "the team manager did not appear"
  eventually has_keyboard "$manager" || fail "the team manager, modal, did not take the keyboard"
  send_close "$manager"
  wait_gone '^球队管理' || fail "the team manager stayed after its close box"
  keyboard_with_console "after the team manager closed"

  # The match page, "修改": the clock-setting dialog; a click into it gives it the keyboard.
  click_in "$console" 2730 165
  click_in "$console" 4575 1792
  dialog=$(find_window '^修改比赛时间$') || fail "the clock-setting dialog did not appear"
  click_in "$dialog" 2400 300
  eventually has_keyboard "$dialog" || fail "a click into the clock-setting dialog did not give it the keyboard"
  click_in "$dialog" 3382 2917  # "取消"
  wait_gone '^修改比赛时间$' || fail "the clock-setting dialog stayed after \"取消\""
  keyboard_with_console "after the clock-setting dialog closed"

  # A key typed now reaches the console, not the board under the pointer: Space on the focused
  # start button starts the game clock, which the autosave shows.
  file=data/config.db
  clock() { text "$file" | sed -n 's/^alltime=//p'; }
  before=$(clock)
  xdotool key space
  runs() { local v; v=$(clock); [ -n "$v" ] && [ "$v" -lt "${before:-720}" ]; }
  wait_until "$save_limit" runs || fail "$wm: Space did not start the game clock: the key did not reach the console"
  echo "ok: $wm: Space typed with the pointer over the board started the console's game clock"
  stop_program
  wait_gone '^2016Trevasco$' || fail "the console stayed after the program ended"
}

run_through "no window manager"
start_wm
run_through "window manager"
