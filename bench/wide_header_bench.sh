#!/usr/bin/env bash
# A scenario file whose header is all but 1 MiB (the five inputs
# of a scenario and as many short label columns as fit, about 145 000) and
# one row, through looprange-batch batch to CSV: the time and peak memory
# by /usr/bin/time, clock and processor. Every column name is checked for a
# second appearance and for a slip in an input's name, so the time shows
# whether that work grows with the square of the columns.
#
#   bench/wide_header_bench.sh [path/to/looprange-batch]
set -eu
exe=${1:-build/looprange-batch}
if [ ! -x /usr/bin/time ]; then
  echo "needs /usr/bin/time (Debian package time)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

awk 'BEGIN {
  header = "frequency,field-limit,E1kW,noise,bandwidth"
  row = "125k,42,80,30,9k"
  for (i = 0; length(header) + length(",c" i) < 1048576; ++i) {
    header = header ",c" i
    row = row ",x"
    columns = i + 6
  }
  print header; print row
  print columns > "/dev/stderr"
}' >"$dir/wide.csv" 2>"$dir/columns"
/usr/bin/time -f "%e %U %S %M" -o "$dir/time" \
  "$exe" batch "$dir/wide.csv" --format csv >"$dir/out"
if [ "$(wc -l <"$dir/out")" -ne 2 ]; then
  echo "expected a header and a row of output" >&2
  exit 1
fi
read -r wall user system rss <"$dir/time"
awk -v c="$(cat "$dir/columns")" -v b="$(head -1 "$dir/wide.csv" | wc -c)" \
  -v w="$wall" -v u="$user" -v s="$system" -v m="$rss" 'BEGIN {
  printf "header of %d bytes, %d columns: wall %.2f s, cpu %.2f s, peak RSS %.1f MB\n",
         b - 1, c, w, u + s, m / 1024 }'
