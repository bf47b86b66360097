#!/usr/bin/env bash
# Kestrune's two entry points for a newcomer on Debian 12:
#   ./kestrune.sh setup-and-run   install what the program needs, build it, make the demo
#   ./kestrune.sh test            install and build the rest, run every test
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}

# What building and running the program needs.
program_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libasound2-dev libmp3lame-dev libmpg123-dev
  flite1-dev libespeak-ng-dev espeak-ng-data
  libqrencode-dev libpugixml-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
)
# What the tests, benchmarks and fuzzers need besides: test frameworks, the
# tools that read back what the program wrote, a browser, X servers and a
# window manager, a second compiler.
test_packages=(
  libgtest-dev libgmock-dev
  alsa-utils sox ffmpeg mpg123 lame desktop-file-utils help2man xauth xvfb librsvg2-bin
  flite
  chromium nodejs
  openbox xdotool wmctrl x11-utils
  libbenchmark-dev clang libclang-rt-14-dev
  appstream
)

install_packages() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$@"
}

# A first build compiles each target's sources as a few large units (a
# unity build): half the compile time of one unit per file. The tests run on
# the same kind of build, so what they pass is what a newcomer runs.
configure() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON "$@"
}

# The desktop program, the command line and the encoder library, nothing else.
build_program() {
  configure -DKESTRUNE_TESTS=OFF -DKESTRUNE_BENCH=OFF
  cmake --build "$BUILD_DIR" --parallel --target kestrune kestrune-cli lame_enc
}

build_everything() {
  # Benchmarks are built (not run) so they never rot.
  configure -DKESTRUNE_TESTS=ON -DKESTRUNE_BENCH=ON
  cmake --build "$BUILD_DIR" --parallel
}

run_demo() {
  "$BUILD_DIR/bin/kestrune-cli" --data-dir examples/demo create --output "$BUILD_DIR/demo.mp3"
}

case "${1:-}" in
  setup-and-run) install_packages "${program_packages[@]}"; build_program; run_demo ;;
  test)
    install_packages "${program_packages[@]}" "${test_packages[@]}"
    build_everything
    ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300
    ;;
  *) echo "usage: $0 setup-and-run | test" >&2; exit 2 ;;
esac
