"""looprange.interference_range against looprange-batch range: every key
and value of its JSON, over scenarios in every regime; broadcasting; and
the refusals."""

import numpy as np
import pytest

import looprange
from conftest import assert_same_record, batch_error, batch_json, same_value


def cli_args(scenario):
    """A scenario's options as looprange-batch takes them."""
    args = []
    for name, value in scenario.items():
        args.append("--" + name)
        if value is not True:
            args.append(value)
    return args


def kwargs(scenario):
    """The same scenario as keyword arguments."""
    return {name.replace("-", "_"): value
            for name, value in scenario.items()}


ROAD = {"frequency": 125e3, "field-limit": 42, "distance": 10, "E1kW": 80,
        "noise": 30, "bandwidth": 9000}

# Every regime, at ground level and airborne; E_1kW given, over a standard
# ground or one given by its constants; the threshold a service level, a
# noise given or computed; the notes of the studies tool.
SCENARIOS = [
    ROAD,
    {"frequency": 13.56e6, "field-limit": 60, "ground": "wet-ground",
     "noise-environment": "city", "bandwidth": 9e3, "broadband": True},
    {"frequency": 6.78e6, "field-limit": 50, "distance": 3, "airborne": True,
     "noise-environment": "rural", "bandwidth": 9e3},
    {"frequency": 1e6, "field-limit": 100, "ground": "sea-average-salinity",
     "service-level": -10, "bandwidth": 9e3},
    {"frequency": 1e6, "field-limit": 40, "sigma": 1e-3, "epsilon": 15,
     "noise-environment": "rural", "bandwidth": 9e3},
    {"frequency": 10e3, "field-limit": 150, "ground": "sea-low-salinity",
     "service-level": -100, "bandwidth": 9e3},
    {"frequency": 9e3, "field-limit": 42, "ground": "land-3ms", "noise": 30,
     "bandwidth": 2700},
    {"frequency": 316227.7660168379, "field-limit": 42,
     "ground": "medium-dry-ground", "noise-environment": "rural",
     "bandwidth": 9e3},
    {"frequency": 30e6, "field-limit": -100, "distance": 0.01, "E1kW": 200,
     "service-level": 200, "bandwidth": 1, "broadband": True},
    # Along a path onto the sea, where the field rises again.
    {"frequency": 1e6, "field-limit": 80,
     "path": "land-3ms:20k,sea-average-salinity:50k,land-3ms",
     "service-level": -10, "bandwidth": 9e3},
    # The criteria of a protection study.
    {"frequency": 77.5e3, "field-limit": 78, "E1kW": 109.49,
     "wanted-field": 29.26, "protection-ratio": 20, "bandwidth": 9e3},
    {"frequency": 13.56e6, "field-limit": 60, "ground": "land-3ms",
     "noise-environment": "rural", "noise-decile": "lower", "i-n": -6,
     "bandwidth": 9e3},
    # Antennas above the ground: the long-range form, and the short-range
    # rays with the field rising near the mast.
    {"frequency": 14.1e6, "field-limit": 42, "sigma": 3e-3, "epsilon": 22,
     "noise": 10, "bandwidth": 2700, "receiver-height": 10,
     "loop-height": 1.5},
    {"frequency": 28e6, "field-limit": 20, "ground": "very-dry-ground",
     "noise": 10, "bandwidth": 2700, "receiver-height": 50},
    # The loop's moment in place of its field limit.
    {"frequency": 13.56e6, "dipole-moment": 0.05, "distance": 3,
     "ground": "wet-ground", "noise": 10, "bandwidth": 1e4},
]


@pytest.mark.parametrize("scenario", SCENARIOS)
def test_agrees_with_the_cli_bit_for_bit(scenario):
    expected = batch_json("range", *cli_args(scenario))
    record = looprange.interference_range(**kwargs(scenario))
    assert_same_record(record, expected)
    assert tuple(record) == looprange.RANGE_KEYS


def test_the_regimes_of_the_table_are_all_met():
    regimes = {looprange.interference_range(**kwargs(s))["regime"]
               for s in SCENARIOS}
    assert regimes == {"regime_near_inside", "regime_near_close",
                       "regime_20dB", "regime_40dB"}


PLACES = [
    {"frequency": 1e6, "field-limit": 42, "ground": "land-3ms",
     "noise-environment": "rural", "latitude": 50, "longitude": 8,
     "month": 1, "local-hour": 22, "bandwidth": 9e3},
    {"frequency": 200e3, "field-limit": 60, "E1kW": 90,
     "noise-environment": "city", "latitude": -20, "longitude": -60,
     "month": 7, "local-hour": 3, "no-galactic": True, "bandwidth": 9e3},
]


