#!/usr/bin/env bash
# Writes docs/report-example.html, the report of the README's protection
# study, and docs/report-example.png, its first page as printed on A4 by
# headless Chromium (Debian chromium, poppler-utils). Needs the build in
# build/ (or $1) and the ITU-R P.372 files in $LOOPRANGE_P372_DATA or
# ../shared/data/itu-p372.
#
# report-example.sh --check PROGRAM: whether the committed HTML is what
# PROGRAM (looprange-batch) writes now; skipped (77) without the P.372
# files. The PNG is not compared: Chromium's rendering is not the tool's.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = --check ]; then
  check=true
  program=$2
else
  program=${1:-build}/looprange-batch
fi
p372=${LOOPRANGE_P372_DATA:-../shared/data/itu-p372}
case $program in /*) ;; *) program=$PWD/$program ;; esac
case $p372 in /*) ;; *) p372=$PWD/$p372 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The study, written to docs/report-example.html below the folder $1 (the
# command line the report quotes names that path).
write_report() {
  (cd "$1" && SOURCE_DATE_EPOCH=1767571200 LOOPRANGE_P372_DATA=$p372 "$program" sweep \
    --sweep local-hour:0:20:6 --frequency 13.56M --field-limit 60 \
    --bandwidth 9k --i-n -6 --noise-decile lower --noise-environment rural \
    --latitude 50 --longitude 8 --month 1 --ground land-3ms \
    --title "Protection study: a 13.56 MHz reader and a receiver at 50°N 8°E" \
    --report docs/report-example.html >/dev/null)
}

if $check; then
  if [ ! -f "$p372/COEFF01W.txt" ]; then
    echo "skipped: no ITU-R P.372 coefficient files in '$p372' (set LOOPRANGE_P372_DATA)"
    exit 77
  fi
  mkdir "$work/docs"
  write_report "$work"
  if ! cmp -s docs/report-example.html "$work/docs/report-example.html"; then
    echo "docs/report-example.html is not what the tool writes now: run tools/report-example.sh"
    diff <(tr '>' '\n' < docs/report-example.html) \
      <(tr '>' '\n' < "$work/docs/report-example.html") | head -n 40
    exit 1
  fi
  exit 0
fi

write_report "$PWD"
flags=(--headless --disable-gpu --disable-quic --no-first-run
  --disable-background-networking --disable-component-update --disable-sync
  --user-data-dir="$work/profile" "--host-resolver-rules=MAP * ~NOTFOUND")
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
chromium "${flags[@]}" --no-pdf-header-footer --print-to-pdf="$work/report.pdf" \
  "file://$PWD/docs/report-example.html" 2>/dev/null
pdftoppm -f 1 -l 1 -r 80 -png -singlefile "$work/report.pdf" docs/report-example
echo "wrote docs/report-example.html and docs/report-example.png"
