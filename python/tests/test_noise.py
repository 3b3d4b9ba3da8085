"""looprange.noise against looprange-batch noise, without and with a place,
its broadcasting and its refusals."""

import os
import pathlib

import numpy as np
import pytest

import looprange
from conftest import assert_same_record, batch_error, batch_json


def element(record, i):
    return {key: value[i] for key, value in record.items()}


# Every environment, below and above 0.3 MHz where the fits are
# extrapolated, at the ends of the frequencies and of the bandwidths.
CASES = [
    ("city", 1e6, 2700), ("residential", 9e3, 2700), ("rural", 299e3, 9e3),
    ("quiet-rural", 30e6, 1), ("galactic", 13.56e6, 100e6),
]


def test_agrees_with_the_cli_bit_for_bit():
    record = looprange.noise([f for _, f, _ in CASES],
                             [e for e, _, _ in CASES],
                             bandwidth=[b for _, _, b in CASES])
    for i, (environment, freq, bandwidth) in enumerate(CASES):
        expected = batch_json("noise", "--frequency", freq, "--noise-environment",
                              environment, "--bandwidth", bandwidth)
        assert_same_record(element(record, i), expected)


def test_a_scalar_call_gives_scalars():
    record = looprange.noise(1e6, "city")
    assert_same_record(record, batch_json("noise", "--frequency", "1M",
                                          "--noise-environment", "city"))
    assert isinstance(record["E_noise"], np.float64)
    assert record["environment"] == "city"


def test_environments_broadcast_against_frequencies():
    freqs = np.array([[1e5], [1e6], [1e7]])
    record = looprange.noise(freqs, looprange.NOISE_ENVIRONMENTS)
    assert record["E_noise"].shape == (3, len(looprange.NOISE_ENVIRONMENTS))
    assert record["environment"][2, 1] == looprange.NOISE_ENVIRONMENTS[1]
    assert record["freq"][2, 1] == 1e7
    assert record["Fam"][1, 0] == looprange.noise(1e6, "city")["Fam"]


# Places of both hemispheres, every block of the day, with and without
# galactic noise; the ITU's own example first (40N 165E, January, 00-04 h).
PLACES = [
    (40, 165, 1, 0, "city", 1e6, False),
    (50, 8, 1, 22, "rural", 9e3, False),
    (-33.9, 18.4, 7, 5, "quiet-rural", 300e3, True),
    (0, -180, 12, 13, "residential", 30e6, False),
    (-90, 180, 4, 17, "rural", 5e6, True),
]


def test_at_a_place_agrees_with_the_cli_bit_for_bit(p372_data):
    columns = list(zip(*PLACES))
    record = looprange.noise(columns[5], columns[4], latitude=columns[0],
                             longitude=columns[1], month=columns[2],
                             local_hour=columns[3], no_galactic=columns[6],
                             p372_data=p372_data)
    for i, (lat, lon, month, hour, env, freq, no_galactic) in enumerate(
            PLACES):
        expected = batch_json(
            "noise", "--frequency", freq, "--noise-environment", env, "--latitude",
            lat, "--longitude", lon, "--month", month, "--local-hour", hour,
            "--p372-data", p372_data, *(["--no-galactic"] if no_galactic else []))
        assert_same_record(element(record, i), expected)


def test_the_folder_of_the_files_may_come_from_the_environment(
        p372_data, monkeypatch):
    monkeypatch.setenv("LOOPRANGE_P372_DATA", p372_data)
    record = looprange.noise(1e6, "city", 40, 165, 1, 0)
    assert round(float(record["FaA"]), 3) == 60.733
    assert record["block"] == "00-04 h"


