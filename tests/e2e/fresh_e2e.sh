#!/usr/bin/env bash
# The shared start of these scripts on a program folder that a run of the program has used:
# its data/ (a scoreboard sized 768x448, a match) and config/ (a team) stay behind, and the
# script's copy starts as a first start does.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh" "$@"

crlf() { printf '%s\r\n' "$@"; }
used="$work/used"
program_copy "$used"
mkdir -p "$used/data" "$used/config"
crlf "left=1500" "top=0" "width=11520" "height=6720" "chst1=1" "chst2=1" "chst3=1" "chst4=1" \
  "haomach0=1" "haomach1=1" "nomove=0" "ch24=0" > "$used/data/system.db"
crlf "allname=Used Cup" "delalltime=600" "alltime=321" "ballname1=Used Team" "ballname2=Other Team" \
  "ballxao1=" "ballxao2=" "ballzai1=" "ballzai2=" "allfan1=1" "allfan2=2" "puasea=0" "puaseb=1" \
  "numa1=7" "numb1=9" "sun=2" > "$used/data/config.db"
crlf "ballname12=Used Team" "ballxao12=Coach U" "AB=5|Tom|2|1" > "$used/config/Used Team.ini"

# The start of a script run on that folder, in this X server.
cat > "$work/inner.sh" <<EOF
set -euo pipefail
source "$here/lib.sh" "\$1"
[ ! -e data ] && [ ! -e config ] || fail "the fresh copy holds what a run left: \$(ls -d data config 2>/dev/null | tr '\n' ' ')"
echo "ok: the fresh copy holds \$(ls | tr '\n' ' ')and no data/ or config/"
start_program
read -r _ _ w h < <(geometry "\$board")
[ "\${w}x\$h" = 621x454 ] || fail "the scoreboard starts at \${w}x\$h, not 621x454"
echo "ok: the scoreboard starts at 621x454"
eventually test -f data/config.db || fail "no data/config.db after the start"
wait_until "\$save_limit" eval 'text data/config.db | grep -qx "ballname1=篮球社团A队"' ||
  fail "the match is not the first start's: \$(text data/config.db | head -n 5 | tr '\n' ' ')"
[ ! -e "config/Used Team.ini" ] || fail "the team library holds the used folder's team"
echo "ok: the match and the team library are a first start's"
EOF
E2E_INSIDE_X=1 bash "$work/inner.sh" "$used" || fail "the start on a used program folder"
[ -f "$used/data/system.db" ] && [ -f "$used/config/Used Team.ini" ] || fail "the used folder lost its files"
echo "ok: the used folder keeps its files"
