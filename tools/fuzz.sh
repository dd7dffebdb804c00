#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build-fuzz/) and runs each for a while.
#
#   tools/fuzz.sh [-t SECONDS | -n RUNS] [-j JOBS] [TARGET...]
#
#   -t SECONDS  time per target (default 60); -n RUNS: executions per target instead
#   -j JOBS     fuzzing processes per target, each with its own share of the time or runs
#   TARGET      names as in fuzz/NAME_fuzz.cpp (default: all)
#
# Prints per target: executions, coverage (edges), features, corpus size, and the crashes,
# leaks, time-outs (-timeout=5) and out-of-memory inputs found. Each such input is also
# copied, minimised where it is a crash, to fuzz/NAME/regressions/, which every build
# replays once the fault is mended (ctest fuzz.NAME). Exit status 1 when anything was found.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Besides what the test command installs (scripts/setup.sh): clang with its libFuzzer runtime.
source "$here/scripts/packages.sh"
install_missing clang libclang-rt-14-dev
seconds=60 runs="" jobs=1
while getopts "t:n:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    n) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '2,15p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/fuzz/*_fuzz.cpp; do
    n=$(basename "$f" _fuzz.cpp); targets+=("$n")
  done
fi

build="$here/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f "$build/build.ninja" ] ||
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSCOREBOARD_FUZZ=ON -DSCOREBOARD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}" -- -j"$(nproc)" >/dev/null

# A small quarantine, as fuzzing set-ups commonly use: each run frees all it took, and the
# default 256 MB per process only grows the memory of every fuzzing process and slows them.
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0:quarantine_size_mb=10"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

found_any=0
printf '%-12s %12s %8s %8s %7s %7s %6s %9s %5s\n' \
  target executions cov ft corpus crashes leaks timeouts ooms
for t in "${targets[@]}"; do
  src="$here/fuzz/$t"
  work="$build/fuzz-work/$t"
  corpus="$work/corpus" artifacts="$work/artifacts" logs="$work/logs"
  rm -rf "$artifacts" "$logs"
  mkdir -p "$corpus" "$artifacts" "$logs" "$src/regressions"
  # Inputs of earlier runs are kept in build-fuzz/ and grow the next run's start.
  limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit=(-runs=$(( (runs + jobs - 1) / jobs )))
  dict=(); [ -f "$src/keys.dict" ] && dict=(-dict="$src/keys.dict")
  pids=()
  for j in $(seq 1 "$jobs"); do
    "$build/fuzz/fuzz_$t" "${dict[@]}" -timeout=5 "${limit[@]}" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$src/seeds" "$src/regressions" \
      >"$logs/$j.log" 2>&1 &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || true; done

  execs=0 cov=0 ft=0
  for log in "$logs"/[0-9]*.log; do
    e=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -n1)
    execs=$((execs + ${e:-0}))
    line=$(grep -E '^#[0-9]+' "$log" | grep -E ' cov: ' | tail -n1 || true)
    c=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line"); f=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")
    [ "${c:-0}" -gt "$cov" ] && cov=${c:-0}
    [ "${f:-0}" -gt "$ft" ] && ft=${f:-0}
  done
  # Keep the smallest corpus with the same coverage for the next run.
  rm -rf "$work/merged"; mkdir -p "$work/merged"
  if "$build/fuzz/fuzz_$t" -merge=1 "$work/merged" "$corpus" >"$logs/merge.txt" 2>&1; then
    rm -rf "$corpus"; mv "$work/merged" "$corpus"
  fi
  count() { find "$artifacts" -maxdepth 1 -name "$1-*" | wc -l; }
  crashes=$(( $(count crash) + $(count deadly_signal) )) leaks=$(count leak)
  timeouts=$(count timeout) ooms=$(count oom)
  printf '%-12s %12d %8d %8d %7d %7d %6d %9d %5d\n' "$t" "$execs" "$cov" "$ft" \
    "$(find "$corpus" -type f | wc -l)" "$crashes" "$leaks" "$timeouts" "$ooms"

  for a in "$artifacts"/*; do
    [ -f "$a" ] || continue
    found_any=1
    kind=$(basename "$a"); kind=${kind%%-*}
    dest="$src/regressions/$(basename "$a")"
    if [ "$kind" = crash ]; then
      "$build/fuzz/fuzz_$t" -minimize_crash=1 -max_total_time=30 -exact_artifact_path="$dest" \
        "$a" >/dev/null 2>&1 || true
    fi
    [ -f "$dest" ] || cp "$a" "$dest"
    echo "  $kind: $dest"
    grep -h -m1 -E 'ERROR: |runtime error|^[a-z=]+[a-z ]*: ' "$logs"/[0-9]*.log | sed 's/^/    /' || true
  done
done
[ "$found_any" -eq 0 ] || { echo "logs: $build/fuzz-work/*/logs"; exit 1; }
