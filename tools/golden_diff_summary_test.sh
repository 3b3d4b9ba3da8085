#!/usr/bin/env bash
# tools/golden-diff-summary on a repository of its own: changes of three
# shapes across four cases (one new) must come out as three groups, the
# two alike under one heading.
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
mk a csv $'freq,d\n1,2\n'
mk b csv $'freq,d\n3,4\n'
mk c json '{"freq": 1, "d": 2}'
git add . && git commit -qm base
mk a csv $'freq,d,E_1km\n1,2,9\n'
mk b csv $'freq,d,E_1km\n3,4,8\n'
mk c json '{"freq": 1, "d": 5}'
mk d text $'new\n'
out=$("$summary")
expected='4 golden file(s) or case(s) differ from HEAD, in 3 shape(s)

2 file(s): stdout: CSV column +E_1km; no other cell
  a, b

1 file(s): stdout: JSON values changed at d
  c

1 case(s): new case or file
  d'
if [ "$out" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$out") || true
  exit 1
fi
