#!/usr/bin/env bash
# tools/golden-diff-summary on a repository of its own: changes of three
# shapes across four cases (one new, one flat as the calculator's are),
# rows of an errors table changed in two shapes, one added and one deleted,
# a case moved into its command's folder and one folded into a row must
# come out as seven groups, the cases and rows alike under one heading each
# (a new row with the new case), named by their command's folder.
set -euo pipefail
summary=$1
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q .
git config user.email test@example.invalid
git config user.name test
mk() {  # mk CASE FORMAT STDOUT
  mkdir -p "transcripts/$1"
  printf -- '--format\n%s\n' "$2" >"transcripts/$1/args"
  printf '%s' "$3" >"transcripts/$1/stdout"
}
table() {  # table ROW...: range/errors.tsv of those rows
  printf 'name\targuments\tstatus\tstderr\n' >transcripts/range/errors.tsv
  printf '%s\n' "$@" >>transcripts/range/errors.tsv
}
mk range/a csv $'freq,d\n1,2\n'
mk range/b csv $'freq,d\n3,4\n'
mk c json '{"freq": 1, "d": 2}'
mk m text $'moved\n'
mkdir transcripts/e_fold
printf 'range\n--w\n' >transcripts/e_fold/args
printf '2\n' >transcripts/e_fold/status
printf 'x: w\n' >transcripts/e_fold/stderr
: >transcripts/e_fold/stdout
table $'e_one\trange --x 1\t2\tx: 1 is bad\\n' $'e_two\trange --x 2\t2\tx: 2 is bad\\n' \
  $'e_gone\trange\t2\tx: y\\n' $'e_status\trange --y\t2\tx: y\\n'
git add . && git commit -qm base
mk range/a csv $'freq,d,E_1km\n1,2,9\n'
mk range/b csv $'freq,d,E_1km\n3,4,8\n'
mk c json '{"freq": 1, "d": 5}'
mk sweep/d text $'new\n'
mv transcripts/m transcripts/range/m
rm -r transcripts/e_fold
table $'e_fold\trange --w\t2\tx: w\\n' \
  $'e_new\trange --z\t2\tx: z\\n' $'e_one\trange --x 1\t2\tx: 1 is refused\\n' \
  $'e_status\trange --y\t1\tx: y\\n' $'e_two\trange --x 2\t2\tx: 2 is refused\\n'
out=$("$summary")
expected='11 golden file(s), row(s) or case(s) differ from HEAD, in 7 shape(s)

2 file(s): stdout: CSV column +E_1km; no other cell
  range/a, range/b

2 case(s): new case or file
  range/e_new, sweep/d

2 row(s): errors.tsv row: stderr text: -x: # is bad | +x: # is refused
  range/e_one, range/e_two

2 case(s): moved (to its command'\''s folder, or into a row), no byte changed
  range/e_fold, range/m

1 file(s): stdout: JSON values changed at d
  c

1 case(s): deleted case or file
  range/e_gone

1 row(s): errors.tsv row: status 2 -> 1
  range/e_status'
if [ "$out" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$out") || true
  exit 1
fi
