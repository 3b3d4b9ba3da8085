#!/usr/bin/env bash
# Runs one golden transcript of looprange-batch: the executable runs with the
# case's arguments in a fresh temporary directory and a pinned environment,
# and its standard output, error output and exit status must match the
# case's files byte for byte.
#
# A case folder holds:
#   args    the arguments, one a line (required; may be empty)
#   stdin   standard input (no file: empty input)
#   stdout  expected standard output
#   stderr  expected error output (no file: must be empty)
#   status  expected exit status
# Any other file in it is an input file, copied into the directory first.
#
# With LOOPRANGE_UPDATE_TRANSCRIPTS=1 the outputs are written into the case
# folder instead of compared: review every byte of them before committing.
set -u
exe=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in "$case_dir"/*; do
  case $(basename "$file") in
    args | stdin | stdout | stderr | status) ;;
    *) cp "$file" "$work/" ;;
  esac
done
mapfile -t args <"$case_dir/args"
input=/dev/null
if [ -f "$case_dir/stdin" ]; then input=$case_dir/stdin; fi

cd "$work" || exit 1
env -i PATH=/usr/bin:/bin LC_ALL=C "$exe" "${args[@]}" <"$input" \
  >"$work/.stdout" 2>"$work/.stderr"
echo $? >"$work/.status"

if [ "${LOOPRANGE_UPDATE_TRANSCRIPTS:-}" = 1 ]; then
  cp "$work/.stdout" "$case_dir/stdout"
  cp "$work/.status" "$case_dir/status"
  if [ -s "$work/.stderr" ]; then cp "$work/.stderr" "$case_dir/stderr"; else rm -f "$case_dir/stderr"; fi
  exit 0
fi

failed=0
compare() {  # expected actual label
  if ! diff -u --label "expected $3" --label "actual $3" "$1" "$2"; then
    failed=1
  fi
}
compare "$case_dir/stdout" "$work/.stdout" stdout
compare "$case_dir/status" "$work/.status" status
if [ -f "$case_dir/stderr" ]; then
  compare "$case_dir/stderr" "$work/.stderr" stderr
else
  compare /dev/null "$work/.stderr" stderr
fi
exit $failed
