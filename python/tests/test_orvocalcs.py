"""The Python package against the C++ library: the same bits as the C++
calls, broadcasting and shapes, errors, threads, units and the check."""

import json
import os
import threading
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import orvocalcs
from orvocalcs import _orvocalcs

FIELDBUS = 2
FB_BAR, FB_MPA, FB_KELVIN, FB_CELSIUS, FB_KG_PER_M3 = 1137, 1132, 1000, 1001, 1097

GAS = {"methane": 0.9, "nitrogen": 0.03, "CO2": 0.015, "ethane": 0.05, "propane": 0.005}
GAS_ARRAY = np.zeros(21)
for name, fraction in GAS.items():
    GAS_ARRAY[_orvocalcs.find_component(name)] = fraction


def same_bits(a, b):
    return np.asarray(a, dtype=np.float64).tobytes() == np.asarray(b, dtype=np.float64).tobytes()


def expect_same_as_facade(result, facade_calls):
    """Element by element: the status, and with status 0 the bits of Z and
    density, of the C++ facade's call for that element."""
    for i, call in enumerate(facade_calls):
        z, density, status = call()
        assert result.status.flat[i] == status, i
        if status == 0:
            assert same_bits(result.z.flat[i], z), (i, result.z.flat[i], z)
            assert same_bits(result.density.flat[i], density), (i, result.density.flat[i], density)


PRESSURES_BAR = np.array([np.nan, -1.0, 0.0, 1.0, 20.0, 60.0, 119.9, 130.0])
TEMPERATURES_C = np.array([-20.0, -10.0, 0.0, 15.0, 40.0, 64.0, 80.0])


def grid():
    return np.meshgrid(PRESSURES_BAR, TEMPERATURES_C, indexing="ij")


def test_sgerg88_matches_the_cpp_facade_bit_for_bit():
    p, t = grid()
    for reference in (0, 2, 5):
        r = orvocalcs.sgerg88(p, t, 0.8, 40.0, co2=0.01, h2=0.002, reference_condition=reference)
        assert r.z.shape == p.shape
        expect_same_as_facade(r, [
            (lambda pi=pi, ti=ti: _orvocalcs.facade.sgerg88(FIELDBUS, pi, FB_BAR, ti, FB_CELSIUS, reference, 0.8,
                                                           FB_KG_PER_M3, 40.0, 0.01, 0.002))
            for pi, ti in zip(p.flat, t.flat)])


def test_gross_methods_and_nx19_match_the_cpp_facade_bit_for_bit():
    p, t = grid()
    mpa, kelvin = p / 10.0, t + 273.15
    r1 = orvocalcs.gross_method1(mpa, kelvin, 40.0, 0.8, co2=0.01, reference_condition=1)
    expect_same_as_facade(r1, [
        (lambda pi=pi, ti=ti: _orvocalcs.facade.gross1(FIELDBUS, pi, FB_MPA, ti, FB_KELVIN, 1, 40.0, 0.8,
                                                      FB_KG_PER_M3, 0.01, 0.0, 0.0))
        for pi, ti in zip(mpa.flat, kelvin.flat)])
    r2 = orvocalcs.gross_method2(mpa, kelvin, 0.8, n2=0.03, co2=0.01)
    expect_same_as_facade(r2, [
        (lambda pi=pi, ti=ti: _orvocalcs.facade.gross2(FIELDBUS, pi, FB_MPA, ti, FB_KELVIN, 0, 0.8, FB_KG_PER_M3,
                                                      0.03, 0.01, 0.0, 0.0))
        for pi, ti in zip(mpa.flat, kelvin.flat)])
    r3 = orvocalcs.nx19(p, kelvin, 0.8, n2=0.03, co2=0.01)
    expect_same_as_facade(r3, [
        (lambda pi=pi, ti=ti: _orvocalcs.facade.nx19(FIELDBUS, pi, FB_BAR, ti, FB_KELVIN, 0, 0.8, FB_KG_PER_M3,
                                                    0.03, 0.01))
        for pi, ti in zip(p.flat, kelvin.flat)])
    assert np.all(r3.density == 0.0)


