#!/usr/bin/env bash
# Kills the real program at 100 moments spread over the autosave's second and checks that the
# match-state file is never torn and that the next start shows the state of the last save.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
kills=${CRASH_KILLS:-100}
RANDOM=${CRASH_SEED:-20261216}
file=data/config.db

keys=(g h t u r i p F5)
torn=0
matched=0
checked=0
start_program
# The first start writes the default file; the first autosave replaces it.
eventually test -f "$file" || fail "the first start wrote no $file"
wait_change "$file" "$(inode "$file")" || fail "the first autosave did not come"
for n in $(seq 1 "$kills"); do
  if [ "$n" -gt 1 ]; then
    last="$work/last.db"
    before=$(inode "$file")
    start_program
    wait_change "$file" "$before" || fail "restart $n saved nothing within $save_limit s"
    checked=$((checked + 1))
    # The restarted program loaded the last save; its own first save writes that state back.
    cmp -s "$file" "$last" && matched=$((matched + 1)) || {
      echo "state after restart $n differs from the last save:"
      diff <(tr -d '\r' < "$last") <(tr -d '\r' < "$file") | head -n 10 || true
    }
  fi
  xdotool windowfocus --sync "$console" 2>/dev/null || true
  for _ in 1 2; do xdotool key --window "$console" "${keys[RANDOM % ${#keys[@]}]}"; done
  # A moment anywhere in the autosave's second.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  stop_program
  if whole "$file"; then cp "$file" "$work/last.db"; else
    torn=$((torn + 1))
    echo "torn file after kill $n:"
    od -c "$file" | tail -n 5
    cp "$file" "$work/last.db" 2>/dev/null || true
  fi
done

echo "kills: $kills, torn files: $torn, restarts checked: $checked, showing the last save: $matched"
[ "$torn" -eq 0 ] || fail "$torn torn files"
[ "$matched" -eq "$checked" ] || fail "$((checked - matched)) restarts did not show the last save"
echo "ok: no torn file in $kills kills"
