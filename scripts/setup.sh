#!/usr/bin/env bash
# Installs what is missing and builds. Idempotent: quick when everything is there.
# "setup.sh program" builds only the program folder (what the run command needs); without an
# argument everything is built, the tests and benchmarks included, with warnings as errors.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/configure.sh"
packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-noto-cjk fonts-wqy-zenhei fonts-arphic-uming fonts-dseg xvfb xauth xdotool
          x11-apps x11-utils libx11-dev imagemagick sox clang libclang-rt-14-dev ccache
          xdg-utils qt6-translations-l10n locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# The tests run the program on a Chinese desktop as well, as a hall's PC is: its locale.
if [ "${1:-}" != program ] && ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
build="$here/build"
# ccache keeps a rebuild of unchanged sources (a fresh clone, the sanitizer build) quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
args=(-S "$here" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}")
if [ "${1:-}" = program ]; then
  # The program alone takes the build as it stands (a tree the test command configured keeps its
  # warnings as errors); a new tree treats warnings as warnings.
  [ -f "$build/build.ninja" ] || configure "$build" "${args[@]}" -DSCOREBOARD_WERROR=OFF
  cmake --build "$build" -j"$(nproc)" --target program_folder
else
  configure "$build" "${args[@]}" -DSCOREBOARD_WERROR=ON
  cmake --build "$build" -j"$(nproc)"
fi
