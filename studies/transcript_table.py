#!/usr/bin/python3
r"""The errors table of a command's golden transcripts (<command>/errors.tsv).

An error case is a run that takes nothing but its arguments and writes
nothing but its error output and a non-zero status: no stdin, env, input
file, file left behind or chart description, and an empty standard output.
Such a case is one row of its command's table instead of a folder of four
files. The table is UTF-8 text: the header line, then one row a line,
sorted by name, four fields separated by a tab:

  name       the case's name (CTest studies.transcript.<command>.<name>)
  arguments  the arguments, separated by one space; '' is an empty
             argument, an empty field no argument at all
  status     the exit status expected
  stderr     the error output expected, byte for byte

In a field, \\ is a backslash, \t a tab, \n a newline and \xHH the byte of
hexadecimal value HH: every control character (C0, DEL and C1) and every
byte that is not UTF-8 is written so; in arguments a space inside an
argument is \x20, and an argument that is two quotes '' is \x27\x27.

The runner (run_transcript.sh) reads a row itself; this module reads and
writes rows, for the runner's update mode, tools/regroup-transcripts and
tools/golden-diff-summary.

usage: transcript_table.py store TABLE NAME FOLDER
         the update mode: the row takes the status and error output of the
         case folder FOLDER; a case that is no longer an error case becomes
         the folder <command>/NAME/ beside the table, and leaves the table
"""

import fcntl
import os
import re
import shutil
import sys
from dataclasses import dataclass

TABLE_NAME = "errors.tsv"
HEADER = "name\targuments\tstatus\tstderr"
NAME = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_-]*")
EMPTY_ARGUMENT = "''"
# The files of a folder that can be a row; any other file keeps it a folder.
ROW_FILES = {"args", "stdout", "stderr", "status"}


class TableError(Exception):
    pass


@dataclass
class Case:
    """A case's arguments and expected error output and status: all a row
    holds."""

    name: str
    args: list  # of bytes
    status: int
    stderr: bytes


def escape(data, in_argument=False):
    """The field text of the bytes data."""
    out = []
    i = 0
    while i < len(data):
        length = utf8_length(data, i)
        if length == 0:
            out.append(f"\\x{data[i]:02x}")
            i += 1
            continue
        char = data[i : i + length].decode()
        code = ord(char)
        if char == "\\":
            out.append("\\\\")
        elif char == "\t":
            out.append("\\t")
        elif char == "\n":
            out.append("\\n")
        elif code < 0x20 or 0x7F <= code <= 0x9F:
            out.extend(f"\\x{byte:02x}" for byte in data[i : i + length])
        elif char == " " and in_argument:
            out.append("\\x20")
        else:
            out.append(char)
        i += length
    text = "".join(out)
    if in_argument and text == EMPTY_ARGUMENT:
        return "\\x27\\x27"
    return text


def utf8_length(data, i):
    """The length of the UTF-8 character at data[i], 0 if none starts there."""
    for length in range(1, 5):
        try:
            data[i : i + length].decode()
            return length
        except UnicodeDecodeError:
            continue
    return 0


ESCAPE = re.compile(rb"\\(\\|t|n|x[0-9a-fA-F]{2})")


def unescape(text, where):
    """The bytes of the field text; where names it in a complaint."""
    raw = text.encode()
    if re.search(rb"[\x00-\x08\x0a-\x1f\x7f]", raw):
        raise TableError(f"{where}: a control byte as itself: escape it (\\xHH)")
    pieces = []
    at = 0
    for match in ESCAPE.finditer(raw):
        pieces.append(raw[at : match.start()])
        code = match.group(1)
        if code == b"\\":
            pieces.append(b"\\")
        elif code == b"t":
            pieces.append(b"\t")
        elif code == b"n":
            pieces.append(b"\n")
        else:
            pieces.append(bytes([int(code[1:], 16)]))
        at = match.end()
    pieces.append(raw[at:])
    # A backslash left over began no escape.
    if b"\\" in b"".join(pieces[::2]):
        raise TableError(f"{where}: a backslash begins no escape (\\\\ \\t \\n \\xHH)")
    return b"".join(pieces)


def format_row(case):
    args = " ".join(
        EMPTY_ARGUMENT if not arg else escape(arg, in_argument=True) for arg in case.args
    )
    return "\t".join([case.name, args, str(case.status), escape(case.stderr)])


