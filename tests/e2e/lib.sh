# The shared start of the e2e scripts, sourced with the script's arguments:
#   source "$(dirname "$0")/lib.sh" PROGRAM_FOLDER
# It runs the script again inside an X server of its own (in_x.sh; E2E_SCREEN gives the server's
# options), then makes a work folder holding a fresh copy of the program folder ($work/program,
# made the current folder) and a private home, and on exit kills every program the script
# started and removes the work folder. Below: the helpers the scripts share.
program="$(cd "$1" && pwd)"
if [ -z "${E2E_INSIDE_X:-}" ]; then
  exec bash "$(dirname "${BASH_SOURCE[0]}")/in_x.sh" "${E2E_SCREEN:--screen 0 1920x1080x24}" "$0" "$@"
fi
work="$(mktemp -d)"
e2e_cleanup() {
  pkill -9 -P $$ 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# A fresh program folder at $1 from $program: the program's own files, none of the files that
# a run of the program leaves in its folder (data/, config/), so every script starts as a first
# start does, whatever was run from the build's program folder before.
program_copy() {
  rm -rf "$1"
  mkdir -p "$1"
  local f
  for f in "$program"/* "$program"/.[!.]*; do
    [ -e "$f" ] || continue
    case "${f##*/}" in data | config) continue ;; esac
    cp -r "$f" "$1/"
  done
}
program_copy "$work/program"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
cd "$work/program"
fail() {
  echo "FAIL: $*"
  exit 1
}

# The library a script preloads into the program, named by the variable $1 that the tests'
# build sets, into $shim; the script is skipped (77) where there is none. $2 says what it does.
need_library() {
  shim="${!1:-}"
  if [ -z "$shim" ] || [ ! -f "$shim" ]; then
    echo "SKIP: no $2 library ($1=$shim)"
    exit 77
  fi
}

