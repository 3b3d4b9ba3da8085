#!/usr/bin/env bash
# Runs one golden transcript: the executable reads the case's replies in a
# fresh temporary directory with a pinned environment, and its screen, error
# output, LOGFILE and exit status must match the case's files byte for byte.
#
# A case folder holds:
#   replies  standard input (required)
#   screen   expected standard output
#   errors   expected error output (no file: must be empty)
#   LOGFILE  expected log file (no file: no log file may be written, unless
#            the case has a setup)
#   status   expected exit status
#   setup    optional shell commands run in the temporary directory first
#
# With LOOPRANGE_UPDATE_TRANSCRIPTS=1 the outputs are written into the case
# folder instead of compared: review every byte of them before committing.
set -u
exe=$1
case_dir=$2
. "$(dirname "$0")/transcript_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work" || exit 1
if [ -f "$case_dir/setup" ]; then
  bash "$case_dir/setup" || { echo "setup failed"; exit 1; }
fi
run_pinned "$exe" <"$case_dir/replies" >"$work/.screen" 2>"$work/.errors"
echo $? >"$work/.status"

expect "$work/.screen" "$case_dir/screen"
expect "$work/.status" "$case_dir/status"
expect "$work/.errors" "$case_dir/errors" optional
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
