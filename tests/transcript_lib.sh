# Shared by the transcript runners (sourced): a run in a pinned environment,
# and the comparison of its outputs with a case folder's files, or, with
# LOOPRANGE_UPDATE_TRANSCRIPTS=1, their update (review every byte of an
# updated file before committing it).

updating() { [ "${LOOPRANGE_UPDATE_TRANSCRIPTS:-}" = 1 ]; }

# Runs "$@" with nothing in its environment but PATH, LC_ALL and the
# sanitizers' options (a sanitized build keeps its leak suppressions).
run_pinned() {
  local vars=(PATH=/usr/bin:/bin LC_ALL=C) name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then vars+=("$name=${!name}"); fi
  done
  env -i "${vars[@]}" "$@"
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
