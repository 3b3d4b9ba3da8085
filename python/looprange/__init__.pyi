# The types of the package looprange, for editors and type checkers. The
# package's tests check that every signature here is the one the package
# has, and the keys of the records its functions return.
from os import PathLike
from typing import Any, TypedDict, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

_Numbers = NDArray[np.float64] | np.float64
_Flags = NDArray[np.bool_] | np.bool_
_Texts = NDArray[np.object_] | str
_Folder = str | bytes | PathLike[str] | PathLike[bytes] | None

GROUNDS: tuple[str, ...]
NOISE_ENVIRONMENTS: tuple[str, ...]
RANGE_KEYS: tuple[str, ...]
LIMIT_KEYS: tuple[str, ...]

# Without a height, E alone; with receiver_height or loop_height (even 0),
# a record with the columns looprange-batch groundwave adds at heights.
@overload
def groundwave(
    frequency: ArrayLike,
    distance: ArrayLike,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    refractivity: ArrayLike = 315.0,
    power: ArrayLike = 1000.0,
    receiver_height: None = None,
    loop_height: None = None,
) -> _Numbers: ...

class GroundwaveHeightsRecord(TypedDict):
    E: _Numbers
    h_rx: _Numbers
    h_tx: _Numbers
    form: _Texts
    join_distance: _Numbers

@overload
def groundwave(
    frequency: ArrayLike,
    distance: ArrayLike,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    refractivity: ArrayLike = 315.0,
    power: ArrayLike = 1000.0,
    receiver_height: ArrayLike | None = ...,
    loop_height: ArrayLike | None = ...,
) -> GroundwaveHeightsRecord: ...

class E1kWRecord(TypedDict):
    E_1kW: _Numbers
    d_tangent: _Numbers
    E_1km: _Numbers

class E1kWHeightsRecord(E1kWRecord):
    h_rx: _Numbers
    h_tx: _Numbers
    join_distance: _Numbers

@overload
def e1kw(
    frequency: ArrayLike,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    refractivity: ArrayLike = 315.0,
    receiver_height: None = None,
    loop_height: None = None,
) -> E1kWRecord: ...
@overload
def e1kw(
    frequency: ArrayLike,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    refractivity: ArrayLike = 315.0,
    receiver_height: ArrayLike | None = ...,
    loop_height: ArrayLike | None = ...,
) -> E1kWHeightsRecord: ...

class NoiseRecord(TypedDict, total=False):
    """Without a place: freq, environment, BW, Fam, E_noise, extrapolated.
    At a place: the others."""

    freq: _Numbers
    environment: _Texts
    BW: _Numbers
    latitude: _Numbers
    longitude: _Numbers
    month: _Numbers
    block: _Texts
    galactic: _Flags
    Fam: _Numbers
    FaA: _Numbers
    DuA: _Numbers
    DlA: _Numbers
    FaM: _Numbers
    DuM: _Numbers
    DlM: _Numbers
    FaG: _Numbers
    FamT: _Numbers
    DuT: _Numbers
    DlT: _Numbers
    E_noise: _Numbers
    extrapolated: _Flags

def noise(
    frequency: ArrayLike,
    noise_environment: ArrayLike,
    latitude: ArrayLike | None = None,
    longitude: ArrayLike | None = None,
    month: ArrayLike | None = None,
    local_hour: ArrayLike | None = None,
    no_galactic: ArrayLike = False,
    p372_data: _Folder = None,
    *,
    bandwidth: ArrayLike = 2700.0,
) -> NoiseRecord: ...

class RangeRecord(TypedDict):
    freq: _Numbers
    H_dBuA: _Numbers
    r: _Numbers
    groundwave: _Flags
    E_1kW: _Numbers
    E_1kW_source: _Texts
    NotNoise: _Flags
    Max_E_int: _Numbers
    E_noise: _Numbers
    E_noise_source: _Texts
    BW: _Numbers
    broadband: _Flags
    d_transition: _Numbers
    BW_ratio: _Numbers
    MaxINR: _Numbers
    H: _Numbers
    lab_rad: _Numbers
    K: _Numbers
    m: _Numbers
    P_erp: _Numbers
    P_erp_dB: _Numbers
    P_erp_nW: _Numbers
    E_int_1km: _Numbers
    E_noise_BW: _Numbers
    E_int: _Numbers
    H_int: _Numbers
    d_interference: _Numbers
    direction: _Texts
    regime: _Texts
    d_curve: _Numbers
    curve_vs_model_dB: _Numbers
    notes: NDArray[np.object_] | tuple[str, ...]
    sigma: _Numbers
    epsilon: _Numbers
    rise_from: _Numbers
    rise_dB: _Numbers
    BW_ref: _Numbers
    E_wanted: _Numbers
    protection_ratio: _Numbers
    I_N: _Numbers
    noise_decile: _Texts
    E_1km: _Numbers
    d_tangent: _Numbers
    E_limit: _Numbers
    limit: _Texts
    limit_row: _Texts
    victim: _Texts
    H_dBuA_source: _Texts
    r_source: _Texts
    BW_source: _Texts
    Max_E_int_source: _Texts
    E_wanted_source: _Texts
    protection_ratio_source: _Texts
    I_N_source: _Texts

