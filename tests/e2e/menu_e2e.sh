#!/usr/bin/env bash
# The console's close box, the exit through the confirmation panel and the report export,
# on the real program in a virtual X server.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
# Pixels of the panel's yellow inside the console window.
yellow() {
  screen_shot
  convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill black +opaque "rgb(255,255,0)" \
    -fill white -opaque "rgb(255,255,0)" -format "%[fx:int(mean*w*h+0.5)]" info:
}
# The confirmation panel (its yellow) shown, hidden; the yellow pixels counted last in $seen.
seen=0
panel_shown() { seen=$(yellow); [ "$seen" -gt $((base + 10000)) ]; }
panel_hidden() { seen=$(yellow); [ "$seen" -lt $((base + 1000)) ]; }
# The console drawn and still: the same yellow twice.
steady() { local a; a=$(yellow); seen=$(yellow); [ "$a" = "$seen" ]; }
# A click at a point of the console given in twips (15 to the pixel here).
click() { click_point $((X + $1 / 15)) $((Y + $2 / 15)); }
close_box() { send_close "$console"; }
# Panel buttons and the export button, centres in twips of the console.
ok_button="3202 2692"
cancel_button="4432 2692"
export_button="8085 2265"

start_program
# The scoreboard stays on top; it is placed off the console, as the hall's LED area is.
xdotool windowmove "$board" 1150 0
eventually geometry_is "$board" "1150 0 621 454" || fail "the scoreboard did not move off the console"
eval "$(xdotool getwindowgeometry --shell "$console")"
eventually steady || fail "the console did not settle"
base=$seen

# The close box asks the exit question and the program keeps running.
close_box
eventually panel_shown || fail "no question after the close box (yellow pixels $base -> $seen)"
kill -0 "$pid" 2>/dev/null || fail "the close box ended the program"
window_shown '^2016Trevasco$' || fail "the close box closed the console"
echo "ok: the close box asks (yellow pixels $base -> $seen) and the program runs on"
click $cancel_button
eventually panel_hidden || fail "取消 did not hide the panel (yellow pixels $seen)"
echo "ok: 取消 hides the question"

# "导出数据" writes the report under data/ and offers to open it.
report="data/篮球社团A队 VS 篮球社团B队-($(date +%Y-%-m-%-d)).txt"
click $export_button
eventually test -f "$report" || fail "no report at $report (data/: $(ls data 2>&1 | tr '\n' ' '))"
lines=$(grep -c $'\r$' "$report" || true)
[ "$lines" -eq 22 ] || fail "the report has $lines CR LF lines, not 22"
head -c 3 "$report" | grep -q $'\xEF\xBB\xBF' && fail "the report starts with a byte-order mark"
grep -q "号 码   姓   名      犯规   得分 号 码    姓   名       犯规 得分 " "$report" || fail "no roster header in the report"
eventually panel_shown || fail "the export did not ask whether to open the report"
click $cancel_button
eventually panel_hidden || fail "取消 did not hide the offer to open the report"
echo "ok: 导出数据 wrote $report (22 lines) and asked to open it"

# The close box again, then "确定": the program ends with 0 and has saved its settings.
rm -f data/system.db
close_box
eventually panel_shown || fail "no question after the second close box"
click $ok_button
ended() { ! kill -0 "$pid" 2>/dev/null; }
eventually ended || fail "确定 on the exit question did not end the program"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
echo "ok: 确定 ended the program with exit code 0"
[ -s data/system.db ] || fail "data/system.db was not written at the exit"
echo "ok: data/system.db written at the exit"
