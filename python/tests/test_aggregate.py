"""aggregate: the record of looprange-batch aggregate --format json for the
same options, bit for bit, and each trial's aggregate on request, whose
order statistics are the record's percentiles; refusals in the studies
tool's words, naming the argument."""

import math

import numpy as np
import pytest

import looprange
from conftest import batch_json, batch_error

TOWN = dict(frequency=170e3, field_limit=42, E1kW=80, service_level=20,
            bandwidth=9e3, density=300, activity=0.2, r_min=10, r_max=2000)
TOWN_OPTIONS = ["--frequency", "170k", "--field-limit", "42", "--E1kW", "80",
                "--service-level", "20", "--bandwidth", "9k", "--density",
                "300", "--activity", "0.2", "--r-min", "10", "--r-max", "2k"]

CASES = [
    # A seeded town with every search, its trials from 500 on.
    (dict(TOWN, trials=3000, trials_from=500, seed=7, max_probability=0.05),
     TOWN_OPTIONS + ["--trials", "3000", "--trials-from", "500", "--seed",
                     "7", "--max-probability", "0.05"]),
    # Over a known ground: the ground-wave curve, a pure sea path.
    (dict(frequency=1e6, field_limit=30, ground="sea-average-salinity",
          bandwidth=9e3, service_level=10, density=2, r_max=20e3,
          trials=2000),
     ["--frequency", "1M", "--field-limit", "30", "--ground",
      "sea-average-salinity", "--bandwidth", "9k", "--service-level", "10",
      "--density", "2", "--r-max", "20k", "--trials", "2000"]),
    # Antennas above the ground: the curve at the heights, the field limit
    # of the loop's moment.
    (dict(frequency=14.1e6, dipole_moment=0.2, ground="land-3ms",
          receiver_height=10, loop_height=3, noise=10, bandwidth=2.7e3,
          density=5, r_max=5e3, trials=2000),
     ["--frequency", "14.1M", "--dipole-moment", "0.2", "--ground",
      "land-3ms", "--receiver-height", "10", "--loop-height", "3",
      "--noise", "10", "--bandwidth", "2.7k", "--density", "5", "--r-max",
      "5k", "--trials", "2000"]),
    # The loop's coil, N, I, A, in place of its moment.
    (dict(frequency=13.56e6, coil=(4, 0.25, 0.05), ground="wet-ground",
          noise=10, bandwidth=10e3, density=5, r_max=5e3, trials=2000),
     ["--frequency", "13.56M", "--coil", "4,0.25,0.05", "--ground",
      "wet-ground", "--noise", "10", "--bandwidth", "10k", "--density", "5",
      "--r-max", "5k", "--trials", "2000"]),
    # An airborne receiver over a ground: the slope law, the curve beside.
    (dict(frequency=14.1e6, field_limit=42, airborne=True, ground="land-3ms",
          noise=10, bandwidth=2.7e3, density=5, r_max=5e3, trials=2000),
     ["--frequency", "14.1M", "--field-limit", "42", "--airborne",
      "--ground", "land-3ms", "--noise", "10", "--bandwidth", "2.7k",
      "--density", "5", "--r-max", "5k", "--trials", "2000"]),
]


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return a == b or (math.isnan(a) and math.isnan(b))
    return a == b


@pytest.mark.parametrize("arguments, options", CASES)
def test_the_record_is_the_json_of_aggregate(arguments, options):
    record = looprange.aggregate(**arguments)
    expected = batch_json("aggregate", "--quiet", *options)
    assert list(record) == list(expected)
    for key, value in expected.items():
        assert same(record[key], value), key


def test_the_trials_are_those_of_the_record():
    record, trials = looprange.aggregate(**TOWN, trials=2000, seed=3,
                                         return_trials=True)
    assert trials.dtype == np.float64 and trials.shape == (2000,)
    levels = np.sort(trials)
    for key, q in [("E_median", 0.5), ("E_p90", 0.9), ("E_p99", 0.99)]:
        rank = math.ceil(q * 2000)
        assert abs(levels[rank - 1] - record[key]) <= 0.0005 + 1e-9, key
    assert np.mean(trials > record["E_int"]) == record["p_interference"]
    # The trials of a run from trial 1000 are those of the run of all.
    _, part = looprange.aggregate(**TOWN, trials=500, trials_from=1000,
                                  seed=3, return_trials=True)
    _, whole = looprange.aggregate(**TOWN, trials=1500, seed=3,
                                   return_trials=True)
    assert np.array_equal(part, whole[1000:])


@pytest.mark.parametrize("arguments, name, options", [
    (dict(TOWN, density=0), "density", ["--density", "0"]),
    (dict(TOWN, r_min=3000), "r_min", ["--r-min", "3000"]),
    (dict(TOWN, activity=1.5), "activity", ["--activity", "1.5"]),
])
def test_refusals_are_the_tools_naming_the_argument(arguments, name, options):
    with pytest.raises(ValueError) as error:
        looprange.aggregate(**arguments)
    message = str(error.value)
    assert message.startswith(name + ": ")
    changed = list(TOWN_OPTIONS)
    changed[changed.index(options[0]) + 1] = options[1]
    tool = batch_error("aggregate", *changed)
    assert message.split(": ", 1)[1].split(" ")[1:] == \
        tool.split(": ", 1)[1].split(" ")[1:]


@pytest.mark.parametrize("change", [
    dict(frequency=np.array([13.56e6, 1e6])),
    dict(field_limit=[40, 50]),
    dict(coil=(5, np.array([0.1, 0.2]), 0.02)),
])
def test_an_array_is_refused_naming_its_argument(change):
    arguments = dict(TOWN, **change)
    if "coil" in change:
        del arguments["field_limit"]
    name = next(iter(change))
    with pytest.raises(TypeError, match="^aggregate\\(\\): %s: one value a "
                       "call, not an array$" % name):
        looprange.aggregate(**arguments)


def test_trials_must_be_whole():
    with pytest.raises(ValueError, match="^trials: "):
        looprange.aggregate(**TOWN, trials=2.5)