def test_detail_method_matches_the_cpp_facade_for_one_gas_and_a_gas_per_state():
    p, t = grid()
    mpa, kelvin = p / 10.0, t + 273.15
    one = orvocalcs.aga8_detail(mpa, kelvin, GAS)
    expect_same_as_facade(one, [
        (lambda pi=pi, ti=ti: _orvocalcs.facade.detail(FIELDBUS, pi, FB_MPA, ti, FB_KELVIN, list(GAS_ARRAY)))
        for pi, ti in zip(mpa.flat, kelvin.flat)])
    # A different gas in every row: methane traded for ethane.
    gases = np.repeat(GAS_ARRAY[None, :], p.shape[0], axis=0)
    gases[:, 0] -= 0.01 * np.arange(p.shape[0])
    gases[:, 3] += 0.01 * np.arange(p.shape[0])
    per_row = orvocalcs.aga8_detail(mpa, kelvin, gases[:, None, :])
    assert per_row.z.shape == p.shape
    expect_same_as_facade(per_row, [
        (lambda pi=pi, ti=ti, g=g: _orvocalcs.facade.detail(FIELDBUS, pi, FB_MPA, ti, FB_KELVIN, list(g)))
        for pi, ti, g in zip(mpa.flat, kelvin.flat, np.broadcast_to(gases[:, None, :], p.shape + (21,)).reshape(-1, 21))])


def test_broadcasting_and_shapes():
    assert orvocalcs.sgerg88(60, 10, 0.8, 40).z.shape == ()
    assert orvocalcs.sgerg88([[50], [60], [70]], [0, 5, 10, 15], 0.8, 40).z.shape == (3, 4)
    assert orvocalcs.sgerg88(60, 10, [0.7, 0.75, 0.8], 40, co2=[[0.0], [0.01]]).z.shape == (2, 3)
    assert orvocalcs.aga8_detail(np.linspace(1, 10, 5), 300, np.tile(GAS_ARRAY, (5, 1))).z.shape == (5,)
    assert orvocalcs.aga8_detail([1, 2, 3], 300, np.tile(GAS_ARRAY, (2, 1, 1))).z.shape == (2, 3)
    assert orvocalcs.aga8_detail(np.empty((0,)), 300, GAS).z.shape == (0,)
    # Broadcast inputs give each element its own state.
    r = orvocalcs.sgerg88([[50], [60]], [0, 10], 0.8, 40)
    assert same_bits(r.z[1, 1], orvocalcs.sgerg88(60, 10, 0.8, 40).z)


def test_a_bad_row_gets_its_status_and_the_others_their_results():
    r = orvocalcs.sgerg88([60, np.nan, 130, 60], 10, 0.8, [40, 40, 40, 10])
    assert list(r.status) == [0, 1, 1, 26]
    assert np.isfinite(r.z[0])
    assert "pressure" in orvocalcs.status_text("sgerg88", 1)
    d = orvocalcs.aga8_detail([6, 6], [300, 400], GAS)
    assert list(d.status) == [0, 2]


@pytest.mark.parametrize("call, error", [
    (lambda: orvocalcs.sgerg88("sixty", 10, 0.8, 40), TypeError),
    (lambda: orvocalcs.sgerg88([1, 2], [1, 2, 3], 0.8, 40), ValueError),
    (lambda: orvocalcs.sgerg88(60, 10, 0.8, 40, pressure_unit="parsec"), ValueError),
    (lambda: orvocalcs.sgerg88(60, 10, 0.8, 40, pressure_unit="degC"), ValueError),
    (lambda: orvocalcs.sgerg88(60, 10, 0.8, 40, reference_condition=0.5), TypeError),
    (lambda: orvocalcs.sgerg88(60, 10, 0.8, 40, threads=-1), ValueError),
    (lambda: orvocalcs.aga8_detail(6, 300, {"unobtainium": 1.0}), ValueError),
    (lambda: orvocalcs.aga8_detail(6, 300, [0.9, 0.1]), ValueError),
    (lambda: orvocalcs.aga8_detail([1, 2, 3], 300, np.tile(GAS_ARRAY, (2, 1))), ValueError),
    (lambda: orvocalcs.status_text("aga9", 0), ValueError),
    (lambda: orvocalcs.check_config({"gpd_calculation_typ": 2}), ValueError),
    (lambda: orvocalcs.check_config([1, 2]), TypeError),
])
def test_unusable_input_raises_a_clear_exception(call, error):
    with pytest.raises(error):
        call()


