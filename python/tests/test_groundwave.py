"""looprange.groundwave against looprange-batch groundwave, its
broadcasting and its refusals."""

import numpy as np
import pytest

import looprange
from conftest import batch_error, batch_json, same_value

# Grounds, frequencies and N_s over the model's domain, its corners too; the
# distances run from 1 m to 10 000 km, on both sides of the switch to the
# residue series.
CASES = [
    (["--frequency", "1M", "--ground", "land-3ms"], dict(ground="land-3ms")),
    (["--frequency", "9k", "--ground", "sea-average-salinity"],
     dict(ground="sea-average-salinity")),
    (["--frequency", "30M", "--ground", "very-dry-ground"],
     dict(ground="very-dry-ground")),
    (["--frequency", "100k", "--ground", "medium-dry-ground",
      "--refractivity", "250"],
     dict(ground="medium-dry-ground", refractivity=250)),
    (["--frequency", "13.56M", "--sigma", "0.01", "--epsilon", "30",
      "--refractivity", "400"], dict(sigma=0.01, epsilon=30, refractivity=400)),
    (["--frequency", "10k", "--sigma", "0", "--epsilon", "2"],
     dict(sigma=0, epsilon=2)),
    (["--frequency", "30M", "--sigma", "1e8", "--epsilon", "1000"],
     dict(sigma=1e8, epsilon=1000)),
]


@pytest.mark.parametrize("cli, kwargs", CASES)
def test_agrees_with_the_cli_bit_for_bit(cli, kwargs):
    rows = batch_json("groundwave", *cli, "--distances", "1:10M:25:log")
    distances = np.array([row["distance"] for row in rows])
    E = looprange.groundwave(rows[0]["freq"], distances, **kwargs)
    assert [e.hex() for e in E] == [row["E"].hex() for row in rows]


# Paths of sections over the model's domain: onto the sea and back, grounds
# by their constants, an open end and a closed one, N_s and the lowest and
# highest frequencies; the distances from 1 m to the path's end or 10 000 km.
PATHS = [
    (["--frequency", "1M"], "land-3ms:20k,sea-average-salinity:50k,land-3ms",
     {}),
    (["--frequency", "9k"], "sea-low-salinity:100k,very-dry-ground", {}),
    (["--frequency", "30M", "--refractivity", "250"],
     "0.01/30:5k,1m/4:40k,sea-average-salinity:2M", dict(refractivity=250)),
    (["--frequency", "200k"], "dry-ground:1.5k,wet-ground:300k,ice-minus-1c:"
     "700k,sea-average-salinity", {}),
]


@pytest.mark.parametrize("cli, path, kwargs", PATHS)
def test_agrees_with_the_cli_along_a_path_bit_for_bit(cli, path, kwargs):
    end = "2M" if path.endswith(":2M") else "10M"
    rows = batch_json("groundwave", *cli, "--path", path, "--distances",
                      f"1:{end}:25:log")
    distances = np.array([row["distance"] for row in rows])
    E = looprange.groundwave(rows[0]["freq"], distances, path=path, **kwargs)
    assert [e.hex() for e in E] == [row["E"].hex() for row in rows]


def test_a_path_ends_where_its_lengths_add_up_within_rounding():
    # 100.1 + 200.2 is 300.29999999999995: 300.3 m is the end of this path.
    path = "land-3ms:100.1,sea-average-salinity:200.2"
    record = batch_json("groundwave", "--frequency", "1M", "--path", path,
                        "--distance", "300.3")
    E = looprange.groundwave(1e6, [300.3, 100.1], path=path)
    assert E[0].hex() == record["E"].hex()


# Another power than 1 kW, over a ground and along a path: as the CLI's
# --power, bit for bit; 1 kW given is the default; powers broadcast, and
# each shifts the field by 10 log10(P / 1 kW).
@pytest.mark.parametrize("cli, kwargs", [
    (["--ground", "medium-dry-ground", "--power", "30k"],
     dict(ground="medium-dry-ground", power=30e3)),
    (["--path", "land-3ms:20k,sea-average-salinity", "--power", "0.25"],
     dict(path="land-3ms:20k,sea-average-salinity", power=0.25)),
])
def test_power_agrees_with_the_cli_bit_for_bit(cli, kwargs):
    rows = batch_json("groundwave", "--frequency", "77.5k", *cli,
                      "--distances", "1:10M:25:log")
    distances = np.array([row["distance"] for row in rows])
    E = looprange.groundwave(77.5e3, distances, **kwargs)
    assert [e.hex() for e in E] == [row["E"].hex() for row in rows]


