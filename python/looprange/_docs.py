"""The docstrings of the package's functions, made from looprange-batch's
input table: each argument's label, unit, range and names, the rules that
join arguments, and what each function returns."""

import inspect
import textwrap

from . import _core
# The functions, which the package defines before it imports this module.
from . import (aggregate, e1kw, field, groundwave, interference_range, limit,
               noise)

_TYPES = {
    "number": "float or array_like",
    "whole_number": "int or array_like",
    "flag": "bool or array_like of bool",
    "name": "str or array_like of str",
    "text": "str or os.PathLike",
}


def _wrap(text, indent=""):
    return textwrap.fill(text, 76, initial_indent=indent,
                         subsequent_indent=indent, break_on_hyphens=False)


# The path of grounds, one str for every element, as looprange-batch's
# --path takes it.
_PATH = "One str for every element. " + _core.conventions()["path"]


# The types of a single value, for aggregate's arguments.
_SINGLE_TYPES = {
    "number": "float",
    "whole_number": "int",
    "flag": "bool",
    "name": "str",
    "text": "str or os.PathLike",
}


def _argument_doc(argument, parameter, single=False):
    label = argument["label"].replace(" (listed below)", "")
    label = label.replace(" (below)", "")
    text = label
    if argument["unit"]:
        text += ", in " + argument["unit"]
    if argument["range"]:
        text += ": " + argument["range"]
    text += "."
    if argument["names"]:
        text += " One of " + ", ".join(argument["names"]) + "."
    if isinstance(parameter.default, float):
        text += " Default %g." % parameter.default
    kind = (_SINGLE_TYPES if single else _TYPES)[argument["kind"]]
    if argument["keyword"] == "path":
        kind = "str"
        text = label.partition(":")[0] + ". " + (
            _core.conventions()["path"] if single else _PATH)
    if argument["keyword"] in _TUPLES:
        kind, text = _TUPLES[argument["keyword"]]
        if single:
            kind = kind.replace(" or array_like", "")
    return "%s : %s\n%s" % (argument["keyword"], kind, _wrap(text, "    "))


# The arguments given as a tuple of factors, each a number or an array,
# broadcast against each other and the other arguments.
_TUPLES = {
    "coil": ("tuple of 3 float or array_like",
             "The loop's coil, (N, I, A): N turns carrying I amperes over an "
             "area of A m2, each positive and finite, in place of "
             "field_limit. Its moment m = N*I*A gives the field limit at the "
             "measuring distance r as dipole_moment does: H = m / K, K the "
             "model's ratio of moment over field at r."),
    "coil_winding": ("tuple of 2 float or array_like",
                     "A coil's turns and area in m2, (N, A), each positive "
                     "and finite: I_max and I_max_curve are the largest "
                     "current of that coil, m_max / (N*A)."),
}


def _document(function, summary, returns, notes=""):
    parameters = inspect.signature(function).parameters
    parts = [summary.strip(), "Parameters\n----------\n" + "\n".join(
        _argument_doc(a, parameters[a["keyword"]])
        for a in _core.arguments(function.__name__) if a["part"] <= 0)]
    parts.append(_wrap(_core.rules(function.__name__)))
    parts.append("Returns\n-------\n" + returns.strip())
    parts.append(
        "Raises\n------\nValueError\n"
        "    A refused argument, with looprange-batch's message naming it\n"
        "    and, in an array, the index of the first refused element.")
    if notes:
        parts.append("Notes\n-----\n" + notes.strip())
    function.__doc__ = "\n\n".join(parts) + "\n"


