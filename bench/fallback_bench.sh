#!/usr/bin/env bash
# Times qx5fdump against xxd on one large dump whose record titles the
# dispatcher does not know, so every byte goes through the fallback hex rows.
# Both write to /dev/null.
#
#   bench/fallback_bench.sh [MiB] [build-dir]
#
# MiB defaults to 256; the build directory (default build-bench in the
# source tree) gets an optimised build of qx5fdump and the dump generator.
# Prints the best wall-clock time of three runs of each, their CPU times and
# peak memory, and the speed ratio. Goals: qx5fdump at least 10 times as
# fast as xxd, and a peak memory of at most the dump's size plus 64 MiB. The
# script exits 1 when a goal is missed.
set -euo pipefail

src="$(cd "$(dirname "$0")/.." && pwd)"
mib="${1:-256}"
build="${2:-$src/build-bench}"

command -v xxd >/dev/null || { echo "fallback_bench: xxd is needed (apt-get install xxd)" >&2; exit 2; }

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX5_TESTS=OFF >/dev/null
ninja -C "$build" qx5fdump mkbench_fallback >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dump="$work/fallback_bench.dmp"
"$build/mkbench_fallback" "$dump" "$mib"
size=$(stat -c %s "$dump")
echo "dump: $size bytes"

# Formatted text size, for the record (one untimed run, which also warms the
# page cache for both programs).
text=$("$build/qx5fdump" "$dump" /dev/null -s | wc -c)
echo "qx5fdump text: $text bytes"

# Peak resident memory of a command in KiB: from /usr/bin/time when it is
# there, else sampled from /proc while the command runs.
peak_kib() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%M" -o "$work/rss.txt" "$@" >/dev/null
    cat "$work/rss.txt"
  else
    "$@" >/dev/null &
    local pid=$! peak=0 v
    while kill -0 "$pid" 2>/dev/null; do
      v=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$v" ] && [ "$v" -gt "$peak" ] && peak=$v
      sleep 0.05
    done
    wait "$pid"
    echo "$peak"
  fi
}

# best NAME COMMAND...: best wall-clock time of three runs in seconds on
# stdout; CPU times of the best run on stderr.
best() {
  local name="$1"
  shift
  local best="" bu="" bs=""
  for _ in 1 2 3; do
    local t0 t1 wall
    t0=$(date +%s.%N)
    if [ -x /usr/bin/time ]; then
      /usr/bin/time -f "%U %S" -o "$work/cpu.txt" "$@" >/dev/null
    else
      "$@" >/dev/null
      echo "? ?" >"$work/cpu.txt"
    fi
    t1=$(date +%s.%N)
    wall=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v w="$wall" -v b="$best" 'BEGIN { exit !(w < b) }'; then
      best="$wall"
      read -r bu bs <"$work/cpu.txt"
    fi
  done
  printf '%-9s best %7.3f s   (user %s s, sys %s s)\n' "$name" "$best" "$bu" "$bs" >&2
  echo "$best"
}

qx5=$(best qx5fdump "$build/qx5fdump" "$dump" /dev/null)
xxdt=$(best xxd xxd "$dump")
rss=$(peak_kib "$build/qx5fdump" "$dump" /dev/null)
limit=$(( size / 1024 + 64 * 1024 ))
ratio=$(awk -v x="$xxdt" -v q="$qx5" 'BEGIN { printf "%.1f", x / q }')
echo "xxd / qx5fdump = $ratio (goal: at least 10)"
echo "qx5fdump peak memory: $rss KiB (goal: at most $limit KiB, the dump plus 64 MiB)"
ok=0
awk -v r="$ratio" 'BEGIN { exit !(r >= 10) }' || { echo "speed goal missed" >&2; ok=1; }
[ "$rss" -le "$limit" ] || { echo "memory goal missed" >&2; ok=1; }
exit $ok
