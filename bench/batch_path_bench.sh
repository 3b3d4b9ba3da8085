#!/usr/bin/env bash
# Rows per second of looprange-batch batch over mixed paths: a generated
# scenario file of N rows (default 200 000) with a path column, each row the
# range of a loop along one of three paths (land-sea-land across a bay, a
# coast out to sea, a receiver inland behind a beach) at one of 8
# frequencies, the field limit and distance varying from row to row, the
# noise given; CSV to /dev/null, timed by /usr/bin/time -v (the clock, and
# the processor time the program used, which other work on a busy machine
# slows far less). The 24 curves along the paths, each with its roots and
# table, are built once and shared by the rows.
#
#   bench/batch_path_bench.sh [path/to/looprange-batch] [N]
set -eu
exe=${1:-build/looprange-batch}
n=${2:-200000}
if [ ! -x /usr/bin/time ]; then
  echo "needs /usr/bin/time (Debian package time)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

awk -v rows="$n" 'BEGIN {
  print "frequency,field-limit,distance,path,noise,bandwidth"
  split("125k 148.5k 6.78M 13.56M 27.12M 9k 1M 3.5M", f, " ")
  p[1] = "\"land-3ms:20k,sea-average-salinity:50k,land-3ms\""
  p[2] = "\"medium-dry-ground:5k,sea-average-salinity\""
  p[3] = "\"sea-average-salinity:2k,wet-ground:300,land-3ms\""
  for (i = 0; i < rows; ++i)
    printf "%s,%d,%d,%s,%d,9k\n", f[i % 8 + 1], 40 + i % 80, 3 + i % 28,
           p[int(i / 8) % 3 + 1], 10 + i % 30
}' >"$dir/rows.csv"

lines=$("$exe" batch "$dir/rows.csv" --format csv | wc -l)
if [ "$lines" -ne $((n + 1)) ]; then
  echo "expected $((n + 1)) lines (header and rows), got $lines" >&2
  exit 1
fi
/usr/bin/time -v -o "$dir/time" "$exe" batch "$dir/rows.csv" --format csv \
  >/dev/null
echo "looprange-batch batch along paths, CSV to /dev/null (/usr/bin/time -v)"
awk -v r="$n" '
  /Elapsed \(wall clock\)/ { k = split($NF, t, ":"); wall = 0
                             for (i = 1; i <= k; ++i) wall = wall * 60 + t[i] }
  /User time/ { cpu += $NF } /System time/ { cpu += $NF }
  /Maximum resident set size/ { rss = $NF }
  END { printf "%d rows: wall %.2f s, %.0f rows/s; cpu %.2f s, %.0f rows/s; " \
               "peak RSS %.1f MB\n", r, wall, r / wall, cpu, r / cpu,
               rss / 1024 }' "$dir/time"
