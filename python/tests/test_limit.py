"""looprange.limit against looprange-batch limit: every key and value of its
JSON, over scenarios in every regime and where a higher limit is within the
separation again; broadcasting over separations; and the refusals."""

import numpy as np
import pytest

import looprange
from conftest import assert_same_record, batch_error, batch_json, same_value
from test_interference_range import cli_args, kwargs

# Near field, the far field over a ground and along a path, airborne, the
# regime gap (limit_not_monotonic), and a separation beyond the curve.
SCENARIOS = [
    {"frequency": 125e3, "separation": 200, "distance": 10, "E1kW": 80,
     "noise": 30, "bandwidth": 9000},
    {"frequency": 1e6, "separation": 5e3, "ground": "wet-ground",
     "noise-environment": "rural", "bandwidth": 9e3},
    {"frequency": 13.56e6, "separation": 30, "airborne": True,
     "noise-environment": "rural", "bandwidth": 9e3, "broadband": True},
    {"frequency": 77.5e3, "separation": 1700, "E1kW": 109.49,
     "service-level": 9.26, "bandwidth": 9e3},
    {"frequency": 500e3, "separation": 40e3,
     "path": "land-3ms:20000,sea-average-salinity", "noise": 20,
     "bandwidth": 9e3},
    {"frequency": 6.78e6, "separation": 2, "distance": 3,
     "sigma": 1e-3, "epsilon": 15, "noise": 10, "bandwidth": 2700},
    {"frequency": 20e3, "separation": 10e6, "ground": "sea-average-salinity",
     "service-level": -60, "bandwidth": 200},
    # A raised receiver, the separation on the short-range rays.
    {"frequency": 28e6, "separation": 100, "ground": "very-dry-ground",
     "noise": 10, "bandwidth": 2700, "receiver-height": 10, "loop-height": 2},
]


@pytest.mark.parametrize("scenario", SCENARIOS)
def test_every_value_is_looprange_batch_limits(scenario):
    # The record answers in moment always, in current with a winding: the
    # CLI's --coil-winding keys.
    theirs = batch_json("limit", *cli_args(scenario), "--coil-winding",
                        "12,0.05")
    mine = looprange.limit(**kwargs(scenario), coil_winding=(12, 0.05))
    assert tuple(mine) == looprange.LIMIT_KEYS
    assert_same_record(mine, theirs)


def test_without_a_winding_the_current_is_nan_and_the_moment_is_ms():
    scenario = kwargs(SCENARIOS[1])
    mine = looprange.limit(**scenario)
    assert np.isnan(mine["I_max"]) and np.isnan(mine["I_max_curve"])
    assert mine["m_max"] == mine["m"]
    # The moment at the largest limit, as range gives that limit's.
    at_limit = looprange.interference_range(
        **{k: v for k, v in scenario.items() if k != "separation"},
        field_limit=mine["H_dBuA_max_curve"])
    assert mine["m_max_curve"] == pytest.approx(at_limit["m"], rel=1e-14)


def test_windings_broadcast_and_refuse_as_the_cli():
    scenario = kwargs(SCENARIOS[1])
    record = looprange.limit(**scenario, coil_winding=([1, 4], 0.5))
    assert record["I_max"] == pytest.approx(
        record["m_max"] / (np.array([1, 4]) * 0.5), rel=1e-15)
    with pytest.raises(ValueError) as refused:
        looprange.limit(**scenario, coil_winding=(3, 0))
    assert str(refused.value) == "coil_winding: the area, 0, must be " \
        "positive and finite"


def test_separations_broadcast_as_scenarios():
    separations = np.array([300.0, 3e3, 30e3])
    record = looprange.limit(frequency=1e6, separation=separations,
                             ground="wet-ground", noise=20, bandwidth=9e3)
    assert record["H_dBuA_max"].shape == (3,)
    for i, separation in enumerate(separations):
        theirs = batch_json("limit", "--frequency", "1M", "--separation",
                            separation, "--ground", "wet-ground", "--noise",
                            "20", "--bandwidth", "9k")
        for key in ("H_dBuA_max", "H_dBuA_max_curve", "d_interference"):
            assert same_value(record[key][i], theirs[key]), key


def test_refusals_are_looprange_batch_limits():
    with pytest.raises(ValueError) as refused:
        looprange.limit(frequency=1e6, separation=0, ground="wet-ground",
                        noise=20, bandwidth=9e3)
    message = batch_error("limit", "--frequency", "1M", "--separation", "0",
                          "--ground", "wet-ground", "--noise", "20",
                          "--bandwidth", "9k")
    assert str(refused.value) == message.replace("--", "")
