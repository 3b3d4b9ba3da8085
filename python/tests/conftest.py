"""What the tests of the Python module share: looprange-batch run as a user
runs it, its JSON read back, and the folder of the ITU-R P.372 files."""

import json
import math
import os
import subprocess

import pytest


def run_batch(*args):
    """looprange-batch with these arguments: (status, stdout, stderr)."""
    done = subprocess.run([os.environ["LOOPRANGE_BATCH"], *map(str, args)],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout, done.stderr


def batch_json(*args):
    """The JSON looprange-batch writes for these arguments."""
    status, out, err = run_batch(*args, "--format", "json")
    assert status == 0, err
    return json.loads(out)


def batch_error(*args):
    """The message looprange-batch gives for refused arguments."""
    status, out, err = run_batch(*args)
    assert status == 2, out
    prefix = "looprange-batch: "
    assert err.startswith(prefix), err
    return err[len(prefix):].rstrip("\n")


def same_value(mine, theirs):
    """Whether a value of the module is the one of looprange-batch's JSON,
    bit for bit: a number's double, NaN for null, a tuple for a list."""
    if theirs is None:
        return mine is None or (isinstance(mine, float) and math.isnan(mine))
    if isinstance(theirs, bool):
        return bool(mine) is theirs
    if isinstance(theirs, (int, float)):
        return float(mine).hex() == float(theirs).hex()
    if isinstance(theirs, list):
        return isinstance(mine, tuple) and list(mine) == theirs
    return mine == theirs


def assert_same_record(mine, theirs):
    """Every key in the same order, every value the same."""
    assert list(mine) == list(theirs)
    for key, value in theirs.items():
        assert same_value(mine[key], value), (key, mine[key], value)


@pytest.fixture
def p372_data():
    """The folder of COEFF01W.txt .. COEFF12W.txt; skips without it."""
    folder = os.environ.get("LOOPRANGE_TEST_P372_DATA", "")
    if not folder or not os.path.isfile(os.path.join(folder, "COEFF01W.txt")):
        pytest.skip("the ITU-R P.372 coefficient files are not here")
    return folder