def test_power_broadcasts_and_shifts_the_field():
    E = looprange.groundwave(1e6, [[1e3], [1e5]], ground="land-3ms",
                             power=[1e3, 30e3, 1e-3])
    assert E.shape == (2, 3)
    assert list(E[:, 0]) == list(looprange.groundwave(
        1e6, [1e3, 1e5], ground="land-3ms"))
    assert E[0, 1] - E[0, 0] == pytest.approx(14.771212547196624, abs=1e-12)
    assert E[1, 2] - E[1, 0] == pytest.approx(-60.0, abs=1e-12)


def test_a_path_broadcasts_against_frequencies_and_refractivities():
    path = "land-3ms:20k,sea-average-salinity:50k,land-3ms"
    freqs = np.array([[1e5], [1e6], [1e5]])
    refractivities = [250, 315, 400]
    E = looprange.groundwave(freqs, 60e3, path=path,
                             refractivity=refractivities)
    assert E.shape == (3, 3)
    for i in range(3):
        for j in range(3):
            assert E[i, j] == looprange.groundwave(
                freqs[i, 0], 60e3, path=path, refractivity=refractivities[j])
    # A path of one open section is its ground.
    assert looprange.groundwave(1e6, 30e3, path="wet-ground") == \
        looprange.groundwave(1e6, 30e3, ground="wet-ground")


def test_a_ground_met_once_gives_the_same_field_as_a_curve():
    # Frequencies that change from one element to the next: the flat
    # formula is then taken without the roots of a curve.
    freqs = [1e6, 2e6, 3e6]
    rows = {f: batch_json("groundwave", "--frequency", f, "--ground",
                          "wet-ground", "--distances", "100:1M:9:log")
            for f in freqs}
    distances = np.array([row["distance"] for row in rows[1e6]])
    E = looprange.groundwave(np.tile(freqs, len(distances)),
                             np.repeat(distances, len(freqs)),
                             ground="wet-ground")
    expected = [rows[f][i]["E"] for i in range(len(distances)) for f in freqs]
    assert [e.hex() for e in E] == [e.hex() for e in expected]


def test_arguments_broadcast_as_numpy_broadcasts():
    freqs = np.array([[1e5], [1e6]])
    distances = [1e3, 1e4, 1e5]
    E = looprange.groundwave(freqs, distances, ground="land-3ms")
    assert E.shape == (2, 3)
    for i in range(2):
        for j in range(3):
            assert E[i, j] == looprange.groundwave(freqs[i, 0], distances[j],
                                                   ground="land-3ms")
    grounds = ["sea-low-salinity", "land-3ms", "dry-ground"]
    by_name = looprange.groundwave(1e6, 50e3, ground=grounds)
    assert list(by_name) == [looprange.groundwave(1e6, 50e3, ground=g)
                             for g in grounds]
    assert by_name[0] > by_name[1] > by_name[2]


def test_scalars_give_a_scalar_and_empty_arrays_an_empty_array():
    E = looprange.groundwave(1e6, 1e3, ground="medium-dry-ground")
    assert isinstance(E, np.float64)
    assert looprange.groundwave(1e6, np.array(1e3), sigma=1e-3,
                                epsilon=15) == E
    assert looprange.groundwave(1e6, [], ground="land-3ms").shape == (0,)
    assert looprange.groundwave(1e6, np.zeros((2, 0)) + 1,
                                ground="land-3ms").shape == (2, 0)


@pytest.mark.parametrize("cli, kwargs", CASES)
def test_a_scalar_is_the_element_of_an_array_bit_for_bit(cli, kwargs):
    # A scalar is evaluated alone (the roots its distance needs), an array
    # on one curve: the same figure either way, beyond the switch too.
    frequency = batch_json("groundwave", *cli)["freq"]
    distances = np.geomspace(1, 10e6, 41)
    E = looprange.groundwave(frequency, distances, **kwargs)
    alone = [looprange.groundwave(frequency, d, **kwargs) for d in distances]
    assert [e.hex() for e in alone] == [e.hex() for e in E]


