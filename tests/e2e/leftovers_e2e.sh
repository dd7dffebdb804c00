#!/usr/bin/env bash
# The temporary files of saves cut short (a crash, a power cut) on the real program in a virtual
# X server: the start removes those of its own files in data/ and config/ before it saves, and
# leaves every other file there as it is, an operator's files and a set-aside file included.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
mkdir -p data config
gone=(data/config.db.Xa3kP0 data/config.db.000000 data/system.db.Q1w2E3 "data/Red VS Blue-(2024-3-5).txt.zzZZ99"
      "config/篮球社团A队.ini.AbCdEf" config/Red.ini.9x8y7z)
kept=(data/notes.txt data/notes.txt.Xa3kP0 data/match.backup data/config.db.old data/config.db.unread-20240305-101500
      data/config.db.Xa3kP config/notes.txt config/Red.ini.old "config/ Red.ini.Xa3kP0")
for f in "${gone[@]}" "${kept[@]}"; do printf '%s\r\n' "$f" > "$f"; done
start_program
wait_until "$save_limit" whole data/config.db || fail "the first autosave did not come"
for f in "${gone[@]}"; do [ ! -e "$f" ] || fail "the leftover $f was not removed"; done
for f in "${kept[@]}"; do
  [ "$(cat "$f" 2>/dev/null)" = "$f"$'\r' ] || fail "$f did not stay as it was"
done
stop_program
echo "ok: ${#gone[@]} leftover temporary files removed, ${#kept[@]} other files kept"
