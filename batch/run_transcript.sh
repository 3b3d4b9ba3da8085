#!/usr/bin/env bash
# Runs one golden transcript of looprange-batch: the executable runs with the
# case's arguments in a fresh temporary directory and a pinned environment,
# and its standard output, error output and exit status must match the
# case's files byte for byte.
#
# A case folder holds the files every transcript has (tests/transcript_lib.sh:
# args, stdin, stdout, stderr, status) and:
#   files   the files the run leaves in the directory besides the inputs,
#           one a line with what they hold (see describe_files); no file:
#           the run must leave none
# Any other file in it is an input file, copied into the directory first.
#
# With LOOPRANGE_UPDATE_TRANSCRIPTS=1 the outputs are written into the case
# folder instead of compared: review every byte of them before committing.
set -u
exe=$1
case_dir=$2
. "$(dirname "$0")/../tests/transcript_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in "$case_dir"/*; do
  case $(basename "$file") in
    args | stdin | stdout | stderr | status | files) ;;
    *) cp "$file" "$work/" ;;
  esac
done
inputs=$(ls "$work")

cd "$work" || exit 1
run_case "$exe" "$case_dir" "$work"

# Each file the run wrote: an SVG that xmllint reads as XML, a PNG by its
# signature, anything else by its size.
describe_files() {
  local path file
  for path in "$work"/*; do
    file=$(basename "$path")
    if [ ! -e "$path" ] || grep -qxF "$file" <<<"$inputs"; then continue; fi
    case ${file,,} in
      *.svg)
        if ! command -v xmllint >/dev/null; then
          echo "$file: SVG, unchecked: xmllint is not installed"
        elif xmllint --noout "$file" 2>/dev/null; then
          echo "$file: SVG, well-formed XML"
        else
          echo "$file: SVG, not well-formed XML"
        fi ;;
      *.png)
        if [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
          echo "$file: PNG"
        else
          echo "$file: not a PNG"
        fi ;;
      *) echo "$file: $(wc -c <"$file") bytes" ;;
    esac
  done
}
describe_files >"$work/.files"

expect_streams "$case_dir" "$work"
expect "$work/.files" "$case_dir/files" optional
exit $transcript_failed
