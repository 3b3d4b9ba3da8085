# Shared by the transcript runners (sourced): one run of a case in a pinned
# environment, and the comparison of its outputs with the case's files, or,
# with LOOPRANGE_UPDATE_TRANSCRIPTS=1, their update (review every byte of an
# updated file before committing it).
#
# Every case folder uses the same names for the same things:
#   args    the arguments, one a line (no file: none)
#   stdin   standard input (no file: empty input)
#   stdout  expected standard output
#   stderr  expected error output (no file: must be empty)
#   status  expected exit status
# A runner adds the files only its program has.

updating() { [ "${LOOPRANGE_UPDATE_TRANSCRIPTS:-}" = 1 ]; }

# Sets `work` to a fresh temporary directory, removed when the runner exits.
make_work_dir() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# Runs "$@" with nothing in its environment but PATH, LC_ALL, the
# sanitizers' options (a sanitized build keeps its leak suppressions) and
# the NAME=VALUE entries of the array case_env, which a runner may set.
case_env=()
run_pinned() {
  local vars=(PATH=/usr/bin:/bin LC_ALL=C "${case_env[@]}") name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then vars+=("$name=${!name}"); fi
  done
  env -i "${vars[@]}" "$@"
}

# run_case EXE CASE_DIR WORK: runs EXE in the current directory with the
# case's args and stdin, leaving WORK/.stdout, WORK/.stderr and WORK/.status.
# A runner that defines expand_arg has each argument passed through it
# (expand_arg TEXT prints what to pass instead).
run_case() {
  local exe=$1 case_dir=$2 work=$3 input=/dev/null args=() i
  if [ -f "$case_dir/args" ]; then mapfile -t args <"$case_dir/args"; fi
  if declare -F expand_arg >/dev/null; then
    for i in "${!args[@]}"; do args[i]=$(expand_arg "${args[i]}"); done
  fi
  if [ -f "$case_dir/stdin" ]; then input=$case_dir/stdin; fi
  run_pinned "$exe" "${args[@]}" <"$input" >"$work/.stdout" 2>"$work/.stderr"
  echo $? >"$work/.status"
}

transcript_failed=0

# expect ACTUAL CASE_FILE [optional]: ACTUAL must equal CASE_FILE byte for
# byte; with "optional", a missing CASE_FILE means ACTUAL must be empty.
# When updating, CASE_FILE is written from ACTUAL instead (an optional one
# is removed when ACTUAL is empty).
expect() {
  local actual=$1 expected=$2 optional=${3:-} label
  label=$(basename "$expected")
  if updating; then
    if [ -n "$optional" ] && [ ! -s "$actual" ]; then
      rm -f "$expected"
    else
      cp "$actual" "$expected"
    fi
    return
  fi
  if [ ! -f "$expected" ] && [ -n "$optional" ]; then expected=/dev/null; fi
  diff -u --label "expected $label" --label "actual $label" "$expected" "$actual" ||
    transcript_failed=1
}

# expect_streams CASE_DIR WORK: the run's standard output, exit status and
# error output against the case's stdout, status and stderr.
expect_streams() {
  local case_dir=$1 work=$2
  expect "$work/.stdout" "$case_dir/stdout"
  expect "$work/.status" "$case_dir/status"
  expect "$work/.stderr" "$case_dir/stderr" optional
}
