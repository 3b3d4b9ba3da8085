#!/usr/bin/env bash
# The calculator whose screen (standard output) cannot be written: it must
# stop at the first failed write, say so on the error output and end with
# status 2, keeping in LOGFILE the cycles it finished; never run on unseen.
#   screen_failure_test.sh LOOPRANGE TRANSCRIPTS_FOLDER
set -u
exe=$(realpath "$1")
cases=$(realpath "$2")
. "$(dirname "$0")/../tests/transcript_lib.sh"
updating() { false; }  # nothing here is a transcript to update
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# check NAME ACTUAL EXPECTED: reports a mismatch of two texts.
check() {
  if [ "$2" != "$3" ]; then
    printf '%s: got\n%s\nexpected\n%s\n' "$1" "$2" "$3"
    transcript_failed=1
  fi
}

# A full device: the banner cannot be shown, so the run stops before the
# log question is even read, and no LOGFILE is made.
echo "== road_with_log to /dev/full"
run_pinned "$exe" <"$cases/road_with_log/stdin" >/dev/full 2>.stderr
check status "$?" 2
check stderr "$(cat .stderr)" \
  "Cannot write the standard output: No space left on device"
[ ! -e LOGFILE ] || { echo "a LOGFILE was made"; transcript_failed=1; }

# A reader that goes away after 10 bytes, with SIGPIPE ignored as some
# shells and services leave it: 400 cycles would fill the pipe many times
# over, so the write that fails comes whenever the reader leaves, and the
# run stops there with fewer cycles in LOGFILE than it was given.
echo "== 400 cycles with the log into head -c 10, SIGPIPE ignored"
{
  printf 'y\n125\n42\n10\ny\n80\nn\n30\n9000\nn\n'
  for _ in $(seq 400); do printf 'y\n\n\n\n\n\n\n\n\n\n'; done
  printf 'n\n'
} >replies
(
  trap '' PIPE
  run_pinned "$exe" <replies 2>.stderr | head -c 10 >.head
  echo "${PIPESTATUS[0]}" >.status
)
check status "$(cat .status)" 2
check stderr "$(cat .stderr)" "Cannot write the standard output: Broken pipe"
check "what the reader got" "$(cat .head)" "$(head -c 10 "$cases/road_with_log/stdout")"
cycles=$(grep -c '^=====' LOGFILE)
if [ "$cycles" -lt 1 ] || [ "$cycles" -ge 401 ]; then
  echo "LOGFILE holds $cycles cycles: expected at least one, fewer than 401"
  transcript_failed=1
fi
exit $transcript_failed
