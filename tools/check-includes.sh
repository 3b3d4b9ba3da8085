#!/usr/bin/env bash
# Fails when an include runs against the layering of the folders. Each folder
# includes its own headers and those of the folders it builds on:
#   textio/    textio/
#   model/     model/ textio/
#   propagation/ propagation/ model/ textio/
#   chart/     chart/ (PLplot, nothing of ours)
#   dialogue/  dialogue/ model/ textio/
#   batch/     batch/ propagation/ model/ textio/ chart/
# Tests (*_test.cc, *_test_support.h) may also include the shared test
# support in tests/; a batch/ test may include dialogue/ to run the
# calculator beside the studies tool.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed() {  # allowed FOLDER TEST(0|1) -> the folders it may include
  local own
  case $1 in
    textio) own="textio" ;;
    model) own="model textio" ;;
    propagation) own="propagation model textio" ;;
    chart) own="chart" ;;
    dialogue) own="dialogue model textio" ;;
    batch) own="batch propagation model textio chart" ;;
    *) own="" ;;
  esac
  if [ "$2" = 1 ]; then
    own+=" tests"
    if [ "$1" = batch ]; then own+=" dialogue"; fi
  fi
  echo "$own"
}

status=0
while IFS= read -r file; do
  folder=${file%%/*}
  test=0
  case $file in *_test.cc | *_test_support.h) test=1 ;; esac
  ok=" $(allowed "$folder" "$test") "
  while IFS=: read -r line target; do
    if [[ $ok != *" ${target%%/*} "* ]]; then
      echo "$file:$line: includes \"$target\", against the layering" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(git ls-files 'textio/*' 'model/*' 'propagation/*' 'chart/*' 'dialogue/*' 'batch/*' |
           grep -E '\.(cc|h|c|inc)$')
exit $status
