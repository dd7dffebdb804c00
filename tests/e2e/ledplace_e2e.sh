#!/usr/bin/env bash
# The LED panel's output, right of the main monitor, off when the PC starts (its controller not
# yet on), and later going away and coming back during the match, under a window manager that
# pulls windows onto a monitor. The board's place that the operator set up for the hall
# (data/system.db) survives: the exit stores it, not the place the window manager pulled the
# board to, and the board goes back onto the LED output whenever the output comes back.
set -euo pipefail
E2E_SCREEN="${E2E_SCREEN:--screen 0 3200x1080x24}"
export E2E_SCREEN
source "$(dirname "$0")/lib.sh" "$@"
command -v xrandr >/dev/null || { echo "SKIP: no xrandr"; exit 77; }
start_wm
main_only="*MAIN=1920x1080+0+0"
led="LED=1280x720+1920+0"
monitors "$main_only"

# 30300, 750 twips: 2020, 50 pixels, on the LED output.
mkdir -p data
printf 'left=30300\r\ntop=750\r\nwidth=9315\r\nheight=6810\r\nchst1=1\r\nchst2=1\r\nchst3=1\r\nchst4=1\r\n' >data/system.db
place_kept() { grep -qx $'left=30300\r' data/system.db && grep -qx $'top=750\r' data/system.db; }
stored() { tr -d '\r' <data/system.db | grep -E '^(left|top)=' | tr '\n' ' '; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# Clicks at x y twips of the console's client area.
click_console() {
  local x y
  read -r x y _ _ < <(client_rect "$console")
  click_point $((x + $1 / 15)) $((y + $2 / 15))
}
panel_shown() {
  import -window "$console" "$work/console.png" 2>/dev/null || return 1
  [ "$(pixels "$work/console.png" "rgb(255,255,0)")" -gt 25000 ]
}
# "退出系统", then "确定" on the question: the program ends and stores its settings.
exit_program() {
  local before
  before=$(inode data/system.db)
  click_console 8085 2805
  eventually panel_shown || fail "no exit question after \"退出系统\""
  click_console 3202 2692
  eventually ended || fail "\"确定\" on the exit question did not end the program"
  wait "$pid" || fail "the program ended with $?"
  pid=""
  inode_changed data/system.db "$before" || fail "the exit did not store data/system.db"
}
board_at() { client_at "$board" "$1"; }
board_pulled() { ! client_at "$board" "2020 50"; }

# 1. The PC starts without the LED output: the board may be pulled; the exit keeps the place.
start_program
sleep 1  # room for the window manager to place the board
shown=$(client_rect "$board")
exit_program
place_kept || fail "a start without the LED output stored $(stored)(the board was shown at $shown)"
echo "ok: started without the LED output, the board shown at $shown; the exit stored $(stored)"

# 2. The output comes while the program runs: the board goes onto it.
start_program
monitors "$main_only" "$led"
eventually board_at "2020 50" || fail "the LED output came and the board stands at $(client_rect "$board"), not at 2020,50"
echo "ok: the LED output came, the board went onto it: $(client_rect "$board")"

# 3. It goes away: the window manager may pull the board; it comes back: the board goes back.
monitors "$main_only"
wait_until 3 board_pulled || true
gone=$(client_rect "$board")
monitors "$main_only" "$led"
eventually board_at "2020 50" || fail "the LED output came back and the board stands at $(client_rect "$board"), not at 2020,50"
echo "ok: the LED output went (the board shown at $gone) and came back: the board is on it again"

# 4. It goes away once more, and the operator ends the program meanwhile: the place is kept.
monitors "$main_only"
wait_until 3 board_pulled || true
exit_program
place_kept || fail "the exit with the LED output gone stored $(stored)"
echo "ok: the exit with the LED output gone stored $(stored)"

# 5. The next start with both outputs: the board on the LED output.
monitors "$main_only" "$led"
start_program
eventually board_at "2020 50" || fail "the next start put the board at $(client_rect "$board"), not at 2020,50"
echo "ok: the next start with both outputs put the board on the LED output"
