"""OrvoCalcs for Python: natural-gas compressibility over NumPy arrays, unit
symbols as engineers write them, and the device configuration check.

Every model takes array-likes of pressure and temperature (and of its gas
data) that broadcast together, and returns a GasArrays of three arrays of
the broadcast shape: ``z``, ``density`` and ``status``. A state that fails
gets its status (see ``status_text``), never an exception; an input that
cannot be used at all (a wrong shape or type, an unknown unit or component)
raises ValueError or TypeError. The work runs without the GIL; ``threads=N``
spreads a large array over N threads (0: one per core). The numbers are
those of the C++ library, bit for bit: values go in with their unit codes,
and so carry single precision, as in the library's protocol form.
"""

from __future__ import annotations

import json
import os
from typing import Any, Mapping, NamedTuple

import numpy as np

from . import _orvocalcs

__all__ = [
    "GasArrays",
    "sgerg88",
    "gross_method1",
    "gross_method2",
    "nx19",
    "aga8_detail",
    "GasPropertyArrays",
    "gerg2008",
    "gerg2008_at_density",
    "aga8_detail_properties",
    "check_config",
    "status_text",
    "model_name",
    "unit_symbols",
    "COMPONENTS",
]

# The units go to the library as Fieldbus codes: that table has a code for
# every symbol.
_FIELDBUS = 2

#: The 21 components of a full analysis, in the detail method's order.
COMPONENTS: tuple[str, ...] = tuple(_orvocalcs.component_names())

_MODELS = {"sgerg88": 0, "gross_method1": 1, "gross_method2": 2, "nx19": 3, "aga8_detail": 4,
           "gerg2008": 5, "aga8_detail_properties": 6}


class GasArrays(NamedTuple):
    """Z, density and status, one element per state. ``density`` is kg/m3
    for SGERG-88 and the detail method, mol/dm3 for the gross methods, and
    0 for NX-19 (which computes none); after a non-zero status the numbers
    of that element carry no meaning."""

    z: np.ndarray
    density: np.ndarray
    status: np.ndarray


def _numbers(name: str, value: Any) -> np.ndarray:
    array = np.asarray(value)
    if array.dtype.kind not in "biuf":
        raise TypeError(f"{name}: expected numbers, got an array of {array.dtype}")
    return array.astype(np.float64, copy=False)


def _reference_conditions(value: Any) -> np.ndarray:
    array = np.asarray(value)
    if array.dtype.kind not in "biu":
        raise TypeError(f"reference_condition: expected integer codes 0 to 4, got {array.dtype}")
    if np.any((array < 0) | (array > 255)):
        raise ValueError("reference_condition: codes are 0 to 4")
    return array.astype(np.uint8)


def _broadcast(named: dict[str, np.ndarray]) -> tuple[tuple[int, ...], dict[str, np.ndarray]]:
    try:
        shape = np.broadcast_shapes(*(a.shape for a in named.values()))
    except ValueError:
        shapes = ", ".join(f"{k} {v.shape}" for k, v in named.items())
        raise ValueError(f"the inputs do not broadcast together: {shapes}") from None
    return shape, {k: np.ascontiguousarray(np.broadcast_to(v, shape)).reshape(-1) for k, v in named.items()}


def _unit(quantity: str, unit: str | int) -> int:
    return _orvocalcs.unit_code(quantity, str(unit), _FIELDBUS)


def _threads(threads: int) -> int:
    if not isinstance(threads, (int, np.integer)) or threads < 0:
        raise ValueError("threads: a count of threads, or 0 for one per core")
    return int(threads) if threads > 0 else (os.cpu_count() or 1)


def _arrays(shape: tuple[int, ...], outputs: tuple[np.ndarray, np.ndarray, np.ndarray]) -> GasArrays:
    return GasArrays(*(o.reshape(shape) for o in outputs))


def sgerg88(pressure, temperature, standard_density, calorific_value, co2=0.0, h2=0.0, *,
            reference_condition=0, pressure_unit="bar", temperature_unit="degC", density_unit="kg/m3",
            threads=1) -> GasArrays:
    """SGERG-88: Z and density (kg/m3) from the standard density and the
    superior calorific value (MJ/m3) at ``reference_condition`` 0 to 4, and the
    CO2 and H2 mole fractions (fractions of 1)."""
    shape, a = _broadcast({
        "pressure": _numbers("pressure", pressure), "temperature": _numbers("temperature", temperature),
        "standard_density": _numbers("standard_density", standard_density),
        "calorific_value": _numbers("calorific_value", calorific_value),
        "co2": _numbers("co2", co2), "h2": _numbers("h2", h2),
        "reference_condition": _reference_conditions(reference_condition)})
    return _arrays(shape, _orvocalcs.sgerg88(
        a["pressure"], a["temperature"], a["standard_density"], a["calorific_value"], a["co2"], a["h2"],
        a["reference_condition"], _FIELDBUS, _unit("pressure", pressure_unit),
        _unit("temperature", temperature_unit), _unit("density", density_unit), _threads(threads)))


