"""One million detail-method Z values of one gas (a new state each) through
NumPy, against the same library calls in a plain C++ loop over the same
arrays, and with the threads option. Times are the best of a few runs.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/python_detail_bench.py
"""

import time

import numpy as np

import orvocalcs
from orvocalcs import _orvocalcs

N = 1_000_000
GAS = {"methane": 0.9, "nitrogen": 0.03, "CO2": 0.01, "ethane": 0.04, "propane": 0.01,
       "i-butane": 0.003, "n-butane": 0.003, "i-pentane": 0.001, "n-pentane": 0.001,
       "n-hexane": 0.0005, "n-heptane": 0.0003, "helium": 0.0012}


def best(seconds_of, runs=3):
    return min(seconds_of() for _ in range(runs))


def timed(call):
    start = time.perf_counter()
    call()
    return time.perf_counter() - start


def main():
    k = np.arange(1, N + 1, dtype=np.float64)
    pressure = 1.0 + 11.0 * np.modf(0.6180339887498949 * k)[0]
    temperature = 250.0 + 100.0 * np.modf(0.7548776662466927 * k)[0]
    gas = np.zeros(21)
    for name, fraction in GAS.items():
        gas[_orvocalcs.find_component(name)] = fraction
    composition = gas.reshape(1, 21)

    cpp = best(lambda: _orvocalcs.detail_loop_seconds(pressure, temperature, composition, 2, 1132, 1000))
    numpy = best(lambda: timed(lambda: orvocalcs.aga8_detail(pressure, temperature, gas)))
    print(f"C++ loop:             {cpp:.3f} s")
    print(f"NumPy, one thread:    {numpy:.3f} s  ({numpy / cpp:.3f} x the C++ loop)")
    for threads in (2, 4, 8):
        t = best(lambda: timed(lambda: orvocalcs.aga8_detail(pressure, temperature, gas, threads=threads)))
        print(f"NumPy, {threads} threads:    {t:.3f} s  ({numpy / t:.2f} x one thread)")


if __name__ == "__main__":
    main()
