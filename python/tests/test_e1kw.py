"""looprange.e1kw against looprange-batch groundwave and range, its
broadcasting and its refusals."""

import numpy as np
import pytest

import looprange
from conftest import batch_error, batch_json

# Grounds by name and by constants, N_s, the band's ends, and paths: the
# figures of looprange-batch groundwave bit for bit.
CASES = [
    (["--frequency", "1M", "--ground", "sea-average-salinity"],
     dict(ground="sea-average-salinity")),
    (["--frequency", "9k", "--ground", "very-dry-ground"],
     dict(ground="very-dry-ground")),
    (["--frequency", "30M", "--ground", "very-dry-ground",
      "--refractivity", "400"],
     dict(ground="very-dry-ground", refractivity=400)),
    (["--frequency", "125k", "--sigma", "0.01", "--epsilon", "30"],
     dict(sigma=0.01, epsilon=30)),
    (["--frequency", "300k", "--path",
      "land-3ms:20k,sea-average-salinity:50k,land-3ms"],
     dict(path="land-3ms:20k,sea-average-salinity:50k,land-3ms")),
    (["--frequency", "1M", "--path", "land-3ms:5k"], dict(path="land-3ms:5k")),
]


@pytest.mark.parametrize("cli, kwargs", CASES)
def test_agrees_with_the_cli_bit_for_bit(cli, kwargs):
    row = batch_json("groundwave", *cli)
    record = looprange.e1kw(row["freq"], **kwargs)
    assert list(record) == ["E_1kW", "d_tangent", "E_1km"]
    assert record["E_1kW"].hex() == float(row["E_1kW"]).hex()
    assert record["d_tangent"].hex() == float(row["d_tangent"]).hex()
    assert record["E_1km"].hex() == float(row["E"]).hex()  # the field at 1 km


def test_is_the_E1kW_that_range_derives():
    kwargs = dict(frequency=[100e3, 1e6], field_limit=42,
                  ground="medium-dry-ground", noise_environment="rural",
                  bandwidth=9e3)
    derived = looprange.interference_range(**kwargs)
    record = looprange.e1kw([100e3, 1e6], ground="medium-dry-ground")
    assert np.array_equal(record["E_1kW"], derived["E_1kW"])
    assert np.array_equal(record["d_tangent"], derived["d_tangent"])
    assert np.array_equal(record["E_1km"], derived["E_1km"])


def test_broadcasts_frequencies_against_grounds():
    freqs = np.array([[10e3], [1e6], [13.56e6]])
    grounds = ["sea-average-salinity", "land-3ms"]
    record = looprange.e1kw(freqs, ground=grounds)
    assert record["E_1kW"].shape == (3, 2)
    for i in range(3):
        for j in range(2):
            one = looprange.e1kw(freqs[i, 0], ground=grounds[j])
            assert record["E_1kW"][i, j] == one["E_1kW"]
            assert record["d_tangent"][i, j] == one["d_tangent"]
    assert np.isscalar(looprange.e1kw(1e6, ground="land-3ms")["E_1kW"])
    # The intercept lies on or above the field at 1 km.
    assert np.all(record["E_1kW"] >= record["E_1km"])


@pytest.mark.parametrize("kwargs, cli", [
    (dict(frequency=5e3, ground="land-3ms"),
     ["--frequency", "5000", "--ground", "land-3ms"]),
    (dict(frequency=1e6, ground="land-3m"),
     ["--frequency", "1M", "--ground", "land-3m"]),
])
def test_refuses_as_the_cli_does(kwargs, cli):
    with pytest.raises(ValueError) as refused:
        looprange.e1kw(**kwargs)
    assert str(refused.value) == batch_error("groundwave", *cli).replace(
        "--", "")


def test_refuses_a_vacuum_and_two_grounds():
    with pytest.raises(ValueError, match="at \\[1\\] of the broadcast"):
        looprange.e1kw(1e6, sigma=[0.01, 0], epsilon=[30, 1])
    with pytest.raises(ValueError, match="not both"):
        looprange.e1kw(1e6, ground="land-3ms", sigma=0.01, epsilon=30)


# At antenna heights: E_1kW and d_tangent of looprange-batch groundwave's
# curve at the heights, E_1km its field at 1 km, and the heights' columns
# without form (a distance's), bit for bit; heights broadcast, each element
# the call at its heights alone, and at both 0 the figures at ground.
@pytest.mark.parametrize("cli, kwargs", [
    (["--frequency", "13.56M", "--ground", "land-3ms",
      "--receiver-height", "10"], dict(ground="land-3ms", receiver_height=10)),
    (["--frequency", "3.5M", "--sigma", "0.01", "--epsilon", "30",
      "--receiver-height", "50", "--loop-height", "1.5",
      "--refractivity", "250"],
     dict(sigma=0.01, epsilon=30, receiver_height=50, loop_height=1.5,
          refractivity=250)),
    (["--frequency", "200k", "--ground", "sea-average-salinity",
      "--loop-height", "0"],
     dict(ground="sea-average-salinity", loop_height=0)),
    # Along a path, at 1 km over the ground under the loop: its join.
    (["--frequency", "13.56M", "--path", "land-3ms:20k,sea-average-salinity",
      "--receiver-height", "30"],
     dict(path="land-3ms:20k,sea-average-salinity", receiver_height=30)),
])
def test_heights_agree_with_the_cli_bit_for_bit(cli, kwargs):
    row = batch_json("groundwave", *cli)  # at 1 km
    record = looprange.e1kw(row["freq"], **kwargs)
    assert list(record) == ["E_1kW", "d_tangent", "E_1km", "h_rx", "h_tx",
                            "join_distance"]
    for key, theirs in [("E_1kW", "E_1kW"), ("d_tangent", "d_tangent"),
                        ("E_1km", "E"), ("h_rx", "h_rx"), ("h_tx", "h_tx"),
                        ("join_distance", "join_distance")]:
        assert float(record[key]).hex() == float(row[theirs]).hex(), key


def test_heights_broadcast_and_at_zero_are_the_ground_figures():
    heights = np.array([0, 10, 30, 50])
    record = looprange.e1kw([[1e6], [13.56e6]], ground="land-3ms",
                            receiver_height=heights, loop_height=[[0], [1.5]])
    assert record["E_1kW"].shape == (2, 4)
    at_ground = looprange.e1kw(1e6, ground="land-3ms")
    for key in ("E_1kW", "d_tangent", "E_1km"):
        assert record[key][0, 0].hex() == at_ground[key].hex()
    assert record["join_distance"][0, 0] == 0
    for i, (f, h_tx) in enumerate([(1e6, 0), (13.56e6, 1.5)]):
        for j, h in enumerate(heights):
            one = looprange.e1kw(f, ground="land-3ms", receiver_height=h,
                                 loop_height=h_tx)
            for key in one:
                assert record[key][i, j].hex() == one[key].hex(), key
