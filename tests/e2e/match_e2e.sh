#!/usr/bin/env bash
# A whole match on the real program in a virtual X server, with real keys and clicks: a
# one-minute period set on the settings page, a team applied through the team manager, baskets
# credited through the player picker, fouls, time-outs, the side swap, the clock run down to
# "0.0" and into the next period, and kill -9 at several moments of the match. After each kill
# the restarted program must show on the scoreboard and hold in data/config.db the state of the
# last second before the kill. The match ends with "退出系统" and "确定".
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
RANDOM=${MATCH_SEED:-20261216}
file=data/config.db
begin=$(date +%s%N)

# E2E_SHOTS=folder keeps the screenshots of the run (and the last one on a failure).
fail() {
  echo "FAIL: $*"
  keep_shot failure
  [ -n "${E2E_SHOTS:-}" ] && cp -r "$work/before" "$work/after" "$E2E_SHOTS/" 2>/dev/null || true
  [ -f "$file" ] && { echo "data/config.db:"; text "$file" | sed 's/^/  /'; }
  exit 1
}

# Points on the console are given in twips of its client area (15 to the pixel here). Clicks
# and keys whose effect shows nowhere outside the program are followed by a pause, so that the
# program takes each input before the next.
click() {  # x y [pause]
  click_twips "$console" "$1" "$2"
  sleep "${3:-0.4}"
}
keys() {  # real key presses into the console
  xdotool windowfocus --sync "$console" 2>/dev/null || true
  for k in "$@"; do xdotool key "$k"; sleep 0.15; done
}
# Controls, centres in twips of the console (the pages lie at 30, 330).
tab_match="2730 165"
edit_button="6450 2827"          # "编辑信息" / "保存信息"
minutes_box="3915 2445"          # the period length's minutes box
seconds_box="4485 2445"
team_button_a="2700 2827"        # "球队管理" of side A
reset_button="8085 1725"         # "比赛复位"
exit_button="8085 2805"          # "退出系统"
panel_ok="3202 2692"             # "确定" of the confirmation panel
plus2_a="1042 3907" plus3_a="382 3907" plus2_b="6292 3907"
foul_a="517 2392" foul_b="6802 2392"
pick_a() { click 600 $((1110 + 240 * $1)); }   # option of the left player picker
pick_b() { click 4600 $((1110 + 240 * $1)); }  # of the right one

# The match-state file, read as the program wrote it (GB18030).
state() { text "$file"; }
field() { state | sed -n "s/^$1=//p" | head -n1; }
# The game clock stands below the value (the file holds whole seconds).
runs_below() { local v; v=$(field alltime); [ -n "$v" ] && [ "$v" -lt "$1" ]; }
# Waits (until the next saves) until the file holds every key=value given and exactly the roster lines
# given after "--".
expect() {
  local want_fields=() want_roster=() seen=0 a
  for a in "$@"; do
    if [ "$a" = "--" ]; then seen=1; continue; fi
    if [ "$seen" -eq 0 ]; then want_fields+=("$a"); else want_roster+=("$a"); fi
  done
  local roster_text; roster_text=$(printf '%s\n' "${want_roster[@]+"${want_roster[@]}"}" | sed '/^$/d')
  holds() {
    local now a
    now=$(state)
    for a in "${want_fields[@]}"; do
      grep -qxF "$a" <<<"$now" || return 1
    done
    [ "$(grep '^[AB]=' <<<"$now" || true)" = "$roster_text" ]
  }
  wait_until "$save_limit" holds ||
    fail "data/config.db does not hold: ${want_fields[*]} / roster: ${want_roster[*]+"${want_roster[*]}"}"
}
# The next autosave.
next_save() { wait_change "$file" "$(inode "$file")"; }

