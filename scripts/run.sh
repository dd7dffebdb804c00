#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), installs its program folder into
# program/ beside the build and starts it there. The program keeps its files in that folder
# (data/: the match, the settings, the reports; config/: the team library), so a clean rebuild
# (rm -rf build) or a reinstall leaves them as they are.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" program
folder="$here/program"
cmake --install "$here/build" --prefix "$folder" >/dev/null
cd "$folder"
echo "starting the program in $folder (its files: $folder/data, $folder/config)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: running the program inside a virtual X server (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./scoreboard
fi
exec ./scoreboard
