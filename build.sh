#!/usr/bin/env bash
# Builds qx5fdump and runs it or its tests. Installs what a fresh machine
# lacks (compiler, CMake, Ninja, GoogleTest) before it builds.
#
#   ./build.sh run      build, then format samples/sample.dmp to standard output
#   ./build.sh test     build and run every test, then again under ASan/UBSan
#   ./build.sh fuzz [SECONDS]   build the fuzz targets and run each for SECONDS (default 60)
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)
jobs=$(nproc 2>/dev/null || echo 4)

need_packages() {
  local missing=()
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v g++ >/dev/null 2>&1 || missing+=(g++)
  command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
  [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  for p in "$@"; do
    case "$p" in
      clang) command -v clang++ >/dev/null 2>&1 || missing+=(clang) ;;
      libfuzzer) ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || missing+=(libclang-rt-dev) ;;
      xxd) command -v xxd >/dev/null 2>&1 || missing+=(xxd) ;;
    esac
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "build.sh: installing ${missing[*]}" >&2
    if [ "$(id -u)" = 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
  fi
}

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
}

case "${1:-}" in
  run)
    need_packages
    configure build -DCMAKE_BUILD_TYPE=Release -DQX5_TESTS=OFF
    cmake --build build -j "$jobs" --target qx5fdump
    ./build/qx5fdump samples/sample.dmp -s
    ;;
  test)
    need_packages
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    (cd build && ctest --output-on-failure -j "$jobs")
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DQX5_SANITIZE=ON
    cmake --build build-asan -j "$jobs"
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
    ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
