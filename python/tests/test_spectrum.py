"""looprange-batch spectrum: every row is range (with --separation, limit)
run at the emission's frequency with the same inputs, key for key and bit
for bit, over random carriers, masks and victims; and the hand-worked
cases of the wireless charger and the 13.56 MHz reader."""

import json
import random

import numpy as np
import pytest

from conftest import batch_json, run_batch


def spectrum_rows(*args):
    status, out, err = run_batch("spectrum", *args, "--format", "jsonl")
    assert status in (0, 2), err
    return [json.loads(line) for line in out.splitlines()]


def forward_args(row, fixed):
    """The options of range for a row: its frequency, the limit it took
    (the mask's row, or a level given with its distance), its victim."""
    args = ["--frequency", repr(row["freq"])]
    if row["limit"]:
        args += ["--limit", row["limit"]]
    else:
        args += ["--field-limit", repr(row["H_dBuA"]), "--distance",
                 repr(row["r"])]
    if row["victim"]:
        args += ["--victim", row["victim"]]
    return args + fixed


VICTIMS = ["lw-broadcast-region1", "mw-broadcast-region1", "us-am-classB-day",
           "us-am-first-adjacent", "ndb-adf", "navtex-518k",
           "radio-astronomy-13mhz"]


def random_cases(count, seed=20270104):
    """Carriers under an FCC mask (harmonics by 15.209) or an inductive
    mask (harmonics' levels from a file), against the victims holding each
    emission or a few named; a criterion of the options or the victims';
    with or without a separation."""
    draw = random.Random(seed)
    cases = []
    for _ in range(count):
        mask = draw.choice(["fcc-15-209", "fcc-15-225", "nl2015-ind",
                            "erc-70-03-annex9"])
        carrier = {"fcc-15-225": 13.56e6,
                   "erc-70-03-annex9": round(draw.uniform(20e3, 135e3), -2)
                   }.get(mask, round(10 ** draw.uniform(4.2, 6.3), -2))
        levels = ([(n * carrier, round(draw.uniform(-20, 40), 1))
                   for n in range(2, 5)]
                  if mask in ("nl2015-ind", "erc-70-03-annex9") else [])
        fixed = ["--ground", draw.choice(["land-3ms", "sea-average-salinity",
                                          "dry-ground"]),
                 "--bandwidth", "9k"]
        # A criterion of the options, for the emissions no victim holds
        # (and in place of the victims' own): the noise, or a level.
        if draw.random() < 0.5:
            fixed += ["--noise-environment", draw.choice(["rural", "city"])]
        elif draw.random() < 0.5:
            fixed += ["--service-level", str(draw.choice([0, 20, 40]))]
        victims = []
        if draw.random() < 0.5:
            for victim in draw.sample(VICTIMS, 2):
                victims += ["--victim", victim]
        separation = ["--separation", str(draw.choice([100, 1000, 5000]))] \
            if draw.random() < 0.4 else []
        cases.append((carrier, mask, levels, fixed, victims, separation))
    return cases


@pytest.mark.parametrize("carrier,mask,levels,fixed,victims,separation",
                         random_cases(16))
def test_every_row_is_the_forward_model(tmp_path, carrier, mask, levels,
                                        fixed, victims, separation):
    emissions = tmp_path / "emissions.csv"
    emissions.write_text("frequency,level\n" + "".join(
        "%r,%r\n" % (f, level) for f, level in levels))
    status, out, err = run_batch(
        "spectrum", "--frequency", repr(carrier), "--harmonics", "4",
        "--limit", mask, *(["--emissions", emissions] if levels else []),
        *fixed, *victims, *separation, "--format", "jsonl")
    if status == 2 and not out:
        # Refused whole: nothing to study (no victim holds an emission and
        # no criterion is given), as its message says.
        assert "no victim of the library holds an emission" in err, err
        return
    compared = 0
    for row in map(json.loads, out.splitlines()):
        if row.get("error"):
            continue
        command = "limit" if separation else "range"
        theirs = batch_json(command, *forward_args(row, fixed), *separation)
        for key, value in theirs.items():
            assert row[key] == value, (key, row["freq"], row["victim"])
        compared += 1
    assert compared > 0


def row_of(rows, freq, victim):
    found = [r for r in rows
             if r.get("freq") == freq and r.get("victim") == victim]
    assert len(found) == 1, (freq, victim)
    return found[0]


