"""looprange.field against looprange-batch field: every key and value of its
JSON over E_1kW given, a ground, a path beyond its end and airborne;
distances broadcast against the scenario's arguments; and the refusals."""

import numpy as np
import pytest

import looprange
from conftest import batch_error, batch_json, same_value
from test_interference_range import cli_args, kwargs

DISTANCES = [0.5, 30.0, 900.0, 2e3, 40e3]

SCENARIOS = [
    {"frequency": 125e3, "field-limit": 42, "E1kW": 80},
    {"frequency": 125e3, "field-limit": 42, "E1kW": 120, "distance": 3},
    {"frequency": 1e6, "field-limit": 20, "ground": "wet-ground"},
    {"frequency": 500e3, "field-limit": 30,
     "path": "land-3ms:20000,sea-average-salinity:5000"},
    {"frequency": 6.78e6, "field-limit": 10, "sigma": 1e-3, "epsilon": 15},
    {"frequency": 13.56e6, "field-limit": 42, "airborne": True},
]


@pytest.mark.parametrize("scenario", SCENARIOS)
def test_every_value_is_looprange_batch_fields(scenario):
    span = "%r:%r:%d:log" % (DISTANCES[0], DISTANCES[-1], len(DISTANCES))
    theirs = batch_json("field", *cli_args(scenario), "--at-span", span)
    at = np.geomspace(DISTANCES[0], DISTANCES[-1], len(DISTANCES))
    mine = looprange.field(**kwargs(scenario), at=[row["d"] for row in theirs])
    assert list(mine) == list(theirs[0])
    for i, row in enumerate(theirs):
        assert abs(row["d"] / at[i] - 1) < 1e-12
        for key, value in row.items():
            assert same_value(mine[key][i], value), (i, key, mine[key][i],
                                                     value)


def test_distances_broadcast_against_the_scenario():
    record = looprange.field(frequency=[125e3, 1e6], field_limit=42,
                             ground="wet-ground",
                             at=np.array([[10.0], [1e3], [1e5]]))
    assert record["E_slope"].shape == (3, 2)
    for i, d in enumerate([10, 1e3, 1e5]):
        for j, f in enumerate([125e3, 1e6]):
            theirs = batch_json("field", "--frequency", f, "--field-limit",
                                "42", "--ground", "wet-ground", "--at", d)[0]
            for key in ("E_slope", "E_curve", "regime"):
                assert same_value(record[key][i, j], theirs[key]), key


@pytest.mark.parametrize("at, option", [(0, "--at"), (-5, "--at")])
def test_refusals_are_looprange_batch_fields(at, option):
    with pytest.raises(ValueError) as refused:
        looprange.field(frequency=125e3, field_limit=42, E1kW=80, at=at)
    message = batch_error("field", "--frequency", "125k", "--field-limit",
                          "42", "--E1kW", "80", option, str(at))
    assert str(refused.value) == message.replace("--at", "at")


def test_a_threshold_is_no_argument():
    with pytest.raises(TypeError):
        looprange.field(frequency=125e3, field_limit=42, E1kW=80,
                        service_level=20)