def _document_aggregate(aggregate):
    parameters = inspect.signature(aggregate).parameters
    aggregate.__doc__ = "\n\n".join([
        "A population of devices around the victim: their aggregate, as\n"
        "looprange-batch aggregate gives it.\n\n" + _wrap(
            "The arguments are the options of looprange-batch aggregate, "
            "with underscores: a scenario's (those of interference_range), "
            "then the population's. One study a call: the arguments are "
            "single values, not arrays."),
        "Parameters\n----------\n" + "\n".join(
            [_argument_doc(a, parameters[a["keyword"]], single=True)
             for a in _core.aggregate_arguments()] +
            ["return_trials : bool\n" + _wrap(
                "Return each trial's aggregate as well. Default False.",
                "    ")]),
        "Returns\n-------\nrecord : dict\n" + _wrap(
            "Every key of looprange-batch aggregate --format json, in its "
            "order, with its value: float, int, bool, str, a list of str "
            "(notes) or None where the JSON has null.", "    ") +
        "\ntrials : ndarray of float64, with return_trials\n" + _wrap(
            "Each trial's aggregate field, dBuV/m, trial trials_from + i "
            "at i; -inf for a trial without an active device.", "    "),
        "Raises\n------\nValueError\n"
        "    A refused argument, with looprange-batch's message naming it."])
    aggregate.__doc__ += "\n"


"""Sets the docstrings of the functions in the namespace `ns`."""
_document(groundwave, """
The ground-wave field of 1 kW over a smooth homogeneous earth (ITU-R P.368).

E in dBuV/m at `distance` for 1 kW (the convention below; or `power`,
radiated by the same monopole), over a standard `ground`, one of
conductivity `sigma` and relative permittivity `epsilon`, or a `path` of
sections of grounds, the earth's radius that of the surface refractivity
N_s.
""", """
E : ndarray or numpy.float64
    The field in dBuV/m, of the arguments' broadcast shape. NaN where the
    residue series has no value over a ground (a RuntimeWarning says so);
    no accepted argument is known to give one.
record : dict of ndarray, where receiver_height or loop_height is given
    The columns looprange-batch groundwave adds at heights: E, h_rx and
    h_tx (m, a height not given is 0), form (str: short_range or
    long_range, which form gave E) and join_distance (m: the short-range
    form below it, 0 at both heights 0), each of the broadcast shape.
""", _wrap(_core.conventions()["monopole"] + " No sky wave.") + """
Method: flat earth with a curvature correction below 80/f(MHz)^(1/3) km,
the residue series from there on. Below 10 kHz, where the ITU-R P.368 curves
start, the model is extrapolated. Another `power` P, radiated by the same
monopole, adds 10 log10(P / 1 kW) dB. Along a path the field is Millington's
(ITU-R P.368), the mean of the field worked out from the loop outwards and
from the receiver back; every distance must lie on the path. The same
figures as looprange-batch groundwave.

""" + _wrap(" ".join(_core.conventions()["heights"].split()) + " The "
           "short-range form out to join_distance, the long-range one from "
           "there on; along a path, form and join_distance are those of the "
           "receiver's section's ground alone. At both heights "
           "0 the figures are those at ground level."))

_document(e1kw, """
E_1kW of a ground: the value the calculator's E_1kW prompt asks for.

""" + _wrap(_core.conventions()["E_1kW"] + " It is max over d of "
           "E(d) + 40 log10(d / 1 km), over a standard `ground`, one of "
           "conductivity `sigma` and relative permittivity `epsilon`, or "
           "along a `path` up to its end.") + """
""", """
record : dict of ndarray
    E_1kW (dBuV/m), d_tangent (m, where the line touches the curve) and
    E_1km (dBuV/m, the field at 1 km; NaN for a path that ends short of
    it), each of the arguments' broadcast shape. NaN where the residue
    series has no value (a RuntimeWarning says so). Where receiver_height
    or loop_height is given, also h_rx, h_tx and join_distance (m), as
    groundwave's record has them (along a path, the join of the ground
    under the loop): E_1kW, d_tangent and E_1km are then those of the
    curve at the heights.
""", """
The maximum is taken over the curve from 1 m to 10 000 km (or the end of
the path); the touch point can lie inside 1 km (very dry ground at 30 MHz).
It is flat there, so that d_tangent is ill-conditioned where E_1kW is not.
The same figures as looprange-batch groundwave and the E_1kW that range
derives over the ground.
""")

