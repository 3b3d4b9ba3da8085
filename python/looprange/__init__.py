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

import numpy as np

from . import _core

# The limit masks and victims of limit= and victim= are the package's own
# copy of the library, unless LOOPRANGE_LIBRARY_DATA names another folder.
_core.set_library_folder(os.path.join(os.path.dirname(__file__), "library"))

__all__ = ["groundwave", "e1kw", "noise", "interference_range", "limit",
           "field", "aggregate", "spectrum", "GROUNDS",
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
    # An entry given as a tuple (coil=(N, I, A)) is one parameter, whose
    # factors are the core's arguments of that keyword, one a factor.
    parameters = [inspect.Parameter(a["keyword"], inspect.Parameter.KEYWORD_ONLY,
                                    default=_default(a))
                  for a in table if a["part"] <= 0]
    signature = inspect.Signature(parameters)
    defaults = [(p.name, p.default) for p in parameters]
    known = frozenset(p.name for p in parameters)
    required = frozenset(p.name for p in parameters
                         if p.default is inspect.Parameter.empty)
    parts = {}
    for a in table:
        if a["part"] >= 0:
            parts[a["keyword"]] = parts.get(a["keyword"], 0) + 1
    compute = getattr(_core, name)

    def values_of(given):
        if not parts:
            return tuple(given)
        values = []
        for (keyword, _), value in zip(defaults, given):
            count = parts.get(keyword)
            if count is None:
                values.append(value)
            elif value is None:
                values.extend([None] * count)
            else:
                values.extend(_factors(keyword, value, count))
        return tuple(values)

    def function(*positional, **arguments):
        if positional or not known.issuperset(arguments) or \
                not required.issubset(arguments):
            try:
                bound = signature.bind(*positional, **arguments)
            except TypeError as error:
                raise TypeError("%s(): %s" % (name, error)) from None
            bound.apply_defaults()
            return compute(values_of(bound.arguments.values()))
        return compute(values_of([arguments.get(keyword, default)
                                  for keyword, default in defaults]))

    function.__name__ = function.__qualname__ = name
    function.__signature__ = signature
    return function


def _factors(keyword, value, count):
    """The factors of a tuple argument, each a number or an array of them."""
    if isinstance(value, (str, bytes)) or not hasattr(value, "__len__") or \
            len(value) != count:
        raise ValueError("%s: a tuple of %d factors, not %s"
                         % (keyword, count, repr(value)[:40]))
    return list(value)


groundwave = _plain_function("groundwave")
e1kw = _plain_function("e1kw")
noise = _plain_function("noise")
interference_range = _scenario_function("interference_range")
limit = _scenario_function("limit")
field = _scenario_function("field")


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
    kinds = {a["keyword"]: a["kind"] for a in _core.aggregate_arguments()}
    kinds["return_trials"] = "flag"

    def aggregate(*positional, **arguments):
        try:
            bound = signature.bind(*positional, **arguments)
        except TypeError as error:
            raise TypeError("aggregate(): %s" % error) from None
        bound.apply_defaults()
        values = dict(bound.arguments)
        # One study a call: an array would otherwise reach the module as an
        # object it cannot read, and say nothing of which argument it was.
        for name, value in values.items():
            # A coil is a sequence of factors, each one value.
            parts = (value if kinds[name] == "text"
                     and isinstance(value, (tuple, list)) else (value,))
            if any(np.ndim(part) > 0 for part in parts
                   if not isinstance(part, (str, bytes, os.PathLike))):
                raise TypeError("aggregate(): %s: one value a call, not an "
                                "array" % name)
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


# The docstrings, made from the input table.
from . import _docs  # noqa: E402,F401  pylint: disable=wrong-import-position
