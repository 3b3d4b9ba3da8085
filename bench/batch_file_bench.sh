#!/usr/bin/env bash
# Streaming of looprange-batch batch over a generated scenario file: rows
# per second and peak memory (maximum resident set size) by /usr/bin/time
# -v, CSV to /dev/null, and how soon the first output arrives. The file has N rows (default 1 000 000, about
# 26 MB) of the E_1kW and the noise given, the frequency, field limit and
# distance varying from row to row, as a study of many loops over a known
# site would; a second run reads a file of 5 N rows to show that memory
# does not grow with the file.
#
#   bench/batch_file_bench.sh [path/to/looprange-batch] [N]
set -eu
exe=${1:-build/looprange-batch}
n=${2:-1000000}
if [ ! -x /usr/bin/time ]; then
  echo "needs /usr/bin/time (Debian package time)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# ROWS FILE: a scenario file of ROWS rows.
generate() {
  awk -v rows="$1" 'BEGIN {
    print "frequency,field-limit,distance,E1kW,noise,bandwidth"
    split("125k 148.5k 6.78M 13.56M 27.12M 9k 1M 3.5M", f, " ")
    for (i = 0; i < rows; ++i)
      printf "%s,%d,%d,%d,%d,9k\n", f[i % 8 + 1], 20 + i % 80, 3 + i % 28,
             60 + i % 40, 10 + i % 30
  }' >"$2"
}

# LABEL FILE ROWS: one timed run, its figures on one line.
report() {
  local label=$1 file=$2 rows=$3 lines
  lines=$("$exe" batch "$file" --format csv | wc -l)
  if [ "$lines" -ne $((rows + 1)) ]; then
    echo "$label: expected $((rows + 1)) lines (header and rows), got $lines" >&2
    exit 1
  fi
  /usr/bin/time -v -o "$dir/time" "$exe" batch "$file" --format csv >/dev/null
  awk -v l="$label" -v r="$rows" -v mb="$(($(stat -c %s "$file") / 1000000))" '
    /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); wall = 0
                               for (i = 1; i <= n; ++i) wall = wall * 60 + t[i] }
    /User time/ { cpu += $NF } /System time/ { cpu += $NF }
    /Maximum resident set size/ { rss = $NF }
    END { printf "%-10s %9d rows (%4d MB): wall %6.2f s, %8.0f rows/s; " \
                 "cpu %6.2f s, %8.0f rows/s; peak RSS %6.1f MB\n",
                 l, r, mb, wall, r / wall, cpu, r / cpu, rss / 1024 }' "$dir/time"
}

# FILE: seconds from the start to the first byte of output (the header and
# the first rows leave together, at the first flush).
first_output() {
  local start end
  start=$(date +%s%N)
  "$exe" batch "$1" --format csv | head -c 1 >/dev/null
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "first output after %.3f s\n", ns / 1e9 }'
}

generate "$n" "$dir/rows.csv"
generate $((5 * n)) "$dir/rows5.csv"
echo "looprange-batch batch, CSV to /dev/null (/usr/bin/time -v)"
report "N rows" "$dir/rows.csv" "$n"
report "5 N rows" "$dir/rows5.csv" $((5 * n))
first_output "$dir/rows5.csv"
