#!/usr/bin/env bash
# The calculator started with its standard output or error output closed:
# LOGFILE must not take the free descriptor and receive the screen or the
# error output. Each run replays a transcript case with the log on, and its
# LOGFILE and exit status must be the case's own.
#   closed_streams_test.sh LOOPRANGE TRANSCRIPTS_FOLDER
set -u
exe=$(realpath "$1")
cases=$(realpath "$2")
. "$(dirname "$0")/../tests/transcript_lib.sh"
updating() { false; }  # the cases belong to their transcripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# check CASE REDIRECTION: runs CASE's stdin with the redirection.
check() {
  local case_dir=$cases/$1 redirection=$2
  rm -f LOGFILE
  (eval "exec $redirection"; run_pinned "$exe" <"$case_dir/stdin") \
    >/dev/null 2>&1
  echo $? >.status
  echo "== $1 with $redirection"
  expect .status "$case_dir/status"
  expect LOGFILE "$case_dir/LOGFILE"
}

check road_with_log '>&-'
check fault_distance_zero '2>&-'
exit $transcript_failed