def test_inputs_are_not_changed_and_any_strides_are_read():
    distances = np.arange(1.0, 21.0) * 1e3
    view = distances[::-2]
    before = view.copy()
    E = looprange.groundwave(1e6, view, ground="land-3ms")
    assert np.array_equal(view, before)
    assert list(E) == [looprange.groundwave(1e6, d, ground="land-3ms")
                       for d in before]


REFUSALS = [
    (dict(frequency=5000), "frequency: 5000 is outside the accepted range, "
     "9 kHz to 30 MHz"),
    (dict(distance=[1e3, 0, -1]), "distance[1]: 0 is outside the accepted "
     "range, 1 m to 10 Mm"),
    (dict(distance=[[1e3, 2e3], [3e3, 2e7]]), "distance[1, 1]: 2e+07 is "
     "outside the accepted range, 1 m to 10 Mm"),
    (dict(frequency=float("nan")), "frequency: 'nan' is not a number"),
    (dict(frequency=float("inf")), "frequency: 'inf' is not a number"),
    (dict(frequency="125k"), "frequency: could not convert string to float: "
     "'125k'"),
    (dict(refractivity=200), "refractivity: 200 is outside the accepted "
     "range, 250 to 400"),
    (dict(power=[1e3, 0]), "power[1]: 0 is outside the accepted range, "
     "1 mW to 10 MW"),
    (dict(ground="wet"), "ground: 'wet' is not a standard ground; one of: "
     "sea-low-salinity, sea-average-salinity, fresh-water, land-30ms, "
     "wet-ground, land-3ms, medium-dry-ground, dry-ground, very-dry-ground, "
     "ice-minus-1c, ice-minus-10c"),
    (dict(ground=[["land-3ms", "land-3ms"], ["land-3ms", "wet"]]),
     "ground[1, 1]: 'wet' is not a standard ground; one of:"),
    (dict(ground=5), "ground: 5 is not a name"),
    (dict(ground=None), "ground: the ground is required: give ground, sigma "
     "and epsilon, or path"),
    (dict(path="land-3ms:20k"), "path: give only one of ground, sigma and "
     "epsilon, or path"),
    (dict(ground=None, path=5), "path: a str as --path takes it, such as "
     "'land-3ms:20k,sea-average-salinity'"),
    (dict(ground=None, path="land-3ms:20k,sea:5k"), "path: section 2, "
     "'sea:5k': 'sea' is not a standard ground; one of: sea-low-salinity,"),
    (dict(ground=None, path="land-3ms:20k,wet-ground:5k",
          distance=[[1e3, 25e3], [26e3, 1e3]]), "distance[1, 0]: 26 km lies "
     "beyond the end of the path, at 25 km"),
    (dict(sigma=0.01), "ground: give either ground or sigma and epsilon, "
     "not both"),
    (dict(ground=None, sigma=0.01), "epsilon: required with sigma"),
    (dict(ground=None, sigma=[0.01, 0], epsilon=1), "sigma: 0 S/m with "
     "epsilon 1 is too near a vacuum to be a ground (the ground-wave model "
     "would give the field over a perfect conductor): its complex "
     "permittivity epsilon - j sigma/(omega epsilon0) lies 0 from a "
     "vacuum's, 1, at 30 MHz; a ground's lies 0.1 or more from it: give the "
     "ground's conductivity, or a permittivity of 1.1 or more (at [1] of the "
     "broadcast arguments)"),
    (dict(ground=None, sigma=1e-300, epsilon=1), "sigma: 1e-300 S/m with "
     "epsilon 1 is too near a vacuum to be a ground (the ground-wave model "
     "would give the field over a perfect conductor): its complex "
     "permittivity epsilon - j sigma/(omega epsilon0) lies 5.99e-298 from"),
    (dict(ground=None, path="0/1:5k,land-3ms"), "path: section 1, '0/1:5k': "
     "conductivity 0 S/m with permittivity 1 is too near a vacuum to be a "
     "ground (the ground-wave model would give the field over a perfect "
     "conductor): its complex permittivity epsilon - j sigma/(omega "
     "epsilon0) lies 0 from a vacuum's, 1, at 30 MHz; a ground's lies 0.1 "
     "or more from it"),
    (dict(ground=None, sigma=-1, epsilon=10), "sigma: -1 is outside the "
     "accepted range, 0 to 1e8 S/m"),
    (dict(frequency=[1e6, 2e6], distance=[1, 2, 3]), "distance: its shape "
     "(3,) does not broadcast with frequency's (2,)"),
]


