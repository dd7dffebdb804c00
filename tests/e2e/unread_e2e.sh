#!/usr/bin/env bash
# A disk whose reads fail (a sector that reads on retry, a loose cable), on the real program in a
# virtual X server: opening data/config.db and data/system.db for reading fails with EIO (the
# preloaded library failread, named by FAILREAD). Stored are a match (7 points to team A) and the
# board's place for the LED panel (left=17250). Three starts: the failure lifting after 3 s, the
# failure for good, and the failure for good where the files cannot be renamed either. After the
# program has autosaved a few times, what both files held is still in data/: in place (as it
# was, or read and saved again), or set aside under another name byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
need_library FAILREAD read-failing
file=data/config.db
settings=data/system.db
team="config/篮球社团A队.ini"
met="$work/met"

phase=""
fail() {
  echo "FAIL: $phase: $*"
  ls -lA data config 2>/dev/null | sed 's/^/  /'
  exit 1
}
crlf() { printf '%s\r\n' "$@"; }
store() {
  rm -rf data config
  mkdir -p data config
  crlf allname=2024Trevasco delalltime=720 alltime=431 ballname1=Red ballname2=Blue ballxao1= ballxao2= \
    ballzai1= ballzai2= allfan1=0 allfan2=0 puasea=0 puaseb=0 numa1=7 numb1=0 sun=2 > "$file"
  crlf left=17250 top=750 > "$settings"
  cp "$file" "$work/config.db"
  cp "$settings" "$work/system.db"
}
# Every line of the stored file $2 is a line of $1: read in place and saved again, it holds
# what it held.
holds_all() { [ -z "$(grep -vxF -f <(tr -d '\r' < "$1") <(tr -d '\r' < "$2"))" ]; }
# Where in data/ the stored file is now: under its own name (its bytes, or every line of them
# once read and saved again), set aside under another name (its bytes), or nowhere (empty).
kept_as() {
  local f
  for f in data/"$1".unread-*; do
    [ -f "$f" ] && cmp -s "$f" "$work/$1" && { echo "${f#data/}"; return; }
  done
  [ -f "data/$1" ] && holds_all "data/$1" "$work/$1" && echo "$1"
  return 0
}
# The autosave has run (it creates the side's team file) and a few more seconds have passed.
autosaved() {
  wait_until "$save_limit" test -s "$team" || fail "the autosave did not run"
  sleep 3
}
run() {  # phase, then the failing library's settings as NAME=value
  phase=$1
  shift
  store
  rm -f "$met"
  env "$@" FAILREAD_PATHS="$file:$settings" FAILREAD_MARK="$met" LD_PRELOAD="$shim" \
    ./scoreboard >>"$work/program.log" 2>&1 &
  pid=$!
  console=$(find_window '^2016Trevasco$') || fail "the console did not appear"
  board=$(find_window '^Trevasco$') || fail "the scoreboard did not appear"
  [ -e "$met" ] || fail "no read of the stored files failed (is the library preloaded?)"
  autosaved
  match=$(kept_as config.db) place=$(kept_as system.db)
  [ -n "$match" ] || fail "the stored match (7 points to team A) is gone: $file holds $(tr -d '\r' < "$file" | tr '\n' ' ')"
  [ -n "$place" ] || fail "the stored place (left=17250) is gone: $settings holds $(tr -d '\r' < "$settings" | tr '\n' ' ')"
  [ "$(window_count)" -eq 0 ] || fail "a message box was shown"
  stop_program
  echo "ok: $phase: the match kept as data/$match, the place as data/$place"
}
window_count() { { xdotool search --onlyvisible --name '^(提示|温馨提示)$' 2>/dev/null || true; } | wc -l; }

run "reads failing for 3 s" FAILREAD_SECONDS=3
run "reads failing for good"
[[ "$match" == config.db.unread-* && "$place" == system.db.unread-* ]] ||
  fail "the files were not set aside while they could not be read"
whole "$file" || fail "the autosave did not write a whole $file beside the one set aside"
run "reads and renames failing for good" FAILREAD_RENAME=1
[ "$match" = config.db ] && [ "$place" = system.db ] || fail "a file was moved although it cannot be renamed"
