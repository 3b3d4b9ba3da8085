#!/usr/bin/env python3
"""Every number of a --report against the JSON output of the same command.

Usage: report_numbers_test.py LOOPRANGE_BATCH P372_FOLDER SOURCE_DIR

Each number the page shows carries data-key (the JSON key of its value, or
the option of an input that no result column shows), data-row for a
study's row, and data-value, its exact value. The case's command is run
twice, with --report and with --format json; every data-value must be the
JSON's value for its key (and row) to the last digit, every number cell of
a table must carry one, and every typed text must come out escaped.
"""

import html.parser
import json
import os
import re
import subprocess
import sys
import tempfile

BATCH, P372, SOURCE = sys.argv[1:4]
SKIPPED = 77

HOSTILE_TITLE = '</title><script>alert("x")</script><b onclick=\'y\'>&amp;'
PROTECTION = ["--frequency", "13.56M", "--bandwidth", "9k", "--i-n", "-6",
              "--noise-decile", "lower", "--noise-environment", "rural",
              "--latitude", "50", "--longitude", "8", "--month", "1",
              "--ground", "land-3ms", "--p372-data", P372]

# name, arguments, whether it needs the P.372 files, the values of inputs
# that no JSON key holds ({(option, row): value}).
CASES = [
    ("the README's protection study",
     ["sweep", "--sweep", "local-hour:0:20:6", "--field-limit", "60"]
     + PROTECTION, True,
     {("local-hour", r + 1): 4.0 * r for r in range(6)}),
    ("the README's protection study, inverse",
     ["sweep", "--sweep", "local-hour:0:20:6", "--separation", "1k"]
     + PROTECTION, True,
     {("local-hour", r + 1): 4.0 * r for r in range(6)}),
    ("a limit study",
     ["limit", "--frequency", "13.56M", "--separation", "1k", "--ground",
      "land-3ms", "--noise-environment", "rural", "--bandwidth", "9k"],
     False, {}),
    ("a range with a hostile title",
     ["range", "--frequency", "13.56M", "--field-limit", "60", "--distance",
      "10", "--ground", "wet-ground", "--noise-environment", "city",
      "--bandwidth", "9k", "--broadband", "--title", HOSTILE_TITLE],
     False, {}),
    ("a range at a place",
     ["range", "--frequency", "100k", "--field-limit", "42", "--E1kW", "80",
      "--noise-environment", "rural", "--latitude", "65", "--longitude",
      "-150", "--month", "7", "--local-hour", "10", "--noise-decile",
      "lower", "--i-n", "-6", "--bandwidth", "9k", "--p372-data", P372],
     True, {("local-hour", 0): 10.0}),
    ("a spectrum against the library's victims",
     ["spectrum", "--frequency", "13.56M", "--harmonics", "2", "--limit",
      "fcc-15-225", "--ground", "land-3ms", "--noise-environment", "rural",
      "--bandwidth", "9k", "--title", HOSTILE_TITLE], False, {}),
    ("a spectrum's margins",
     ["spectrum", "--frequency", "85k", "--harmonics", "9", "--limit",
      "fcc-15-209", "--ground", "land-3ms", "--bandwidth", "9k", "--victim",
      "mw-broadcast-region1", "--separation", "1k"], False, {}),
    ("a batch with a hostile label",
     ["batch", "@FILE@"], False, {}),
    ("an aggregate",
     ["aggregate", "--frequency", "170k", "--field-limit", "42", "--E1kW",
      "80", "--service-level", "20", "--bandwidth", "9k", "--density", "300",
      "--activity", "0.2", "--r-min", "10", "--r-max", "2k",
      "--max-probability", "0.05"], False, {}),
]

HOSTILE_LABEL = '<img src="http://example.invalid/x.png">'
BATCH_FILE = (
    "id,frequency,field-limit,ground,noise-environment,bandwidth\n"
    f'"{HOSTILE_LABEL.replace(chr(34), chr(34) * 2)}",13.56M,42,'
    "medium-dry-ground,rural,10k\n"
    "HL-2,125k,60,wet-ground,city,9k\n"
    "bad,12x,60,wet-ground,city,9k\n")


# The elements and attributes of the page and of its inline SVG charts.
PAGE_TAGS = {"html", "head", "meta", "title", "style", "body", "header",
             "section", "h1", "h2", "p", "pre", "ul", "li", "table", "thead",
             "tbody", "tr", "th", "td", "span", "figure", "figcaption",
             "svg", "g", "rect", "polyline", "polygon", "path", "text",
             "line", "circle", "clippath", "defs", "tspan"}
PAGE_ATTRIBUTES = {"lang", "charset", "class", "colspan", "data-key",
                   "data-row", "data-value", "version", "viewbox", "x", "y",
                   "width", "height", "stroke", "stroke-width",
                   "stroke-opacity", "stroke-dasharray", "fill",
                   "fill-opacity", "transform", "points", "d", "font-family",
                   "font-size", "font-style", "font-weight", "text-anchor",
                   "dominant-baseline", "id", "clip-path", "x1", "x2", "y1",
                   "y2", "cx", "cy", "r", "stroke-linecap",
                   "stroke-linejoin", "dx", "dy", "xml:space", "fill-rule"}


