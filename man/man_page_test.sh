#!/usr/bin/env bash
# man_page_test.sh LOOPRANGE_BATCH BATCH_PAGE CALCULATOR_PAGE VERSION: the
# manual pages format without a warning, show VERSION, and the studies
# tool's page holds, in the section of each subcommand, every option and
# subcommand the program's --help of that subcommand lists.
set -u
exe=$1 batch_page=$2 calculator_page=$3 version=$4
failed=0
fail() { echo "$*"; failed=1; }

# The page as plain text, one line per paragraph (no filling into the page
# width, no hyphenation), so a name is never split.
render() { groff -man -Tascii -rLL=1000n -rHY=0 -P-cbou "$1"; }

for page in "$batch_page" "$calculator_page"; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: groff warns: $warnings"
done
render "$calculator_page" | grep -qF "looprange $version" ||
  fail "$calculator_page: no version $version"
batch_text=$(render "$batch_page")
grep -qF "looprange-batch $version" <<<"$batch_text" ||
  fail "$batch_page: no version $version"

# The names a help text lists: options (both spellings of -h,--help) and
# subcommands.
listed_names() {
  awk '/^(Options|Subcommands):$/ { listed = 1; next } /^$/ { listed = 0 }
       listed && /^  [^ ]/ { n = split($1, names, ","); for (i = 1; i <= n; i++) print names[i] }' <<<"$1"
}

# The text of the section of "looprange-batch PATH" (the program's own
# description and options when PATH is empty), up to the next one.
section_of() {
  local heading="looprange-batch${1:+ $1}"
  if [ -z "$1" ]; then
    sed -n '/^DESCRIPTION$/,/^SUBCOMMANDS$/p' <<<"$batch_text"
  else
    awk -v heading="   $heading" '
      $0 == heading { inside = 1; next }
      /^   looprange-batch / || /^[A-Z]/ { inside = 0 }
      inside' <<<"$batch_text"
  fi
}

# check PATH: the section of PATH lists what "looprange-batch PATH --help"
# does, then the same for each of its subcommands.
check() {
  local path=$1 help section name
  help=$("$exe" $path --help) || { fail "looprange-batch $path --help failed"; return; }
  section=$(section_of "$path")
  [ -n "$section" ] || { fail "no section for 'looprange-batch $path'"; return; }
  section=" ${section//$'\n'/ } "
  for name in $(listed_names "$help"); do
    [[ $section == *[\ ,]"$name"[\ ,]* ]] ||
      fail "section 'looprange-batch${path:+ $path}' lacks $name"
  done
  for name in $(awk '/^Subcommands:$/ { s = 1; next } /^$/ { s = 0 } s { print $1 }' <<<"$help"); do
    check "${path:+$path }$name"
  done
}
check ""

# Every exit status --help gives ("Exit status: 0 done, 1 ..., 3 ...") has
# its entry in the page's EXIT STATUS section.
statuses=$("$exe" --help | tr '\n' ' ' | sed -n 's/.*Exit status: \([^.]*\)\..*/\1/p' |
  grep -oE '(^|, )[0-9]+' | grep -oE '[0-9]+')
[ -n "$statuses" ] || fail "--help gives no exit statuses"
exit_section=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' <<<"$batch_text")
for status in $statuses; do
  grep -qE "^[[:space:]]+$status([[:space:]]|$)" <<<"$exit_section" ||
    fail "$batch_page: EXIT STATUS lacks status $status"
done
exit $failed
