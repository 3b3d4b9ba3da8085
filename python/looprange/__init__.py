"""How far an inductive loop system interferes with radio receivers.

The ground wave, the radio noise and the interference range of
looprange-batch as functions over NumPy arrays, computed by the same
libraries. Arguments are numbers or arrays of them (names and flags too),
broadcast against each other as NumPy broadcasts; results are arrays of
the broadcast shape, or NumPy scalars when every argument is a scalar.
Frequencies are in Hz, distances in m, levels in dB.

    >>> import looprange
    >>> looprange.groundwave(1e6, [1e3, 1e5], ground="land-3ms")
    array([...])

A refused argument raises ValueError with looprange-batch's message, naming
the argument and, in an array, the index of the first refused element. The
functions release the GIL while they compute, so that threads run beside
them.
"""

import inspect
import os
import textwrap

import numpy as np

from . import _core

# The limit masks and victims of limit= and victim= are the package's own
# copy of the library, unless LOOPRANGE_LIBRARY_DATA names another folder.
_core.set_library_folder(os.path.join(os.path.dirname(__file__), "library"))

__all__ = ["groundwave", "e1kw", "noise", "interference_range", "limit",
           "aggregate", "spectrum", "GROUNDS",
           "NOISE_ENVIRONMENTS", "RANGE_KEYS", "LIMIT_KEYS"]


# Every function takes its arguments as looprange-batch's input table has
# them, in its order: its signature is made from the table, so that a new
# input is an argument without more (and the stub's to list, which a test
# checks against the table).
def _default(argument):
    if argument["required"]:
        return inspect.Parameter.empty
    if argument["default"] is not None:
        return argument["default"]
    return False if argument["kind"] == "flag" else None


# groundwave, e1kw and noise: a plain function, whose arguments Python
# itself binds; those after the first keyword-only one are keyword-only.
def _plain_function(name):
    parameters, names, keyword_only = [], [], False
    defaults = {}
    for i, argument in enumerate(_core.arguments(name)):
        keyword = argument["keyword"]
        if argument["keyword_only"] and not keyword_only:
            parameters.append("*")
            keyword_only = True
        default = _default(argument)
        if default is inspect.Parameter.empty:
            parameters.append(keyword)
        else:
            defaults["_d%d" % i] = default
            parameters.append("%s=_d%d" % (keyword, i))
        names.append(keyword)
    source = "def %s(%s):\n    return _compute((%s,))\n" % (
        name, ", ".join(parameters), ", ".join(names))
    namespace = dict(defaults, _compute=getattr(_core, name))
    exec(source, namespace)  # pylint: disable=exec-used
    function = namespace[name]
    function.__module__ = __name__
    return function


# interference_range and limit take the scenario's inputs, as many as the
# table has, by keyword only. A call that names only arguments of the
# signature, the required ones among them, is bound by a look-up a name;
# any other is bound by inspect, whose TypeError says what is wrong.
def _scenario_function(name):
    table = _core.arguments(name)
    parameters = [inspect.Parameter(a["keyword"], inspect.Parameter.KEYWORD_ONLY,
                                    default=_default(a)) for a in table]
    signature = inspect.Signature(parameters)
    defaults = [(p.name, p.default) for p in parameters]
    known = frozenset(p.name for p in parameters)
    required = frozenset(p.name for p in parameters
                         if p.default is inspect.Parameter.empty)
    compute = getattr(_core, name)

    def function(*positional, **arguments):
        if positional or not known.issuperset(arguments) or \
                not required.issubset(arguments):
            try:
                bound = signature.bind(*positional, **arguments)
            except TypeError as error:
                raise TypeError("%s(): %s" % (name, error)) from None
            bound.apply_defaults()
            return compute(tuple(bound.arguments.values()))
        return compute(tuple([arguments.get(keyword, default)
                              for keyword, default in defaults]))

    function.__name__ = function.__qualname__ = name
    function.__signature__ = signature
    return function


groundwave = _plain_function("groundwave")
e1kw = _plain_function("e1kw")
noise = _plain_function("noise")
interference_range = _scenario_function("interference_range")
limit = _scenario_function("limit")


# aggregate takes the options of looprange-batch aggregate from the input
# table, as the scenario functions do, and return_trials.
def _aggregate_function():
    parameters = []
    for argument in _core.aggregate_arguments():
        if argument["required"]:
            default = inspect.Parameter.empty
        elif (argument["kind"] == "whole_number"
              and argument["default"] is not None):
            default = int(argument["default"])
        elif argument["default"] is not None:
            default = argument["default"]
        else:
            default = False if argument["kind"] == "flag" else None
        parameters.append(inspect.Parameter(
            argument["keyword"], inspect.Parameter.KEYWORD_ONLY,
            default=default))
    parameters.append(inspect.Parameter(
        "return_trials", inspect.Parameter.KEYWORD_ONLY, default=False))
    signature = inspect.Signature(parameters)

    def aggregate(*positional, **arguments):
        try:
            bound = signature.bind(*positional, **arguments)
        except TypeError as error:
            raise TypeError("aggregate(): %s" % error) from None
        bound.apply_defaults()
        values = dict(bound.arguments)
        return_trials = bool(values.pop("return_trials"))
        return _core.aggregate(tuple(values.values()), return_trials)

    aggregate.__signature__ = signature
    return aggregate


