#!/usr/bin/env bash
# The real program with its data/ and config/ on a 64 KiB file system that fills up during a
# match: while it is full, every autosave fails and the files stay byte for byte as the last
# save before the fill left them (no empty file, no temporary file); after kill -9 the restarted
# program holds that match; once there is space again the autosave writes as usual.
# Needs a small tmpfs, so root (as CI runs); where mounting is refused the test is skipped (77).
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
file=data/config.db
settings=data/system.db

fs="$work/fs"
mkdir -p "$fs"
fs_cleanup() {
  # The program holds files there: it ends before the file system goes.
  pkill -9 -P $$ 2>/dev/null || true
  wait 2>/dev/null || true
  mountpoint -q "$fs" && umount "$fs" 2>/dev/null || umount -l "$fs" 2>/dev/null || true
  e2e_cleanup
}
trap fs_cleanup EXIT
if ! why=$(mount -t tmpfs -o size=64k,mode=0755 tmpfs "$fs" 2>&1); then
  echo "SKIP: no small file system can be mounted here (mount -t tmpfs: ${why%%$'\n'*}); it takes root"
  exit 77
fi
mkdir "$fs/data" "$fs/config"
ln -s "$fs/data" data
ln -s "$fs/config" config

fail() {
  echo "FAIL: $*"
  echo "the file system:"; df -k "$fs" | sed 's/^/  /'
  ls -lA "$fs/data" "$fs/config" 2>/dev/null | sed 's/^/  /'
  [ -f "$file" ] && { echo "data/config.db:"; text "$file" | sed 's/^/  /'; }
  exit 1
}
keys() {
  xdotool windowfocus --sync "$console" 2>/dev/null || true
  for k in "$@"; do xdotool key "$k"; sleep 0.15; done
}
field() { text "$file" | sed -n "s/^$1=//p" | head -n1; }
holds() {
  local a now
  now=$(text "$file")
  for a in "$@"; do grep -qxF "$a" <<<"$now" || return 1; done
}
runs_below() { local v; v=$(field alltime); [ -n "$v" ] && [ "$v" -lt "$1" ]; }
# Every page the file system still has goes to a filler file.
fill() { dd if=/dev/zero of="$fs/fill.$1" bs=4k 2>/dev/null || true; }
free_kb() { df -k --output=avail "$fs" | tail -n1 | tr -d ' '; }
# The files of the program on the file system with their sizes; temporary files show here.
listing() { (cd "$fs" && find data config -type f -printf '%p %s\n' | sort); }

# --- A match: 2:1, the clock running. ---
start_program
wait_until 15 whole "$file" || fail "the first autosave did not come"
wait_until 15 test -s "config/篮球社团A队.ini" -a -s "config/篮球社团B队.ini" -a -s "$settings" ||
  fail "the team files and the settings file were not written"
# The scoreboard dragged off the console (its place is stored), then the match page's tab: the
# hotkeys of the scores act once no text box has the focus.
read -r bx by _ _ < <(geometry "$board")
px=$((bx + 5)) py=$((by + 5))
pointer "$px" "$py"; sleep 0.2
xdotool mousedown 1; sleep 0.2
for i in $(seq 1 10); do
  pointer $((px + (1150 - bx) * i / 10)) $((py - by * i / 10)); sleep 0.05
done
sleep 0.3; xdotool mouseup 1
board_off() { read -r bx by _ _ < <(geometry "$board"); [ "$bx $by" = "1150 0" ]; }
wait_until 15 board_off || fail "the scoreboard was not dragged off the console"
click_twips "$console" 2730 165
sleep 0.4
keys 1 1 2 space
wait_until 15 holds numa1=2 numb1=1 || fail "the score 2:1 did not reach data/config.db"
wait_until 15 runs_below 717 || fail "the clock did not run"
echo "ok: a match on the small file system: 2:1, the clock running ($(field alltime) s left)"

# --- The file system fills up. A save on its way while the filler grows lands and frees its old
# file's page, so the filling goes on until a second passes without a save. ---
n=0
fill $n
for _ in 1 2 3 4 5; do
  before=$(inode "$file")
  sleep 1.2
  n=$((n + 1)); fill $n
  [ "$(inode "$file")" = "$before" ] && break
done
[ "$(free_kb)" -eq 0 ] || fail "the file system still has $(free_kb) KiB free after filling"
whole "$file" || fail "data/config.db is not whole once the file system is full ($(stat -c %s "$file") bytes)"
cp "$file" "$work/config.before"
cp "$settings" "$work/system.before"
files_before=$(listing)
fill_left=$(field alltime)
echo "ok: the file system is full; the last save before it holds numa1=$(field numa1) numb1=$(field numb1) alltime=$fill_left"

# --- Full: the clock runs on, the operator scores, and every autosave fails. The files stay as
# they were: checked every 0.05 s for 4 s. ---
keys 1
end=$(($(date +%s%N) / 1000000 + 4000))
checks=0
while [ "$(($(date +%s%N) / 1000000))" -lt "$end" ]; do
  cmp -s "$file" "$work/config.before" ||
    fail "data/config.db changed on the full file system ($(stat -c %s "$file" 2>/dev/null || echo no) bytes)"
  checks=$((checks + 1))
  sleep 0.05
done
[ "$(listing)" = "$files_before" ] || fail "the files changed on the full file system: $(listing | tr '\n' ' ')"
cmp -s "$settings" "$work/system.before" || fail "data/system.db changed on the full file system"
echo "ok: 4 s on the full file system: data/config.db unchanged in $checks looks, no temporary or empty file"

# --- kill -9 and a restart on the full file system: the match of the last save comes back. ---
stop_program
cmp -s "$file" "$work/config.before" || fail "data/config.db changed at the kill"
start_program
sleep 2  # two autosaves and the scoreboard's layout saves, all on the full file system
cmp -s "$file" "$work/config.before" || fail "data/config.db changed at the restart on the full file system"
cmp -s "$settings" "$work/system.before" || fail "data/system.db changed at the restart on the full file system"
[ "$(listing)" = "$files_before" ] || fail "the files changed at the restart: $(listing | tr '\n' ' ')"
echo "ok: kill -9 and a restart on the full file system: the files unchanged"

# --- Space again: the next autosave writes what the restarted program holds, which is the
# match of the last save before the fill (2:1, the clock where it stood); then a point. ---
rm -f "$fs"/fill.*
before=$(inode "$file")
wait_until 15 inode_changed "$file" "$before" || fail "no autosave within 15 s once there was space again"
cmp -s "$file" "$work/config.before" || {
  diff <(tr -d '\r' < "$work/config.before") <(tr -d '\r' < "$file") | head -n 10 || true
  fail "the restarted program does not hold the match of the last save before the fill"
}
click_twips "$console" 2730 165  # the match page, as the operator takes up the match
sleep 0.4
keys 1
wait_until 15 holds numa1=3 numb1=1 "alltime=$fill_left" || fail "the next point did not reach data/config.db"
echo "ok: space again: the autosave writes as usual; the restarted program held 2:1 at $fill_left s, then 3:1"
stop_program