@pytest.mark.parametrize("scenario", PLACES)
def test_at_a_place_agrees_with_the_cli_bit_for_bit(scenario, p372_data):
    expected = batch_json("range", *cli_args(scenario), "--p372-data",
                          p372_data)
    record = looprange.interference_range(**kwargs(scenario),
                                          p372_data=p372_data)
    assert_same_record(record, expected)


@pytest.mark.parametrize("decile", ["lower", "median", "upper"])
def test_noise_deciles_are_those_of_the_noise_command(decile, p372_data):
    # The place, season and hour where the P.372 sum lies below its
    # strongest source.
    place = dict(latitude=65, longitude=-150, month=7, local_hour=10)
    noise = looprange.noise(100e3, "rural", **place, p372_data=p372_data)
    figure = {"lower": noise["FamT"] - noise["DlT"], "median": noise["FamT"],
              "upper": noise["FamT"] + noise["DuT"]}[decile]
    # E_noise in 2.7 kHz of the figure at 0.1 MHz.
    expected = figure + 20 * np.log10(0.1) + 10 * np.log10(2700) - 95.5
    record = looprange.interference_range(
        frequency=100e3, field_limit=42, E1kW=80, noise_environment="rural",
        **place, noise_decile=decile, bandwidth=9e3, p372_data=p372_data)
    assert record["E_noise"] == pytest.approx(expected, abs=1e-9)
    assert record["noise_decile"] == decile
    assert "noise_total_below_source" in record["notes"]


def assert_elements_are_scalar_calls(record, calls):
    """Each element of a record is what a call with its arguments gives."""
    for index, call in calls.items():
        alone = looprange.interference_range(**call)
        for key in looprange.RANGE_KEYS:
            theirs = alone[key]
            if isinstance(theirs, np.generic):
                theirs = theirs.item()
            if isinstance(theirs, tuple):
                theirs = list(theirs)
            assert same_value(record[key][index], theirs), (index, key)


def test_scalars_give_numpy_scalars_and_python_texts():
    record = looprange.interference_range(
        frequency=1e6, field_limit=60, distance=10, ground="land-3ms",
        noise=30, bandwidth=9e3)
    array = looprange.interference_range(
        frequency=[1e6], field_limit=60, distance=10, ground="land-3ms",
        noise=30, bandwidth=9e3)
    for key in looprange.RANGE_KEYS:
        value, element = record[key], array[key][0]
        if isinstance(element, np.generic):
            assert type(value) is type(element), key
            assert same_value(value, element.item()), key
        else:
            assert value == element, key
    assert isinstance(record["d_interference"], np.float64)
    assert isinstance(record["notes"], tuple)


def test_arguments_broadcast_as_numpy_broadcasts():
    limits = np.array([[20.0], [60.0], [100.0]])
    distances = [1, 3, 10, 30]
    environments = ["rural", "city", "quiet-rural", "residential"]
    record = looprange.interference_range(
        frequency=1e6, field_limit=limits, distance=distances,
        ground="land-3ms", noise_environment=environments, bandwidth=9e3)
    assert record["d_interference"].shape == (3, 4)
    assert record["E_noise_source"][1, 2] == "environment quiet-rural"
    assert_elements_are_scalar_calls(record, {
        (i, j): dict(frequency=1e6, field_limit=limits[i, 0],
                     distance=distances[j], ground="land-3ms",
                     noise_environment=environments[j], bandwidth=9e3)
        for i in range(3) for j in range(4)})


def test_a_large_call_run_in_slices_gives_the_values_of_small_calls():
    # Enough elements for several threads, with grounds, regimes and notes
    # that differ from one element to the next: every value, the texts
    # among them, is that of calls too small to be cut.
    n = 90_000
    grounds = np.array(looprange.GROUNDS)[np.arange(n) % 7]
    arguments = dict(frequency=np.geomspace(9e3, 30e6, n),
                     field_limit=np.linspace(20, 120, n) % 97 + 10,
                     ground=grounds, noise_environment="rural",
                     bandwidth=9e3)
    whole = looprange.interference_range(**arguments)
    for start in range(0, n, 15_000):
        part = looprange.interference_range(**{
            k: v[start:start + 15_000] if isinstance(v, np.ndarray) else v
            for k, v in arguments.items()})
        for key in looprange.RANGE_KEYS:
            mine, theirs = whole[key][start:start + 15_000], part[key]
            if mine.dtype.kind == "f":
                assert np.array_equal(mine.view(np.int64),
                                      theirs.view(np.int64)), key
            else:
                assert list(mine) == list(theirs), key


