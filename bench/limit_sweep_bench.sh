#!/usr/bin/env bash
# Throughput of inverse rows (a separation in place of the field limit: the
# largest limit for it, then the scenario at that limit) in looprange-batch
# sweeps written as CSV, in result rows per second: 2-D sweeps of N x N
# points (default 1000 x 1000 = 1e6 rows), frequency by separation, to
# /dev/null. Timed as bench/batch_sweep_bench.sh times its sweeps (hyperfine
# when installed, else bash's time; the mean of the runs, wall and cpu).
#
#   bench/limit_sweep_bench.sh [path/to/looprange-batch] [N]
#
# The workloads: the slope model alone (E1kW and noise given), and with the
# field curve (wet ground: H_dBuA_max_curve on every row, a curve per
# frequency).
set -eu
exe=${1:-build/looprange-batch}
n=${2:-1000}
runs=5

common=(sweep --sweep "frequency:9k:30M:$n:log" --sweep "separation:1:100k:$n:log"
        --noise 30 --bandwidth 9k --format csv --quiet)
slope=("${common[@]}" --E1kW 80)
curve=("${common[@]}" --ground wet-ground)

. "$(dirname "$0")/sweep_timing.sh"

echo "looprange-batch sweep over separation, CSV to /dev/null, mean of $runs" \
     "runs ($(command -v hyperfine >/dev/null && echo hyperfine || echo bash time))"
report "inverse rows, slope model" $((n * n)) "${slope[@]}"
report "inverse rows, with the curve" $((n * n)) "${curve[@]}"
