#!/usr/bin/env bash
# The cold evaluation of the ground wave (bench/cold_groundwave_bench.cc)
# before and after a change: builds the benchmark against the propagation
# library of an earlier revision in a temporary folder, then runs it and
# this build's one by turns, and prints each one's processor time per
# workload (the median of the rounds) and the speed-up.
#
#   bench/cold_groundwave_compare.sh OLD_REVISION [path/to/build] [rounds]
#
# The build folder is this checkout's (default build), with the target
# cold_groundwave_bench built. Processor time, not the clock: a machine busy
# with other work slows it far less.
set -eu
old_rev=$1
build=${2:-build}
rounds=${3:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
new_exe=$build/cold_groundwave_bench
[ -x "$new_exe" ] || { echo "no $new_exe: build the target cold_groundwave_bench" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git -C "$here" archive "$old_rev" | tar -x -C "$work/src"
cp "$here/bench/cold_groundwave_bench.cc" "$work/src/bench/"
if ! grep -q cold_groundwave_bench "$work/src/CMakeLists.txt"; then
  cat >>"$work/src/CMakeLists.txt" <<'CMAKE'
add_executable(cold_groundwave_bench bench/cold_groundwave_bench.cc)
target_link_libraries(cold_groundwave_bench PRIVATE looprange_propagation benchmark::benchmark)
CMAKE
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
  -DLOOPRANGE_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$work/build" -j2 --target cold_groundwave_bench >/dev/null
old_exe=$work/build/cold_groundwave_bench

# One round of a binary: "name cpu_us" lines.
run() {
  "$1" --benchmark_format=csv --benchmark_min_time=0.5 2>/dev/null |
    awk -F, '/^"BM_/ { gsub(/"/, "", $1); print $1, $4 }'
}
for ((i = 0; i < rounds; i++)); do
  run "$old_exe" >>"$work/old"
  run "$new_exe" >>"$work/new"
done

median() {  # median NAME FILE
  awk -v n="$1" '$1 == n { print $2 }' "$2" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-24s %12s %12s %8s\n' workload "old cpu us" "new cpu us" speed-up
for name in $(awk '{ print $1 }' "$work/new" | awk '!seen[$0]++'); do
  o=$(median "$name" "$work/old")
  n=$(median "$name" "$work/new")
  printf '%-24s %12.1f %12.1f %7.2fx\n' "$name" "$o" "$n" "$(echo "$o / $n" | bc -l)"
done
echo "old: $(git -C "$here" rev-parse --short "$old_rev"), new: this build, $rounds rounds"