def gross_method1(pressure, temperature, calorific_value, standard_density, co2=0.0, h2=0.0, co=0.0, *,
                  reference_condition=0, pressure_unit="MPa", temperature_unit="K", density_unit="kg/m3",
                  threads=1) -> GasArrays:
    """AGA-8 gross method 1: Z and molar density (mol/dm3) from the heating
    value (MJ/m3) and standard density at ``reference_condition``, and the CO2,
    H2 and CO mole fractions."""
    shape, a = _broadcast({
        "pressure": _numbers("pressure", pressure), "temperature": _numbers("temperature", temperature),
        "calorific_value": _numbers("calorific_value", calorific_value),
        "standard_density": _numbers("standard_density", standard_density),
        "co2": _numbers("co2", co2), "h2": _numbers("h2", h2), "co": _numbers("co", co),
        "reference_condition": _reference_conditions(reference_condition)})
    return _arrays(shape, _orvocalcs.gross1(
        a["pressure"], a["temperature"], a["calorific_value"], a["standard_density"], a["co2"], a["h2"],
        a["co"], a["reference_condition"], _FIELDBUS, _unit("pressure", pressure_unit),
        _unit("temperature", temperature_unit), _unit("density", density_unit), _threads(threads)))


def gross_method2(pressure, temperature, standard_density, n2=0.0, co2=0.0, h2=0.0, co=0.0, *,
                  reference_condition=0, pressure_unit="MPa", temperature_unit="K", density_unit="kg/m3",
                  threads=1) -> GasArrays:
    """AGA-8 gross method 2: Z and molar density (mol/dm3) from the standard
    density at ``reference_condition`` and the N2, CO2, H2 and CO fractions."""
    shape, a = _broadcast({
        "pressure": _numbers("pressure", pressure), "temperature": _numbers("temperature", temperature),
        "standard_density": _numbers("standard_density", standard_density),
        "n2": _numbers("n2", n2), "co2": _numbers("co2", co2), "h2": _numbers("h2", h2), "co": _numbers("co", co),
        "reference_condition": _reference_conditions(reference_condition)})
    return _arrays(shape, _orvocalcs.gross2(
        a["pressure"], a["temperature"], a["standard_density"], a["n2"], a["co2"], a["h2"], a["co"],
        a["reference_condition"], _FIELDBUS, _unit("pressure", pressure_unit),
        _unit("temperature", temperature_unit), _unit("density", density_unit), _threads(threads)))


def nx19(pressure, temperature, standard_density, n2=0.0, co2=0.0, *, reference_condition=0,
         pressure_unit="bar", temperature_unit="K", density_unit="kg/m3", threads=1) -> GasArrays:
    """AGA NX-19: Z from the standard density at ``reference_condition`` and
    the N2 and CO2 fractions (density 0: the method computes none)."""
    shape, a = _broadcast({
        "pressure": _numbers("pressure", pressure), "temperature": _numbers("temperature", temperature),
        "standard_density": _numbers("standard_density", standard_density),
        "n2": _numbers("n2", n2), "co2": _numbers("co2", co2),
        "reference_condition": _reference_conditions(reference_condition)})
    return _arrays(shape, _orvocalcs.nx19(
        a["pressure"], a["temperature"], a["standard_density"], a["n2"], a["co2"], a["reference_condition"],
        _FIELDBUS, _unit("pressure", pressure_unit), _unit("temperature", temperature_unit),
        _unit("density", density_unit), _threads(threads)))


def _composition(composition: Any) -> np.ndarray:
    """A composition as an array of shape (..., 21): from a mapping of
    component names or formulas to fractions, or from numbers."""
    if isinstance(composition, Mapping):
        fractions = np.zeros(len(COMPONENTS))
        for name, fraction in composition.items():
            fractions[_orvocalcs.find_component(str(name))] = fraction
        return fractions
    array = _numbers("composition", composition)
    if array.ndim == 0 or array.shape[-1] != len(COMPONENTS):
        raise ValueError(f"composition: expected {len(COMPONENTS)} fractions along the last axis, "
                         f"got shape {array.shape}")
    return array