@pytest.mark.parametrize("changes, message", REFUSALS)
def test_refusals_name_the_argument_and_the_first_bad_index(changes, message):
    kwargs = dict(frequency=1e6, distance=1e3, ground="land-3ms")
    kwargs.update(changes)
    with pytest.raises(ValueError) as refused:
        looprange.groundwave(**kwargs)
    assert str(refused.value).startswith(message)


# The same refusals as looprange-batch says them of its options.
@pytest.mark.parametrize("cli, kwargs", [
    (["--frequency", "5000", "--ground", "land-3ms"],
     dict(frequency=5000, ground="land-3ms")),
    (["--frequency", "1M", "--ground", "land-3ms", "--refractivity", "500"],
     dict(frequency=1e6, ground="land-3ms", refractivity=500)),
    (["--frequency", "1M", "--ground", "wet"], dict(frequency=1e6, ground="wet")),
    (["--frequency", "1M", "--sigma", "1"], dict(frequency=1e6, sigma=1)),
    (["--frequency", "1M"], dict(frequency=1e6)),
    (["--frequency", "1M", "--path", "land-3ms:20k", "--ground", "land-3ms"],
     dict(frequency=1e6, path="land-3ms:20k", ground="land-3ms")),
    (["--frequency", "1M", "--path", ""], dict(frequency=1e6, path="")),
    (["--frequency", "1M", "--path", "land-3ms:20k,sea:5k"],
     dict(frequency=1e6, path="land-3ms:20k,sea:5k")),
    (["--frequency", "1M", "--path", "land-3ms:0"],
     dict(frequency=1e6, path="land-3ms:0")),
    (["--frequency", "1M", "--path", "land-3ms:500", "--distance", "1k"],
     dict(frequency=1e6, path="land-3ms:500")),
])
def test_refusals_are_the_clis(cli, kwargs):
    expected = batch_error("groundwave", *cli)
    with pytest.raises(ValueError) as refused:
        looprange.groundwave(distance=1e3, **kwargs)
    for option in ("frequency", "refractivity", "ground", "sigma", "epsilon",
                   "path", "distance"):
        expected = expected.replace("--" + option, option)
    assert str(refused.value) == expected


# Antenna heights over a ground: the figures and the columns of
# looprange-batch groundwave at heights, bit for bit. The heights cover the
# model's ends (0 and 50 m), one given alone, both, and a loop lifted over
# a receiver at ground; the distances run across the short-range form, its
# join and the switch to the residue series.
HEIGHTS = [
    (["--frequency", "13.56M", "--ground", "land-3ms",
      "--receiver-height", "10"], dict(ground="land-3ms", receiver_height=10)),
    (["--frequency", "13.56M", "--ground", "fresh-water",
      "--receiver-height", "50", "--loop-height", "1.5"],
     dict(ground="fresh-water", receiver_height=50, loop_height=1.5)),
    (["--frequency", "1M", "--ground", "sea-average-salinity",
      "--loop-height", "30"],
     dict(ground="sea-average-salinity", loop_height=30)),
    (["--frequency", "30M", "--sigma", "1e-4", "--epsilon", "3",
      "--receiver-height", "2", "--loop-height", "50",
      "--refractivity", "400", "--power", "2.5"],
     dict(sigma=1e-4, epsilon=3, receiver_height=2, loop_height=50,
          refractivity=400, power=2.5)),
    (["--frequency", "100k", "--ground", "dry-ground",
      "--receiver-height", "0", "--loop-height", "0"],
     dict(ground="dry-ground", receiver_height=0, loop_height=0)),
    # Along a path: form and join_distance are those of the receiver's
    # section's ground alone, as the command's.
    (["--frequency", "30M", "--path", "land-3ms:20k,sea-average-salinity",
      "--receiver-height", "10", "--loop-height", "1.5"],
     dict(path="land-3ms:20k,sea-average-salinity", receiver_height=10,
          loop_height=1.5)),
]
HEIGHTS_KEYS = ["E", "h_rx", "h_tx", "form", "join_distance"]


