#!/usr/bin/env bash
# page_is_current_test.sh GENERATOR DOCS: the committed validation page and
# its chart in DOCS are byte for byte what GENERATOR writes now from the
# references in $LOOPRANGE_TEST_P368_DATA and $LOOPRANGE_TEST_P372_DATA.
# Skipped (77) where either is absent.
set -u
generator=$1 docs=$2
p368=${LOOPRANGE_TEST_P368_DATA:-}
p372=${LOOPRANGE_TEST_P372_DATA:-}
missing=()
if [ -z "$p368" ] || [ ! -f "$p368/ValidationExampleLFMFSmoothEarth.csv" ]; then
  missing+=("no ITU-R P.368 validation table in '$p368' (configure with" \
    "-DLOOPRANGE_P368_DATA_DIR=<folder of ValidationExampleLFMFSmoothEarth.csv>)")
fi
if [ -z "$p372" ] || [ ! -f "$p372/COEFF01W.txt" ]; then
  missing+=("no ITU-R P.372 coefficient files in '$p372' (configure with" \
    "-DLOOPRANGE_P372_DATA_DIR=<folder of COEFF01W.txt .. COEFF12W.txt>)")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]}"
  exit 77
fi
written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT
"$generator" "$written" "$p368" "$p372" || exit 1
status=0
for file in validation.md validation-p368.svg; do
  if ! cmp -s "$docs/$file" "$written/$file"; then
    echo "docs/$file is not what the tool gives now: run tools/validation-page.sh"
    [ "$file" = validation.md ] && diff -u "$docs/$file" "$written/$file" | head -n 60
    status=1
  fi
done
exit $status