def _states_and_gases(first: np.ndarray, t: np.ndarray, composition: Any, first_name: str):
    """The states broadcast together, flat, with the gases: one row of 21
    fractions for all states, or one per state."""
    x = _composition(composition)
    if x.ndim == 1:
        shape, a = _broadcast({first_name: first, "temperature": t})
        gases = np.ascontiguousarray(x.reshape(1, -1))
    else:
        try:
            shape = np.broadcast_shapes(first.shape, t.shape, x.shape[:-1])
        except ValueError:
            raise ValueError(f"the inputs do not broadcast together: {first_name} {first.shape}, temperature "
                             f"{t.shape}, composition {x.shape[:-1]} (+ 21)") from None
        _, a = _broadcast({first_name: np.broadcast_to(first, shape), "temperature": np.broadcast_to(t, shape)})
        gases = np.ascontiguousarray(np.broadcast_to(x, shape + (len(COMPONENTS),))).reshape(-1, len(COMPONENTS))
    return shape, a[first_name], a["temperature"], gases


def aga8_detail(pressure, temperature, composition, *, pressure_unit="MPa", temperature_unit="K",
                threads=1) -> GasArrays:
    """The AGA-8 detail method: Z and density (kg/m3). ``composition`` is one
    gas for every state (a mapping {"methane": 0.9, "CO2": 0.01, ...} or 21
    fractions in COMPONENTS order) or one gas per state (an array whose last
    axis holds the 21 fractions and whose other axes broadcast with the
    states)."""
    shape, p, t, gases = _states_and_gases(_numbers("pressure", pressure), _numbers("temperature", temperature),
                                           composition, "pressure")
    return _arrays(shape, _orvocalcs.detail(
        p, t, gases, _FIELDBUS, _unit("pressure", pressure_unit), _unit("temperature", temperature_unit),
        _threads(threads)))


class GasPropertyArrays(NamedTuple):
    """The properties of the gas at each state, one array per property.
    Units: MPa, mol/dm3, kg/m3, g/mol, MPa dm3/mol (dp_drho), MPa dm6/mol2
    (d2p_drho2), MPa dm3/(mol K) (d2p_dt_drho), MPa/K (dp_dt), J/mol
    (energies), J/(mol K) (entropy, heat capacities), m/s, K/MPa
    (joule_thomson). ``status`` 0 success; 50 and 51 warnings (outside the
    normal or the extended range: every value computed); 52 to 59 refused
    (see ``status_text("gerg2008", s)``), the numbers then carry no
    meaning. ``density_root_count`` 1 or 2 and ``density_root_index`` say
    which root a state with two gave."""

    status: np.ndarray
    density_root_count: np.ndarray
    density_root_index: np.ndarray
    pressure: np.ndarray
    z: np.ndarray
    molar_density: np.ndarray
    mass_density: np.ndarray
    molar_mass: np.ndarray
    dp_drho: np.ndarray
    d2p_drho2: np.ndarray
    d2p_dt_drho: np.ndarray
    dp_dt: np.ndarray
    internal_energy: np.ndarray
    enthalpy: np.ndarray
    entropy: np.ndarray
    cv: np.ndarray
    cp: np.ndarray
    speed_of_sound: np.ndarray
    gibbs_energy: np.ndarray
    joule_thomson: np.ndarray
    isentropic_exponent: np.ndarray
    helmholtz_energy: np.ndarray


_ROOTS = {"stable": 0, "gas": 1, "liquid": 2}
_MPA = 1132  # Fieldbus codes of the units the property functions take
_KELVIN = 1000
_QUANTITY_PRESSURE = 0
_QUANTITY_TEMPERATURE = 1


def _model_units(values: np.ndarray, quantity: int, unit: str | int, model_code: int) -> np.ndarray:
    """Values in the unit the property functions take (MPa, K): as they are
    when given in it, else through the library's conversion, which works in
    single precision."""
    code = _unit("pressure" if quantity == _QUANTITY_PRESSURE else "temperature", unit)
    if code == model_code:
        return values
    return _orvocalcs.convert_into(np.ascontiguousarray(values, dtype=float), quantity, _FIELDBUS, code, model_code)


