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
# ground-wave curve (wet ground: H_dBuA_max_curve on every row, a curve per
# frequency).
set -eu
exe=${1:-build/looprange-batch}
n=${2:-1000}
runs=5

common=(sweep --sweep "frequency:9k:30M:$n:log" --sweep "separation:1:100k:$n:log"
        --noise 30 --bandwidth 9k --format csv --quiet)
slope=("${common[@]}" --E1kW 80)
curve=("${common[@]}" --ground wet-ground)

# "wall cpu": seconds per run, the means of $runs runs.
time_runs() {
  if command -v hyperfine >/dev/null; then
    local report
    report=$(mktemp)
    hyperfine --shell=none --output=null --warmup 1 --runs "$runs" \
      --export-csv "$report" "$(printf '%q ' "$exe" "$@")" >/dev/null
    # command,mean,stddev,median,user,system,min,max
    tail -n 1 "$report" | awk -F, '{ print $(NF-6), $(NF-3) + $(NF-2) }'
    rm -f "$report"
  else
    local TIMEFORMAT='%R %U %S' times
    "$exe" "$@" >/dev/null  # warm-up
    times=$( { for _ in $(seq "$runs"); do
                 time "$exe" "$@" >/dev/null
               done; } 2>&1 )
    awk -v r="$runs" '{ wall += $1; cpu += $2 + $3 }
                      END { print wall / r, cpu / r }' <<<"$times"
  fi
}

# label, expected rows, arguments...
report() {
  local label=$1 rows=$2
  shift 2
  local lines
  lines=$("$exe" "$@" | wc -l)
  if [ "$lines" -ne $((rows + 1)) ]; then
    echo "$label: expected $((rows + 1)) lines (header and rows), got $lines" >&2
    exit 1
  fi
  local seconds
  seconds=$(time_runs "$@")
  awk -v l="$label" -v r="$rows" -v s="$seconds" 'BEGIN {
    split(s, t, " ")
    printf "%-36s %8d rows: wall %7.3f s, %8.0f rows/s; cpu %7.3f s, %8.0f rows/s\n",
           l, r, t[1], r / t[1], t[2], r / t[2] }'
}

echo "looprange-batch sweep over separation, CSV to /dev/null, mean of $runs" \
     "runs ($(command -v hyperfine >/dev/null && echo hyperfine || echo bash time))"
report "inverse rows, slope model" $((n * n)) "${slope[@]}"
report "inverse rows, with the curve" $((n * n)) "${curve[@]}"
