#!/usr/bin/env bash
# Broken files on the real program in a virtual X server: data/config.db, data/system.db and a
# team file, each replaced in turn by random bytes, by a 5 MB file, by NUL bytes and by 100 000
# "A=" lines. The program must come up at once, show what it can read, keep taking input, and
# write a well-formed file at the next save. Prints the start-up time of every case.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

case_name=""
fail() {
  echo "FAIL: $case_name: $*"
  keep_shot failure
  exit 1
}

# --- The bad contents. ---
crlf() { printf '%s\r\n' "$@"; }
random_bytes() {  # count seed: the same bytes on every run
  LC_ALL=C awk -v n="$1" -v seed="$2" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}
# A readable head, then 5 MB of lines that hold no key (with commas and bars in them).
big() {
  cat
  yes 'zz=1,yy|2,  xx 0123456789 lorem|ipsum,dolor' | sed 's/$/\r/' | head -c $((5 * 1024 * 1024)) || true  # yes ends on SIGPIPE
}
# A readable head, 100 000 "A=" lines, and a last line that a full reader must have dropped.
a_lines() {
  cat
  yes 'A=' | sed 's/$/\r/' | head -n 100000 || true
  crlf "A=5|Late|1|1"
}
make_bad() {  # kind head-file out
  case "$1" in
    random) random_bytes 4096 20261216 > "$3" ;;
    big) big < "$2" > "$3" ;;
    nul) head -c $((1024 * 1024)) /dev/zero > "$3" ;;
    a-lines) a_lines < "$2" > "$3" ;;
  esac
}
describe() {  # file: its size and kind in words
  local size; size=$(stat -c %s "$1")
  case "$2" in
    random) echo "$size random bytes" ;;
    big) echo "$((size / 1024)) KiB, readable head and lines without keys" ;;
    nul) echo "$((size / 1024)) KiB of NUL bytes" ;;
    a-lines) echo "$((size / 1024)) KiB, readable head and 100 000 \"A=\" lines" ;;
  esac
}

# --- The good files the cases start from. ---
good_config() {
  crlf "allname=Bad Files Cup" "delalltime=600" "alltime=321" "ballname1=Bad Team" "ballname2=Good Team" \
    "ballxao1=Coach A" "ballxao2=Coach B" "ballzai1=Ref One" "ballzai2=Ref Two" "allfan1=1" "allfan2=2" \
    "puasea=0" "puaseb=1" "numa1=7" "numb1=9" "sun=2" "A=5|Tom|1|2" "B=8|Jim|0|3"
}
good_system() {
  crlf "left=1500" "top=0" "width=9315" "height=6810" "chst1=1" "chst2=0" "chst3=1" "chst4=1" \
    "haomach0=1" "haomach1=1" "nomove=1" "ch24=0"
}
good_team() { crlf "ballname12=Bad Team" "ballxao12=Coach A" "AB=5|Tom|2|1"; }
other_team() { crlf "ballname12=Good Team" "ballxao12=Coach B" "AB=8|Jim|3|0"; }
# What a bad file of each kind lets the program read, and the head the readable kinds start with.
config_head() { crlf "numa1=11" "sun=3"; }
system_head() { crlf "chst2=0" "left=1500"; }
team_head() { crlf "ballname12=Bad Team" "ballxao12=Coach H" "AB=9|Zhao|3|1"; }

# --- Running one case. ---
start_ms=0
both_up() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up"
  window_shown '^2016Trevasco$' && window_shown '^Trevasco$'
}
start() {
  local t0; t0=$(date +%s%N)
  ./scoreboard >>"$work/program.log" 2>&1 & pid=$!
  # A generous limit: the figure is what counts, a loaded machine must not fail the test.
  eventually both_up || fail "the windows did not appear within $settle s"
  start_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
  console=$(first_window '^2016Trevasco$')
  board=$(first_window '^Trevasco$')
}
# Still running and taking input: G counts a time-out, which the next autosave writes.
responds() {
  local before; before=$(text data/config.db | sed -n 's/^puasea=//p')
  counted() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    [ "$(text data/config.db | sed -n 's/^puasea=//p')" = "$((before + 1))" ]
  }
  xdotool windowfocus --sync "$console" 2>/dev/null || true
  xdotool key g
  wait_until "$save_limit" counted || fail "the program did not take the key G (time-outs stayed at $before)"
}