def test_curves_kept_from_call_to_call_change_no_value():
    # Each thread keeps the curves of its calls for the next: the same calls
    # in the opposite order, and again after a call that fills the cache with
    # other curves, give the same bits, at ground level and raised.
    calls = [dict(frequency=f, field_limit=limit, ground=g, noise=10,
                  bandwidth=9e3, receiver_height=h)
             for f in (125e3, 1e6, 13.56e6) for g in ("land-3ms", "sea-average-salinity")
             for limit in (40, 80) for h in (0, 10)]

    def run(order):
        return {i: looprange.interference_range(**calls[i]) for i in order}

    forward = run(range(len(calls)))
    looprange.interference_range(frequency=np.geomspace(9e3, 30e6, 500),
                                 field_limit=60, ground="wet-ground", noise=10,
                                 bandwidth=9e3)
    backward = run(reversed(range(len(calls))))
    for i in range(len(calls)):
        for key in ("d_interference", "d_curve", "E_1kW", "d_tangent"):
            assert np.float64(forward[i][key]).view(np.int64) == \
                np.float64(backward[i][key]).view(np.int64), (calls[i], key)


def test_flags_may_differ_from_one_element_to_the_next():
    # A wide receiver: the broadband correction differs.
    broadband = [[False], [True]]
    bandwidths = [9e3, 200e3]
    record = looprange.interference_range(
        frequency=6.78e6, field_limit=50, airborne=True, noise=20,
        bandwidth=bandwidths, broadband=broadband)
    assert record["MaxINR"][0, 1] == 0 and record["MaxINR"][1, 1] != 0
    assert_elements_are_scalar_calls(record, {
        (i, j): dict(frequency=6.78e6, field_limit=50, airborne=True,
                     noise=20, bandwidth=bandwidths[j],
                     broadband=broadband[i][0])
        for i in range(2) for j in range(2)})


REFUSALS = [
    (dict(frequency=5000), "frequency: 5000 is outside the accepted range, "
     "9 kHz to 30 MHz"),
    (dict(field_limit=[40, 300]), "field_limit[1]: 300 is outside the "
     "accepted range, -100 to 200 dBuA/m"),
    (dict(distance=0), "distance: 0 is outside the accepted range, 0.01 m to "
     "10 km"),
    (dict(bandwidth=None), "bandwidth: required, but not given"),
    (dict(ground="land-3ms"), "ground: give only one of E1kW, ground, sigma "
     "and epsilon, or path"),
    (dict(E1kW=None), "E1kW: a ground-wave field is required at ground "
     "level: give E1kW, ground, sigma and epsilon, or path (or airborne)"),
    (dict(E1kW=None, path="land-3ms:500"), "path: the path ends at "
     "500 m, short of 1 km, where E_1kW is taken"),
    (dict(E1kW=None, path="0/1:5k,land-3ms"), "path: section 1, "
     "'0/1:5k': conductivity 0 S/m with permittivity 1 is too near a vacuum "
     "to be a ground (the ground-wave model would give the field over a "
     "perfect conductor): its complex permittivity epsilon - j sigma/(omega "
     "epsilon0) lies 0 from a vacuum's, 1, at 30 MHz; a ground's lies 0.1 or "
     "more from it: give the ground's conductivity, or a permittivity of 1.1 "
     "or more"),
    (dict(E1kW=None, path=5), "path: a str as --path takes it, such as "
     "'land-3ms:20k,sea-average-salinity'"),
    (dict(noise=None), "service_level: the range needs a threshold: give "
     "service_level, noise or noise_environment"),
    (dict(airborne=[False, True]), "E1kW: applies at ground level only, not "
     "with airborne (at [1] of the broadcast arguments)"),
    (dict(latitude=50, longitude=8, month=1, local_hour=0),
     "latitude: applies only with noise_environment"),
    (dict(noise=None, noise_environment="galactic", latitude=50,
          longitude=8, month=1, local_hour=0),
     "noise_environment: galactic is not man-made noise; at a place give "
     "city, residential, rural or quiet-rural (a place adds galactic noise "
     "by itself)"),
    (dict(noise=None, noise_environment=["rural", "urban"]),
     "noise_environment[1]: 'urban' is not a noise environment; one of: "
     "city, residential, rural, quiet-rural, galactic"),
    (dict(field_limit=[40, 50], distance=[1, 2, 3]), "distance: its shape "
     "(3,) does not broadcast with field_limit's (2,)"),
    (dict(broadband="yes"), "broadband: True or False, or an array of them, "
     "not 'yes'"),
]


