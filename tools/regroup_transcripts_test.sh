#!/usr/bin/env bash
# tools/regroup-transcripts on a tree of its own: flat cases go to their
# command's folder (program/ without a subcommand), error cases that need
# nothing but their arguments become rows, the others stay folders, a case
# in the wrong folder moves; a second run changes nothing, --check finds a
# case added flat again, a case at the top replaces its namesake (a
# branch's newer version), a name taken twice in the command folders stops
# it before any change, and a row that is no error case becomes a folder.
set -euo pipefail
regroup=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/transcripts
failed=0
fail() { echo "FAIL: $*"; failed=1; }

mk() {  # mk CASE STATUS ARGS [STDOUT [STDERR]]: ARGS one a line
  mkdir -p "$root/$1"
  printf '%s\n' "$2" >"$root/$1/status"
  printf '%s' "$3" >"$root/$1/args"
  printf '%s' "${4:-}" >"$root/$1/stdout"
  if [ -n "${5:-}" ]; then printf '%s' "$5" >"$root/$1/stderr"; fi
}
mk help_program 0 $'--help\n' $'Usage: x\n\nSubcommands:\n  range    One\n  sweep    Many\n'
mk range_ok 0 $'range\n' $'ok\n'
mk range_error_two_lines 2 $'range\n--title\nat the \xff door\n\n' '' $'x: bad\nsee --help\n'
mk range_error_input 2 $'range\nin.csv\n' '' $'x: in.csv: bad\n'
echo 1 >"$root/range_error_input/in.csv"
mk sweep_error_stdin 2 $'sweep\n' '' $'x: bad input\n'
echo 1 >"$root/sweep_error_stdin/stdin"
mk error_unknown_subcommand 2 $'rnage\n' '' $'x: \'rnage\' is no subcommand\n'
mk error_no_subcommand 2 '' '' $'x: a subcommand is required\n'
mk sweep/range_misplaced 0 $'range\n--x\n' $'ok\n'

listing() { (cd "$root" && find . -mindepth 1 | sort); }
"$regroup" "$root" >"$tmp/out"
expected_out="0 case(s) replaced, 5 case folder(s) moved, 3 error case(s) folded into rows, 0 row(s) made folders, 2 table(s) written"
[ "$(cat "$tmp/out")" = "$expected_out" ] || fail "first run said: $(cat "$tmp/out")"
expected_tree='./program
./program/errors.tsv
./program/help_program
./program/help_program/args
./program/help_program/status
./program/help_program/stdout
./range
./range/errors.tsv
./range/range_error_input
./range/range_error_input/args
./range/range_error_input/in.csv
./range/range_error_input/status
./range/range_error_input/stderr
./range/range_error_input/stdout
./range/range_misplaced
./range/range_misplaced/args
./range/range_misplaced/status
./range/range_misplaced/stdout
./range/range_ok
./range/range_ok/args
./range/range_ok/status
./range/range_ok/stdout
./sweep
./sweep/sweep_error_stdin
./sweep/sweep_error_stdin/args
./sweep/sweep_error_stdin/status
./sweep/sweep_error_stdin/stderr
./sweep/sweep_error_stdin/stdin
./sweep/sweep_error_stdin/stdout'
[ "$(listing)" = "$expected_tree" ] || { fail "the tree:"; diff <(echo "$expected_tree") <(listing) || true; }
expected_range=$'name\targuments\tstatus\tstderr
range_error_two_lines\trange --title at\\x20the\\x20\\xff\\x20door \'\'\t2\tx: bad\\nsee --help\\n'
[ "$(cat "$root/range/errors.tsv")" = "$expected_range" ] ||
  { fail "range/errors.tsv:"; diff <(echo "$expected_range") "$root/range/errors.tsv" || true; }
expected_program=$'name\targuments\tstatus\tstderr
error_no_subcommand\t\t2\tx: a subcommand is required\\n
error_unknown_subcommand\trnage\t2\tx: \'rnage\' is no subcommand\\n'
[ "$(cat "$root/program/errors.tsv")" = "$expected_program" ] ||
  { fail "program/errors.tsv:"; diff <(echo "$expected_program") "$root/program/errors.tsv" || true; }

# Again: nothing to do.
before=$(cd "$root" && find . -type f -exec sha256sum {} + | sort)
"$regroup" "$root" >/dev/null
after=$(cd "$root" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "a second run changed the tree"
"$regroup" --check "$root" >"$tmp/out" || fail "--check after a run: $(cat "$tmp/out")"

# A case added the old way: --check lists it and fails, changing nothing.
mk range_error_new 2 $'range\n--y\n' '' $'x: y\n'
if "$regroup" --check "$root" >"$tmp/out"; then fail "--check passed a flat case"; fi
grep -qx 'fold range_error_new/ into a row of its command'"'"'s errors.tsv' "$tmp/out" ||
  fail "--check said: $(cat "$tmp/out")"
[ -d "$root/range_error_new" ] || fail "--check moved the case"

# A case at the top replaces the one of its name, a folder or a row.
mk range_ok 0 $'range\n' $'another\n'
mk range_error_two_lines 2 $'range\n' '' $'x: newer\n'
"$regroup" "$root" >"$tmp/out"
grep -q '^2 case(s) replaced' "$tmp/out" || fail "the replacing run said: $(cat "$tmp/out")"
[ "$(cat "$root/range/range_ok/stdout")" = another ] || fail "range_ok was not replaced"
grep -qxF $'range_error_two_lines\trange\t2\tx: newer\\n' "$root/range/errors.tsv" ||
  fail "the row range_error_two_lines was not replaced"

# A name taken twice in the command folders: nothing moves.
mk sweep/range_ok 0 $'range\n' $'a third\n'
before=$(listing)
if "$regroup" "$root" 2>"$tmp/err"; then fail "two cases range/range_ok were taken"; fi
grep -q 'two cases would be range/range_ok' "$tmp/err" || fail "the complaint: $(cat "$tmp/err")"
[ "$(listing)" = "$before" ] || fail "a run that stopped changed the tree"
rm -r "$root/sweep/range_ok"

# A row that is no error case (status 0) becomes a folder.
sed -i 's/^error_no_subcommand\t\t2/error_no_subcommand\t\t0/' "$root/program/errors.tsv"
"$regroup" "$root" >/dev/null
[ -f "$root/program/error_no_subcommand/status" ] && [ "$(cat "$root/program/error_no_subcommand/status")" = 0 ] ||
  fail "the row of status 0 is no folder"
grep -q '^error_no_subcommand' "$root/program/errors.tsv" && fail "the row of status 0 is still a row"
grep -q '^range_error_new' "$root/range/errors.tsv" || fail "range_error_new was not folded"

exit $failed
