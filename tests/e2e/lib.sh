# The shared start of the e2e scripts, sourced with the script's arguments:
#   source "$(dirname "$0")/lib.sh" "$@"
# It runs the script again inside an X server of its own (in_x.sh; E2E_SCREEN gives the server's
# options), then makes a work folder holding a copy of the program folder ($work/program, made
# the current folder) and a private home, and on exit kills every program the script started
# and removes the work folder.
program="$(cd "$1" && pwd)"
if [ -z "${E2E_INSIDE_X:-}" ]; then
  exec bash "$(dirname "$0")/in_x.sh" "${E2E_SCREEN:--screen 0 1920x1080x24}" "$0" "$@"
fi
work="$(mktemp -d)"
e2e_cleanup() {
  pkill -9 -P $$ 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT
cp -r "$program" "$work/program"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
cd "$work/program"
fail() {
  echo "FAIL: $*"
  exit 1
}
# The first visible window whose name matches, empty when none.
first_window() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n1; }
# Waits up to 10 s for a window to show, up to 5 s for it to go.
wait_window() {
  for _ in $(seq 1 200); do
    [ -n "$(first_window "$1")" ] && return 0
    sleep 0.05
  done
  return 1
}
wait_gone() {
  for _ in $(seq 1 50); do
    [ -z "$(first_window "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
# x y width height of a window on the screen
geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