def parse_row(line, where):
    fields = line.split("\t")
    if len(fields) != 4:
        raise TableError(f"{where}: {len(fields)} fields, not 4 ({HEADER})")
    name, args, status, stderr = fields
    if not NAME.fullmatch(name):
        raise TableError(f"{where}: '{name}' is not a case name ({NAME.pattern})")
    if not re.fullmatch(r"[0-9]{1,3}", status) or int(status) > 255:
        raise TableError(f"{where}: the status '{status}' is not 0 to 255")
    arguments = []
    for arg in args.split(" ") if args else []:
        arguments.append(b"" if arg == EMPTY_ARGUMENT else unescape(arg, where))
    return Case(name, arguments, int(status), unescape(stderr, where))


def parse_table(text, where):
    """The cases of a table's text, in its order."""
    lines = text.split("\n")
    if lines[-1] != "":
        raise TableError(f"{where}: the last line has no line end")
    lines.pop()
    if not lines or lines[0] != HEADER:
        raise TableError(f"{where}: the first line is not the header '{HEADER}'")
    cases, names = [], set()
    for number, line in enumerate(lines[1:], start=2):
        case = parse_row(line, f"{where}:{number}")
        if case.name in names:
            raise TableError(f"{where}:{number}: '{case.name}' is a row already")
        names.add(case.name)
        cases.append(case)
    return cases


def format_table(cases):
    return "".join(
        line + "\n" for line in [HEADER] + [format_row(c) for c in sorted(cases, key=lambda c: c.name)]
    )


def read_table(path):
    with open(path, "rb") as f:
        fcntl.flock(f, fcntl.LOCK_SH)  # not while an update writes it
        return parse_table(decode_table(f.read(), path), path)


def decode_table(raw, where):
    try:
        return raw.decode()
    except UnicodeDecodeError as e:
        raise TableError(f"{where}: not UTF-8 at byte {e.start}: escape it (\\xHH)")


def split_args(raw):
    """The arguments of an args file, as the runner reads them (mapfile -t)."""
    args = raw.split(b"\n")
    if args[-1] == b"":
        args.pop()
    return args


def case_of_folder(folder):
    """The folder's case if it can be a row, else None."""
    files = set(os.listdir(folder))
    if not files <= ROW_FILES or "stdout" not in files or "status" not in files:
        return None
    if any(not os.path.isfile(os.path.join(folder, f)) for f in files):
        return None
    read = lambda f: open(os.path.join(folder, f), "rb").read()
    status = read("status")
    if read("stdout") or not re.fullmatch(rb"[0-9]{1,3}\n", status):
        return None
    code = int(status)
    if code == 0 or code > 255:
        return None
    args = split_args(read("args")) if "args" in files else []
    stderr = read("stderr") if "stderr" in files else b""
    return Case(os.path.basename(folder), args, code, stderr)


def write_folder(case, folder):
    """Writes the case's files into folder, as a case folder holds them."""
    os.makedirs(folder, exist_ok=True)
    files = {
        "args": b"".join(arg + b"\n" for arg in case.args),
        "stdout": b"",
        "status": f"{case.status}\n".encode(),
    }
    if case.stderr:
        files["stderr"] = case.stderr
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def store(table, name, folder):
    """The update mode: the row takes the case folder's status and error
    output. Rows of one table are updated by parallel runs: one at a time."""
    with open(table, "r+b") as f:
        fcntl.flock(f, fcntl.LOCK_EX)
        raw = f.read()
        lines = decode_table(raw, table).split("\n")
        parse_table("\n".join(lines), table)
        number = next(
            (i for i, line in enumerate(lines) if i > 0 and line.split("\t", 1)[0] == name), None
        )
        if number is None:
            raise TableError(f"{table}: no row '{name}'")
        case = case_of_folder(folder)
        if case is None:
            # The run wrote more than a row holds: the case becomes a folder.
            target = os.path.join(os.path.dirname(table), name)
            shutil.copytree(folder, target)
            del lines[number]
            print(f"{name}: no longer an error case; now the folder {target}")
        else:
            fields = lines[number].split("\t")
            fields[2:] = [str(case.status), escape(case.stderr)]
            lines[number] = "\t".join(fields)
        new = "\n".join(lines).encode()
        if new != raw:
            f.seek(0)
            f.write(new)
            f.truncate()
    return 0


def main(argv):
    if len(argv) != 4 or argv[0] != "store":
        print("usage:" + __doc__.split("usage:")[1], file=sys.stderr, end="")
        return 2
    try:
        return store(*argv[1:])
    except (TableError, OSError) as e:
        print(f"transcript_table.py: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
