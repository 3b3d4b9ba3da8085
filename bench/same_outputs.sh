#!/usr/bin/env bash
# Whether a change for speed left the outputs as they were: runs two builds
# of looprange-batch over the same dense workloads and compares what each
# writes, byte for byte (cmp). The numbers are written in full (the
# shortest text that reads back to the same double), so the same bytes are
# the same values bit for bit.
#
#   bench/same_outputs.sh OLD_EXE NEW_EXE [P372_DIR]
#
# The workloads: a 10 000-frequency sweep over three grounds and by three
# field limits (a curve and its roots for every row, the range on it, out
# to some 200 km); conductivity by permittivity at three frequencies (a new
# ground every row); the field of the ground wave at 200 distances for 11
# grounds by 12 frequencies and along three mixed paths (28 200 points); a
# batch of 200 000 rows to CSV, JSON lines,
# and CSV with decimal commas; with P372_DIR (or $LOOPRANGE_P372_DATA), the
# noise at 3 600 places for 4 frequencies, 2 months and 2 deciles.
set -eu
old=$1
new=$2
p372=${3:-${LOOPRANGE_P372_DATA:-}}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# NAME ARGS...: runs both, compares their standard output and status.
compare() {
  local name=$1 old_status=0 new_status=0
  shift
  "$old" "$@" >"$dir/old" 2>"$dir/old_err" || old_status=$?
  "$new" "$@" >"$dir/new" 2>"$dir/new_err" || new_status=$?
  local lines
  lines=$(wc -l <"$dir/new")
  if [ "$old_status" -ne "$new_status" ] || ! cmp -s "$dir/old" "$dir/new" ||
    ! cmp -s "$dir/old_err" "$dir/new_err"; then
    echo "DIFFERENT  $name ($lines lines; status $old_status / $new_status)"
    cmp "$dir/old" "$dir/new" | head -n 1 || true
    failures=$((failures + 1))
  else
    printf 'same       %-58s %8d lines\n' "$name" "$lines"
  fi
}

grounds=(sea-low-salinity sea-average-salinity fresh-water land-30ms
         wet-ground land-3ms medium-dry-ground dry-ground very-dry-ground
         ice-minus-1c ice-minus-10c)
frequencies=(9k 20k 50k 125k 300k 1M 2M 4.5M 6.78M 13.56M 20M 30M)

compare "sweep: 10 000 frequencies x 3 grounds" \
  sweep --sweep frequency:9k:30M:10000:log \
  --sweep ground:sea-average-salinity,land-3ms,very-dry-ground \
  --field-limit 42 --noise 30 --bandwidth 9k --format csv
compare "sweep: 10 000 frequencies x field limits 42, 91, 140 dBuA/m" \
  sweep --sweep frequency:9k:30M:10000:log --sweep field-limit:42:140:3 \
  --ground land-3ms --noise 30 --bandwidth 9k --format csv
for f in 30k 1M 27.12M; do
  compare "sweep: sigma x epsilon at $f" \
    sweep --sweep sigma:1e-5:10:100:log --sweep epsilon:1.5:80:40 \
    --frequency "$f" --field-limit 42 --noise 30 --bandwidth 9k --format csv
done
for f in "${frequencies[@]}"; do
  for g in "${grounds[@]}"; do
    "$old" groundwave --ground "$g" --frequency "$f" \
      --distances 1:10M:200:log --format csv >>"$dir/gw_old"
    "$new" groundwave --ground "$g" --frequency "$f" \
      --distances 1:10M:200:log --format csv >>"$dir/gw_new"
  done
done
if cmp -s "$dir/gw_old" "$dir/gw_new"; then
  printf 'same       %-58s %8d lines\n' \
    "groundwave: 11 grounds x 12 frequencies x 200 distances" \
    "$(wc -l <"$dir/gw_new")"
else
  echo "DIFFERENT  groundwave: 11 grounds x 12 frequencies x 200 distances"
  cmp "$dir/gw_old" "$dir/gw_new" | head -n 1 || true
  failures=$((failures + 1))
fi
for path in land-3ms:20k,sea-average-salinity:50k,land-3ms \
  dry-ground:143k,sea-average-salinity \
  sea-average-salinity:30k,wet-ground:2k,very-dry-ground; do
  for f in 100k 1M 13.56M; do
    compare "groundwave: $path at $f" groundwave --path "$path" \
      --frequency "$f" --distances 1:10M:200:log --format csv
  done
done

awk 'BEGIN {
  print "frequency,field-limit,distance,E1kW,noise,bandwidth"
  split("125k 148.5k 6.78M 13.56M 27.12M 9k 1M 3.5M", f, " ")
  for (i = 0; i < 200000; ++i)
    printf "%s,%d,%.3f,%.2f,%d,9k\n", f[i % 8 + 1], -40 + i % 181,
           0.01 + (i % 997) * 1.37, 20 + (i % 113) * 0.77, -20 + i % 71
}' >"$dir/rows.csv"
compare "batch: 200 000 rows, CSV" batch "$dir/rows.csv" --format csv
compare "batch: 200 000 rows, JSON lines" batch "$dir/rows.csv" --format jsonl
compare "batch: 200 000 rows, CSV with decimal commas" batch "$dir/rows.csv" \
  --format csv --csv-separator ';' --decimal-comma

# The noise at a place may move in its last digits (the sines of the map's
# series by a recurrence): its columns, all in dB, are compared as numbers,
# within NOISE_TOLERANCE_DB (default 1e-13), the rest of the text as it is.
if [ -n "$p372" ]; then
  tolerance=${NOISE_TOLERANCE_DB:-1e-13}
  args=(sweep --sweep latitude:-89.5:89.5:60 --sweep longitude:-179.5:179.5:60
        --E1kW 80
        --field-limit 42 --bandwidth 9k --noise-environment quiet-rural
        --local-hour 2 --p372-data "$p372" --format csv
        --columns "freq,E_noise,E_noise_BW,E_int,E_noise_source")
  for f in 10k 100k 1M 10M; do
    for month in 1 7; do
      for decile in median upper; do
        "$old" "${args[@]}" --frequency "$f" --month "$month" \
          --noise-decile "$decile" >>"$dir/noise_old"
        "$new" "${args[@]}" --frequency "$f" --month "$month" \
          --noise-decile "$decile" >>"$dir/noise_new"
      done
    done
  done
  if awk -F, -v tol="$tolerance" '
      NR == FNR { old[FNR] = $0; next }
      { n = split(old[FNR], a, ","); if (n != NF) { bad = 1; next }
        for (i = 1; i <= NF; ++i) {
          if (a[i] == $i) continue
          if ($i !~ /^-?[0-9]/ || a[i] !~ /^-?[0-9]/) { bad = 1; continue }
          d = $i - a[i]; if (d < 0) d = -d
          if (d > worst) worst = d
          ++changed
        } }
      END { printf "noise: %d values moved, by at most %.3g\n", changed, worst
            exit (bad || worst > tol) }' "$dir/noise_old" "$dir/noise_new" \
      >"$dir/noise_report"; then
    printf 'close      %-58s %8d lines (%s)\n' \
      "noise: 57 600 places, within $tolerance dB" "$(wc -l <"$dir/noise_new")" \
      "$(cat "$dir/noise_report")"
  else
    echo "DIFFERENT  noise: $(cat "$dir/noise_report"), beyond $tolerance"
    failures=$((failures + 1))
  fi
fi

echo "$failures workloads differ"
[ "$failures" -eq 0 ]
