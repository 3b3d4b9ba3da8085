# Shared by the sweep benchmarks (sourced): times looprange-batch runs whose
# CSV output goes to /dev/null, with hyperfine when installed, else with
# bash's time. Needs `exe` (the executable) and `runs` (how many timed runs).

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
