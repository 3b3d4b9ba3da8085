#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_DIR STUDIES: `cmake --install` of the build
# into a temporary prefix installs exactly the files it should (the studies
# tool's only when STUDIES is ON), and the installed programs run.
set -u
cmake=$1 build=$2 studies=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1

expected=(
  bin/looprange
  share/doc/looprange/README.md
  share/doc/looprange/docs/curve_range.png
  share/doc/looprange/docs/groundwave-distance.png
  share/doc/looprange/docs/groundwave-path.png
  share/doc/looprange/docs/groundwave.png
  share/doc/looprange/docs/noise-map.png
  share/doc/looprange/docs/noise-place.png
  share/doc/looprange/docs/noise.png
  share/doc/looprange/docs/sweep.png
  share/man/man1/looprange.1
)
case $studies in
  ON | on | 1 | TRUE | true | YES | yes)
    studies=1
    expected+=(
      bin/looprange-batch
      share/bash-completion/completions/looprange-batch
      share/man/man1/looprange-batch.1
    )
    ;;
  *) studies=0 ;;
esac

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
  MANPATH="$prefix/share/man" man -w looprange-batch >/dev/null 2>&1 ||
    { echo "man does not find looprange-batch under $prefix"; failed=1; }
fi
exit $failed
