#!/usr/bin/env bash
# reference_charts_are_current_test.sh RENDERER DOCS: every SVG chart
# RENDERER (render_reference_charts) writes now is byte for byte the one
# committed in DOCS, drawn as the reference_charts target draws them (the
# footer's date that of SOURCE_DATE_EPOCH below); with the ITU-R P.372
# files in $LOOPRANGE_TEST_P372_DATA the charts that need them too. The
# PNGs, drawn of the same charts, are not compared: their pixels are the
# fonts' and the rasteriser's of the machine, not the tool's.
set -u
renderer=$1 docs=$2
p372=${LOOPRANGE_TEST_P372_DATA:-}
[ -n "$p372" ] && [ -f "$p372/COEFF01W.txt" ] || p372=
written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT
SOURCE_DATE_EPOCH=1767571200 "$renderer" "$written" $p372 2>/dev/null || {
  echo "$renderer failed"
  exit 1
}
status=0
count=0
for chart in "$written"/*.svg; do
  name=$(basename "$chart")
  count=$((count + 1))
  if ! cmp -s "$chart" "$docs/$name"; then
    echo "docs/$name is not what the renderer draws now: run" \
      "cmake --build build --target reference_charts"
    status=1
  fi
done
[ "$count" -gt 0 ] || { echo "the renderer wrote no chart"; exit 1; }
exit $status
