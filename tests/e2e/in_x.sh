#!/usr/bin/env bash
# Runs an e2e script inside a private virtual X server. The server picks a free display number
# itself (-displayfd), so several scripts can run at once without taking the same display.
# Usage: in_x.sh "SERVER OPTIONS" SCRIPT ARGS...
set -u
opts="$1"
shift
dir="$(mktemp -d)"
# -noreset: a server that resets when its last client goes refuses the next one for a moment,
# and a program started right after a kill then ends at once.
# shellcheck disable=SC2086  # the options are words of their own
Xvfb -displayfd 3 $opts -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xpid=$!
# Up to 30 s: room for a loaded machine; a server that has not started by then will not.
end=$(($(date +%s) + 30))
until [ -s "$dir/display" ] || [ "$(date +%s)" -ge "$end" ]; do
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "FAIL: the virtual X server did not start"
  cat "$dir/log"
  kill "$xpid" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")" E2E_INSIDE_X=1
bash "$@"
rc=$?
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
rm -rf "$dir"
exit $rc
