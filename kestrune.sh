#!/usr/bin/env bash
# Kestrune's two entry points for a newcomer on Debian 12:
#   ./kestrune.sh setup-and-run   install what is needed, build, make the demo
#   ./kestrune.sh test            build and run every test
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libasound2-dev libmp3lame-dev libmpg123-dev
  libgtest-dev libgmock-dev
  alsa-utils sox ffmpeg mpg123 lame desktop-file-utils help2man xauth xvfb librsvg2-bin
  flite flite1-dev libespeak-ng-dev espeak-ng-data
  libqrencode-dev chromium nodejs
  openbox xdotool wmctrl x11-utils
  libbenchmark-dev clang libclang-rt-14-dev
)

install_packages() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${packages[@]}"
}

build() {
  # Benchmarks are built (not run) so they never rot.
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_BENCH=ON
  cmake --build "$BUILD_DIR" --parallel
}

run_demo() {
  if [ -x "$BUILD_DIR/bin/kestrune-cli" ]; then
    "$BUILD_DIR/bin/kestrune-cli" --data-dir examples/demo create --output "$BUILD_DIR/demo.mp3"
  else
    echo "Built into $BUILD_DIR/bin"
  fi
}

case "${1:-}" in
  setup-and-run) install_packages; build; run_demo ;;
  test) build; ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 ;;
  *) echo "usage: $0 setup-and-run | test" >&2; exit 2 ;;
esac
