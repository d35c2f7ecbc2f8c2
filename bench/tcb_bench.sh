#!/usr/bin/env bash
# Times qx5fdump against xxd on one large dump made only of table control
# block records, both writing to /dev/null.
#
#   bench/tcb_bench.sh [MiB] [build-dir]
#
# MiB defaults to 128; the build directory (default build-bench in the
# source tree) gets an optimised build of qx5fdump and the dump generator.
# Prints the wall-clock and CPU times of both runs, their peak memory when
# /usr/bin/time is present, and the speed ratio. Goals: qx5fdump at least
# twice as fast as xxd, and a peak memory of at most the dump's size plus
# 64 MiB. The script exits 1 when a goal is missed.
set -euo pipefail

src="$(cd "$(dirname "$0")/.." && pwd)"
mib="${1:-128}"
build="${2:-$src/build-bench}"

command -v xxd >/dev/null || { echo "tcb_bench: xxd is needed (apt-get install xxd)" >&2; exit 2; }

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX5_TESTS=OFF >/dev/null
ninja -C "$build" qx5fdump mkbench_tcb >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dump="$work/tcb_bench.dmp"
"$build/mkbench_tcb" "$dump" "$mib"
size=$(stat -c %s "$dump")
records=$(( size / (112 + 880) ))
echo "dump: $size bytes, $records SQLD_TCB records"

# Formatted text size, for the record (one untimed run).
text=$("$build/qx5fdump" "$dump" -s | wc -c)
echo "qx5fdump text: $text bytes"

# run NAME COMMAND...: five runs; prints "best-wall best-cpu" (seconds; CPU
# is user + system) on stdout and a summary line on stderr. The best of
# several runs keeps the figures steady on a busy machine.
run() {
  local name="$1"
  shift
  local bw="" bc="" wall user sys rss cpu
  for _ in 1 2 3 4 5; do
    if [ -x /usr/bin/time ]; then
      /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$@" >/dev/null
      read -r wall user sys rss <"$work/time.txt"
    else
      local t0 t1
      t0=$(date +%s.%N)
      "$@" >/dev/null
      t1=$(date +%s.%N)
      wall=$(echo "$t1 - $t0" | bc)
      user="$wall" sys=0 rss="?"
    fi
    cpu=$(echo "$user + $sys" | bc)
    if [ -z "$bw" ] || [ "$(echo "$wall < $bw" | bc)" = 1 ]; then bw="$wall"; fi
    if [ -z "$bc" ] || [ "$(echo "$cpu < $bc" | bc)" = 1 ]; then bc="$cpu"; fi
  done
  printf '%-9s best wall %6.2f s, best CPU %6.2f s, peak RSS %s KiB\n' "$name" "$bw" "$bc" "$rss" >&2
  echo "$bw $bc $rss"
}

read -r qw qc qrss < <(run qx5fdump "$build/qx5fdump" "$dump" -s)
read -r xw xc _ < <(run xxd xxd "$dump")
wall_ratio=$(echo "scale=2; $xw / $qw" | bc)
cpu_ratio=$(echo "scale=2; $xc / $qc" | bc)
limit=$(( size / 1024 + 64 * 1024 ))
echo "xxd / qx5fdump: wall $wall_ratio, CPU $cpu_ratio (goal: at least 2)"
echo "qx5fdump peak memory: $qrss KiB (goal: at most $limit KiB, the dump plus 64 MiB)"
ok=0
[ "$(echo "$wall_ratio >= 2" | bc)" = 1 ] || { echo "speed goal missed" >&2; ok=1; }
if [ "$qrss" != "?" ] && [ "$qrss" -gt "$limit" ]; then echo "memory goal missed" >&2; ok=1; fi
exit $ok
