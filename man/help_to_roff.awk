# Turns one subcommand's --help text into roff for the SUBCOMMANDS section
# of looprange-batch's manual page (cmd: the command line that prints it,
# such as "looprange-batch chart sweep").
#
# The help text reads: a one-line summary, "Usage: ...", then lists headed
# "Options:", "Positionals:" or "Subcommands:" (an entry's description
# starts in the column of the first entry's), then free text, kept as it is
# laid out.

# Text for roff: backslashes and minus signs escaped, no control character
# at the start of a line.
function roff(text) {
  gsub(/\\/, "\\\\e", text)
  gsub(/-/, "\\\\-", text)
  sub(/^[.']/, "\\\\\\&&", text)
  return text
}

# Ends the free text block when one is open.
function close_text() {
  if (in_text) print ".fi"
  in_text = 0
}

# One list entry: its name in bold, its value's placeholder in italics.
function entry(name_part, description,    words, n, i, head) {
  n = split(name_part, words, " ")
  head = "\\fB" roff(words[1]) "\\fR"
  for (i = 2; i <= n; i++) head = head " \\fI" roff(words[i]) "\\fR"
  print ".TP"
  print head
  print roff(description)
}

BEGIN {
  print ".SS \"" roff(cmd) "\""
  line_no = 0
}

{ line_no++ }

line_no == 1 { print roff($0); next }

/^Usage: / {
  close_text()
  print ".PP"
  print "Usage: \\fB" roff(substr($0, 8)) "\\fR"
  next
}

/^(Options|Positionals|Subcommands):$/ {
  close_text()
  print ".PP"
  print roff($0)
  in_list = 1
  column = 0
  next
}

in_list && /^$/ { in_list = 0; next }

in_list {
  if (column == 0) {
    match(substr($0, 3), /  +[^ ]/)
    column = 2 + RSTART + RLENGTH - 1
  }
  name_part = substr($0, 3, column - 3)
  sub(/ +$/, "", name_part)
  description = substr($0, column)
  # A name that fills its column pushes the description to the next line.
  if (description == "" && (getline next_line) > 0) {
    description = next_line
    sub(/^ +/, "", description)
  }
  entry(name_part, description)
  next
}

/^$/ { close_text(); next }

{
  if (!in_text) print ".PP\n.nf"
  in_text = 1
  print roff($0)
}

END { close_text() }
