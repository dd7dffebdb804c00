#!/usr/bin/env bash
# One program per program folder, whatever the environment: a second start in the folder from
# another session (another XDG_RUNTIME_DIR, none, another HOME, another user) ends by itself,
# opens nothing and writes nothing; a start in another folder runs beside the first.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

consoles() { { xdotool search --onlyvisible --name '^2016Trevasco$' 2>/dev/null || true; } | wc -l; }
# Every entry of the program folder with its inode, size and time: a save replaces a file by a
# rename, so any write shows.
listing() { (cd "$1" && find . -printf '%p %i %s %T@ %m\n' | sort); }

mkdir -m 0700 "$work/run1"
export XDG_RUNTIME_DIR="$work/run1"
start_program
first=$pid
eventually test -f data/config.db || fail "the first start wrote no data/config.db"
echo "ok: the first start runs"

# Held still while the second starts, so that its own saves do not hide one of the second's.
# The lock is the kernel's and stays held meanwhile.
kill -STOP "$first"
listing . > "$work/before.txt"
second_start() {  # what: the second start, with the environment given before the command
  local what="$1"
  shift
  local rc=0
  # A second start ends at once; 30 s is room for a loaded machine, a running second copy never ends.
  timeout 30 env "$@" ./scoreboard >>"$work/second.log" 2>&1 || rc=$?
  [ "$rc" -ne 124 ] || fail "$what: the second start did not end by itself"
  [ "$rc" -eq 0 ] || fail "$what: the second start ended with status $rc"
  [ "$(consoles)" -eq 1 ] || fail "$what: a second console appeared"
  listing . > "$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" >&2 || fail "$what: the second start changed the program folder"
  echo "ok: $what: the second start ended by itself and wrote nothing"
}
mkdir -p "$work/home2" "$work/run2"
chmod 0700 "$work/run2"
second_start "another XDG_RUNTIME_DIR and HOME" XDG_RUNTIME_DIR="$work/run2" HOME="$work/home2" \
  XDG_DATA_HOME="$work/home2/.local/share"
second_start "no XDG_RUNTIME_DIR, another HOME" -u XDG_RUNTIME_DIR HOME="$work/home2" \
  XDG_DATA_HOME="$work/home2/.local/share"
# Another user who can open the folder: the superuser can become one.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 0755 "$work" "$work/program"
  mkdir -p "$work/home3"
  chown 65534:65534 "$work/home3"
  second_start "another user (65534)" -u XDG_RUNTIME_DIR HOME="$work/home3" \
    XDG_DATA_HOME="$work/home3/.local/share" setpriv --reuid=65534 --regid=65534 --clear-groups
else
  echo "skipped: a second start as another user (needs the superuser and setpriv)"
fi
kill -CONT "$first"
kill -0 "$first" || fail "the first copy ended"
before=$(inode data/config.db)
wait_change data/config.db "$before" || fail "the first copy saves no more"
echo "ok: the first copy goes on saving"

# Another folder is another program: both run, each on its own files.
program_copy "$work/other"
cd "$work/other"
XDG_RUNTIME_DIR="$work/run2" HOME="$work/home2" ./scoreboard >>"$work/program.log" 2>&1 &
other=$!
two() { [ "$(consoles)" -eq 2 ]; }
eventually two || fail "a start in another folder opened no console beside the first ($(consoles) shown)"
eventually test -f data/config.db || fail "the start in another folder wrote no data/config.db"
kill -0 "$first" && kill -0 "$other" || fail "not both copies run"
echo "ok: a start in another folder runs beside the first"
