#!/usr/bin/env bash
# Writes docs/report-example.html, the report of the README's protection
# study, and docs/report-example.png, its first page as printed on A4 by
# headless Chromium (Debian chromium, poppler-utils). Needs the build in
# build/ (or $1) and the ITU-R P.372 files in $LOOPRANGE_P372_DATA or
# ../shared/data/itu-p372.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
p372=${LOOPRANGE_P372_DATA:-../shared/data/itu-p372}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=1767571200 LOOPRANGE_P372_DATA=$p372 "$build/looprange-batch" sweep \
  --sweep local-hour:0:20:6 --frequency 13.56M --field-limit 60 \
  --bandwidth 9k --i-n -6 --noise-decile lower --noise-environment rural \
  --latitude 50 --longitude 8 --month 1 --ground land-3ms \
  --title "Protection study: a 13.56 MHz reader and a receiver at 50°N 8°E" \
  --report docs/report-example.html >/dev/null
flags=(--headless --disable-gpu --disable-quic --no-first-run
  --disable-background-networking --disable-component-update --disable-sync
  --user-data-dir="$work/profile" "--host-resolver-rules=MAP * ~NOTFOUND")
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
chromium "${flags[@]}" --no-pdf-header-footer --print-to-pdf="$work/report.pdf" \
  "file://$PWD/docs/report-example.html" 2>/dev/null
pdftoppm -f 1 -l 1 -r 80 -png -singlefile "$work/report.pdf" docs/report-example
echo "wrote docs/report-example.html and docs/report-example.png"