# A coil N, I, A in place of the field limit: each factor positive and
# finite, the three given together, and not beside the field limit or the
# moment.
REFUSALS += [
    (dict(field_limit=None, coil=(5, 0, 0.02)),
     "coil: the current, 0, must be positive and finite"),
    (dict(field_limit=None, coil=([5, -1], 0.1, 0.02)),
     "coil[1]: the turns, -1, must be positive and finite"),
    (dict(field_limit=None, coil=(5, 0.1, np.inf)),
     "coil: the area, inf, must be positive and finite"),
    (dict(field_limit=None, coil=(5, 0.1)),
     "coil: a tuple of 3 factors, not (5, 0.1)"),
    (dict(field_limit=None, coil="5,0.1,0.02"),
     "coil: a tuple of 3 factors, not '5,0.1,0.02'"),
    (dict(coil=(5, 0.1, 0.02)), "coil: give field_limit, dipole_moment, "
     "coil or separation, not field_limit too"),
    (dict(field_limit=None, dipole_moment=0.01, coil=(5, 0.1, 0.02)),
     "coil: give field_limit, dipole_moment, coil or separation, not "
     "dipole_moment too"),
    # The field limit a coil or moment gives, element by element.
    (dict(frequency=13.56e6, field_limit=None, distance=0.01,
          coil=([0.03125, 1000], 1, 1)),
     "coil: the field limit it gives at the measuring distance, "
     "284.0364378578261 dBuA/m, is outside -100 to 200 dBuA/m (at [1] of "
     "the broadcast arguments)"),
    (dict(frequency=13.56e6, field_limit=None, distance=0.01,
          dipole_moment=[0.03125, 1e6]),
     "dipole_moment: the field limit it gives at the measuring distance, "
     "344.0364378578261 dBuA/m, is outside -100 to 200 dBuA/m (at [1] of "
     "the broadcast arguments)"),
]


@pytest.mark.parametrize("changes, message", REFUSALS)
def test_refusals_name_the_argument_and_the_first_bad_index(changes, message):
    arguments = kwargs(ROAD)
    arguments.update(changes)
    with pytest.raises(ValueError) as refused:
        looprange.interference_range(**arguments)
    assert str(refused.value) == message


def test_refusals_are_the_clis():
    expected = batch_error("range", *cli_args(ROAD), "--ground", "land-3ms")
    with pytest.raises(ValueError) as refused:
        looprange.interference_range(**kwargs(ROAD), ground="land-3ms")
    for option in ("E1kW", "ground", "sigma", "epsilon", "path"):
        expected = expected.replace("--" + option, option)
    assert str(refused.value) == expected


COIL = {"frequency": 13.56e6, "distance": 3, "ground": "wet-ground",
        "noise": 10, "bandwidth": 1e4}


def test_a_coil_agrees_with_the_cli_bit_for_bit():
    # The CLI shows the coil given beside m, which the record has not.
    expected = batch_json("range", *cli_args(COIL), "--coil", "2,250m,0.1")
    assert expected.pop("coil") == "2,0.25,0.1"
    record = looprange.interference_range(**kwargs(COIL), coil=(2, 0.25, 0.1))
    assert_same_record(record, expected)
    assert record["m"] == pytest.approx(2 * 0.25 * 0.1, rel=1e-15)


def test_a_coils_factors_broadcast_as_numbers_do():
    record = looprange.interference_range(
        **kwargs(COIL), coil=([[1], [4]], [0.1, 0.2, 0.3], 0.05))
    assert record["m"].shape == (2, 3)
    assert_elements_are_scalar_calls(record, {
        (i, j): dict(kwargs(COIL), coil=(n, current, 0.05))
        for i, n in enumerate([1, 4])
        for j, current in enumerate([0.1, 0.2, 0.3])})


def test_a_call_without_elements_gives_empty_arrays():
    for source in (dict(coil=(np.array([]), 1, 1)),
                   dict(dipole_moment=np.array([]))):
        record = looprange.interference_range(**kwargs(COIL), **source)
        assert record["m"].shape == (0,)
