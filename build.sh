#!/usr/bin/env bash
# Brumbleton 2 build helper: ./build.sh run | test [--sanitize|--arm64] | build | bench | soak [SECONDS] [SEEDS]
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-sil-andika fonts-comfortaa
  libbox2d-dev libopenal-dev libsndfile1-dev libsqlite3-dev libicu-dev nlohmann-json3-dev
  librsvg2-dev libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev libebur128-dev xvfb xauth)

# The phone's processor: a cross compiler, the emulator and the game's libraries for arm64.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libopenal-dev:arm64
  libsndfile1-dev:arm64 libsqlite3-dev:arm64 libicu-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64)

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "build.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [[ "${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# The windowed tests need a display; without one the whole run gets a virtual X server.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; fi
}

cmd=${1:-build}
shift || true
install_packages "${PACKAGES[@]}"
case "$cmd" in
  build)
    configure_and_build build ;;
  run)
    configure_and_build build
    exec build/brumbleton2 "$@" ;;
  test)
    if [ "${1:-}" = "--sanitize" ]; then
      shift
      # The asset tools run under the sanitizers too, so the same settings cover the build.
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
      export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
      configure_and_build build-sanitize -DBRUM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
      (cd build-sanitize && with_display ctest --output-on-failure -j "$(nproc)" "$@")
    elif [ "${1:-}" = "--arm64" ]; then
      shift
      # The asset tools run on this machine: build them here first, then everything else for
      # arm64 in build-arm64/, and run the tests under qemu-aarch64.
      install_packages "${ARM64_PACKAGES[@]}"
      configure_and_build build
      configure_and_build build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
        -DBRUM_HOST_BUILD="$PWD/build" ${CI:+-DBRUM_WERROR=ON}
      (cd build-arm64 && with_display ctest --output-on-failure -j "$(nproc)" "$@")
    else
      configure_and_build build ${CI:+-DBRUM_WERROR=ON}
      (cd build && with_display ctest --output-on-failure -j "$(nproc)" "$@")
    fi ;;
  bench)
    configure_and_build build
    # Each area builds its benchmark into build/bench/<area>/.
    found=0
    for b in build/bench/*/bench_*; do
      [ -f "$b" ] && [ -x "$b" ] || continue
      found=1
      echo "== $b"
      # The drawn benchmarks (software and accelerated) need a display, as the windowed tests do.
      with_display "$b" "$@"
    done
    [ "$found" -eq 1 ] || { echo "build.sh: no benchmarks under build/bench/" >&2; exit 1; } ;;
  soak)
    # A long monkey from several seeds: ./build.sh soak [SECONDS per seed] [number of seeds]
    configure_and_build build
    secs=${1:-600}
    seeds=${2:-8}
    for seed in $(seq 1 "$seeds"); do
      dir=$(mktemp -d)
      echo "== monkey seed $seed, $secs s, data in $dir"
      build/brumbleton2 --monkey "$secs" --seed "$seed" --data-dir "$dir"  # a failure keeps $dir to look at
      rm -rf "$dir"
    done ;;
  *)
    echo "usage: ./build.sh run|test [--sanitize|--arm64]|build|bench|soak [SECONDS] [SEEDS]" >&2; exit 2 ;;
esac