def test_the_wireless_chargers_harmonics_on_the_victims():
    rows = spectrum_rows("--frequency", "85k", "--harmonics", "9",
                         "--limit", "fcc-15-209", "--ground", "land-3ms",
                         "--bandwidth", "9k")
    # 85 kHz x 9 = 765 kHz on a 9 kHz channel centre.
    ninth = row_of(rows, 765e3, "mw-broadcast-region1")
    assert (ninth["harmonic"], ninth["channel"], ninth["channel_offset"]) == \
        (9, 765e3, 0)
    # x 2 = 170 kHz in LF broadcasting, 1 kHz below 171 kHz.
    second = row_of(rows, 170e3, "lw-broadcast-region1")
    assert (second["harmonic"], second["channel"],
            second["channel_offset"]) == (2, 171e3, -1e3)
    # 15.209 at 490 kHz: 24000/490 uV/m = 33.80 dBuV/m at 30 m.
    carrier = spectrum_rows("--frequency", "490k", "--limit", "fcc-15-209",
                            "--ground", "land-3ms", "--bandwidth", "9k",
                            "--victim", "ndb-adf")[0]
    assert carrier["E_limit"] == pytest.approx(33.80, abs=0.005)
    assert carrier["r"] == 30


def test_a_readers_second_harmonic_is_under_15_209():
    rows = spectrum_rows("--frequency", "13.56M", "--harmonics", "2",
                         "--limit", "fcc-15-225", "--ground", "land-3ms",
                         "--noise-environment", "rural", "--bandwidth", "9k")
    second = [r for r in rows if r["harmonic"] == 2][0]
    assert second["freq"] == 27.12e6
    assert second["limit_row"] == "fcc-15-209-1705k-30M"
    assert second["E_limit"] == pytest.approx(29.54, abs=0.005)
    assert second["H_dBuA"] == pytest.approx(-21.96, abs=0.005)
    assert second["r"] == 30


def test_an_inductive_masks_harmonics_need_their_levels(tmp_path):
    status, out, err = run_batch("spectrum", "--frequency", "85k",
                                 "--harmonics", "2", "--limit", "nl2015-ind",
                                 "--ground", "land-3ms", "--bandwidth", "9k",
                                 "--format", "jsonl")
    assert status == 2
    row = json.loads(out.splitlines()[0])
    assert row["harmonic"] == 2
    assert "give the emission's level (--emissions)" in row["error"]
    emissions = tmp_path / "emissions.csv"
    emissions.write_text("frequency,level\n170k,10\n")
    rows = spectrum_rows("--frequency", "85k", "--harmonics", "2",
                         "--emissions", str(emissions), "--limit",
                         "nl2015-ind", "--ground", "land-3ms",
                         "--bandwidth", "9k")
    assert [(r["harmonic"], r["H_dBuA"], r["r"], r["H_dBuA_source"])
            for r in rows] == [(2, 10, 10, "given")]


@pytest.mark.parametrize("options", [
    {"limit": "fcc-15-209", "ground": "land-3ms", "bandwidth": 9e3},
    {"limit": "fcc-15-209", "ground": "land-3ms", "bandwidth": 9e3,
     "victim": ["mw-broadcast-region1", "us-am-primary-2mV"],
     "separation": 1e3},
])
def test_the_python_function_gives_the_commands_rows(options):
    import looprange
    mine = looprange.spectrum(frequency=85e3, harmonics=9, **options)
    args = []
    for name, value in options.items():
        for one in value if isinstance(value, list) else [value]:
            args += ["--" + name.replace("_", "-"), one]
    theirs = spectrum_rows("--frequency", "85k", "--harmonics", "9", *args)
    assert len(mine["freq"]) == len(theirs)
    for i, row in enumerate(theirs):
        for key in mine:
            value = mine[key][i]
            expected = row.get(key)
            if isinstance(value, tuple):
                value = list(value)
            if isinstance(value, float) and value != value:
                value = None  # NaN: null in JSON
            if ("error" in row and key not in row and
                    isinstance(value, np.bool_) and not value):
                value = None  # an error row has no flags
            assert value == expected, (key, i)


def test_the_python_function_refuses_as_the_command_does():
    import looprange
    with pytest.raises(ValueError) as refused:
        looprange.spectrum(frequency=85e3, limit="fcc-15-225",
                           ground="land-3ms", bandwidth=9e3, victim="ndb-adf")
    assert str(refused.value) == (
        "limit: 85 kHz lies outside every band of the limit mask fcc-15-225; "
        "the nearest: 13.11-13.41 MHz (fcc-15-225-c-low)")
