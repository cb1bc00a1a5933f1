"""The Dask example on the local scheduler gives, row by row, what one call
over all rows gives."""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dask  # noqa: E402

import dask_meters  # noqa: E402
import orvocalcs  # noqa: E402


def test_partitions_computed_by_dask_match_one_call():
    states = dask_meters.meter_states(meters=5, hours=48, partitions=4)
    assert states.npartitions == 4
    with dask.config.set(scheduler="threads"):
        computed = dask_meters.z_and_density(states).compute()
    whole = states.compute()
    direct = orvocalcs.aga8_detail(whole["pressure_bar"].to_numpy(), whole["temperature_c"].to_numpy(),
                                   dask_meters.GAS, pressure_unit="bar", temperature_unit="degC")
    assert len(computed) == 5 * 48
    assert computed["z"].to_numpy().tobytes() == direct.z.tobytes()
    assert np.all(computed["status"].to_numpy() == 0)
