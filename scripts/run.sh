#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts it from its program folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" program
cd "$here/build/program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: running the program inside a virtual X server (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./scoreboard
fi
exec ./scoreboard
