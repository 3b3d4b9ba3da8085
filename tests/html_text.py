#!/usr/bin/env python3
"""The text of an HTML report (or of an SVG chart) as a transcript holds it: a line per block
(heading, paragraph, list item, table row with its cells between bars, the
command line, a caption, each text of an inline chart), the tool's version
masked as VERSION, so that a release does not change every transcript,
and FOLDER, where given, as ${P372_DATA} (the ITU's files lie elsewhere
on each machine).

Usage: html_text.py FILE.html|FILE.svg [FOLDER]
"""

import html.parser
import re
import sys

BLOCKS = {"title", "h1", "h2", "p", "li", "tr", "pre", "figcaption", "text",
          "figure"}
CELLS = {"td", "th"}


class Text(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines = []
        self.line = ""
        self.skip = 0

    def flush(self):
        text = re.sub(r"\s+", " ", self.line).strip()
        if text:
            self.lines.append(text)
        self.line = ""

    def handle_starttag(self, tag, attrs):
        if tag == "style":
            self.skip += 1
        if tag in BLOCKS:
            self.flush()
        if tag == "figure":
            self.lines.append("[chart]")
        if tag in CELLS and self.line.strip():
            self.line += " | "

    def handle_endtag(self, tag):
        if tag == "style":
            self.skip -= 1
        if tag in BLOCKS:
            self.flush()

    def handle_data(self, data):
        if not self.skip:
            self.line += data


def main():
    parser = Text()
    with open(sys.argv[1], encoding="utf-8") as f:
        parser.feed(f.read())
    parser.flush()
    folder = sys.argv[2] if len(sys.argv) > 2 else ""
    for line in parser.lines:
        if folder:
            line = line.replace(folder, "${P372_DATA}")
        # The report's heading ("looprange-batch 1.10.0.") and a chart's
        # footer ("looprange-batch 1.10.0, 2026-01-05 00:00 UTC").
        print(re.sub(r"(looprange-batch) [0-9][0-9.]*[0-9]", r"\1 VERSION",
                     line))


if __name__ == "__main__":
    main()