# The scoreboard. Its parts are compared by their content (trimmed), so that a label that the
# layout placed elsewhere after a restart still counts as the same text. Boxes in pixels of the
# scoreboard at its creation size, 621 x 454, with the colour kept where a box holds more than
# its text: coaches and referees, team names (red, beside the yellow "VS"), the rows of the
# rosters that hold players, period,
# scores, time-outs and team fouls with their words. The clock, the shot clock with the
# possession arrow (neither is stored) and the date are left out.
bx=0 by=0 bw=0 bh=0
parts="coachA:0,38,106,64 nameA:106,50,205,48:red nameB:311,50,205,48:red coachB:516,38,105,64
rosterA:4,101,200,100 rosterB:417,101,200,100 period:211,104,202,42
scoreA:211,149,97,62 scoreB:313,149,100,62
timeoutA:211,292,66,42 timeoutWord:278,292,68,42 timeoutB:347,292,66,42
foulA:211,338,66,40 foulWord:278,338,68,40 foulB:347,338,66,40"
board_shot() {  # folder: the scoreboard's parts as pictures
  mkdir -p "$1"
  screen_shot
  convert "$work/shot.png" -crop "${bw}x${bh}+${bx}+${by}" +repage "$1/board.png"
  local p name box x y w h keep
  for p in $parts; do
    IFS=: read -r name box keep <<<"$p"
    IFS=, read -r x y w h <<<"$box"
    # An empty part trims to a single pixel, with a warning.
    convert "$1/board.png" -crop "$((w * bw / 621))x$((h * bh / 454))+$((x * bw / 621))+$((y * bh / 454))" \
      +repage ${keep:+-fill black +opaque "$keep"} -trim +repage "$1/$name.png" 2>/dev/null
  done
  convert "$1/board.png" -crop "$((202 * bw / 621))x$((76 * bh / 454))+$((211 * bw / 621))+$((214 * bh / 454))" \
    +repage "$1/clock.png"
  # The digits of a stopped clock (red), wherever they stand in the band.
  convert "$1/board.png" -crop "$((320 * bw / 621))x$((76 * bh / 454))+$((150 * bw / 621))+$((214 * bh / 454))" \
    +repage -fill black +opaque "rgb(255,0,0)" -trim +repage "$1/digits.png" 2>/dev/null
}
same_parts() {  # folder folder: prints the parts that differ
  local p name diff=""
  for p in $parts; do
    name=${p%%:*}
    [ "$(compare -metric AE "$1/$name.png" "$2/$name.png" null: 2>&1 || true)" = "0" ] || diff+=" $name"
  done
  echo "${diff# }"
}
start() {
  start_program
  read -r bx by bw bh < <(geometry "$board")
}

# --- Start and set up the hall: the scoreboard dragged off the console (the drag is stored). ---
start
[ "$bw $bh" = "621 454" ] || fail "the scoreboard starts at ${bw}x$bh, not 621x454"
target_x=1150 target_y=0
px=$((bx + 5)) py=$((by + 5))
pointer "$px" "$py"; sleep 0.2
xdotool mousedown 1; sleep 0.2
for i in $(seq 1 10); do
  pointer $((px + (target_x - bx) * i / 10)) $((py + (target_y - by) * i / 10)); sleep 0.05
done
sleep 0.3; xdotool mouseup 1
eventually geometry_is "$board" "$target_x $target_y $bw $bh" || true
read -r bx by bw bh < <(geometry "$board")
[ "$bx $by" = "$target_x $target_y" ] || fail "the scoreboard was dragged to $bx,$by, not $target_x,$target_y"
echo "ok: scoreboard dragged off the console to $bx,$by"

# --- A one-minute period on the settings page: "编辑信息", 1 minute 0 seconds, "保存信息". ---
click $edit_button
for box in "$minutes_box:1" "$seconds_box:0"; do
  click ${box%:*} 0.2
  keys End BackSpace BackSpace "${box#*:}"
done
click $edit_button
expect delalltime=60
# The new length counts from the match reset: "比赛复位", "确定".
click $reset_button
click $panel_ok
expect delalltime=60 alltime=60 sun=1 numa1=0 numb1=0
echo "ok: period length 60 s set on the settings page, the match reset to it"

