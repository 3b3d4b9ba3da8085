#!/usr/bin/env bash
# What the progress line costs: a 1000 x 1000 sweep (1e6 rows, the fastest
# kind: one field curve for every row) written as CSV to /dev/null,
# with the line off (--quiet), with the error output in a file (not shown:
# each row is counted, the clock never read), and with the error output on
# a terminal that script(1) provides (shown: the clock read some sixteen
# times a second, the line redrawn four). The runs alternate, so that a
# machine busy with other work slows each alike; each figure is the mean of
# the runs, by the clock (wall) and by the processor time used (cpu).
# Given a second executable (say, one built before the progress line), its
# runs with the error output in a file are timed beside them.
#
#   bench/progress_bench.sh [path/to/looprange-batch] [runs] [other]
set -eu
exe=$(realpath "${1:-build/looprange-batch}")
runs=${2:-5}
other=${3:-}
args=(sweep --sweep field-limit:40:140:1000 --sweep distance:1:30:1000
      --frequency 1M --ground medium-dry-ground --noise 30 --bandwidth 9k
      --format csv)
command -v script >/dev/null || { echo "needs script (bsdutils)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# label, then the command; appends "wall user system" to $work/label.
timed() {
  local label=$1
  shift
  /usr/bin/time -f '%e %U %S' -a -o "$work/$label" "$@" >/dev/null 2>&1
}

labels=(quiet not-shown shown)
[ -z "$other" ] || labels+=(other)
for _ in $(seq "$runs"); do
  timed quiet "$exe" "${args[@]}" --quiet
  timed not-shown "$exe" "${args[@]}"
  script -qec "/usr/bin/time -f '%e %U %S' -a -o '$work/shown' $(printf '%q ' "$exe" "${args[@]}") >/dev/null" /dev/null >/dev/null
  [ -z "$other" ] || timed other "$other" "${args[@]}"
done
echo "looprange-batch sweep, 1e6 rows as CSV to /dev/null, mean of $runs runs"
for label in "${labels[@]}"; do
  awk -v l="$label" '{ wall += $1; cpu += $2 + $3; n++ }
    END { printf "%-10s wall %6.3f s; cpu %6.3f s, %7.0f rows/s\n",
          l, wall / n, cpu / n, 1e6 / (cpu / n) }' "$work/$label"
done
