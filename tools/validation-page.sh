#!/usr/bin/env bash
# Writes the validation page again, docs/validation.md and its chart
# docs/validation-p368.svg: builds the generator (validation/) in a build
# folder, default build/ (configured first where it is not), and runs it on
# the two published references the folder's CMake cache names
# (LOOPRANGE_P368_DATA_DIR, LOOPRANGE_P372_DATA_DIR).
#   tools/validation-page.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cached() { sed -n "s/^$1:PATH=//p" "$build/CMakeCache.txt"; }
p368=$(cached LOOPRANGE_P368_DATA_DIR)
p372=$(cached LOOPRANGE_P372_DATA_DIR)
if [ -z "$p368" ] || [ -z "$p372" ]; then
  echo "validation-page.sh: the page needs the ITU-R P.368 validation table" \
    "and the ITU-R P.372 coefficient files: configure $build with" \
    "-DLOOPRANGE_P368_DATA_DIR=<folder of ValidationExampleLFMFSmoothEarth.csv>" \
    "-DLOOPRANGE_P372_DATA_DIR=<folder of COEFF01W.txt .. COEFF12W.txt>" >&2
  exit 1
fi
cmake --build "$build" --target validation_page >/dev/null
"$build/validation/validation_page" docs "$p368" "$p372"
echo "wrote docs/validation.md and docs/validation-p368.svg"