@pytest.mark.parametrize("cli, kwargs", HEIGHTS)
def test_heights_agree_with_the_cli_bit_for_bit(cli, kwargs):
    rows = batch_json("groundwave", *cli, "--distances", "1:10M:41:log")
    distances = np.array([row["distance"] for row in rows])
    record = looprange.groundwave(rows[0]["freq"], distances, **kwargs)
    assert list(record) == HEIGHTS_KEYS
    for key in HEIGHTS_KEYS:
        assert [same_value(v, row[key]) for v, row in zip(record[key], rows)] \
            == [True] * len(rows), key
    # One element alone is the element of the array.
    for i in (0, 17, 30, 40):
        one = looprange.groundwave(rows[0]["freq"], distances[i], **kwargs)
        assert one["E"].hex() == record["E"][i].hex()
        assert one["form"] == record["form"][i]


def test_heights_broadcast_and_at_zero_are_the_field_at_ground():
    d = np.geomspace(1, 1e7, 31)
    at_ground = looprange.groundwave(13.56e6, d, ground="land-3ms")
    record = looprange.groundwave(13.56e6, d[:, None], ground="land-3ms",
                                  receiver_height=[0, 10, 30])
    assert record["E"].shape == (31, 3)
    assert [e.hex() for e in record["E"][:, 0]] == \
        [e.hex() for e in at_ground]
    assert list(record["form"][:, 0]) == ["long_range"] * 31
    assert list(record["join_distance"][0]) == [
        looprange.groundwave(13.56e6, 1e3, ground="land-3ms",
                             receiver_height=h)["join_distance"]
        for h in (0, 10, 30)]
    assert record["join_distance"][0, 0] == 0
    assert list(record["h_rx"][5]) == [0, 10, 30]
    assert list(record["h_tx"][5]) == [0, 0, 0]
    # Each column of the broadcast is the call at its height alone.
    for j, h in enumerate((10, 30)):
        alone = looprange.groundwave(13.56e6, d, ground="land-3ms",
                                     receiver_height=h)
        assert [e.hex() for e in record["E"][:, j + 1]] == \
            [e.hex() for e in alone["E"]]
    # Without a height the result is E alone, as ever.
    assert isinstance(looprange.groundwave(1e6, 1e3, ground="land-3ms",
                                           receiver_height=None), np.float64)


# Refused heights: the messages looprange-batch gives for its options, in
# the words of the arguments.
@pytest.mark.parametrize("cli, kwargs", [
    (["--ground", "land-3ms", "--receiver-height", "50.5"],
     dict(ground="land-3ms", receiver_height=50.5)),
    (["--ground", "land-3ms", "--loop-height", "-1"],
     dict(ground="land-3ms", loop_height=-1)),
    (["--ground", "land-3ms", "--receiver-height", "nan"],
     dict(ground="land-3ms", receiver_height=float("nan"))),
    (["--path", "land-3ms:2k,sea-average-salinity", "--loop-height", "51"],
     dict(path="land-3ms:2k,sea-average-salinity", loop_height=51)),
])
def test_refused_heights_are_the_clis(cli, kwargs):
    expected = batch_error("groundwave", "--frequency", "1M", *cli)
    for option in ("receiver-height", "loop-height", "path"):
        expected = expected.replace("--" + option, option.replace("-", "_"))
    for call in (lambda: looprange.groundwave(1e6, 1e3, **kwargs),
                 lambda: looprange.e1kw(1e6, **kwargs)):
        with pytest.raises(ValueError) as refused:
            call()
        assert str(refused.value) == expected


def test_the_first_refused_height_in_an_array_is_named():
    with pytest.raises(ValueError) as refused:
        looprange.groundwave(1e6, 1e3, ground="land-3ms",
                             receiver_height=[[0, 10], [51, float("nan")]])
    assert str(refused.value) == ("receiver_height[1, 0]: 51 is outside the "
                                  "accepted range, 0 to 50 m")