class Numbers(html.parser.HTMLParser):
    """The data-value spans, and the number cells without one."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.numbers = []     # (key, row, value text, shown text)
        self.bare_cells = []  # text of td.v cells of a number but no span
        self.tags = set()
        self.attributes = set()
        self.values = []  # of every attribute but the numbers' own
        self.styles = []  # the style sheet
        self._in_style = False
        self._span = None
        self._cell = None
        self.text = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.add(tag)
        self.attributes.update(name for name, _ in attrs)
        self.values += [v or "" for n, v in attrs
                        if n not in ("data-key", "data-value", "style")]
        self._in_style = tag == "style"
        if tag == "span" and "data-value" in a:
            self._span = [a["data-key"], int(a.get("data-row", "0")),
                          a["data-value"], ""]
            if self._cell is not None:
                self._cell["spans"] += 1
        if tag == "td" and a.get("class") == "v":
            self._cell = {"text": "", "spans": 0}

    def handle_endtag(self, tag):
        if tag == "span" and self._span is not None:
            self.numbers.append(tuple(self._span))
            self._span = None
        if tag == "td" and self._cell is not None:
            if self._cell["spans"] == 0 and re.match(
                    r"\s*[-+]?[0-9]", self._cell["text"]):
                self.bare_cells.append(self._cell["text"])
            self._cell = None

    def handle_data(self, data):
        if self._in_style:
            self.styles.append(data)
            self._in_style = False
            return
        self.text.append(data)
        if self._span is not None:
            self._span[3] += data
        if self._cell is not None:
            self._cell["text"] += data


def run(args, env):
    return subprocess.run([BATCH] + args, capture_output=True, env=env,
                          check=False)


def check_case(name, args, extra, folder, env):
    failures = []
    report = os.path.join(folder, "report.html")
    with_report = args + ["--report", report]
    made = run(with_report, env)
    if made.returncode not in (0, 2):
        return [f"{name}: status {made.returncode}: {made.stderr!r}"]
    plain = [a for a in args]
    if "--title" in plain:
        i = plain.index("--title")
        del plain[i:i + 2]
    data = json.loads(run(plain + ["--format", "json"], env).stdout)
    # A table without a row column (spectrum's) numbers its rows from 1.
    by_row = ({r.get("row", i + 1): {"row": i + 1, **r}
               for i, r in enumerate(data)} if isinstance(data, list)
              else {0: data})
    with open(report, encoding="utf-8") as f:
        page = f.read()
    parser = Numbers()
    parser.feed(page)
    if not parser.numbers:
        failures.append(f"{name}: no number carries data-value")
    for key, row, exact, shown in parser.numbers:
        record = by_row.get(row)
        if record is None:
            failures.append(f"{name}: {key} of row {row}: no such row")
        elif key in record:
            want = record[key]
            if not isinstance(want, (int, float)) or isinstance(want, bool):
                failures.append(f"{name}: {key}: JSON {want!r}, "
                                f"report {exact}")
            elif float(exact) != float(want):
                failures.append(f"{name}: {key} row {row}: report {exact} "
                                f"({shown}), JSON {want!r}")
        elif (key, row) in extra:
            if float(exact) != extra[(key, row)]:
                failures.append(f"{name}: {key} row {row}: {exact}, typed "
                                f"{extra[(key, row)]}")
        elif "--" + key.replace("_", "-") in args:
            # An input that no result column shows: as typed.
            typed = args[args.index("--" + key.replace("_", "-")) + 1]
            if float(exact) != float(typed):
                failures.append(f"{name}: {key}: {exact}, typed {typed}")
        else:
            failures.append(f"{name}: {key} row {row}: not in the JSON")
    for cell in parser.bare_cells:
        failures.append(f"{name}: a number without its value: {cell!r}")
    # What was typed comes out as text, never as markup: only the page's
    # own elements and attributes, nothing that runs or fetches.
    for hostile in (HOSTILE_TITLE, HOSTILE_LABEL):
        if hostile in page:
            failures.append(f"{name}: {hostile!r} written unescaped")
    for tag in parser.tags - PAGE_TAGS:
        failures.append(f"{name}: element <{tag}> in the page")
    for attribute in parser.attributes - PAGE_ATTRIBUTES:
        failures.append(f"{name}: attribute {attribute} in the page")
    # Attribute values and the style sheet refer to nothing outside the
    # page: url() only to a fragment of it (an SVG clip path).
    for value in parser.values + parser.styles:
        if re.search(r"[a-z][a-z0-9+.-]*://|javascript:|data:|url\((?!#)|"
                     r"@import|@font-face", value):
            failures.append(f"{name}: {value!r} in the page")
    if "--title" in args and HOSTILE_TITLE not in "".join(parser.text):
        failures.append(f"{name}: the title does not read as typed")
    if args[0] == "batch" and HOSTILE_LABEL not in "".join(parser.text):
        failures.append(f"{name}: the label does not read as typed")
    return failures


def main():
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767571200")
    env.pop("LOOPRANGE_P372_DATA", None)
    have_p372 = os.path.isfile(os.path.join(P372, "COEFF01W.txt"))
    failures = []
    skipped = []
    with tempfile.TemporaryDirectory() as folder:
        scenarios = os.path.join(folder, "loops.csv")
        with open(scenarios, "w", encoding="utf-8") as f:
            f.write(BATCH_FILE)
        for name, args, needs_p372, extra in CASES:
            if needs_p372 and not have_p372:
                skipped.append(name)
                continue
            args = [scenarios if a == "@FILE@" else a for a in args]
            failures += check_case(name, args, extra, folder, env)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    if skipped:
        print("skipped, without the ITU-R P.372 files in", P372, ":",
              ", ".join(skipped))
        return SKIPPED
    print(f"{len(CASES)} reports: every number is its JSON value")
    return 0


if __name__ == "__main__":
    sys.exit(main())
