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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work" || exit 1
if [ -f "$case_dir/setup" ]; then
  bash "$case_dir/setup" || { echo "setup failed"; exit 1; }
fi
env -i PATH=/usr/bin:/bin LC_ALL=C "$exe" <"$case_dir/replies" \
  >"$work/.screen" 2>"$work/.errors"
echo $? >"$work/.status"

if [ "${LOOPRANGE_UPDATE_TRANSCRIPTS:-}" = 1 ]; then
  cp "$work/.screen" "$case_dir/screen"
  cp "$work/.status" "$case_dir/status"
  if [ -s "$work/.errors" ]; then cp "$work/.errors" "$case_dir/errors"; else rm -f "$case_dir/errors"; fi
  if [ ! -f "$case_dir/setup" ] && [ -f LOGFILE ]; then cp LOGFILE "$case_dir/LOGFILE"; fi
  exit 0
fi

failed=0
compare() {  # expected actual label
  if ! diff -u --label "expected $3" --label "actual $3" "$1" "$2"; then
    failed=1
  fi
}
compare "$case_dir/screen" "$work/.screen" screen
compare "$case_dir/status" "$work/.status" status
if [ -f "$case_dir/errors" ]; then
  compare "$case_dir/errors" "$work/.errors" errors
else
  compare /dev/null "$work/.errors" errors
fi
if [ -f "$case_dir/LOGFILE" ]; then
  compare "$case_dir/LOGFILE" LOGFILE LOGFILE
elif [ ! -f "$case_dir/setup" ] && [ -e LOGFILE ]; then
  echo "a LOGFILE was written, none expected"
  failed=1
fi
exit $failed
