#!/usr/bin/env python3
"""The interference range of a loop against frequency over three grounds.

A loop limited to 42 dBuA/m at 10 m, a receiver of 9 kHz bandwidth at
ground level in a rural noise environment, from 9 kHz to 30 MHz over sea
water, medium dry ground and very dry ground: the slope model's range
d_interference (solid) and the range on the computed ground-wave curve
d_curve (dashed), from the package looprange, drawn with matplotlib.

    python3 examples/range_vs_frequency.py [FILE.png]

With FILE the chart is written there; without, it is shown in a window.
"""

import sys

import numpy as np

import looprange

try:
    import matplotlib
except ImportError:
    sys.exit("This example draws with matplotlib, which is not installed: "
             "sudo apt-get install python3-matplotlib (or pip install "
             "matplotlib).")

GROUNDS = ["sea-average-salinity", "medium-dry-ground", "very-dry-ground"]


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else None
    if output:
        matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    frequency = np.geomspace(9e3, 30e6, 200)
    # One call: the frequencies down, the grounds across.
    record = looprange.interference_range(
        frequency=frequency[:, None], field_limit=42, distance=10,
        ground=GROUNDS, noise_environment="rural", bandwidth=9e3)

    figure, axes = plt.subplots(figsize=(9, 6))
    for column, ground in enumerate(GROUNDS):
        line, = axes.loglog(frequency, record["d_interference"][:, column],
                            label=ground + ", slope model")
        axes.loglog(frequency, record["d_curve"][:, column], "--",
                    color=line.get_color(),
                    label=ground + ", ground-wave curve")
    axes.set_xlabel("Frequency (Hz)")
    axes.set_ylabel("Interference range (m)")
    axes.set_title("A loop of 42 dBuA/m at 10 m, rural noise, 9 kHz receiver")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend()
    if output:
        figure.savefig(output, dpi=100)
        print("wrote " + output)
    else:
        plt.show()


if __name__ == "__main__":
    main()