def _property_arrays(shape: tuple[int, ...], arrays: tuple) -> GasPropertyArrays:
    return GasPropertyArrays(*(np.asarray(a).reshape(shape) for a in arrays))


def _properties(model: int, first, temperature, composition, first_name: str, root: str, threads: int):
    if root not in _ROOTS:
        raise ValueError(f"root: '{root}' is not one of {', '.join(_ROOTS)}")
    shape, f, t, gases = _states_and_gases(first, temperature, composition, first_name)
    return _property_arrays(shape, _orvocalcs.properties(model, f, t, gases, _ROOTS[root], _threads(threads)))


def gerg2008(pressure, temperature, composition, *, pressure_unit="MPa", temperature_unit="K", root="stable",
             threads=1) -> GasPropertyArrays:
    """GERG-2008 at pressure and temperature: the density (``root``
    "stable", the root of lowest Gibbs energy, or "gas" / "liquid" where a
    state has two), then every property. ``composition`` as for
    ``aga8_detail``; the fractions must sum to 1 within 1e-4. Values in MPa
    and K go in as they are (double precision); other units are converted by
    the library first, in single precision."""
    p = _model_units(_numbers("pressure", pressure), _QUANTITY_PRESSURE, pressure_unit, _MPA)
    t = _model_units(_numbers("temperature", temperature), _QUANTITY_TEMPERATURE, temperature_unit, _KELVIN)
    return _properties(0, p, t, composition, "pressure", root, threads)


def gerg2008_at_density(molar_density, temperature, composition, *, temperature_unit="K",
                        threads=1) -> GasPropertyArrays:
    """GERG-2008 at molar density (mol/dm3) and temperature: the pressure and
    every property."""
    t = _model_units(_numbers("temperature", temperature), _QUANTITY_TEMPERATURE, temperature_unit, _KELVIN)
    return _properties(1, _numbers("molar_density", molar_density), t, composition, "molar_density", "stable",
                       threads)


def aga8_detail_properties(pressure, temperature, composition, *, pressure_unit="MPa", temperature_unit="K",
                           threads=1) -> GasPropertyArrays:
    """The detail method's equation with its ideal-gas part: every property
    at pressure and temperature (status 50 where ``aga8_detail`` refuses the
    state or the composition: values computed all the same)."""
    p = _model_units(_numbers("pressure", pressure), _QUANTITY_PRESSURE, pressure_unit, _MPA)
    t = _model_units(_numbers("temperature", temperature), _QUANTITY_TEMPERATURE, temperature_unit, _KELVIN)
    return _properties(2, p, t, composition, "pressure", "stable", threads)


def status_text(model: str, status: int) -> str:
    """What a status of the model means ("" for one the model never gives).
    ``model`` is the function's name: "sgerg88", "gross_method1",
    "gross_method2", "nx19", "aga8_detail", "gerg2008" (also for
    gerg2008_at_density), "aga8_detail_properties"."""
    if model not in _MODELS:
        raise ValueError(f"unknown model '{model}': one of {', '.join(_MODELS)}")
    return _orvocalcs.gas_status_text(_MODELS[model], int(status))


def model_name(model: str) -> str:
    if model not in _MODELS:
        raise ValueError(f"unknown model '{model}': one of {', '.join(_MODELS)}")
    return _orvocalcs.gas_model_name(_MODELS[model])


def unit_symbols(quantity: str) -> list[str]:
    """The unit symbols of a quantity ("pressure", "temperature", "density",
    "mass-flow", "volume-flow", ...), as the orvocalc tool lists them."""
    return _orvocalcs.unit_symbols(quantity)


def check_config(configuration: Mapping[str, Any]) -> dict[str, Any]:
    """Checks a device configuration given as a dict with the keys of the
    orvocalc tool's JSON files (the record's field names; unit fields take
    symbols or protocol codes). Returns the status, the first error and
    warning, every finding (value and limit in the configuration's units),
    the derived ranges and the read-back values, each with "derived" and, when
    not derivable, the reason. A configuration that cannot be read (an unknown
    key, a wrong type or length, a unit of the wrong quantity) raises
    ValueError listing every problem."""
    if not isinstance(configuration, Mapping):
        raise TypeError("check_config: expected a dict of record fields")
    return _orvocalcs.check_config_json(json.dumps(dict(configuration), default=_json_value))


def _json_value(value: Any) -> Any:
    if isinstance(value, np.ndarray):
        return value.tolist()
    if isinstance(value, np.generic):
        return value.item()
    raise TypeError(f"not a number, text or list: {value!r}")
