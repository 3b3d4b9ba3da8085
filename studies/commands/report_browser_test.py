#!/usr/bin/env python3
"""Reports as a real browser shows them: headless Chromium.

Usage: report_browser_test.py LOOPRANGE_BATCH P372_FOLDER

For the README's protection study (a sweep) and a limit study: the DOM
Chromium builds from the page refers to nothing outside it (no element or
attribute that fetches, no style that does), the title reads as typed; a
screenshot is not blank and holds the title in its top band; printed to
PDF, it has the pages expected, each section starting one (pdfinfo,
pdftotext). Skipped, status 77, without chromium or poppler-utils, or
without the P.372 files the sweep reads.
"""

import html.parser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

BATCH, P372 = sys.argv[1:3]
SKIPPED = 77
TITLE = 'Protection <study> & "13.56 MHz"'
PROTECTION = ["sweep", "--sweep", "local-hour:0:20:6", "--frequency", "13.56M",
              "--field-limit", "60", "--bandwidth", "9k", "--i-n", "-6",
              "--noise-decile", "lower", "--noise-environment", "rural",
              "--latitude", "50", "--longitude", "8", "--month", "1",
              "--ground", "land-3ms", "--p372-data", P372, "--title", TITLE]
LIMIT = ["limit", "--frequency", "13.56M", "--separation", "1k", "--ground",
         "land-3ms", "--noise-environment", "rural", "--bandwidth", "9k"]
# name, arguments, title, the pages printed and the heading each section's
# first page starts with (the limit's table of results runs onto a second
# page: 41 rows).
CASES = [
    ("the README's protection study", PROTECTION, TITLE,
     [TITLE, "Result", "Charts", "Data"]),
    ("a limit study", LIMIT, "The largest field strength limit for a separation",
     ["The largest field strength limit for a separation", "Result", None,
      "Charts", "Data"]),
]


def chromium_flags(profile):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile,
             # Nothing leaves the machine whatever the page asked for.
             "--host-resolver-rules=MAP * ~NOTFOUND"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium's sandbox refuses root
    return flags


def chromium(browser, folder, *args):
    profile = tempfile.mkdtemp(dir=folder)  # a new empty profile each run
    run = subprocess.run([browser] + chromium_flags(profile) + list(args),
                         capture_output=True, timeout=120, check=False)
    shutil.rmtree(profile, ignore_errors=True)
    return run


