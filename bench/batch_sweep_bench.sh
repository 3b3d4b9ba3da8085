#!/usr/bin/env bash
# Throughput of looprange-batch sweeps written as CSV, in result rows per
# second: 2-D sweeps of N x N points (default 1000 x 1000 = 1e6 rows) to
# /dev/null, and the time of an N-point frequency sweep. Timed with
# hyperfine when installed, else with bash's time; each figure is the mean
# of the runs, by the clock (wall) and by the processor time the program
# used (cpu: user + system), which a machine busy with other work slows
# far less.
#
#   bench/batch_sweep_bench.sh [path/to/looprange-batch] [N]
#
# The workloads: the ground-wave field and the noise given (the model
# alone); both computed per point, the range on the field curve
# included (wet ground, rural noise, frequency by distance: a curve per
# frequency); field limit by measuring distance over one ground at 1 MHz
# (one curve serves every row; most ranges lie on the curve, many beyond the
# flat earth); and N frequencies over one ground (a curve per row).
set -eu
exe=${1:-build/looprange-batch}
n=${2:-1000}
runs=5

common=(sweep --sweep "frequency:9k:30M:$n:log" --sweep "distance:1:30:$n"
        --field-limit 42 --bandwidth 9k --format csv)
given=("${common[@]}" --E1kW 80 --noise 30)
computed=("${common[@]}" --ground wet-ground --noise-environment rural)
fixed_ground=(sweep --sweep "field-limit:40:140:$n" --sweep "distance:1:30:$n"
              --frequency 1M --ground medium-dry-ground --noise 30
              --bandwidth 9k --format csv)
frequencies=(sweep --sweep "frequency:9k:30M:$n:log" --field-limit 42
             --ground medium-dry-ground --noise 30 --bandwidth 9k --format csv)

. "$(dirname "$0")/sweep_timing.sh"

echo "looprange-batch sweep, CSV to /dev/null, mean of $runs runs" \
     "($(command -v hyperfine >/dev/null && echo hyperfine || echo bash time))"
report "E1kW and noise given" $((n * n)) "${given[@]}"
report "ground wave and noise computed" $((n * n)) "${computed[@]}"
report "field limit x distance, one ground" $((n * n)) "${fixed_ground[@]}"
report "frequencies over one ground" "$n" "${frequencies[@]}"
