#!/usr/bin/env bash
# Kills the real program at 100 moments spread over the autosave's second and checks that the
# match-state file is never torn and that the next start shows the state of the last save.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
kills=${CRASH_KILLS:-100}
RANDOM=${CRASH_SEED:-20261216}
pid=""
file=data/config.db

inode() { stat -c %i "$file" 2>/dev/null || echo none; }
console_window() { xdotool search --onlyvisible --name '^2016Trevasco$' 2>/dev/null | head -n1; }

# Whole: every line ends CR LF and the 16 scalar lines stand first, in their order.
whole() {
  local f="$1"
  [ -s "$f" ] || return 1
  [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' \n')" = "0d0a" ] || return 1
  local keys="allname= delalltime= alltime= ballname1= ballname2= ballxao1= ballxao2= ballzai1= ballzai2= allfan1= allfan2= puasea= puaseb= numa1= numb1= sun="
  local i=1
  for k in $keys; do
    sed -n "${i}p" "$f" | grep -q "^\"\\?$k" || return 1
    i=$((i + 1))
  done
  # Nothing after the scalars but roster lines.
  [ "$(sed -n '17,$p' "$f" | grep -cv '^[AB]=')" -eq 0 ] || return 1
  return 0
}

start() {
  ./scoreboard 2>/dev/null &
  pid=$!
  for _ in $(seq 1 200); do
    [ -n "$(console_window)" ] && return 0
    sleep 0.02
  done
  fail "the console did not appear"
}

# The first save of a run writes a new file (the old one is replaced by a rename).
wait_save() {
  local before="$1"
  for _ in $(seq 1 300); do
    [ "$(inode)" != "$before" ] && return 0
    sleep 0.01
  done
  return 1
}

keys=(g h t u r i p F5)
torn=0
matched=0
checked=0
start
# The first start writes the default file; the first autosave replaces it.
for _ in $(seq 1 100); do [ -f "$file" ] && break; sleep 0.01; done
wait_save "$(inode)" || fail "the first autosave did not come"
for n in $(seq 1 "$kills"); do
  if [ "$n" -gt 1 ]; then
    last="$work/last.db"
    before=$(inode)
    start
    if wait_save "$before"; then
      checked=$((checked + 1))
      # The restarted program loaded the last save; its own first save writes that state back.
      cmp -s "$file" "$last" && matched=$((matched + 1)) || {
        echo "state after restart $n differs from the last save:"
        diff <(tr -d '\r' < "$last") <(tr -d '\r' < "$file") | head -n 10 || true
      }
    fi
  fi
  w=$(console_window)
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  for _ in 1 2; do xdotool key --window "$w" "${keys[RANDOM % ${#keys[@]}]}"; done
  # A moment anywhere in the autosave's second.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  if whole "$file"; then cp "$file" "$work/last.db"; else
    torn=$((torn + 1))
    echo "torn file after kill $n:"
    od -c "$file" | tail -n 5
    cp "$file" "$work/last.db" 2>/dev/null || true
  fi
done

echo "kills: $kills, torn files: $torn, restarts checked: $checked, showing the last save: $matched"
[ "$torn" -eq 0 ] || fail "$torn torn files"
[ "$checked" -ge $((kills - 1)) ] || fail "only $checked restarts saved within 3 s"
[ "$matched" -eq "$checked" ] || fail "$((checked - matched)) restarts did not show the last save"
echo "ok: no torn file in $kills kills"