# Well-formed match-state file: CR LF lines, the 16 scalar lines in their order with integers
# where the value is a number, then at most 12 roster lines a side.
config_ok() {
  local f=data/config.db i=1 k v
  [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' \n')" = "0d0a" ] || fail "config.db does not end with CR LF"
  [ "$(grep -c $'\r$' "$f")" -eq "$(wc -l < "$f")" ] || fail "config.db has lines without CR LF"
  for k in allname delalltime alltime ballname1 ballname2 ballxao1 ballxao2 ballzai1 ballzai2 \
           allfan1 allfan2 puasea puaseb numa1 numb1 sun; do
    v=$(text "$f" | sed -n "${i}p")
    [ "${v%%=*}" = "$k" ] || fail "config.db line $i is \"$v\", not $k="
    case $k in allname | ballname? | ballxao? | ballzai?) ;;
      *) [[ "${v#*=}" =~ ^-?[0-9]+$ ]] || fail "config.db line $i is \"$v\", no integer" ;;
    esac
    i=$((i + 1))
  done
  text "$f" | sed -n '17,$p' | grep -vqE '^[AB]=[^|]*\|[^|]*\|-?[0-9]+\|-?[0-9]+$' &&
    fail "config.db has other lines than roster lines after the scalars"
  [ "$(text "$f" | grep -c '^A=' || true)" -le 12 ] && [ "$(text "$f" | grep -c '^B=' || true)" -le 12 ] ||
    fail "config.db has more than 12 roster lines a side"
  return 0
}
# Well-formed settings file: 12 CR LF lines, keys in their order, whole twips and 0/1 boxes.
system_ok() {
  local f=data/system.db i=1 k v
  [ "$(wc -l < "$f")" -eq 12 ] && [ "$(grep -c $'\r$' "$f")" -eq 12 ] ||
    fail "system.db has $(wc -l < "$f") lines, not 12 CR LF lines"
  for k in left top width height chst1 chst2 chst3 chst4 haomach0 haomach1 nomove ch24; do
    v=$(text "$f" | sed -n "${i}p")
    [ "${v%%=*}" = "$k" ] || fail "system.db line $i is \"$v\", not $k="
    if [ "$i" -le 4 ]; then [[ "${v#*=}" =~ ^-?[0-9]+$ ]]; else [[ "${v#*=}" =~ ^[01]$ ]]; fi ||
      fail "system.db line $i is \"$v\""
    i=$((i + 1))
  done
}
# Well-formed team file: the name line, the coach line, at most 12 player lines.
team_ok() {
  local f="$1"
  [ "$(grep -c $'\r$' "$f")" -eq "$(wc -l < "$f")" ] && [ "$(wc -l < "$f")" -ge 2 ] ||
    fail "$f is not CR LF lines"
  text "$f" | sed -n 1p | grep -q '^ballname12=' || fail "$f line 1 is not the team name"
  text "$f" | sed -n 2p | grep -q '^ballxao12=' || fail "$f line 2 is not the coach"
  text "$f" | sed -n '3,$p' | grep -vqE '^AB=[^|]*\|[^|]*\|-?[0-9]+\|-?[0-9]+$' && fail "$f has other lines than players"
  [ "$(wc -l < "$f")" -le 14 ] || fail "$f has more than 12 players"
  return 0
}
holds_lines() {  # file, lines
  local f="$1" l; shift
  for l in "$@"; do
    text "$f" | grep -qxF "$l" || return 1
  done
}
expect_lines() {  # file, lines that must stand in it
  local f="$1" l; shift
  for l in "$@"; do
    text "$f" | grep -qxF "$l" || fail "$f does not hold \"$l\": $(text "$f" | head -c 600 | tr '\n' ' ')"
  done
}
# Waits for the file to hold the lines (the next autosave), then checks them.
await_lines() {
  wait_until "$save_limit" holds_lines "$@" || true
  expect_lines "$@"
}

# A fresh program folder with the good files, one of them then replaced.
prepare() {  # name
  program_copy "$work/p"
  mkdir -p "$work/p/data" "$work/p/config"
  good_config > "$work/p/data/config.db"
  good_system > "$work/p/data/system.db"
  good_team > "$work/p/config/Bad Team.ini"
  other_team > "$work/p/config/Good Team.ini"
  cd "$work/p"
}
figures=()
report() {  # file kind
  figures+=("$(printf '%-15s %-8s %5d ms' "$1" "$2" "$start_ms")")
  echo "ok: $case_name: up in $start_ms ms, showed what it could read, took input, wrote a well-formed file"
}

kinds="random big nul a-lines"

# --- data/config.db ---
for kind in $kinds; do
  prepare
  config_head > "$work/head"
  make_bad "$kind" "$work/head" data/config.db
  case_name="config.db, $(describe data/config.db "$kind")"
  before=$(inode data/config.db)
  start
  wait_change data/config.db "$before" || fail "no autosave within $save_limit s"
  config_ok
  # Readable: the head of the readable kinds; the rest are the start-up values. The settings
  # file is read as ever.
  if [ "$kind" = big ] || [ "$kind" = a-lines ]; then
    expect_lines data/config.db "numa1=11" "sun=3" "delalltime=720" "alltime=720"
  else
    expect_lines data/config.db "numa1=0" "sun=1" "delalltime=720" "alltime=720" "ballname1=篮球社团A队"
  fi
  text data/config.db | grep -q '^[AB]=' && fail "roster lines came from nowhere (the 13th \"A=\" line and later must be dropped)"
  keep_shot "config-$kind"
  responds
  config_ok
  # The settings file is read as ever: the scoreboard stands at its stored left edge.
  read -r bx _ _ _ < <(geometry "$board")
  [ "$bx" -eq 100 ] || fail "the scoreboard stands at $bx px, not at the stored 1500 twips"
  stop_program
  report config.db "$kind"
