#!/usr/bin/env bash
# Starts the real program from a copy of its program folder inside a virtual X server,
# types real keys and checks what it shows.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
pids=()

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
green_pixels() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -fill black +opaque "rgb(0,255,0)" -fill white -opaque "rgb(0,255,0)" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}

./scoreboard & pids+=($!)
wait_window '^2016Trevasco$' || fail "the console did not appear"
wait_window '^Trevasco$' || fail "the scoreboard did not appear"
echo "ok: console and scoreboard shown"

# A second start ends at once and opens nothing.
start=$(date +%s%N)
timeout 10 ./scoreboard || fail "the second start did not end by itself"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$(windows '^2016Trevasco$')" -eq 1 ] || fail "a second console appeared"
kill -0 "${pids[0]}" || fail "the first copy ended"
echo "ok: second start ended after ${elapsed} ms, first copy untouched"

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
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "$(clock_box)" +repage "$1"
}

# Space starts the clock: the running colour (green) spreads over both clocks and the button.
board=$(xdotool search --onlyvisible --name '^Trevasco$' | head -n1)
before=$(green_pixels)
console=$(xdotool search --onlyvisible --name '^2016Trevasco$' | head -n1)
xdotool windowfocus --sync "$console" 2>/dev/null || true
xdotool key --window "$console" space
sleep 1.5
after=$(green_pixels)
[ "$after" -gt $((before + 500)) ] || fail "Space did not start the clock (green pixels $before -> $after)"
echo "ok: Space started the clock (green pixels $before -> $after)"
cp "$work/shot.png" "${E2E_SHOT:-/dev/null}" 2>/dev/null || true

# The clock counts: its digits differ between two pictures taken more than a second apart.
clock_shot "$work/clock1.png"
sleep 1.2
clock_shot "$work/clock2.png"
lit=$(convert "$work/clock2.png" -fill black +opaque "rgb(0,255,0)" -fill white -opaque "rgb(0,255,0)" \
  -format "%[fx:int(mean*w*h+0.5)]" info:)
[ "$lit" -gt 200 ] || fail "no running clock digits in the clock box ($lit green pixels)"
changed=$(compare -metric AE "$work/clock1.png" "$work/clock2.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 30 ] 2>/dev/null || fail "the clock's digits did not change in 1.2 s ($changed pixels)"
cp "$work/clock2.png" "${E2E_CLOCK_SHOT:-/dev/null}" 2>/dev/null || true
echo "ok: the clock counts (${changed%% *} of its pixels changed in 1.2 s)"

# A killed run never blocks the next start.
kill -9 "${pids[0]}"
wait "${pids[0]}" 2>/dev/null || true
./scoreboard & pids+=($!)
wait_window '^2016Trevasco$' || fail "the program did not start after a killed run"
echo "ok: starts again after a killed run"