class Dom(html.parser.HTMLParser):
    """What in the DOM could fetch: such elements, attributes, styles."""

    FETCHING_TAGS = {"script", "link", "img", "iframe", "object", "embed",
                     "image", "use", "audio", "video", "source", "base",
                     "form", "input", "frame", "picture"}
    FETCHING_ATTRIBUTES = {"src", "href", "xlink:href", "srcset", "action",
                           "formaction", "poster", "data", "background",
                           "ping", "style"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []
        self.title = ""
        self.h1 = ""
        self._in = None
        self.styles = []

    def handle_starttag(self, tag, attrs):
        if tag in self.FETCHING_TAGS:
            self.found.append(f"<{tag}>")
        for name, value in attrs:
            if name in self.FETCHING_ATTRIBUTES or name.startswith("on"):
                self.found.append(f"{tag} {name}={value!r}")
            elif value and re.search(r"url\((?!['\"]?#)|[a-z]+://", value):
                self.found.append(f"{tag} {name}={value!r}")
        self._in = tag

    def handle_endtag(self, tag):
        self._in = None

    def handle_data(self, data):
        if self._in == "title":
            self.title += data
        elif self._in == "h1":
            self.h1 += data
        elif self._in == "style":
            self.styles.append(data)


def png_pixels(path):
    """Width, height and rows of RGBA bytes of an 8-bit, non-interlaced
    RGB or RGBA PNG, as Chromium writes its screenshots."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(
                ">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (
                    up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def dark_share(rows, channels, top, bottom):
    """The share of pixels in rows top..bottom darker than mid-grey."""
    dark = total = 0
    for row in rows[top:bottom]:
        for i in range(0, len(row), channels):
            total += 1
            dark += sum(row[i:i + 3]) < 3 * 128
    return dark / max(total, 1)


def check(name, args, title, pages, browser, folder):
    failures = []
    page = os.path.join(folder, "report.html")
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767571200")
    made = subprocess.run([BATCH] + args + ["--report", page],
                          capture_output=True, env=env, check=False)
    if made.returncode != 0:
        return [f"{name}: status {made.returncode}: {made.stderr!r}"]
    url = "file://" + page

    dom = chromium(browser, folder, "--dump-dom", url)
    parser = Dom()
    parser.feed(dom.stdout.decode("utf-8"))
    if "</html>" not in dom.stdout.decode("utf-8"):
        failures.append(f"{name}: no DOM dumped: {dom.stderr[-500:]!r}")
    failures += [f"{name}: the DOM fetches: {f}" for f in parser.found]
    for style in parser.styles:
        if re.search(r"url\(|@import|@font-face", style):
            failures.append(f"{name}: the style sheet fetches")
    if parser.title != title or parser.h1 != title:
        failures.append(f"{name}: the title reads {parser.title!r}, "
                        f"{parser.h1!r}")

    shot = os.path.join(folder, "shot.png")
    chromium(browser, folder, "--screenshot=" + shot,
             "--window-size=1240,1754", "--hide-scrollbars", url)
    if not os.path.isfile(shot):
        failures.append(f"{name}: no screenshot")
    else:
        width, height, channels, rows = png_pixels(shot)
        colours = {row[i:i + 3] for row in rows[::8]
                   for i in range(0, len(row), 8 * channels)}
        if len(colours) < 3 or dark_share(rows, channels, 0, height) < 0.002:
            failures.append(f"{name}: the screenshot is blank")
        # The title, 18 pt, in the band below the page's top margin.
        band = dark_share(rows, channels, height // 60, height // 15)
        if band < 0.005:
            failures.append(f"{name}: no title at the top ({band:.4f} dark)")

    pdf = os.path.join(folder, "report.pdf")
    chromium(browser, folder, "--print-to-pdf=" + pdf,
             "--no-pdf-header-footer", url)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True,
                          check=False).stdout
    count = re.search(r"^Pages:\s+(\d+)", info, re.M)
    if not count or int(count.group(1)) != len(pages):
        failures.append(f"{name}: {count and count.group(1)} pages printed, "
                        f"{len(pages)} expected")
        return failures
    for number, heading in enumerate(pages, 1):
        if heading is None:
            continue
        text = subprocess.run(["pdftotext", "-f", str(number), "-l",
                               str(number), pdf, "-"], capture_output=True,
                              text=True, check=False).stdout
        if not text.lstrip().startswith(heading):
            failures.append(f"{name}: page {number} starts "
                            f"{text.strip()[:60]!r}, not {heading!r}")
    return failures


def main():
    browser = shutil.which("chromium")
    missing = [tool for tool, path in (("chromium", browser),
                                       ("pdfinfo", shutil.which("pdfinfo")),
                                       ("pdftotext",
                                        shutil.which("pdftotext")))
               if not path]
    if missing:
        print("skipped:", ", ".join(missing), "not installed "
              "(Debian chromium, poppler-utils: tools/install-deps.sh)")
        return SKIPPED
    if not os.path.isfile(os.path.join(P372, "COEFF01W.txt")):
        print("skipped: the ITU-R P.372 coefficient files are not in", P372)
        return SKIPPED
    failures = []
    for name, args, title, pages in CASES:
        with tempfile.TemporaryDirectory() as folder:
            failures += check(name, args, title, pages, browser, folder)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{len(CASES)} reports in Chromium: self-contained, titled, "
              "printed on the pages expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
