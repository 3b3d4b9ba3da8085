"""Limits and victims by name (limit=, victim=, e_field_limit=) against
looprange-batch with the same options: every key and value of its JSON, and
the refusals; the library read from the package's own copy."""

import os
import pathlib
import re
import subprocess
import sys

import numpy as np
import pytest

import looprange
from conftest import assert_same_record, batch_error, batch_json
from test_interference_range import cli_args, kwargs

RANGE_SCENARIOS = [
    {"frequency": 490e3, "limit": "fcc-15-209", "ground": "land-3ms",
     "victim": "mw-broadcast-region1", "bandwidth": 9e3},
    {"frequency": 27.12e6, "limit": "etsi-300330", "ground": "land-3ms",
     "noise-environment": "rural", "bandwidth": 9e3},
    {"frequency": 13.385e6, "field-limit": 42, "ground": "land-3ms",
     "victim": "radio-astronomy-13mhz"},
    {"frequency": 100e3, "e-field-limit": 27.6, "distance": 300,
     "ground": "land-3ms", "victim": "dcf77", "protection-ratio": 20,
     "bandwidth": 100},
]

LIMIT_SCENARIOS = [
    {"frequency": 85e3, "separation": 1e3, "limit": "erc-70-03-annex9",
     "ground": "land-3ms", "victim": "lw-broadcast-region1",
     "bandwidth": 9e3},
    {"frequency": 13.56e6, "separation": 3e3, "limit": "fcc-15-225",
     "ground": "land-3ms", "noise-environment": "rural", "bandwidth": 9e3},
]


@pytest.mark.parametrize("scenario", RANGE_SCENARIOS)
def test_range_with_presets_is_looprange_batch_range(scenario):
    theirs = batch_json("range", *cli_args(scenario))
    assert_same_record(looprange.interference_range(**kwargs(scenario)), theirs)


@pytest.mark.parametrize("scenario", LIMIT_SCENARIOS)
def test_limit_with_presets_is_looprange_batch_limit(scenario):
    # Without a winding the record answers in moment, as --answer moment
    # does, and has no current.
    theirs = batch_json("limit", *cli_args(scenario), "--answer", "moment")
    mine = looprange.limit(**kwargs(scenario))
    for key in ("I_max", "I_max_curve"):
        assert np.isnan(mine.pop(key))
    assert_same_record(mine, theirs)


def test_masks_broadcast_by_name():
    record = looprange.interference_range(
        frequency=85e3, limit=["erc-70-03-annex9", "nl2015-ind"],
        ground="land-3ms", service_level=20, bandwidth=9e3)
    assert list(record["limit_row"]) == ["erc-70-03-a1", "nl2015-ind-G"]
    assert list(record["H_dBuA_source"]) == ["limit erc-70-03-a1",
                                             "limit nl2015-ind-G"]


@pytest.mark.parametrize("scenario", [
    {"frequency": 85e3, "limit": "fcc-15-225", "E1kW": 80, "noise": 30,
     "bandwidth": 9e3},
    {"frequency": 77.5e3, "field-limit": 42, "E1kW": 80, "victim": "dcf77",
     "bandwidth": 100},
    {"frequency": 765e3, "field-limit": 20, "E1kW": 80,
     "victim": "mw-broadcast-region1"},
])
def test_refusals_are_looprange_batch_ones(scenario):
    with pytest.raises(ValueError) as refused:
        looprange.interference_range(**kwargs(scenario))
    message = batch_error("range", *cli_args(scenario))
    as_arguments = re.sub(r"--([a-z0-9-]+)",
                          lambda m: m.group(1).replace("-", "_"), message)
    assert str(refused.value) == as_arguments


def test_the_package_reads_its_own_copy_of_the_library():
    package = pathlib.Path(looprange.__file__).parent / "library"
    source = pathlib.Path(__file__).parents[2] / "data" / "library"
    for name in ("limits.csv", "victims.csv"):
        assert (package / name).read_bytes() == (source / name).read_bytes()
    # Without the variable and with no executable of ours to look beside.
    env = {k: v for k, v in os.environ.items() if k != "LOOPRANGE_LIBRARY_DATA"}
    out = subprocess.run(
        [sys.executable, "-c",
         "import looprange; print(looprange.interference_range(frequency=490e3,"
         " limit='fcc-15-209', E1kW=80, noise=30, bandwidth=9e3)['r'])"],
        env=env, capture_output=True, text=True, check=True).stdout
    assert out.strip() == "30.0"


def test_the_variable_names_another_library(tmp_path):
    (tmp_path / "limits.csv").write_text("id\n")
    env = dict(os.environ, LOOPRANGE_LIBRARY_DATA=str(tmp_path))
    run = subprocess.run(
        [sys.executable, "-c", "import looprange"], env=env,
        capture_output=True, text=True)
    assert run.returncode != 0
    assert "limits.csv" in run.stderr


def test_an_element_outside_the_mask_is_named():
    with pytest.raises(ValueError) as refused:
        looprange.interference_range(
            frequency=[100e3, 200e3], limit="erc-70-03-annex9", E1kW=80,
            noise=30, bandwidth=9e3)
    assert str(refused.value) == (
        "limit: 200 kHz lies outside every band of the limit mask "
        "erc-70-03-annex9; the nearest: 135-140 kHz (erc-70-03-b)"
        " (at [1] of the broadcast arguments)")
