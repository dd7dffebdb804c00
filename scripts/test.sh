#!/usr/bin/env bash
# Installs what is missing, builds (warnings are errors), and runs the whole test suite through
# ctest. Then builds the tests a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/) and runs the suite again under them. Fails when either run fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/configure.sh"
"$here/scripts/setup.sh"
jobs="$(nproc)"
status=0
(cd "$here/build" && ctest --output-on-failure -j"$jobs") || status=1
# Every parameterised suite names its cases (a name generator): a case named by its index alone,
# or by raw parameter bytes, says nothing and cannot be picked with ctest -R.
unnamed="$(cd "$here/build" && ctest -N | grep -E -- '-byte object|^ *Test +#[0-9]+: .*/[0-9]+$' || true)"
if [ -n "$unnamed" ]; then
  echo "FAIL: parameterised cases without a name (give the suite a name generator):"
  head -n 5 <<<"$unnamed"
  status=1
fi

# The sanitizer run. Qt and the system libraries are not instrumented; scripts/lsan.supp is
# where a leak inside them is named (D-Bus, for the tests on a real display). Undefined
# behaviour stops the test at once, as a memory fault does. -O0 keeps this second build quick; -g1 still gives file
# and line in every report. The e2e tests are left out: they drive the release program under
# Xvfb and would only repeat it.
echo "=== sanitizer run (AddressSanitizer, UndefinedBehaviorSanitizer) ==="
san="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
asan="$here/build-asan"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
fi
configure "$asan" -S "$here" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DBUILD_TESTING=ON -DSCOREBOARD_BENCH=OFF -DSCOREBOARD_WERROR=ON \
  "${launcher[@]}"
cmake --build "$asan" -j"$jobs"
(cd "$asan" && ctest --output-on-failure -j"$jobs" -E '^e2e\.') || status=1
exit $status