def test_units_as_the_tool_writes_them():
    bar = orvocalcs.sgerg88(60, 10, 0.8, 40)
    kpa = orvocalcs.sgerg88(6000, 283.15, 0.8, 40, pressure_unit="kPa", temperature_unit="K")
    assert abs(kpa.z - bar.z) < 1e-6
    assert same_bits(orvocalcs.sgerg88(60, 10, 0.8, 40, pressure_unit=FB_BAR).z, bar.z)
    assert "psi" in orvocalcs.unit_symbols("pressure")


def test_threads_give_the_same_bits():
    p = np.linspace(0.5, 12.0, 2000)
    t = np.linspace(250.0, 350.0, 2000)
    one = orvocalcs.aga8_detail(p, t, GAS)
    four = orvocalcs.aga8_detail(p, t, GAS, threads=4)
    every_core = orvocalcs.aga8_detail(p, t, GAS, threads=0)
    for r in (four, every_core):
        assert same_bits(r.z, one.z) and same_bits(r.density, one.density)
        assert np.array_equal(r.status, one.status)


def test_calls_from_several_python_threads_at_once():
    p = np.linspace(0.5, 12.0, 500)
    t = np.linspace(250.0, 350.0, 500)
    expected = {
        "detail": orvocalcs.aga8_detail(p, t, GAS).z,
        "sgerg": orvocalcs.sgerg88(p * 10, t - 273.15, 0.8, 40).z,
        "gross": orvocalcs.gross_method2(p, t, 0.8, n2=0.03).z,
    }
    calls = {
        "detail": lambda: orvocalcs.aga8_detail(p, t, GAS).z,
        "sgerg": lambda: orvocalcs.sgerg88(p * 10, t - 273.15, 0.8, 40).z,
        "gross": lambda: orvocalcs.gross_method2(p, t, 0.8, n2=0.03).z,
    }
    start = threading.Barrier(8)

    def work(i):
        start.wait()
        name = list(calls)[i % 3]
        return name, calls[name]()

    with ThreadPoolExecutor(max_workers=8) as pool:
        for name, z in pool.map(work, range(8)):
            assert same_bits(z, expected[name]), name


def examples_dir():
    return os.environ.get("ORVOCALCS_EXAMPLES", os.path.join(os.path.dirname(__file__), "..", "..", "examples"))


def load_example(name):
    with open(os.path.join(examples_dir(), name)) as f:
        return json.load(f)


def test_check_config_takes_the_tools_configuration_files():
    passed = orvocalcs.check_config(load_example("water_flow.json"))
    assert passed["status"] == 0 and passed["passed"]
    assert passed["findings"] == []
    volume = passed["derived_ranges"]["fcd_volume_flow_range_high_limit_value"]
    assert volume["derived"] and abs(volume["value"] - 18.028486) < 1e-5
    assert not passed["derived_ranges"]["lcd_mass_range_high_limit_value"]["derived"]

    failed = orvocalcs.check_config(load_example("water_flow_error.json"))
    assert failed["status"] == 6786
    assert failed["error"]["attribute_index"] == 26 and failed["error"]["detail"] == 130
    [finding] = failed["findings"]
    assert (finding["value"], finding["limit"], finding["unit"]) == (400.0, 374.0, "degC")
    assert finding["fields"] == ["gpd_temperature_range_high_limit_value", "gpd_medium_selection"]

    several = dict(load_example("water_flow.json"), fcd_diamter_ratio_value=0.85,
                   gpd_static_pressure_range_high_limit_value=np.float32(200))
    findings = orvocalcs.check_config(several)["findings"]
    assert [(f["attribute_index"], f["severity"]) for f in findings] == [(25, "error"), (82, "warning")]


# The 21-component gas of the published GERG-2008 reference states, and its
# state at 400 K and 50 MPa.
REFERENCE_GAS = {"methane": 0.77824, "nitrogen": 0.02, "CO2": 0.06, "ethane": 0.08, "propane": 0.03,
                 "iC4": 0.0015, "nC4": 0.003, "iC5": 0.0005, "nC5": 0.00165, "nC6": 0.00215, "nC7": 0.00088,
                 "nC8": 0.00024, "nC9": 0.00015, "nC10": 9e-05, "H2": 0.004, "O2": 0.005, "CO": 0.002,
                 "H2O": 0.0001, "H2S": 0.0025, "He": 0.007, "Ar": 0.001}


