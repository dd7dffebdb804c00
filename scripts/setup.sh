#!/usr/bin/env bash
# Installs what is missing and builds. Idempotent: quick when everything is there.
# "setup.sh program" installs what the program needs and builds its program folder alone (the
# run command); without an argument the test tools are installed too and everything is built,
# the tests, benchmarks and fuzz replays included, with warnings as errors (the test command).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/configure.sh"
source "$here/scripts/packages.sh"
# The program: compiler and build tools, Qt with its multimedia and its Chinese texts, the faces
# it names or their stand-ins, a virtual X server for a start without a display, the desktop's
# file opener (the report), the locales.
program=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
         fonts-noto-cjk fonts-wqy-zenhei fonts-arphic-uming fonts-dseg xvfb xauth xdg-utils locales)
# The tests: GoogleTest and Google Benchmark; the e2e scripts' keys and pointer (xdotool), window
# properties (xprop, xwininfo), monitors (xrandr), a window manager that frames and pulls windows
# (openbox), close-box sender (Xlib headers) and screenshots (ImageMagick); ccache keeps the
# second build and a fresh clone's quick.
tests=(libgtest-dev libgmock-dev libbenchmark-dev xdotool x11-utils x11-xserver-utils openbox libx11-dev imagemagick ccache)
if [ "${1:-}" = program ]; then
  install_missing "${program[@]}"
else
  install_missing "${program[@]}" "${tests[@]}"
  # The tests run the program on a Chinese desktop as well, as a hall's PC is: its locale.
  if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
  fi
fi
build="$here/build"
# ccache, where it is, keeps a rebuild of unchanged sources (a fresh clone, the sanitizer build) quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
args=(-S "$here" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}")
if [ "${1:-}" = program ]; then
  # The program alone takes a tree in place as it stands (one the test command configured holds
  # the program too, with its warnings as errors); a new tree is configured without the tests,
  # so that it needs no test library, and treats warnings as warnings. The test command
  # configures that tree again with its tests.
  [ -f "$build/build.ninja" ] || configure "$build" "${args[@]}" -DBUILD_TESTING=OFF -DSCOREBOARD_WERROR=OFF
  cmake --build "$build" -j"$(nproc)" --target program_folder
else
  configure "$build" "${args[@]}" -DBUILD_TESTING=ON -DSCOREBOARD_WERROR=ON
  cmake --build "$build" -j"$(nproc)"
fi
