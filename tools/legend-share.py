#!/usr/bin/env python3
"""The share of a chart's width that its plot and its legend take, from the
SVG as PLplot writes it: the plot is as wide as its horizontal grid lines,
the legend is the grey closed box (both stroke #C8C8C8), beside the plot
or below it.

Usage: tools/legend-share.py CHART.svg ...
"""

import re
import sys


def grid_width(svg):
    """The widest horizontal grey line: the plot's width and right edge."""
    widest, right = 0.0, 0.0
    for m in re.finditer(r'stroke="#C8C8C8"[^>]*?points="([^"]*)"', svg,
                         re.S):
        points = [tuple(map(float, p.split(","))) for p in m.group(1).split()]
        if len(points) == 2 and points[0][1] == points[1][1]:
            widest = max(widest, abs(points[1][0] - points[0][0]))
            right = max(right, points[0][0], points[1][0])
    return widest, right


def boxes(svg, stroke):
    """The closed rectangles drawn in `stroke`: (left, right) of each."""
    found = []
    for m in re.finditer(r'stroke="' + stroke + r'"[^>]*?points="([^"]*)"',
                         svg, re.S):
        points = [tuple(map(float, p.split(","))) for p in m.group(1).split()]
        if len(points) == 5 and points[0] == points[-1]:
            xs = [x for x, _ in points]
            found.append((min(xs), max(xs)))
    return found


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        svg = f.read()
    width = float(re.search(r'viewBox="0 0 ([0-9.]+) ', svg).group(1))
    plot, plot_right = grid_width(svg)
    legends = boxes(svg, "#C8C8C8")
    legend = max((r - l for l, r in legends), default=0)
    beside = any(l >= plot_right for l, _ in legends)
    print(f"{path}: plot {100 * plot / width:.1f} % of {width:.0f} px; "
          f"legend {100 * legend / width:.1f} %, "
          f"{'beside the plot' if beside else 'below it' if legends else 'none'}")
