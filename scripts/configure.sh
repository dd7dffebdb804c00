# Sourced by the build scripts. configure TREE ARGS...: configures the build tree TREE with the
# cmake arguments ARGS, afresh whenever they differ from the ones it was configured with (kept
# in TREE/configure-args), so that a changed flag in a script always takes.
configure() {
  local tree="$1"
  shift
  local wanted
  wanted="$(printf '%s\n' "$@")"
  if [ -f "$tree/build.ninja" ] && [ "$(cat "$tree/configure-args" 2>/dev/null)" = "$wanted" ]; then
    return 0
  fi
  local fresh=()
  [ -f "$tree/CMakeCache.txt" ] && fresh=(--fresh)
  cmake "${fresh[@]}" -B "$tree" "$@" >/dev/null
  printf '%s\n' "$wanted" > "$tree/configure-args"
}
