"""The functions release the GIL while they compute: another thread runs
beside a long call. Shown by how far the call had gone when the other
thread ran, not by timing. A large call runs its slices on the cores the
process may use, no more threads than that."""

import os
import sys
import threading
import time

import numpy as np
import pytest

import looprange

# Long calls, their arguments made beforehand: a ground-wave curve for each
# of many frequencies; many scenarios over one ground; the noise of many
# places, each summed afresh.
FREQUENCIES = np.linspace(1e6, 30e6, 1500)
LIMITS = np.linspace(0, 100, 200_000)
LATITUDES = np.linspace(-60, 60, 100_000)
CALLS = {
    "groundwave": lambda _: looprange.groundwave(
        FREQUENCIES, 5e6, ground="land-3ms"),
    "interference_range": lambda _: looprange.interference_range(
        frequency=1e6, field_limit=LIMITS, ground="land-3ms",
        noise_environment="rural", bandwidth=9e3),
    "noise": lambda folder: looprange.noise(1e6, "rural", LATITUDES, 8, 1, 0,
                                            p372_data=folder),
}


@pytest.mark.parametrize("function", CALLS)
def test_another_thread_runs_while_the_model_computes(function, request):
    folder = request.getfixturevalue("p372_data") if function == "noise" \
        else None
    work = []
    started, done = threading.Event(), threading.Event()

    def long_call():
        started.set()
        before = time.thread_time()
        CALLS[function](folder)
        work.append((before, time.thread_time()))
        done.set()

    # Over so long a switch interval the interpreter never takes the GIL
    # from a thread that holds it: the counting thread runs only where the
    # call releases it. NumPy does so itself for a moment when it allocates
    # a large array; the model's work is the bulk of the call, so the
    # counting thread must run while the caller has done less than half of
    # its work (the caller's processor time, read from here).
    seen = []
    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    try:
        caller = threading.Thread(target=long_call)
        caller.start()
        started.wait()
        clock = time.pthread_getcpuclockid(caller.ident)
        while not done.is_set():
            seen.append(time.clock_gettime(clock))
            done.wait(0.0005)  # lets the caller have the GIL back
        caller.join()
    finally:
        sys.setswitchinterval(interval)
    before, after = work[0]
    assert any(before < t < (before + after) / 2 for t in seen)


def threads_seen_during(call):
    """The most threads of this process seen while `call` runs."""
    most, done = [0], threading.Event()

    def watch():
        while not done.is_set():
            most[0] = max(most[0], len(os.listdir("/proc/self/task")))
            time.sleep(0.0005)

    watcher = threading.Thread(target=watch)
    watcher.start()
    try:
        call()
    finally:
        done.set()
        watcher.join()
    return most[0]


@pytest.mark.skipif(not hasattr(os, "sched_setaffinity"),
                    reason="no CPU affinity on this system")
def test_a_large_call_runs_on_the_cores_it_may_use():
    allowed = os.sched_getaffinity(0)
    before = len(os.listdir("/proc/self/task"))  # this one and the watcher's
    try:
        os.sched_setaffinity(0, {min(allowed)})
        seen = threads_seen_during(lambda: CALLS["interference_range"](None))
    finally:
        os.sched_setaffinity(0, allowed)
    # One core: the call's slices are one, run on the calling thread.
    assert seen <= before + 1