# --- A team with three players through the team manager, applied to the left side. ---
click $team_button_a 0.3
wait_window '^球队管理>>左边球队设置$' || fail "\"球队管理\" of the left side did not open the team manager"
manager=$(first_window '^球队管理')
mclick() {  # x y in twips of the team manager
  click_twips "$manager" "$1" "$2"
  sleep 0.2
}
mclick 2977 1267                       # "新增球队"; the focus goes to the name
xdotool windowfocus --sync "$manager" 2>/dev/null || true
xdotool type --delay 20 "E2E Team"
mclick 2977 772                        # the coach
xdotool type --delay 20 "Coach Z"
row=0
for player in "4:Li Lei" "7:Han Mei" "11:Wang Wu"; do
  mclick 217 $((765 + 268 * row)); xdotool type --delay 20 "${player%%:*}"
  mclick 787 $((765 + 268 * row)); xdotool type --delay 20 "${player#*:}"
  row=$((row + 1))
done
mclick 2977 1741                       # "保存球队"
boxes=$(answer_boxes 2)
[ "$boxes" -eq 2 ] || fail "saving the new team showed $boxes message boxes, not 2"
[ -f "config/E2E Team.ini" ] || fail "the team's file config/E2E Team.ini was not written"
# The team box: a click opens its list, Escape closes it, Home chooses the first team (this one).
xdotool windowfocus --sync "$manager" 2>/dev/null || true
mclick 5917 180; sleep 0.3
xdotool key Escape; sleep 0.2
xdotool key Home; sleep 0.3
mclick 1132 4507                       # "保存并清空数据"
wait_gone '^球队管理' || fail "the team manager did not close on \"保存并清空数据\""
roster=("A=4|Li Lei|0|0" "A=7|Han Mei|0|0" "A=11|Wang Wu|0|0")
expect "ballname1=E2E Team" "ballxao1=Coach Z" -- "${roster[@]}"
echo "ok: team \"E2E Team\" with 3 players applied to the left side through the team manager"

# --- Kill and restart: the state of the last second before the kill must come back. ---
rounds=0
kill_round() {  # what, running|stopped, [same-clock]: the state is settled and saved
  local what="$1" running="$2" t_kill age
  next_save || fail "round $((rounds + 1)) ($what): no autosave within $save_limit s"  # no state changes from here to the kill but the clock's
  board_shot "$work/before"
  keep_shot "round$((rounds + 1))-before" "$work/shot.png"
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"  # a moment anywhere in the autosave's second
  kill -9 "$pid"; t_kill=$(date +%s%N)
  stop_program
  age=$(( (t_kill - $(date -r "$file" +%s%N)) / 1000000 ))
  cp "$file" "$work/last.db"
  whole "$work/last.db" || fail "round $((rounds + 1)) ($what): the file left by the kill is not whole"
  # A second; more only on a loaded machine, and a save that has not come in 15 s is a fault.
  # The figure is printed.
  [ "$age" -le $((save_limit * 1000)) ] || fail "round $((rounds + 1)) ($what): the last save was $age ms old at the kill"
  local before; before=$(inode "$file")
  start
  wait_change "$file" "$before" || fail "round $((rounds + 1)) ($what): no autosave within $save_limit s of the restart"
  cmp -s "$work/last.db" "$file" || {
    diff <(tr -d '\r' < "$work/last.db" | iconv -f GB18030 -t UTF-8) <(state) | head -n 10 || true
    fail "round $((rounds + 1)) ($what): the restarted program does not hold the state of the last save"
  }
  [ "$bx $by $bw $bh" = "$target_x $target_y 621 454" ] ||
    fail "round $((rounds + 1)) ($what): the scoreboard came back at $bx,$by ${bw}x$bh"
  # Drawn when its parts show what they showed before the kill.
  local differ=""
  drawn() { board_shot "$work/after"; differ=$(same_parts "$work/before" "$work/after"); [ -z "$differ" ]; }
  eventually drawn || true
  keep_shot "round$((rounds + 1))-after" "$work/shot.png"
  [ -z "$differ" ] || fail "round $((rounds + 1)) ($what): the scoreboard shows other $differ after the restart"
  # The clock stands still at the saved second: red digits, none green.
  local red green
  red=$(pixels "$work/after/clock.png" "rgb(255,0,0)") green=$(pixels "$work/after/clock.png" "rgb(0,255,0)")
  [ "$red" -gt 200 ] && [ "$green" -eq 0 ] ||
    fail "round $((rounds + 1)) ($what): the clock after the restart is not stopped ($red red, $green green pixels)"
  # A clock stopped on a whole second before the kill shows the same digits after it.
  if [ "${3:-}" = same-clock ]; then
    [ "$(compare -metric AE "$work/before/digits.png" "$work/after/digits.png" null: 2>&1 || true)" = "0" ] ||
      fail "round $((rounds + 1)) ($what): the clock shows other digits after the restart"
  fi
  rounds=$((rounds + 1))
  echo "ok: kill-and-restart round $rounds ($what): last save $age ms before the kill, restarted with it, scoreboard the same"
  # The operator takes up the match again: the match page, and Space when the clock ran.
  click $tab_match
  if [ "$running" = running ]; then
    local left t0 now ran; left=$(field alltime) t0=$(date +%s%N)
    keys space
    wait_until "$save_limit" runs_below "$left" || true
    now=$(field alltime) ran=$(( ($(date +%s%N) - t0) / 1000000000 + 1 ))
    [ "$now" -lt "$left" ] || fail "round $rounds: Space did not start the clock again after the restart"
    # Not more than the seconds that have passed since the key: the clock went on from where it stood.
    [ "$now" -ge $((left - ran)) ] || fail "round $rounds: the clock went on from $now, not $left ($ran s after the key)"
  fi
}