# --- Waiting for a state. ---
# Every wait ends on the state it waits for. Its limit is one that only a fault exceeds, however
# loaded or small the machine: a window, a drawing or an answer to an input that has not come in
# $settle s, a save that has not come in $save_limit s (the autosave runs every second).
settle=30 save_limit=15
# Runs the command every 0.05 s until it succeeds, for up to $1 seconds; fails after that.
wait_until() {
  local end
  end=$(($(date +%s%N) / 1000000 + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')))
  shift
  until "$@"; do
    [ "$(($(date +%s%N) / 1000000))" -lt "$end" ] || return 1
    sleep 0.05
  done
}
# Waits for a state that comes in a moment.
eventually() { wait_until "$settle" "$@"; }
# The first visible window whose name matches, empty when none.
first_window() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n1; }
window_shown() { [ -n "$(first_window "$1")" ]; }
window_hidden() { [ -z "$(first_window "$1")" ]; }
# Waits for a window to show, for it to go.
wait_window() { eventually window_shown "$1"; }
wait_gone() { eventually window_hidden "$1"; }
# Waits for a window to show and prints its id.
find_window() { wait_window "$1" && first_window "$1"; }
# x y width height of a window on the screen
geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
geometry_is() { [ "$(geometry "$1")" = "$2" ]; }

# --- Files. ---
# The inode of a file: every save replaces the file by a rename, so a new inode is a new save.
inode() { stat -c %i "$1" 2>/dev/null || echo none; }
inode_changed() { [ "$(inode "$1")" != "$2" ]; }
# file inode: waits for the next save of the file.
wait_change() { wait_until "$save_limit" inode_changed "$1" "$2"; }
# A stored file as text (GB18030, CR LF), empty when it is missing.
text() { tr -d '\r' < "$1" 2>/dev/null | iconv -f GB18030 -t UTF-8 2>/dev/null || true; }
# A match-state file that is whole: CR LF lines, the 16 scalar lines first and in their order,
# nothing but roster lines after them (a line may be quoted, as one holding a comma is).
whole() {
  local f="$1" i=1 k
  [ -s "$f" ] || return 1
  [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' \n')" = "0d0a" ] || return 1
  for k in allname delalltime alltime ballname1 ballname2 ballxao1 ballxao2 ballzai1 ballzai2 \
           allfan1 allfan2 puasea puaseb numa1 numb1 sun; do
    sed -n "${i}p" "$f" | grep -q "^\"\\?$k=" || return 1
    i=$((i + 1))
  done
  [ "$(sed -n '17,$p' "$f" | grep -cv '^"\?[AB]=')" -eq 0 ]
}

# --- The program. ---
# Starts ./scoreboard in the current folder (its output in $work/program.log) and waits for both
# windows: $pid, $console and $board.
pid="" console="" board=""
start_program() {
  ./scoreboard >>"$work/program.log" 2>&1 &
  pid=$!
  console=$(find_window '^2016Trevasco$') || fail "the console did not appear"
  board=$(find_window '^Trevasco$') || fail "the scoreboard did not appear"
}
stop_program() {
  [ -n "$pid" ] && { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
  pid=""
}

# --- Pointer and keys. Coordinates follow "--", so that a point left of or above the screen's
# origin is a coordinate and not an option. ---
# Moves the pointer to x y (waiting for it to get there when the point is on the screen).
pointer() {
  if [ "$1" -ge 0 ] && [ "$2" -ge 0 ]; then
    xdotool mousemove --sync -- "$1" "$2"
  else
    xdotool mousemove -- "$1" "$2"
  fi
}
click_point() { pointer "$1" "$2" && xdotool click 1; }
# A click at x y in twips of a window's client area, at 15 twips to the pixel.
click_twips() {
  local wx wy
  read -r wx wy _ _ < <(geometry "$1")
  click_point $((wx + $2 / 15)) $((wy + $3 / 15))
}
# Enter on each message box ("提示") that follows an action: the first N boxes (default 1) are
# waited for, then any further one until none shows for 1.5 s; prints how many boxes there were.
box_gone() { [ "$(first_window '^提示$')" != "$1" ]; }
answer_boxes() {
  local want="${1:-1}" n=0 quiet=0 last="" box
  while [ "$quiet" -lt 15 ]; do
    if [ "$n" -lt "$want" ]; then
      eventually window_shown '^提示$' || break
    fi
    box=$(first_window '^提示$')
    if [ -z "$box" ]; then
      quiet=$((quiet + 1))
      sleep 0.1
      continue
    fi
    quiet=0
    [ "$box" != "$last" ] && n=$((n + 1)) last=$box
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
    # Gone, or the key came before the box took keys and is sent again.
    wait_until 1 box_gone "$box" || true
  done
  echo "$n"
}

# --- Pictures. ---
# The screen into $work/shot.png.
screen_shot() { import -window root "$work/shot.png"; }
# How many pixels of a picture have the colour.
pixels() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:int(mean*w*h+0.5)]" info:
}
# Keeps a picture as $E2E_SHOTS/NAME.png when E2E_SHOTS names a folder: the given one, else
# one of the screen now.
keep_shot() {
  [ -n "${E2E_SHOTS:-}" ] || return 0
  mkdir -p "$E2E_SHOTS"
  if [ -n "${2:-}" ]; then
    cp "$2" "$E2E_SHOTS/$1.png" 2>/dev/null || true
  else
    import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true
  fi
}

# --- Monitors and a window manager. ---
# monitors SPEC...: the screen's RandR monitors, each NAME=WxH+X+Y; a leading * marks the
# primary. A monitor not named goes; a named one comes or moves, one that stays as it is sees
# no change. The screen must be as large as the desktop (E2E_SCREEN), and the X server must not
# reset (in_x.sh starts it so).
monitors() {
  local m name geo w h x y have spec
  have=$(xrandr --listmonitors | sed -n 's/^ *[0-9]*: [+*]*\([^ ]*\) \([^ ]*\).*/\1 \2/p')
  while read -r name geo; do
    [ -n "$name" ] || continue
    printf '%s\n' "$@" | sed 's/^\*//; s/=.*//' | grep -qx "$name" || xrandr --delmonitor "$name" >/dev/null 2>&1 || true
  done <<<"$have"
  local output=screen
  for m in "$@"; do
    name="${m%%=*}" geo="${m#*=}"
    read -r w h x y < <(sed 's/[x+]/ /g' <<<"$geo")
    # about 96 dpi: the size in millimetres goes with the pixels
    spec="$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y"
    if ! grep -qx "${name#\*} $spec" <<<"$have"; then
      # A monitor moves by going and coming: RandR refuses to move one that holds an output.
      xrandr --delmonitor "${name#\*}" >/dev/null 2>&1 || true
      xrandr --setmonitor "$name" "$spec" "$output" >/dev/null
    fi
    output=none
  done
}
# A window manager: openbox, which frames windows and pulls them onto a monitor.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_wm() {
  command -v openbox >/dev/null || { echo "SKIP: no window manager (openbox) installed"; exit 77; }
  openbox --sm-disable >>"$work/wm.log" 2>&1 &
  eventually wm_running || fail "the window manager did not start"
}
# x y width height of a window's client area on the screen (under a window manager too, where
# xdotool's geometry is the frame's).
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
# left right top bottom of the frame a window manager drew around a window: 0 0 0 0 without one.
frame_extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}
# x y width height of a window with its frame.
outer_rect() {
  local x y w h l r t b
  read -r x y w h < <(client_rect "$1")
  read -r l r t b < <(frame_extents "$1")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
outer_rect_is() { [ "$(outer_rect "$1")" = "$2" ]; }
client_at() { local x y; read -r x y _ _ < <(client_rect "$1"); [ "$x $y" = "$2" ]; }
# The window that has the keyboard.
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# x_tool NAME: builds $work/NAME from the C source on standard input, against Xlib.
x_tool() {
  cat >"$work/$1.c"
  local cc
  cc=$(command -v cc || command -v gcc || true)
  if [ -n "$cc" ]; then "$cc" -o "$work/$1" "$work/$1.c" -lX11; else g++ -x c -o "$work/$1" "$work/$1.c" -lX11; fi
}
# send_close WINDOW: what the close box of a window manager sends, WM_DELETE_WINDOW (built on
# first use).
send_close() {
  [ -x "$work/close" ] || x_tool close <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window w = (Window)strtoul(argv[1], NULL, 0);
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XCloseDisplay(d);
    return 0;
}
EOF
  "$work/close" "$1"
}
