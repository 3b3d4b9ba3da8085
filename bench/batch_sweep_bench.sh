#!/usr/bin/env bash
# Throughput of looprange-batch sweeps written as CSV, in result rows per
# second: a 2-D sweep of N x N points (default 1000 x 1000 = 1e6 rows) to
# /dev/null, timed with hyperfine when installed, else with date.
#
#   bench/batch_sweep_bench.sh [path/to/looprange-batch] [N]
#
# Two workloads: the ground-wave field and the noise given (the model
# alone), and both computed per point (ground wave over wet ground, noise
# of a rural environment).
set -eu
exe=${1:-build/looprange-batch}
n=${2:-1000}
rows=$((n * n))
runs=5

common=(sweep --sweep "frequency:9k:30M:$n:log" --sweep "distance:1:30:$n"
        --field-limit 42 --bandwidth 9k --format csv)
given=("${common[@]}" --E1kW 80 --noise 30)
computed=("${common[@]}" --ground wet-ground --noise-environment rural)

# Seconds per run, the mean of $runs runs.
time_runs() {
  if command -v hyperfine >/dev/null; then
    local report
    report=$(mktemp)
    hyperfine --shell=none --output=null --warmup 1 --runs "$runs" \
      --export-csv "$report" "$(printf '%q ' "$exe" "$@")" >/dev/null
    # command,mean,stddev,median,user,system,min,max
    tail -n 1 "$report" | awk -F, '{ print $(NF-6) }'
    rm -f "$report"
  else
    local start end
    "$exe" "$@" >/dev/null  # warm-up
    start=$(date +%s.%N)
    for _ in $(seq "$runs"); do "$exe" "$@" >/dev/null; done
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" -v r="$runs" 'BEGIN { print (e - s) / r }'
  fi
}

report() {  # label, arguments...
  local label=$1
  shift
  local lines
  lines=$("$exe" "$@" | wc -l)
  if [ "$lines" -ne $((rows + 1)) ]; then
    echo "$label: expected $((rows + 1)) lines (header and rows), got $lines" >&2
    exit 1
  fi
  local seconds
  seconds=$(time_runs "$@")
  awk -v l="$label" -v r="$rows" -v s="$seconds" \
    'BEGIN { printf "%-34s %9d rows in %7.3f s: %9.0f rows/s\n", l, r, s, r / s }'
}

echo "looprange-batch sweep, CSV to /dev/null, mean of $runs runs" \
     "($(command -v hyperfine >/dev/null && echo hyperfine || echo date))"
report "E1kW and noise given" "${given[@]}"
report "ground wave and noise computed" "${computed[@]}"