# --- Period 1: start with Space (the apply returned the focus to the start button). ---
sleep 0.4
keys space
wait_until "$save_limit" runs_below 60 || fail "Space did not start the clock"
echo "ok: Space started the clock"

# "+2" for the left team, credited to Han Mei in the picker; a foul for Li Lei; a team foul (T).
click $plus2_a; pick_a 1
click $foul_a; pick_a 0
keys t
roster=("A=4|Li Lei|1|0" "A=7|Han Mei|0|2" "A=11|Wang Wu|0|0")
expect numa1=2 numb1=0 allfan1=2 allfan2=0 -- "${roster[@]}"
# Time-outs: G pauses the running clock; Space goes on; H the same for the right team.
keys g
expect puasea=1 -- "${roster[@]}"
paused=$(field alltime)
next_save || fail "no autosave within $save_limit s"
[ "$(field alltime)" = "$paused" ] || fail "the time-out G did not pause the clock"
keys space h space
expect puasea=1 puaseb=1 -- "${roster[@]}"
echo "ok: +2 and a foul through the picker, a team foul, two time-outs (clock paused at $paused)"
kill_round "period 1, clock running" running

# P swaps the sides: the team and its players move to the right.
keys p
roster=("B=4|Li Lei|1|0" "B=7|Han Mei|0|2" "B=11|Wang Wu|0|0")
expect "ballname1=篮球社团B队" "ballname2=E2E Team" "ballxao1=" "ballxao2=Coach Z" numa1=0 numb1=2 \
  allfan1=0 allfan2=2 puasea=1 puaseb=1 -- "${roster[@]}"
# "+2" on the right now credits Wang Wu; a foul for Li Lei on the right; a team foul (U).
click $plus2_b; pick_b 2
click $foul_b; pick_b 0
keys u
roster=("B=4|Li Lei|2|0" "B=7|Han Mei|0|2" "B=11|Wang Wu|0|2")
expect numa1=0 numb1=4 allfan1=0 allfan2=4 -- "${roster[@]}"
echo "ok: P swapped the sides; +2 and a foul through the right picker"
kill_round "period 1 after the swap, clock running" running

