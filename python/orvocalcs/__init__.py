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

_MODELS = {"sgerg88": 0, "gross_method1": 1, "gross_method2": 2, "nx19": 3, "aga8_detail": 4}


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


def aga8_detail(pressure, temperature, composition, *, pressure_unit="MPa", temperature_unit="K",
                threads=1) -> GasArrays:
    """The AGA-8 detail method: Z and density (kg/m3). ``composition`` is one
    gas for every state (a mapping {"methane": 0.9, "CO2": 0.01, ...} or 21
    fractions in COMPONENTS order) or one gas per state (an array whose last
    axis holds the 21 fractions and whose other axes broadcast with the
    states)."""
    p = _numbers("pressure", pressure)
    t = _numbers("temperature", temperature)
    x = _composition(composition)
    if x.ndim == 1:
        shape, a = _broadcast({"pressure": p, "temperature": t})
        gases = np.ascontiguousarray(x.reshape(1, -1))
    else:
        try:
            shape = np.broadcast_shapes(p.shape, t.shape, x.shape[:-1])
        except ValueError:
            raise ValueError(f"the inputs do not broadcast together: pressure {p.shape}, temperature {t.shape}, "
                             f"composition {x.shape[:-1]} (+ 21)") from None
        _, a = _broadcast({"pressure": np.broadcast_to(p, shape), "temperature": np.broadcast_to(t, shape)})
        gases = np.ascontiguousarray(np.broadcast_to(x, shape + (len(COMPONENTS),))).reshape(-1, len(COMPONENTS))
    return _arrays(shape, _orvocalcs.detail(
        a["pressure"], a["temperature"], gases, _FIELDBUS, _unit("pressure", pressure_unit),
        _unit("temperature", temperature_unit), _threads(threads)))


def status_text(model: str, status: int) -> str:
    """What a status of the model means ("" for one the model never gives).
    ``model`` is the function's name: "sgerg88", "gross_method1",
    "gross_method2", "nx19", "aga8_detail"."""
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