_document(noise, """
The radio noise of an environment, or at a place, season and hour.

Without a place: the median man-made or galactic noise figure Fam of the
ITU-R P.372 straight-line fits and its noise field E_noise in the
bandwidth. With latitude, longitude, month and local_hour: the atmospheric
noise of the ITU-R P.372 maps there (from the ITU's coefficient files
COEFF01W.txt .. COEFF12W.txt in the folder `p372_data`, a str, bytes or
path object, or in $LOOPRANGE_P372_DATA), the man-made noise of the
environment and galactic noise, each with its deciles, and their sum.
""", """
record : dict of ndarray
    The keys of looprange-batch noise --format json, in its order. Without a
    place: freq, environment, BW, Fam, E_noise, extrapolated. At a place:
    freq, environment, BW, latitude, longitude, month, block, galactic, FaA,
    DuA, DlA, FaM, DuM, DlM, FaG (NaN without galactic noise), FamT, DuT,
    DlT, E_noise, extrapolated. Figures in dB, E_noise in dBuV/m in the
    bandwidth; environment and block are str.
""", """
E_noise = Fa + 20 log10(f/MHz) + 10 log10(BW/Hz) - 95.5 dBuV/m. The fits
are drawn from 0.3 MHz upwards and extrapolated below (extrapolated).
Atmospheric noise, often dominant at LF and MF, is included only at a place.
""")

_document(interference_range, """
The interference range of a loop: every value looprange-batch range derives.

The arguments are the options of looprange-batch range, with underscores.
Each element of the broadcast arguments is one scenario, run by the same
scenario runner as range, batch and sweep.
""", """
record : dict of ndarray
    Every key of looprange-batch range --format json, in its order
    (RANGE_KEYS), each an array of the broadcast shape: numbers as float64,
    NaN where the JSON has null (a quantity that does not apply, d_curve
    beyond 10 000 km); flags as bool; E_1kW_source, E_noise_source,
    direction and regime as str (None where null); notes as a tuple of
    their codes. pandas.DataFrame(record) makes a table of it.
""")

_document(field, """
The loop's field at distances: every value looprange-batch field gives.

The arguments are a scenario's source and receiver as looprange-batch range
takes them, with underscores, and at, the distances (m), broadcast against
the others; no threshold.
""", """
record : dict of ndarray
    Every key of looprange-batch field --format json, in its order: d,
    E_slope (the slope model's field, dBuV/m), regime (str), E_curve (the
    field curve's, NaN where the curve is not known or has no value) and
    curve_refusal (why it has none, else None).
""")

_document(limit, """
The largest field strength limit for a required separation: every value
looprange-batch limit gives.

The arguments are the options of looprange-batch limit, with underscores:
those of interference_range with `separation` in place of `field_limit`.
Each element of the broadcast arguments is one scenario, run by the same
scenario runner as limit, batch and sweep.
""", """
record : dict of ndarray
    Every key of looprange-batch limit --format json, in its order
    (LIMIT_KEYS), as interference_range gives them: those of range for the
    scenario at the limit found (H_dBuA is H_dBuA_max), then separation,
    H_dBuA_max and H_dBuA_max_curve (NaN where the curve does not apply or
    the separation lies beyond its end), then the same answer as the
    loop's moment, m_max and m_max_curve (A.m2, m = K H with the model's K
    at the measuring distance), and as the current of coil_winding's coil,
    I_max and I_max_curve (A, m_max / (N*A); NaN without coil_winding), as
    limit --coil-winding gives them.
""", """
H_dBuA_max is the largest limit H such that every limit up to H gives a
slope-model range within the separation; where a higher limit gives a range
within it again (the range falls where the regime changes), the notes hold
limit_not_monotonic.
""")
_document_aggregate(aggregate)
