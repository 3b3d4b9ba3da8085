"""Ctrl-C stops a long call: the call raises KeyboardInterrupt having done
little of the work left when the signal came, in the one thread and in the
call that runs its elements on many. Shown by the processor time the call
spent after the signal against what the whole call costs, not by timing."""

import signal
import threading
import time

import numpy as np
import pytest

import looprange

# Long calls of elements that each cost alike, and a tenth of each, whose
# cost times ten is the whole call's: a ground-wave curve for each of many
# frequencies; scenarios each at a frequency of its own, run in slices on
# several threads; the noise of many places, each summed afresh.
CALLS = {
    "groundwave": lambda n, _: looprange.groundwave(
        np.linspace(1e6, 30e6, n), 5e6, ground="land-3ms"),
    "interference_range": lambda n, _: looprange.interference_range(
        frequency=np.linspace(1e6, 30e6, n), field_limit=60,
        ground="land-3ms", noise_environment="rural", bandwidth=9e3),
    "noise": lambda n, folder: looprange.noise(
        1e6, "rural", np.linspace(-60, 60, n), 8, 1, 0, p372_data=folder),
}
SIZES = {"groundwave": 50_000, "interference_range": 100_000,
         "noise": 500_000}


@pytest.mark.parametrize("function", CALLS)
def test_ctrl_c_stops_a_long_call(function, request):
    folder = request.getfixturevalue("p372_data") if function == "noise" \
        else None
    call, size = CALLS[function], SIZES[function]
    before = time.process_time()
    call(size // 10, folder)
    whole = 10 * (time.process_time() - before)

    # The signal comes once the call has done a tenth of its work, from
    # another thread that waits without using the processor.
    sent = []
    main = threading.main_thread().ident

    def interrupt(start):
        while time.process_time() - start < whole / 10:
            time.sleep(0.001)
        sent.append(time.process_time())
        signal.pthread_kill(main, signal.SIGINT)

    handler = signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        start = time.process_time()
        sender = threading.Thread(target=interrupt, args=(start,))
        sender.start()
        with pytest.raises(KeyboardInterrupt):
            call(size, folder)
        stopped = time.process_time()
        sender.join()
    finally:
        signal.signal(signal.SIGINT, handler)
    left = whole - (sent[0] - start)
    assert stopped - sent[0] < left / 2, (stopped - sent[0], left)
