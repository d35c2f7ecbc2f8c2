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

fuzz_targets=(ffdc apm record)
fuzz_dir=${QX5_FUZZ_BUILD_DIR:-build-fuzz}

# Builds the fuzz targets with clang and writes their seed corpus from the
# title table (fuzz/corpus/<target>, regenerated on every run).
fuzz_build() {
  need_packages clang libfuzzer
  configure "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQX5_FUZZ=ON -DQX5_TESTS=OFF -DQX5_WERROR=OFF
  cmake --build "$fuzz_dir" -j "$jobs" --target mkcorpus "${fuzz_targets[@]/#/fuzz_}"
  rm -rf fuzz/corpus
  "$fuzz_dir"/mkcorpus fuzz/corpus
}

# Runs every target for SECONDS at once, side by side. New inputs collect in
# fuzz/work/<target>; a crash, hang or leak is written to
# fuzz/regression/<target>/, which the test suite replays. Extra arguments
# go to libFuzzer.
fuzz_run() {  # seconds, libFuzzer flags...
  local seconds=$1; shift
  local pids=() failed=()
  for t in "${fuzz_targets[@]}"; do
    mkdir -p "fuzz/work/$t" "fuzz/regression/$t"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$fuzz_dir/fuzz_$t" "fuzz/work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="fuzz/regression/$t/" "$@" \
      >"$fuzz_dir/fuzz_$t.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!fuzz_targets[@]}"; do
    local t=${fuzz_targets[$i]}
    if ! wait "${pids[$i]}"; then failed+=("$t"); fi
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz_dir/fuzz_$t.log" | tail -1)
    echo "fuzz_$t: ${runs:-?} executions in ${seconds}s (log: $fuzz_dir/fuzz_$t.log)"
  done
  if [ ${#failed[@]} -gt 0 ]; then
    for t in "${failed[@]}"; do
      echo "fuzz_$t found a fault; its input is in fuzz/regression/$t/:" >&2
      grep -m1 -E 'ERROR|SUMMARY|fuzz_'"$t"':|timeout|out-of-memory' "$fuzz_dir/fuzz_$t.log" >&2 || true
    done
    return 1
  fi
}

case "${1:-}" in
  run)
    need_packages
    configure build -DCMAKE_BUILD_TYPE=Release -DQX5_TESTS=OFF
    cmake --build build -j "$jobs" --target qx5fdump >&2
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
    # A bounded fuzz run of every target, with a fixed seed so that a run can
    # be repeated (QX5_FUZZ_SECONDS sets its length; 0 skips it).
    fuzz_seconds=${QX5_FUZZ_SECONDS:-60}
    if [ "$fuzz_seconds" -gt 0 ]; then
      fuzz_build
      fuzz_run "$fuzz_seconds" -seed=1
    fi
    ;;
  fuzz)
    fuzz_build
    fuzz_run "${2:-60}"
    ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
