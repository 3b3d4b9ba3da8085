#!/usr/bin/env bash
# completion_test.sh COMPLETION_FILE LOOPRANGE_BATCH: sources the bash
# completion and completes command lines as bash would (COMP_WORDS and
# COMP_CWORD set, the function called), against the built program.
set -u
completion=$1 exe=$(realpath "$2")
# shellcheck source=looprange-batch.bash
. "$completion"
failed=0

registered=$(complete -p looprange-batch 2>&1)
[ "$registered" = "complete -F _looprange_batch looprange-batch" ] || {
  echo "not registered for looprange-batch: $registered"
  failed=1
}

# completions WORD...: what completing the last WORD offers, one a line.
# bash splits at '=' too, so "--ground=we" arrives as "--ground" "=" "we".
completions() {
  COMP_WORDS=("$exe" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _looprange_batch "$exe" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}

# expect "WORDS" "OFFERS": completing WORDS (split at blanks, '' for an
# empty last word) offers exactly OFFERS, in any order.
expect() {
  local -a words
  eval "words=($1)"
  local got want
  got=$(completions "${words[@]}" | sort | tr '\n' ' ')
  want=$(tr ' ' '\n' <<<"$2" | grep -v '^$' | sort | tr '\n' ' ')
  if [ "$got" != "$want" ]; then
    echo "completing [$1]: offered '$got', expected '$want'"
    failed=1
  fi
}

# Subcommands, nested ones, and past options with values.
expect "ra" "range"
expect "''" "range limit spectrum aggregate field batch sweep groundwave noise chart library"
expect "library ''" "limits victims"
expect "chart sw" "sweep"
expect "chart ''" "aggregate-cdf aggregate-density groundwave spectrum groundwave-distance groundwave-path noise noise-map sweep"
expect "--v" "--version"
# Options of the subcommand typed, not of another.
expect "range --gr" "--ground"
expect "chart sweep --out" "--output --output-value"
expect "noise --noise-env" "--noise-environment"
expect "chart noise --noise-env" "--noise-environment"
expect "range --frequency 125k --fi" "--field-limit"
expect "range --frequency = 125k --fi" "--field-limit"
expect "groundwave --freq" "--frequency"
expect "range --field-limit 42 ''" ""
# Values: grounds, environments, choices.
expect "range --ground we" "wet-ground"
expect "range --ground = we" "wet-ground"
expect "chart sweep --ground very" "very-dry-ground"
expect "range --noise-environment c" "city"
expect "noise --noise-environment ''" "city residential rural quiet-rural galactic"
expect "sweep --format ''" "text csv json jsonl"
expect "chart noise --format ''" "svg png"
expect "range --bandwidth ''" ""

# The ground names after --ground, as listed in a sentence by range --help,
# are those groundwave --help lists in its table.
table=$(awk '/^Grounds:$/ { t = 1; next } t && /^  / { print $1; next } { t = 0 }' \
  <<<"$("$exe" groundwave --help)")
[ "$(wc -l <<<"$table")" -ge 11 ] || { echo "groundwave --help lists no grounds"; failed=1; }
expect "range --ground ''" "$(tr '\n' ' ' <<<"$table")"
expect "groundwave --ground ''" "$(tr '\n' ' ' <<<"$table")"

# File names: the scenario file of batch and the chart file.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/scenarios.csv" "$work/study.svg"
mkdir "$work/p372" "$work/plots"
cd "$work" || exit 1
expect "batch sc" "scenarios.csv"
expect "chart noise --output st" "study.svg"
# Folders only after --p372-data.
expect "noise --p372-data ''" "p372 plots"
expect "chart noise-map --p372-data p3" "p372"
exit $failed
