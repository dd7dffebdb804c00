#!/usr/bin/env bash
# A disk that stops answering, on the real program in a virtual X server: every fsync and
# fdatasync of the program is held for good (the preloaded library hangsync, named by HANGSYNC).
# The first start still shows its windows, and "确定" on the exit question ends the program
# within a few seconds, with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
need_library HANGSYNC sync-holding
now_ms() { echo $(($(date +%s%N) / 1000000)); }
held="$work/held"
ended() { ! kill -0 "$pid" 2>/dev/null; }
# The confirmation panel (yellow, 249 x 125 pixels) shown in the console.
panel_shown() {
  import -window "$console" "$work/console.png" 2>/dev/null || return 1
  [ "$(pixels "$work/console.png" "rgb(255,255,0)")" -gt 25000 ]
}

# The first start, no data files yet: the default match file is never stored, the windows come.
begin=$(now_ms)
HANGSYNC_MARK="$held" LD_PRELOAD="$shim" ./scoreboard >>"$work/program.log" 2>&1 &
pid=$!
console=$(find_window '^2016Trevasco$') || fail "the console did not appear while the disk hangs"
shown=$(($(now_ms) - begin))
board=$(find_window '^Trevasco$') || fail "the scoreboard did not appear while the disk hangs"
[ -e "$held" ] || fail "the program's syncs were not held (is the library preloaded?)"
[ ! -e data/config.db ] || fail "data/config.db was stored although every sync is held"
echo "ok: the first start showed the console after ${shown} ms while its syncs were held"

# The scoreboard stays on top; it is placed off the console, as the hall's LED area is.
xdotool windowmove "$board" 1150 0
wait_until 5 geometry_is "$board" "1150 0 621 454" || fail "the scoreboard did not move off the console"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

# "退出系统", then "确定" on the question: the program ends although the disk holds its files.
click_twips "$console" 8085 2805
wait_until 5 panel_shown || fail "no exit question after \"退出系统\""
asked=$(now_ms)
click_twips "$console" 3202 2692
wait_until 15 ended || fail "\"确定\" on the exit question did not end the program within 15 s"
took=$(($(now_ms) - asked))
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
[ ! -e data/config.db ] && [ ! -e data/system.db ] || fail "a file was stored although every sync is held"
echo "ok: \"确定\" on the exit question ended the program after ${took} ms (exit code 0), its files never stored"
