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
#   env     NAME=VALUE lines added to the pinned environment
#   stdout_format
#           svg or png: standard output is a chart of that format, and the
#           case's stdout holds its description as files would give it
#           ("standard output: PNG")
#   chart_text
#           the texts of the SVG chart the run wrote as chart.svg (its
#           title, labels, ticks and legend, tests/html_text.py)
#   report_text
#           the text of the HTML report the run wrote as report.html
#           (tests/html_text.py: a line a block, the version masked; the
#           date is the env's SOURCE_DATE_EPOCH); no file: none is written
# Any other file in it is an input file, copied into the directory first.
#
# An error case (arguments in, error output and a non-zero status out, and
# nothing else) is a row of its command's table instead, errors.tsv beside
# the command's case folders (studies/transcript_table.py holds its form):
# run as `run_transcript.sh EXE TABLE NAME`, the row is written out as a
# case folder and run as one.
#
# In args and env, ${P372_DATA} stands for the folder of the ITU-R P.372
# coefficient files, which the project does not hold: the test passes it in
# LOOPRANGE_TEST_P372_DATA, and a case that names it is skipped (status 77)
# when the files are not there.
#
# With LOOPRANGE_UPDATE_TRANSCRIPTS=1 the outputs are written into the case
# folder instead of compared: review every byte of them before committing.
# A row takes the new status and error output; a row whose run writes more
# becomes a case folder.
set -u
exe=$1
case_dir=$2
row=${3:-}
. "$(dirname "$0")/../tests/transcript_lib.sh"
make_work_dir

# write_row TABLE NAME FOLDER: the row's case as the files of a case folder.
# Its fields' escapes (\\ \t \n \xHH) are printf's. transcript_table.py
# writes rows (studies.transcript_rows reads every kind of byte back here)
# and tools/regroup-transcripts --check reads every table strictly; this
# reader is bash, as a python3 start per row would double its run.
write_row() {
  local line rest args status arg list=()
  line=$(grep -m 1 "^$2"$'\t' "$1") || { echo "$1: no row '$2'"; return 1; }
  rest=${line#*$'\t'}
  args=${rest%%$'\t'*} rest=${rest#*$'\t'}
  status=${rest%%$'\t'*} rest=${rest#*$'\t'}
  mkdir "$3"
  IFS=' ' read -r -a list <<<"$args"
  for arg in "${list[@]}"; do
    if [ "$arg" = "''" ]; then arg=; fi
    printf '%b\n' "$arg"
  done >"$3/args"
  printf '%s\n' "$status" >"$3/status"
  : >"$3/stdout"
  if [ -n "$rest" ]; then printf '%b' "$rest" >"$3/stderr"; fi
}
if [ -n "$row" ]; then
  table=$case_dir
  case_dir=$work/.row
  write_row "$table" "$row" "$case_dir" || exit 1
fi

p372_data=${LOOPRANGE_TEST_P372_DATA:-}
if cat "$case_dir/args" "$case_dir/env" 2>/dev/null | grep -qF '${P372_DATA}' &&
  [ ! -f "$p372_data/COEFF01W.txt" ]; then
  echo "skipped: the ITU-R P.372 coefficient files are not in" \
    "'$p372_data' (the CMake variable LOOPRANGE_P372_DATA_DIR)"
  exit 77
fi
expand_arg() { printf '%s' "${1//'${P372_DATA}'/$p372_data}"; }
if [ -f "$case_dir/env" ]; then
  mapfile -t case_env <"$case_dir/env"
  for i in "${!case_env[@]}"; do case_env[i]=$(expand_arg "${case_env[i]}"); done
fi

for file in "$case_dir"/*; do
  case $(basename "$file") in
    args | stdin | stdout | stderr | status | files | env | stdout_format | report_text | chart_text) ;;
    *) cp "$file" "$work/" ;;
  esac
done
inputs=$(ls "$work")

cd "$work" || exit 1
run_case "$exe" "$case_dir" "$work"

# describe_file NAME PATH FORMAT: what the file at PATH holds, in a line
# naming it NAME: an SVG that xmllint reads as XML, a PNG by its signature,
# anything else by its size. FORMAT is svg, png or anything else.
describe_file() {
  local name=$1 path=$2 format=${3,,}
  case $format in
    svg)
      if ! command -v xmllint >/dev/null; then
        echo "$name: SVG, unchecked: xmllint is not installed"
      elif xmllint --noout "$path" 2>/dev/null; then
        echo "$name: SVG, well-formed XML"
      else
        echo "$name: SVG, not well-formed XML"
      fi ;;
    png)
      if [ "$(head -c 8 "$path" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
        echo "$name: PNG"
      else
        echo "$name: not a PNG"
      fi ;;
    html)
      # Its text is the case's report_text; here what the page holds.
      echo "$name: HTML, $(grep -o 'data-value="' "$path" | wc -l) numbers" \
        "with their exact value, $(grep -o '<svg' "$path" | wc -l) charts" ;;
    *) echo "$name: $(wc -c <"$path") bytes" ;;
  esac
}

# Each file the run wrote, by its extension.
describe_files() {
  local path file extension
  for path in "$work"/*; do
    file=$(basename "$path")
    if [ ! -e "$path" ] || grep -qxF "$file" <<<"$inputs"; then continue; fi
    extension=
    if [[ $file == *.* ]]; then extension=${file##*.}; fi
    describe_file "$file" "$path" "$extension"
  done
}
describe_files >"$work/.files"
if [ -f "$case_dir/stdout_format" ]; then
  describe_file "standard output" "$work/.stdout" "$(cat "$case_dir/stdout_format")" >"$work/.chart"
  mv "$work/.chart" "$work/.stdout"
fi

if [ -f "$work/report.html" ]; then
  python3 "$(dirname "$0")/../tests/html_text.py" "$work/report.html" \
    "$p372_data" >"$work/.report_text"
else
  : >"$work/.report_text"
fi

if [ -f "$work/chart.svg" ]; then
  python3 "$(dirname "$0")/../tests/html_text.py" "$work/chart.svg" \
    "$p372_data" >"$work/.chart_text"
else
  : >"$work/.chart_text"
fi

expect_streams "$case_dir" "$work"
expect "$work/.files" "$case_dir/files" optional
expect "$work/.report_text" "$case_dir/report_text" optional
expect "$work/.chart_text" "$case_dir/chart_text" optional
if [ -n "$row" ] && updating; then
  "$(dirname "$0")/transcript_table.py" store "$table" "$row" "$case_dir" || exit 1
fi
exit $transcript_failed
