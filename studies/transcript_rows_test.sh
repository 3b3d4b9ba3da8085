#!/usr/bin/env bash
# The runner on rows of an errors table, with a stand-in program that writes
# its arguments back: a row passes only if every byte of its arguments and
# error output is read as written (spaces, empty arguments, backslashes,
# control bytes, bytes that are not UTF-8), and fails on one byte off; the
# update mode rewrites a row's status and error output, from parallel runs
# too, and makes a row whose run writes standard output a case folder.
set -euo pipefail
unset LOOPRANGE_UPDATE_TRANSCRIPTS  # runs below choose the mode themselves
here=$(cd "$(dirname "$0")" && pwd)
runner=$here/run_transcript.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# echo-args: its arguments to stderr, one a line, and status 3; say-out
# TEXT: TEXT to stdout, status 0; a number: that status.
stub=$tmp/stub
cat >"$stub" <<'EOF'
#!/bin/bash
if [ $# = 0 ]; then echo "no arguments" >&2; exit 4; fi
case $1 in
  echo-args) printf '%s\n' "$@" >&2; exit 3 ;;
  say-out) printf '%s\n' "$2"; exit 0 ;;
  *) echo "status $1" >&2; exit "$1" ;;
esac
EOF
chmod +x "$stub"

mkdir "$tmp/cmd"
table=$tmp/cmd/errors.tsv
python3 - "$here" "$table" <<'EOF'
import sys
sys.path.insert(0, sys.argv[1])
import transcript_table as t
args = [b"echo-args", b"two words", b"", b"''", b"\\x41 and \\n", b"tab\there",
        b"\x1b[2J\r", b"125k\xc2\x9b2J\xff", b"\xe2\x80\x99s"]
cases = [t.Case("tricky", args, 3, b"".join(a + b"\n" for a in args))]
cases += [t.Case(f"stale{i}", [str(i + 4).encode()], 2, b"old\n") for i in range(8)]
cases.append(t.Case("now_writes", [b"say-out", b"hello"], 2, b"old\n"))
cases.append(t.Case("needs_data", [b"${P372_DATA}"], 3, b""))
cases.append(t.Case("no_arguments", [], 4, b"no arguments\n"))
open(sys.argv[2], "w").write(t.format_table(cases))
EOF
run() { LOOPRANGE_TEST_P372_DATA=$tmp bash "$runner" "$stub" "$table" "$@"; }

# ${P372_DATA} names a folder without the files: the case is skipped.
status=0; run needs_data >/dev/null || status=$?
[ $status = 77 ] || fail "a row naming \${P372_DATA} without the files: status $status, not 77"
run tricky >"$tmp/out" || fail "the tricky row: $(cat "$tmp/out")"

# One byte off in the error output fails.
cp "$table" "$tmp/saved"
sed -i '/^tricky/s/two words/two_words/' "$table"
if run tricky >/dev/null; then fail "a row one byte off passed"; fi
cp "$tmp/saved" "$table"

# An empty field is no argument at all ('' is one empty argument).
run no_arguments >/dev/null || fail "the row of no arguments"

# Eight rows updated at once: each takes its new status and error output.
for i in 0 1 2 3 4 5 6 7; do
  LOOPRANGE_UPDATE_TRANSCRIPTS=1 run "stale$i" >/dev/null &
done
wait
for i in 0 1 2 3 4 5 6 7; do
  expected=$(printf 'stale%s\t%s\t%s\tstatus %s\\n' $i $((i + 4)) $((i + 4)) $((i + 4)))
  grep -qxF "$expected" "$table" || fail "stale$i after the update: $(grep "^stale$i" "$table")"
  run "stale$i" >/dev/null || fail "stale$i fails after its update"
done
# The others are as they were.
[ "$(grep -c '' "$table")" = 13 ] || fail "the table has $(grep -c '' "$table") lines, not 13"
grep -q "^tricky" "$table" && run tricky >/dev/null || fail "the tricky row changed"

# A row whose run writes standard output becomes a case folder.
LOOPRANGE_UPDATE_TRANSCRIPTS=1 run now_writes >/dev/null
if grep -q '^now_writes' "$table"; then fail "now_writes is still a row"; fi
[ "$(cat "$tmp/cmd/now_writes/stdout")" = hello ] &&
  [ "$(cat "$tmp/cmd/now_writes/status")" = 0 ] &&
  [ "$(cat "$tmp/cmd/now_writes/args")" = $'say-out\nhello' ] ||
  fail "now_writes: not the folder of its run"
bash "$runner" "$stub" "$tmp/cmd/now_writes" >/dev/null || fail "the folder now_writes fails"

exit $failed
