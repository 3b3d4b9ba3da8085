"""The package as editors and help() see it: the type stub agrees with the
functions, the signatures with the input table of looprange-batch, and the
docstrings give each argument's unit and accepted range from that table."""

import ast
import inspect
import pathlib
import pydoc

import pytest

import looprange
from looprange import _core

FUNCTIONS = ["groundwave", "e1kw", "noise", "interference_range", "limit"]
STUB = ast.parse(pathlib.Path(looprange.__file__).with_suffix(".pyi")
                 .read_text())


def stub_function(name):
    return next(node for node in STUB.body
                if isinstance(node, ast.FunctionDef) and node.name == name)


def stub_class_keys(name):
    node = next(node for node in STUB.body
                if isinstance(node, ast.ClassDef) and node.name == name)
    return [item.target.id for item in node.body
            if isinstance(item, ast.AnnAssign)]


def parameters_of_stub(name):
    args = stub_function(name).args
    positional = [(a.arg, "POSITIONAL_OR_KEYWORD") for a in args.args]
    keyword = [(a.arg, "KEYWORD_ONLY") for a in args.kwonlyargs]
    defaults = [None] * (len(args.args) - len(args.defaults)) + [
        ast.literal_eval(d) for d in args.defaults]
    defaults += [None if d is None else ast.literal_eval(d)
                 for d in args.kw_defaults]
    return [(n, k, d) for (n, k), d in zip(positional + keyword, defaults)]


def parameters_of(function):
    return [(p.name, p.kind.name,
             None if p.default is inspect.Parameter.empty else p.default)
            for p in inspect.signature(function).parameters.values()]


@pytest.mark.parametrize("name", FUNCTIONS)
def test_the_stub_has_the_signatures_of_the_functions(name):
    assert parameters_of_stub(name) == parameters_of(getattr(looprange, name))


@pytest.mark.parametrize("name", FUNCTIONS)
def test_the_signatures_take_the_input_tables_arguments_and_defaults(name):
    table = _core.arguments(name)
    parameters = inspect.signature(getattr(looprange, name)).parameters
    # A tuple's factors (coil) are arguments of one keyword: one parameter.
    table = [a for a in table if a["part"] <= 0]
    assert list(parameters) == [a["keyword"] for a in table]
    for argument in table:
        kind = parameters[argument["keyword"]].kind
        assert (kind is inspect.Parameter.KEYWORD_ONLY) == \
            argument["keyword_only"], argument["keyword"]
        default = parameters[argument["keyword"]].default
        assert (default is inspect.Parameter.empty) == argument["required"]
        if argument["required"]:
            continue
        if argument["default"] is not None:
            assert default == argument["default"], argument["keyword"]
        elif argument["kind"] == "flag":
            assert default is False
        elif default is not inspect.Parameter.empty:
            assert default is None, argument["keyword"]


@pytest.mark.parametrize("call, refusal", [
    (lambda: looprange.interference_range(field_limit=0, bandwidth=9e3,
                                          E1kW=60, noise=20),
     "interference_range(): missing a required argument: 'frequency'"),
    (lambda: looprange.limit(frequency=1e6, separation=100, field_limit=0,
                             bandwidth=9e3),
     "limit(): got an unexpected keyword argument 'field_limit'"),
    (lambda: looprange.interference_range(1e6),
     "interference_range(): too many positional arguments"),
])
def test_the_scenario_functions_refuse_a_call_their_signature_refuses(
        call, refusal):
    with pytest.raises(TypeError) as refused:
        call()
    assert str(refused.value) == refusal


def test_the_stub_has_every_key_of_the_records():
    assert tuple(stub_class_keys("RangeRecord")) == looprange.RANGE_KEYS
    assert (tuple(stub_class_keys("RangeRecord")) +
            tuple(stub_class_keys("LimitRecord"))) == looprange.LIMIT_KEYS
    assert set(looprange.noise(1e6, "city")) <= set(
        stub_class_keys("NoiseRecord"))


def test_the_stub_has_every_key_of_the_records_at_heights():
    # A height given, even 0, adds the command's columns of heights.
    assert tuple(stub_class_keys("GroundwaveHeightsRecord")) == tuple(
        looprange.groundwave(1e6, 1e3, ground="land-3ms", loop_height=0))
    assert tuple(stub_class_keys("E1kWRecord") +
                 stub_class_keys("E1kWHeightsRecord")) == tuple(
        looprange.e1kw(1e6, ground="land-3ms", receiver_height=0))


def test_the_stub_has_every_key_of_the_noise_at_a_place(p372_data):
    record = looprange.noise(1e6, "city", 50, 8, 1, 0, p372_data=p372_data)
    assert set(record) <= set(stub_class_keys("NoiseRecord"))


# Each argument's entry in the docstring, with its unit, range and default
# as the input table says them.
DOCUMENTED = [
    ("groundwave", "frequency : float or array_like\n"
     "    Frequency, in Hz: 9 kHz to 30 MHz."),
    ("groundwave", "distance : float or array_like\n"
     "    Distance, in m: 1 m to 10 Mm.\n"),
    ("groundwave", "refractivity : float or array_like\n"
     "    Surface refractivity N_s: 250 to 400. Default 315."),
    ("groundwave", "ground : str or array_like of str\n"
     "    A standard ground. One of sea-low-salinity, sea-average-salinity,"),
    ("groundwave", "The ground is required: give ground, sigma and epsilon, "
     "or path."),
    ("groundwave", "path : str\n    Grounds from the loop outwards. One str"),
    ("noise", "month : int or array_like\n"
     "    Month: 1 to 12."),
    ("noise", "bandwidth : float or array_like\n"
     "    Receiver bandwidth, in Hz: 1 Hz to 100 MHz. Default 2700."),
    ("noise", "Give latitude, longitude, month and local_hour together."),
    ("interference_range", "field_limit : float or array_like\n"
     "    Field strength limit, in dBuA/m: -100 to 200 dBuA/m."),
    ("interference_range", "airborne : bool or array_like of bool\n"
     "    Receiver airborne (free space); default: at ground."),
    ("interference_range", "p372_data : str or os.PathLike\n"),
    ("interference_range", "The range needs a threshold: give service_level, "
     "noise or noise_environment."),
    ("limit", "separation : float or array_like\n"
     "    Required separation, in m: 0.01 m to 10 Mm."),
]


@pytest.mark.parametrize("name, text", DOCUMENTED)
def test_docstrings_come_from_the_input_table(name, text):
    if text.endswith("."):  # a sentence, wrapped anywhere
        assert " ".join(text.split()) in " ".join(
            getattr(looprange, name).__doc__.split())
    else:
        assert text in getattr(looprange, name).__doc__


def test_help_reads_like_a_manual_page():
    text = pydoc.render_doc(looprange.groundwave, renderer=pydoc.plaintext)
    assert "groundwave(frequency, distance, ground=None" in text
    for heading in ("Parameters", "Returns", "Raises", "Notes"):
        assert "\n    " + heading + "\n" in text


# aggregate's arguments are those of looprange-batch aggregate: its stub,
# and its docstring with each argument's unit and range.
def test_the_stub_and_docstring_of_aggregate():
    assert parameters_of_stub("aggregate") == parameters_of(looprange.aggregate)
    doc = " ".join(looprange.aggregate.__doc__.split())
    for argument in _core.aggregate_arguments():
        assert argument["keyword"] + " : " in doc
        assert " ".join(argument["range"].split()) in doc
