#!/usr/bin/env python3
"""The Python module's speed beside looprange-batch's for the same work.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py \\
        [path/to/looprange-batch] [N]
    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py --scalars

Two workloads of N elements (default 1 000 000):
  - the flat-earth ground wave over land (3 mS/m) at 1 MHz, one ground, one
    frequency, N distances from 1 m to 79 km (below the switch to the
    residue series at 80 km): looprange.groundwave against looprange-batch
    groundwave --distances;
  - N interference ranges over one ground (medium dry ground, 1 MHz, noise
    given, 9 kHz), the field limit (40 to 140 dBuA/m) by the measuring
    distance (1 to 30 m), sqrt(N) of each, the range on the ground-wave
    curve included: looprange.interference_range against looprange-batch
    sweep (the fixed-ground workload of bench/batch_sweep_bench.sh).
and calls on scalars, one element each (--scalars: these alone), in
microseconds a call, the best of five runs of 20 000 calls:
  - interference_range with E_1kW given (the range needs no curve);
  - interference_range over a ground (a ground-wave curve each call);
  - groundwave at 1000 km (beyond the switch: the residue series) and at
    10 km (flat earth), over land (3 mS/m) at 1 MHz.
looprange-batch writes CSV to /dev/null. Each figure is the best of three
runs, by the clock (wall) and by the processor time used (cpu: user +
system, of this process or of the child), which a machine busy with other
work slows far less; the ratio is looprange-batch's time over the
module's.
"""

import math
import os
import resource
import subprocess
import sys
import time
import timeit

import numpy as np

import looprange

RUNS = 3


def best_of(work):
    """The least wall and cpu seconds of RUNS runs of work()."""
    walls, cpus = [], []
    for _ in range(RUNS):
        wall, cpu = time.perf_counter(), time.process_time()
        work()
        walls.append(time.perf_counter() - wall)
        cpus.append(time.process_time() - cpu)
    return min(walls), min(cpus)


def cli(args):
    """The least wall and cpu seconds of RUNS runs of looprange-batch."""
    walls, cpus = [], []
    for _ in range(RUNS):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        wall = time.perf_counter()
        with open(os.devnull, "wb") as sink:
            subprocess.run(args, stdout=sink, check=True)
        walls.append(time.perf_counter() - wall)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpus.append(after.ru_utime - before.ru_utime +
                    after.ru_stime - before.ru_stime)
    return min(walls), min(cpus)


def report(name, n, module, batch):
    print(f"{name}, {n} elements:")
    for what, (wall, cpu) in (("looprange (Python)", module),
                              ("looprange-batch", batch)):
        print(f"  {what:20} {wall:7.3f} s wall {cpu:7.3f} s cpu "
              f"{n / cpu:12,.0f} /s cpu")
    print(f"  looprange-batch / Python: {batch[0] / module[0]:.1f} x wall, "
          f"{batch[1] / module[1]:.1f} x cpu")


SCALAR_CALLS = [
    ("interference_range, E1kW given",
     lambda: looprange.interference_range(
         frequency=1e6, field_limit=60, distance=10, E1kW=60, noise=30,
         bandwidth=9e3)),
    ("interference_range, over a ground",
     lambda: looprange.interference_range(
         frequency=1e6, field_limit=60, distance=10,
         ground="medium-dry-ground", noise=30, bandwidth=9e3)),
    ("groundwave at 1000 km", lambda: looprange.groundwave(
        1e6, 1e6, ground="land-3ms")),
    ("groundwave at 10 km", lambda: looprange.groundwave(
        1e6, 1e4, ground="land-3ms")),
]


def scalars(calls=20_000):
    print("calls on scalars, one element each:")
    for name, call in SCALAR_CALLS:
        best = min(timeit.repeat(call, number=calls, repeat=5)) / calls
        print(f"  {name:36} {best * 1e6:7.2f} us a call")


def main():
    if sys.argv[1:] == ["--scalars"]:
        scalars()
        return
    exe = sys.argv[1] if len(sys.argv) > 1 else "build/looprange-batch"
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000

    distances = np.linspace(1, 79e3, n)
    report("groundwave: flat earth, one ground, one frequency", n,
           best_of(lambda: looprange.groundwave(1e6, distances,
                                                ground="land-3ms")),
           cli([exe, "groundwave", "--frequency", "1M", "--ground",
                "land-3ms", "--distances", f"1:79k:{n}", "--format", "csv",
                "--quiet"]))

    side = math.isqrt(n)
    limits = np.linspace(40, 140, side)[:, None]
    lengths = np.linspace(1, 30, side)[None, :]
    report("interference_range: one ground, field limit by distance",
           side * side,
           best_of(lambda: looprange.interference_range(
               frequency=1e6, field_limit=limits, distance=lengths,
               ground="medium-dry-ground", noise=30, bandwidth=9e3)),
           cli([exe, "sweep", "--sweep", f"field-limit:40:140:{side}",
                "--sweep", f"distance:1:30:{side}", "--frequency", "1M",
                "--ground", "medium-dry-ground", "--noise", "30",
                "--bandwidth", "9k", "--format", "csv", "--quiet"]))
    scalars()


if __name__ == "__main__":
    main()
