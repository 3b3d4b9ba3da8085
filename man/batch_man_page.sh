#!/usr/bin/env bash
# batch_man_page.sh HELP2MAN LOOPRANGE_BATCH OUTPUT: writes looprange-batch's
# manual page. help2man makes it from the program's --help and --version,
# with looprange-batch.h2m and a SUBCOMMANDS section: the --help of every
# subcommand, nested ones too, turned into roff by help_to_roff.awk. So the
# page says what the program itself says it takes.
set -euo pipefail
help2man=$1 exe=$2 output=$3
here=$(cd "$(dirname "$0")" && pwd)
subcommands=$(mktemp)
trap 'rm -f "$subcommands"' EXIT

# The names listed under "Subcommands:" in a help text.
subcommands_of() {
  awk '/^Subcommands:$/ { listed = 1; next } /^$/ { listed = 0 }
       listed { print $1 }' <<<"$1"
}

# describe SUBCOMMAND...: that subcommand's section, then its own
# subcommands'.
describe() {
  local help sub
  help=$("$exe" "$@" --help)
  awk -v cmd="looprange-batch $*" -f "$here/help_to_roff.awk" <<<"$help"
  for sub in $(subcommands_of "$help"); do describe "$@" "$sub"; done
}

program_help=$("$exe" --help)
{
  echo "[SUBCOMMANDS]"
  for sub in $(subcommands_of "$program_help"); do describe "$sub"; done
} >"$subcommands"
"$help2man" --no-info --section=1 --include="$here/looprange-batch.h2m" \
  --include="$subcommands" --output="$output" "$exe"
