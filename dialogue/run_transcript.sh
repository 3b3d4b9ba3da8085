#!/usr/bin/env bash
# Runs one golden transcript of the calculator: the executable reads the
# case's stdin in a fresh temporary directory with a pinned environment, and
# its standard output, error output, LOGFILE and exit status must match the
# case's files byte for byte.
#
# A case folder holds the files every transcript has (tests/transcript_lib.sh:
# args, stdin, stdout, stderr, status) and:
#   LOGFILE  expected log file (no file: no log file may be written, unless
#            the case has a setup)
#   setup    shell commands run in the temporary directory first
# Any other file is refused, so a misnamed one cannot go unchecked.
#
# With LOOPRANGE_UPDATE_TRANSCRIPTS=1 the outputs are written into the case
# folder instead of compared: review every byte of them before committing.
set -u
exe=$1
case_dir=$2
. "$(dirname "$0")/../tests/transcript_lib.sh"
make_work_dir

for file in "$case_dir"/*; do
  case $(basename "$file") in
    args | stdin | stdout | stderr | status | LOGFILE | setup) ;;
    *) echo "unknown file in the case: $(basename "$file")"; exit 1 ;;
  esac
done

cd "$work" || exit 1
if [ -f "$case_dir/setup" ]; then
  bash "$case_dir/setup" || { echo "setup failed"; exit 1; }
fi
run_case "$exe" "$case_dir" "$work"

expect_streams "$case_dir" "$work"
# A case with a setup prepares LOGFILE itself (a directory, a link to a full
# device) and checks it only when it expects a LOGFILE.
if [ -f "$case_dir/setup" ]; then
  if [ -f "$case_dir/LOGFILE" ] && ! updating; then
    expect LOGFILE "$case_dir/LOGFILE"
  fi
elif [ -f LOGFILE ]; then
  expect LOGFILE "$case_dir/LOGFILE"
elif [ -f "$case_dir/LOGFILE" ] && ! updating; then
  echo "no LOGFILE was written, one expected"
  transcript_failed=1
fi
exit $transcript_failed
