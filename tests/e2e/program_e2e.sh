#!/usr/bin/env bash
# Starts the real program from a copy of its program folder inside a virtual X server,
# types real keys and checks what it shows.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
green_pixels() {
  screen_shot
  pixels "$work/shot.png" "rgb(0,255,0)"
}

# A session without XDG_RUNTIME_DIR (a plain login, a service): the start prints nothing about it.
unset XDG_RUNTIME_DIR
start_program
first=$pid
echo "ok: console and scoreboard shown"

# A second start ends at once and opens nothing.
start=$(date +%s%N)
timeout "$settle" ./scoreboard 2>>"$work/program.log" || fail "the second start did not end by itself"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$(windows '^2016Trevasco$')" -eq 1 ] || fail "a second console appeared"
kill -0 "$first" || fail "the first copy ended"
echo "ok: second start ended after ${elapsed} ms, first copy untouched"
if grep -F XDG_RUNTIME_DIR "$work/program.log"; then
  fail "a start without XDG_RUNTIME_DIR printed the lines above"
fi
echo "ok: two starts without XDG_RUNTIME_DIR printed nothing about it"

# The scoreboard's game clock: the box between the dividers under the scores, from the window's
# geometry and the proportions of the layout (twips at 15 per pixel).
clock_box() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$board")"
  awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    H = h * 15; top = H / 5 + 150 + H / 4; y2 = top - 30; s02 = H - H / 16 - H / 5
    bottom = y2 + 2 * int((s02 - y2) / 3 + 0.5) - 60
    printf "%dx%d+%d+%d", w / 3 - 4, (bottom - top) / 15, x + w / 3 + 2, y + top / 15 + 1 }'
}
clock_shot() {  # the clock's pixels now, into $1
  screen_shot
  convert "$work/shot.png" -crop "$(clock_box)" +repage "$1"
}

# Space starts the clock: the running colour (green) spreads over both clocks and the button.
before=$(green_pixels)
spread() { after=$(green_pixels); [ "$after" -gt $((before + 500)) ]; }
xdotool windowfocus --sync "$console" 2>/dev/null || true
xdotool key --window "$console" space
eventually spread || fail "Space did not start the clock (green pixels $before -> $after)"
echo "ok: Space started the clock (green pixels $before -> $after)"
cp "$work/shot.png" "${E2E_SHOT:-/dev/null}" 2>/dev/null || true

# The clock counts: its digits change.
clock_shot "$work/clock1.png"
changed=0
counted() {
  clock_shot "$work/clock2.png"
  changed=$(compare -metric AE "$work/clock1.png" "$work/clock2.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 30 ] 2>/dev/null
}
eventually counted || fail "the clock's digits did not change ($changed pixels)"
lit=$(pixels "$work/clock2.png" "rgb(0,255,0)")
[ "$lit" -gt 200 ] || fail "no running clock digits in the clock box ($lit green pixels)"
cp "$work/clock2.png" "${E2E_CLOCK_SHOT:-/dev/null}" 2>/dev/null || true
echo "ok: the clock counts (${changed%% *} of its pixels changed)"

# A killed run never blocks the next start.
stop_program
start_program
echo "ok: starts again after a killed run"
