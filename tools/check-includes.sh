#!/usr/bin/env bash
# Fails when an include runs against the layering of the folders. Each folder
# includes its own headers and those of the folders it builds on:
#   textio/        textio/
#   model/         model/ textio/
#   propagation/   propagation/ model/ textio/
#   chart/         chart/ (PLplot, nothing of ours)
#   dialogue/      dialogue/ model/ textio/
#   studies/       the studies tool, on propagation/ model/ textio/ chart/,
#                  in layers, each on those before it:
#     messages/ report/ scenario/ options/ query/ study/ charts/ commands/
#                  and studies/main.cc on commands/
#   python/        python/ propagation/ model/ textio/, and the studies
#                  tool's layers in python/studies*.cc and
#                  python/studies_support.h alone, the Python module's one
#                  door into it
#   validation/    validation/ propagation/ model/ textio/ chart/, and the
#                  published figures the tests hold in tests/data/
# Tests (*_test.cc, *_test_support.h) may also include the shared test
# support in tests/; a studies/ test may include dialogue/ to run the
# calculator beside the studies tool.
set -euo pipefail
cd "$(dirname "$0")/.."

studies_layers=(messages report scenario options query study charts commands)

allowed() {  # allowed PATH TEST(0|1) -> the folders it may include
  local own
  case $1 in
    textio/*) own="textio" ;;
    model/*) own="model textio" ;;
    propagation/*) own="propagation model textio" ;;
    chart/*) own="chart" ;;
    dialogue/*) own="dialogue model textio" ;;
    studies/*/*)
      own="propagation model textio chart"
      local layer=${1#studies/}
      layer=${layer%%/*}
      for below in "${studies_layers[@]}"; do
        own+=" studies/$below"
        [ "$below" = "$layer" ] && break
      done
      ;;
    studies/*) own="propagation model textio chart studies/commands" ;;
    python/studies*.cc | python/studies_support.h)
      own="python propagation model textio"
      for layer in "${studies_layers[@]}"; do own+=" studies/$layer"; done
      ;;
    python/*) own="python propagation model textio" ;;
    validation/*) own="validation propagation model textio chart tests" ;;
    *) own="" ;;
  esac
  if [ "$2" = 1 ]; then
    own+=" tests"
    case $1 in studies/*) own+=" dialogue" ;; esac
  fi
  echo "$own"
}

status=0
while IFS= read -r file; do
  test=0
  case $file in *_test.cc | *_test_support.h) test=1 ;; esac
  ok=" $(allowed "$file" "$test") "
  while IFS=: read -r line target; do
    folder=${target%%/*}
    # The studies tool's layers are the folders below studies/.
    [ "$folder" = studies ] && folder=$(cut -d/ -f1-2 <<<"$target")
    if [[ $ok != *" $folder "* ]]; then
      echo "$file:$line: includes \"$target\", against the layering" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(git ls-files 'textio/*' 'model/*' 'propagation/*' 'chart/*' \
           'dialogue/*' 'studies/*' 'python/*' 'validation/*' | grep -E '\.(cc|h|c|inc|def)$')
exit $status