def interference_range(
    *,
    frequency: ArrayLike,
    field_limit: ArrayLike | None = None,
    distance: ArrayLike | None = None,
    airborne: ArrayLike = False,
    E1kW: ArrayLike | None = None,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    service_level: ArrayLike | None = None,
    wanted_field: ArrayLike | None = None,
    protection_ratio: ArrayLike | None = None,
    noise: ArrayLike | None = None,
    noise_environment: ArrayLike | None = None,
    latitude: ArrayLike | None = None,
    longitude: ArrayLike | None = None,
    month: ArrayLike | None = None,
    local_hour: ArrayLike | None = None,
    no_galactic: ArrayLike = False,
    noise_decile: ArrayLike | None = None,
    i_n: ArrayLike | None = None,
    bandwidth: ArrayLike | None = None,
    broadband: ArrayLike = False,
    receiver_height: ArrayLike | None = None,
    loop_height: ArrayLike | None = None,
    dipole_moment: ArrayLike | None = None,
    e_field_limit: ArrayLike | None = None,
    limit: ArrayLike | None = None,
    victim: ArrayLike | None = None,
    coil: tuple[ArrayLike, ArrayLike, ArrayLike] | None = None,
    p372_data: _Folder = None,
) -> RangeRecord: ...

class LimitRecord(RangeRecord):
    separation: _Numbers
    H_dBuA_max: _Numbers
    H_dBuA_max_curve: _Numbers
    H_dBuA_mask: _Numbers
    margin_dB: _Numbers
    margin_curve_dB: _Numbers
    m_max: _Numbers
    m_max_curve: _Numbers
    I_max: _Numbers
    I_max_curve: _Numbers

def limit(
    *,
    frequency: ArrayLike,
    separation: ArrayLike,
    distance: ArrayLike | None = None,
    airborne: ArrayLike = False,
    E1kW: ArrayLike | None = None,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    service_level: ArrayLike | None = None,
    wanted_field: ArrayLike | None = None,
    protection_ratio: ArrayLike | None = None,
    noise: ArrayLike | None = None,
    noise_environment: ArrayLike | None = None,
    latitude: ArrayLike | None = None,
    longitude: ArrayLike | None = None,
    month: ArrayLike | None = None,
    local_hour: ArrayLike | None = None,
    no_galactic: ArrayLike = False,
    noise_decile: ArrayLike | None = None,
    i_n: ArrayLike | None = None,
    bandwidth: ArrayLike | None = None,
    broadband: ArrayLike = False,
    receiver_height: ArrayLike | None = None,
    loop_height: ArrayLike | None = None,
    limit: ArrayLike | None = None,
    victim: ArrayLike | None = None,
    coil_winding: tuple[ArrayLike, ArrayLike] | None = None,
    p372_data: _Folder = None,
) -> LimitRecord: ...

class FieldRecord(TypedDict):
    d: _Numbers
    E_slope: _Numbers
    regime: _Texts
    E_curve: _Numbers
    curve_refusal: _Texts

def field(
    *,
    frequency: ArrayLike,
    field_limit: ArrayLike,
    distance: ArrayLike = 10.0,
    airborne: ArrayLike = False,
    E1kW: ArrayLike | None = None,
    ground: ArrayLike | None = None,
    sigma: ArrayLike | None = None,
    epsilon: ArrayLike | None = None,
    path: str | None = None,
    at: ArrayLike = 1000.0,
) -> FieldRecord: ...

def aggregate(
    *,
    frequency: float,
    field_limit: float | None = None,
    distance: float | None = None,
    airborne: bool = False,
    E1kW: float | None = None,
    ground: str | None = None,
    sigma: float | None = None,
    epsilon: float | None = None,
    path: str | None = None,
    service_level: float | None = None,
    wanted_field: float | None = None,
    protection_ratio: float | None = None,
    noise: float | None = None,
    noise_environment: str | None = None,
    latitude: float | None = None,
    longitude: float | None = None,
    month: int | None = None,
    local_hour: int | None = None,
    no_galactic: bool = False,
    noise_decile: str | None = None,
    i_n: float | None = None,
    bandwidth: float | None = None,
    broadband: bool = False,
    receiver_height: float | None = None,
    loop_height: float | None = None,
    dipole_moment: float | None = None,
    e_field_limit: float | None = None,
    limit: str | None = None,
    victim: str | None = None,
    coil: tuple[float, float, float] | None = None,
    positions: str | None = None,
    density: float | None = None,
    r_min: float = 1.0,
    r_max: float | None = None,
    activity: float = 1.0,
    trials: int = 10000,
    trials_from: int = 0,
    seed: int = 1,
    max_probability: float | None = None,
    slope_law: bool = False,
    p372_data: _Folder = None,
    return_trials: bool = False,
) -> dict[str, Any] | tuple[dict[str, Any], NDArray[np.float64]]: ...

def spectrum(
    *,
    frequency: float,
    harmonics: int = 1,
    emissions: _Folder = None,
    victim: str | list[str] | None = None,
    **options: object,
) -> dict[str, NDArray[np.float64] | NDArray[np.bool_] | NDArray[np.object_]]: ...