done

# --- data/system.db ---
for kind in $kinds; do
  prepare
  system_head > "$work/head"
  make_bad "$kind" "$work/head" data/system.db
  case_name="system.db, $(describe data/system.db "$kind")"
  before=$(inode data/config.db)
  start
  # The match state is read as ever: the first autosave writes it back.
  wait_change data/config.db "$before" || fail "no autosave within $save_limit s"
  expect_lines data/config.db "numa1=7" "numb1=9" "ballname1=Bad Team" "A=5|Tom|1|2"
  keep_shot "system-$kind"
  responds
  # The next save: a click on the scoreboard's background (its release saves the settings).
  read -r bx by _ _ < <(geometry "$board")
  before=$(inode data/system.db)
  click_point $((bx + 3)) $((by + 3))
  wait_change data/system.db "$before" || fail "a click on the scoreboard saved no settings"
  system_ok
  if [ "$kind" = big ] || [ "$kind" = a-lines ]; then
    expect_lines data/system.db "chst2=0" "left=1500" "top=4590" "chst1=1" "ch24=0"
  else
    # Nothing readable: the scoreboard where it is created, the boxes as they start.
    expect_lines data/system.db "left=7755" "top=4590" "width=9315" "height=6810" "chst1=1" "chst2=1" "ch24=0"
  fi
  read -r bx by _ _ < <(geometry "$board")
  [ "$((bx * 15))" = "$(text data/system.db | sed -n 's/^left=//p')" ] || fail "the scoreboard stands at $bx px, the file says otherwise"
  stop_program
  report system.db "$kind"
done

# --- a team file: config/Bad Team.ini, the left team's file ---
team_button_a="2700 2827"  # "球队管理" of the left side
# The manager takes input once its first second has passed, and names the side then.
open_manager() {
  click_twips "$console" $team_button_a
  wait_window '^球队管理>>左边球队设置$' || fail "the team manager did not open"
  manager=$(first_window '^球队管理')
}
# A click in the manager, in twips. Its effect shows nowhere outside the program: a pause lets
# the program take it before the next input.
mclick() {
  click_twips "$manager" "$1" "$2"
  sleep 0.3
}
for kind in $kinds; do
  prepare
  team_head > "$work/head"
  make_bad "$kind" "$work/head" "config/Bad Team.ini"
  case_name="team file, $(describe "config/Bad Team.ini" "$kind")"
  before=$(inode data/config.db)
  start
  wait_change data/config.db "$before" || fail "no autosave within $save_limit s"
  expect_lines data/config.db "ballname1=Bad Team" "A=5|Tom|1|2"
  responds
  # The team manager for the left side chooses its team after a second, reading the bad file;
  # "保存并清空数据" then applies what it read, and the next autosave writes it.
  open_manager
  keep_shot "team-$kind-picked"
  mclick 1132 4507
  wait_gone '^球队管理' || fail "the team manager did not close on \"保存并清空数据\""
  if [ "$kind" = big ] || [ "$kind" = a-lines ]; then
    await_lines data/config.db "ballname1=Bad Team" "ballxao1=Coach H" "A=9|Zhao|0|0"
    config_ok
    [ "$(text data/config.db | grep -c '^A=')" -eq 1 ] || fail "more players applied than the file's head holds"
  else
    # Nothing readable: the team form stayed empty and so does the side.
    await_lines data/config.db "ballname1=" "ballxao1="
    config_ok
    text data/config.db | grep -q '^A=' && fail "players applied from a file that holds none"
  fi
  # The next save of the file: chosen in the file list, "编辑球队", the name, "保存球队".
  open_manager
  mclick 4230 885   # the first file of the list: "Bad Team.ini"
  mclick 2977 2215  # "编辑球队"
  mclick 2197 172   # the name box
  xdotool key ctrl+a
  xdotool type --delay 20 "Bad Team"
  keep_shot "team-$kind-edited"
  mclick 2977 1741  # "保存球队"
  boxes=$(answer_boxes)
  [ "$boxes" -ge 1 ] || fail "saving the team showed no message"
  mclick 6142 4537  # "取消"
  wait_gone '^球队管理' || fail "the team manager did not close on \"取消\""
  team_ok "config/Bad Team.ini"
  expect_lines "config/Bad Team.ini" "ballname12=Bad Team"
  if [ "$kind" = big ] || [ "$kind" = a-lines ]; then
    expect_lines "config/Bad Team.ini" "ballxao12=Coach H" "AB=9|Zhao|3|1"
  fi
  [ "$(stat -c %s "config/Bad Team.ini")" -lt 1024 ] || fail "the saved team file is $(stat -c %s "config/Bad Team.ini") bytes"
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
  stop_program
  report "team file" "$kind"
done

echo "figures: start-up time with each bad file (both windows shown; 2 s expected):"
printf '  %s\n' "${figures[@]}"