def test_the_folder_may_be_bytes_or_a_path_object(p372_data, tmp_path):
    # A folder whose name is no UTF-8, as Python gives it: bytes, its str
    # with the bytes escaped as surrogates, and a path object of either.
    folder = tmp_path / os.fsdecode(b"p372-\xff")
    folder.mkdir()
    for month in range(1, 13):
        name = f"COEFF{month:02d}W.txt"
        (folder / name).symlink_to(os.path.join(p372_data, name))
    expected = looprange.noise(1e6, "city", 40, 165, 1, 0, p372_data=p372_data)
    for given in (os.fsencode(p372_data), pathlib.Path(p372_data),
                  os.fsencode(folder), str(folder), folder,
                  pathlib.PurePosixPath(os.fsencode(folder).decode(
                      "utf-8", "surrogateescape"))):
        record = looprange.noise(1e6, "city", 40, 165, 1, 0, p372_data=given)
        assert float(record["FaA"]).hex() == float(expected["FaA"]).hex(), \
            given


REFUSALS = [
    (dict(noise_environment="town"), "noise_environment: 'town' is not a noise "
     "environment; one of: city, residential, rural, quiet-rural, galactic"),
    (dict(frequency=[1e6, 8e3]), "frequency[1]: 8000 is outside the accepted "
     "range, 9 kHz to 30 MHz"),
    (dict(bandwidth=0), "bandwidth: 0 is outside the accepted range, 1 Hz to "
     "100 MHz"),
    (dict(latitude=50), "longitude: required with latitude"),
    (dict(month=1, local_hour=0), "latitude: required with month"),
    (dict(no_galactic=True), "no_galactic: applies only with latitude"),
    (dict(latitude=50, longitude=8, month=1, local_hour=[0, 2.5]),
     "local_hour[1]: '2.5' is not a whole number from 0 to 23"),
    (dict(latitude=50, longitude=8, month=13, local_hour=0),
     "month: '13' is not a whole number from 1 to 12"),
    (dict(latitude=91, longitude=8, month=1, local_hour=0),
     "latitude: 91 is outside the accepted range, -90 to 90 deg"),
    (dict(noise_environment=["city", "galactic"], latitude=50, longitude=8,
          month=1, local_hour=0),
     "noise_environment[1]: galactic is not man-made noise; at a place give city, "
     "residential, rural or quiet-rural (a place adds galactic noise by "
     "itself)"),
    (dict(latitude=50, longitude=8, month=1, local_hour=0,
          p372_data="/nonexistent"),
     "p372_data: /nonexistent: cannot be read as the folder of the P.372 "
     "coefficient files: No such file or directory"),
    (dict(latitude=50, longitude=8, month=1, local_hour=0,
          p372_data=b"/nonexistent"),
     "p372_data: /nonexistent: cannot be read as the folder of the P.372 "
     "coefficient files: No such file or directory"),
    (dict(no_galactic="yes"), "no_galactic: True or False, or an array of "
     "them, not 'yes'"),
]


@pytest.mark.parametrize("changes, message", REFUSALS)
def test_refusals_name_the_argument_and_the_first_bad_index(changes, message):
    kwargs = dict(frequency=1e6, noise_environment="city")
    kwargs.update(changes)
    with pytest.raises(ValueError) as refused:
        looprange.noise(**kwargs)
    assert str(refused.value) == message


def test_a_place_without_the_files_says_how_to_give_them(monkeypatch):
    monkeypatch.delenv("LOOPRANGE_P372_DATA", raising=False)
    with pytest.raises(ValueError) as refused:
        looprange.noise(1e6, "city", 50, 8, 1, 0)
    assert str(refused.value) == (
        "p372_data: the noise at a place needs the ITU-R P.372 coefficient "
        "files COEFF01W.txt .. COEFF12W.txt: give their folder as p372_data "
        "or in the environment variable LOOPRANGE_P372_DATA")


def test_refusals_are_the_clis():
    expected = batch_error("noise", "--frequency", "1M", "--noise-environment",
                           "city", "--latitude", "50", "--longitude", "8",
                           "--month", "1", "--local-hour", "2.5")
    with pytest.raises(ValueError) as refused:
        looprange.noise(1e6, "city", 50, 8, 1, 2.5)
    assert str(refused.value) == expected.replace("--local-hour", "local_hour")