def test_gerg2008_reproduces_the_reference_state_and_each_element_its_own_call():
    r = orvocalcs.gerg2008(50.0, 400.0, REFERENCE_GAS)
    assert r.status == 50  # beyond 35 MPa: outside the normal range, values computed
    assert abs(r.molar_density / 12.79828626082062 - 1) < 1e-9
    assert abs(r.z / 1.1746906663837169 - 1) < 1e-9
    assert abs(r.speed_of_sound / 714.4248840596024 - 1) < 1e-8
    assert abs(r.isentropic_exponent / 2.6838202550580323 - 1) < 1e-8
    assert abs(r.joule_thomson / (7.15562958148097e-05 * 1e3) - 1) < 1e-8  # K/kPa in the reference, K/MPa here

    p = np.array([[1.0, 5.0, 50.0], [0.1, 10.0, 80.0]])
    t = np.array([[300.0], [450.0]])
    arrays = orvocalcs.gerg2008(p, t, REFERENCE_GAS)
    assert arrays.z.shape == (2, 3)
    for i in range(2):
        for j in range(3):
            one = orvocalcs.gerg2008(p[i, j], t[i, 0], REFERENCE_GAS)
            for field in orvocalcs.GasPropertyArrays._fields:
                assert same_bits(getattr(arrays, field)[i, j], getattr(one, field)), (field, i, j)
    assert arrays.status[1, 2] == 51  # 80 MPa: outside the extended range

    # Back from the density: the pressure.
    back = orvocalcs.gerg2008_at_density(r.molar_density, 400.0, REFERENCE_GAS)
    assert abs(back.pressure / 50.0 - 1) < 1e-12
    detail = orvocalcs.aga8_detail_properties(50.0, 400.0, REFERENCE_GAS)
    assert abs(detail.molar_density / 12.807924036488005 - 1) < 1e-8


def test_property_inputs_units_roots_and_refusals():
    mpa = orvocalcs.gerg2008(6.0, 283.15, GAS)
    bar = orvocalcs.gerg2008(60.0, 283.15, GAS, pressure_unit="bar")  # 60 bar is 6 MPa exactly in a float
    assert same_bits(bar.z, mpa.z)
    celsius = orvocalcs.gerg2008(6.0, 10.0, GAS, temperature_unit="degC")
    assert abs(celsius.z - mpa.z) < 1e-6  # through single precision
    for root in ("stable", "gas", "liquid"):
        assert orvocalcs.gerg2008(6.0, 283.15, GAS, root=root).status == 0
    with pytest.raises(ValueError, match="root"):
        orvocalcs.gerg2008(6.0, 283.15, GAS, root="vapour")
    off = dict(GAS, methane=0.95)
    assert orvocalcs.gerg2008(6.0, 283.15, off).status == 52
    assert orvocalcs.status_text("gerg2008", 52) == "the mole fractions do not sum to 1 within 1e-4"
    assert orvocalcs.gerg2008(-1.0, 283.15, GAS).status == 56
    assert orvocalcs.aga8_detail_properties(6.0, 400.0, GAS).status == 50
    threads = orvocalcs.gerg2008(np.linspace(1, 30, 400), 300.0, GAS, threads=4)
    single = orvocalcs.gerg2008(np.linspace(1, 30, 400), 300.0, GAS)
    assert same_bits(threads.enthalpy, single.enthalpy)


def test_the_first_call_of_a_fresh_process_gives_the_bits_of_later_calls():
    # The extension is loaded with dlopen: its thread-local state is set up
    # on the first access of each thread, a path that must leave every
    # register a calculation holds as it was.
    import subprocess
    import sys
    code = ("import orvocalcs\n"
            f"gas = {REFERENCE_GAS!r}\n"
            "first = orvocalcs.gerg2008(50.0, 400.0, gas).z.item()\n"
            "second = orvocalcs.gerg2008(50.0, 400.0, gas).z.item()\n"
            "print(first.hex(), second.hex())\n")
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         env=dict(os.environ)).stdout.split()
    assert out[0] == out[1], out