aggregate = _aggregate_function()


def _option_text(value):
    if isinstance(value, (bool, np.bool_)):
        return "yes"
    if isinstance(value, (int, float, np.integer, np.floating)):
        return repr(float(value))
    return os.fspath(value) if isinstance(value, os.PathLike) else str(value)


def spectrum(*, frequency, harmonics=1, emissions=None, victim=None,
             **options):
    """One device's carrier, harmonics and emissions against the victims.

    The rows of looprange-batch spectrum, bit for bit, in the order of the
    emissions (victim after victim): `frequency` the carrier, `harmonics`
    up to the N-th, `emissions` a CSV file (columns frequency and level),
    `victim` a name of the library or a list of them (default: every victim
    whose band holds an emission), and the other keyword arguments those of
    interference_range (scalars: limit, field_limit, ground, separation,
    ...). Returns a dict of arrays, one element a row, under the keys of the
    command's CSV: harmonic, freq, victim, channel, channel_offset, every
    key of range (and of limit with a separation) and error (None for a
    row with a result). A refused argument raises ValueError with the
    command's message.
    """
    pairs = [("frequency", _option_text(frequency)),
             ("harmonics", _option_text(harmonics))]
    if emissions is not None:
        pairs.append(("emissions", _option_text(emissions)))
    for name in [victim] if isinstance(victim, str) else (victim or []):
        pairs.append(("victim", str(name)))
    for keyword, value in options.items():
        if value is None or value is False:
            continue
        pairs.append((keyword.replace("_", "-"), _option_text(value)))
    record = {}
    for key, kind, values in _core.spectrum(pairs):
        if kind == "number":
            record[key] = np.array(values, dtype=np.float64)
        elif kind == "flag":
            record[key] = np.array(values, dtype=bool)
        else:
            column = np.empty(len(values), dtype=object)
            column[:] = values
            record[key] = column
    return record


# The names the name arguments take, and the keys of interference_range's
# and limit's records, in their order.
GROUNDS = tuple(next(a["names"] for a in _core.arguments("groundwave")
                     if a["keyword"] == "ground"))
NOISE_ENVIRONMENTS = tuple(next(a["names"] for a in _core.arguments("noise")
                                if a["keyword"] == "noise_environment"))
RANGE_KEYS = tuple(_core.range_keys())
LIMIT_KEYS = tuple(_core.limit_keys())


# --- docstrings: the arguments as looprange-batch's input table has them --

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


def _argument_doc(argument, parameter):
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
    kind = _TYPES[argument["kind"]]
    if argument["keyword"] == "path":
        kind = "str"
        text = label.partition(":")[0] + ". " + _PATH
    return "%s : %s\n%s" % (argument["keyword"], kind, _wrap(text, "    "))


def _document(function, summary, returns, notes=""):
    parameters = inspect.signature(function).parameters
    parts = [summary.strip(), "Parameters\n----------\n" + "\n".join(
        _argument_doc(a, parameters[a["keyword"]])
        for a in _core.arguments(function.__name__))]
    parts.append(_wrap(_core.rules(function.__name__)))
    parts.append("Returns\n-------\n" + returns.strip())
    parts.append(
        "Raises\n------\nValueError\n"
        "    A refused argument, with looprange-batch's message naming it\n"
        "    and, in an array, the index of the first refused element.")
    if notes:
        parts.append("Notes\n-----\n" + notes.strip())
    function.__doc__ = "\n\n".join(parts) + "\n"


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
""", _wrap(_core.conventions()["monopole"] + " No sky wave.") + """
Method: flat earth with a curvature correction below 80/f(MHz)^(1/3) km,
the residue series from there on. Below 10 kHz, where the ITU-R P.368 curves
start, the model is extrapolated. Another `power` P, radiated by the same
monopole, adds 10 log10(P / 1 kW) dB. Along a path the field is Millington's
(ITU-R P.368), the mean of the field worked out from the loop outwards and
from the receiver back; every distance must lie on the path. The same
figures as looprange-batch groundwave.
""")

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
    series has no value (a RuntimeWarning says so).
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
    the separation lies beyond its end).
""", """
H_dBuA_max is the largest limit H such that every limit up to H gives a
slope-model range within the separation; where a higher limit gives a range
within it again (the range falls where the regime changes), the notes hold
limit_not_monotonic.
""")


def _document_aggregate():
    parameters = inspect.signature(aggregate).parameters
    aggregate.__doc__ = "\n\n".join([
        "A population of devices around the victim: their aggregate, as\n"
        "looprange-batch aggregate gives it.\n\n" + _wrap(
            "The arguments are the options of looprange-batch aggregate, "
            "with underscores: a scenario's (those of interference_range), "
            "then the population's. One study a call: the arguments are "
            "single values, not arrays."),
        "Parameters\n----------\n" + "\n".join(
            [_argument_doc(a, parameters[a["keyword"]])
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


_document_aggregate()