# "+3" for the left team, which has no players (no picker); then its time-out pauses the clock.
click $plus3_a
keys g
expect numa1=3 numb1=4 puasea=2 puaseb=1 -- "${roster[@]}"
kill_round "period 1, clock paused by a time-out" stopped
keys space

# --- The clock runs down to "0.0": horn, frame lines red; 5 s later period 2 is set up. ---
# The period's rest runs in real time; the limit is room for a save that comes late. The red
# lasts 5 s, so it is looked for on the screen from the last ten seconds on, not after a save.
wait_until $((60 + save_limit)) runs_below 11 || fail "the clock did not run down (alltime=$(field alltime))"
# The frame line between the left roster and the middle column.
line_strip() {
  screen_shot
  convert "$work/shot.png" -crop "$((16 * bw / 621))x$((300 * bh / 454))+$((bx + 200 * bw / 621))+$((by + 150 * bh / 454))" \
    +repage "$1"
}
# The last second runs in tenths; at "0.0" the lines turn red.
lines_red() {
  line_strip "$work/over.png"
  over_red=$(pixels "$work/over.png" "rgb(255,0,0)") over_green=$(pixels "$work/over.png" "rgb(0,255,0)")
  [ "$over_red" -gt 300 ] && [ "$over_red" -gt $((10 * over_green)) ]
}
wait_until $((10 + settle)) lines_red || true
keep_shot period-over "$work/shot.png"
next_period() { [ "$(field sun)" = 2 ]; }
eventually next_period || true
expect sun=2 alltime=60 allfan1=0 allfan2=0 numa1=3 numb1=4 puasea=2 puaseb=1 -- "${roster[@]}"
line_strip "$work/next.png"
keep_shot period-2 "$work/shot.png"
next_red=$(pixels "$work/next.png" "rgb(255,0,0)") next_green=$(pixels "$work/next.png" "rgb(0,255,0)")
[ "$over_red" -gt 300 ] && [ "$over_red" -gt $((10 * over_green)) ] && [ "$next_green" -gt 300 ] &&
  [ "$next_green" -gt $((10 * next_red)) ] ||
  fail "the frame lines did not turn red at 0.0 (green $over_green -> $next_green, red $over_red -> $next_red)"
echo "ok: the clock ran to 0.0 (frame lines red), period 2 set up: 60 s, team fouls 0, scores kept"
kill_round "period 2 set up, clock stopped" stopped same-clock

# --- Period 2: Space, a point with the key 1, then a kill while the clock runs. ---
keys space 1
wait_until "$save_limit" runs_below 60 || fail "Space did not start period 2"
expect sun=2 numa1=4 numb1=4 -- "${roster[@]}"
kill_round "period 2, clock running" stopped

# --- "退出系统" and "确定": the program ends with 0 and writes its settings. ---
rm -f data/system.db
click $exit_button
click $panel_ok 0.1
rc=0
ended() { ! kill -0 "$pid" 2>/dev/null; }
eventually ended || fail "\"确定\" on the exit question did not end the program"
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
[ -f data/system.db ] || fail "data/system.db was not written at the exit"
lines=$(tr -d '\r' < data/system.db)
[ "$(wc -l <<<"$lines")" -eq 12 ] || fail "data/system.db has $(wc -l <<<"$lines") lines, not 12"
grep -qx "left=$((target_x * 15))" <<<"$lines" && grep -qx "top=$((target_y * 15))" <<<"$lines" ||
  fail "data/system.db does not hold the scoreboard's place: $(tr '\n' ' ' <<<"$lines")"
whole "$file" || fail "data/config.db is not whole after the exit"
expect sun=2 numa1=4 numb1=4 puasea=2 puaseb=1 "ballname2=E2E Team" -- "${roster[@]}"
echo "ok: \"退出系统\", \"确定\": exit code 0, data/system.db written (12 lines), data/config.db whole"

duration=$(( ($(date +%s%N) - begin) / 1000000 ))
echo "figures: whole match $((duration / 1000)).$(printf '%03d' $((duration % 1000))) s; kill-and-restart rounds with state kept: $rounds of $rounds"
