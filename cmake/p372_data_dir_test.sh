#!/usr/bin/env bash
# p372_data_dir_test.sh CMAKE SOURCE_DIR: a build tree whose cache holds an
# empty LOOPRANGE_P372_DATA_DIR, as one configured before the ITU-R P.372
# files were beside the project holds, gets the folder of the files at its
# next configure. Skipped (77) where the files are not beside the project.
set -u
cmake=$1 source=$2
data=$(cd "$source/.." && pwd)/shared/data/itu-p372
if [ ! -f "$data/COEFF01W.txt" ]; then
  echo "skipped: no ITU-R P.372 files in $data"
  exit 77
fi
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
# Without the tests: the value is all this looks at.
"$cmake" -S "$source" -B "$build" -DLOOPRANGE_TESTS=OFF \
  -DLOOPRANGE_P372_DATA_DIR= >/dev/null || exit 1
cached=$(sed -n 's/^LOOPRANGE_P372_DATA_DIR:PATH=//p' "$build/CMakeCache.txt")
if [ "$cached" != "$data" ]; then
  echo "LOOPRANGE_P372_DATA_DIR is '$cached' after configuring, not '$data'"
  exit 1
fi
