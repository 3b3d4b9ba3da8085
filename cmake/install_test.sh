#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR STUDIES [PYTHON PYTHON_DIR MODULE]:
# `cmake --install` of the build into a temporary prefix installs exactly
# the files it should (the studies tool's only when STUDIES is ON, the
# Python package's in PYTHON_DIR of the prefix, its compiled part named
# MODULE, when PYTHON is given), and the installed programs and package run.
set -u
cmake=$1 build=$2 studies=$3 python=${4:-} python_dir=${5:-} module=${6:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1

expected=(
  bin/looprange
  share/doc/looprange/CHANGELOG.md
  share/doc/looprange/README.md
  share/doc/looprange/docs/aggregate-town.png
  share/doc/looprange/docs/aggregate.md
  share/doc/looprange/docs/calculator.md
  share/doc/looprange/docs/commands/README.md
  share/doc/looprange/docs/commands/aggregate.md
  share/doc/looprange/docs/commands/batch.md
  share/doc/looprange/docs/commands/chart.md
  share/doc/looprange/docs/commands/field.md
  share/doc/looprange/docs/commands/groundwave.md
  share/doc/looprange/docs/commands/library.md
  share/doc/looprange/docs/commands/limit.md
  share/doc/looprange/docs/commands/noise.md
  share/doc/looprange/docs/commands/range.md
  share/doc/looprange/docs/commands/spectrum.md
  share/doc/looprange/docs/commands/sweep.md
  share/doc/looprange/docs/curve_range.png
  share/doc/looprange/docs/groundwave-distance.png
  share/doc/looprange/docs/groundwave-heights.png
  share/doc/looprange/docs/groundwave-path.png
  share/doc/looprange/docs/groundwave.png
  share/doc/looprange/docs/guide.md
  share/doc/looprange/docs/install.md
  share/doc/looprange/docs/library.md
  share/doc/looprange/docs/noise-map.png
  share/doc/looprange/docs/noise-place.png
  share/doc/looprange/docs/noise.png
  share/doc/looprange/docs/method.md
  share/doc/looprange/docs/output.md
  share/doc/looprange/docs/python.md
  share/doc/looprange/docs/range-by-height.png
  share/doc/looprange/docs/range-by-hour.png
  share/doc/looprange/docs/report-example.png
  share/doc/looprange/docs/report.md
  share/doc/looprange/docs/spectrum.md
  share/doc/looprange/docs/spectrum.png
  share/doc/looprange/docs/sweep.png
  share/doc/looprange/docs/validation-p368.svg
  share/doc/looprange/docs/validation.md
  share/man/man1/looprange.1
)
case $studies in
  ON | on | 1 | TRUE | true | YES | yes)
    studies=1
    expected+=(
      bin/looprange-batch
      share/bash-completion/completions/looprange-batch
      share/man/man1/looprange-batch.1
      share/looprange/library/limits.csv
      share/looprange/library/victims.csv
    )
    ;;
  *) studies=0 ;;
esac
if [ -n "$python" ]; then
  for file in __init__.py _docs.py __init__.pyi py.typed "$module" \
      library/limits.csv library/victims.csv; do
    expected+=("$python_dir/looprange/$file")
  done
fi

installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$installed" != "$wanted" ]; then
  echo "installed files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$installed")
  failed=1
fi

# The installed calculator: one cycle of the road, then end of input.
screen=$(printf 'n\n125\n42\n10\ny\n80\nn\n30\n9000\nn\nn\n' | "$prefix/bin/looprange")
status=$?
[ "$status" -eq 1 ] || { echo "installed looprange exited $status, not 1"; failed=1; }
grep -qF "The groundwave interference range is   :    94 m." <<<"$screen" ||
  { echo "installed looprange: no range of 94 m"; failed=1; }
if [ "$studies" = 1 ]; then
  "$prefix/bin/looprange-batch" --version | grep -q '^looprange-batch [0-9]' ||
    { echo "installed looprange-batch --version failed"; failed=1; }
  # The installed library, found from the installed program alone.
  rows=$(env -u LOOPRANGE_LIBRARY_DATA "$prefix/bin/looprange-batch" library \
    limits --format csv --columns id | grep -c '^fcc-15-209-')
  [ "$rows" = 5 ] ||
    { echo "installed looprange-batch library limits: $rows FCC 15.209 rows"; failed=1; }
  MANPATH="$prefix/share/man" man -w looprange-batch >/dev/null 2>&1 ||
    { echo "man does not find looprange-batch under $prefix"; failed=1; }
fi
if [ -n "$python" ]; then
  # The installed package, not the build's, with the example of the README.
  out=$(cd "$prefix" && PYTHONPATH="$prefix/$python_dir" "$python" -c '
import looprange
print(looprange.__file__)
print(looprange.groundwave(1e6, [1e3, 1e5], ground="land-3ms"))')
  [[ $out == "$prefix/$python_dir/looprange/__init__.py"$'\n'"[107.65"*" 37.87"*"]" ]] ||
    { echo "the installed Python package: $out"; failed=1; }
fi
exit $failed
