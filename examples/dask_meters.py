"""Z and density of many meters' hourly states with Dask: one partition per
task, each computed by orvocalcs.aga8_detail.

Run on this machine (the local threaded scheduler):

    python3 examples/dask_meters.py

On a Dask cluster, connect a client first and run the same code: every
worker needs the orvocalcs package installed (scripts/install-python.sh on
each worker machine):

    from dask.distributed import Client
    client = Client("tcp://scheduler:8786")
    frame = meter_states(...); z_and_density(frame).to_parquet(...)
"""

import dask.dataframe as dd
import numpy as np
import pandas as pd

import orvocalcs

# The gas of every meter (in practice one analysis per meter and month).
GAS = {"methane": 0.9, "nitrogen": 0.03, "CO2": 0.015, "ethane": 0.05, "propane": 0.005}


def meter_states(meters: int = 20, hours: int = 24 * 30, partitions: int = 8) -> dd.DataFrame:
    """A month of hourly pressure (bar) and temperature (degC) per meter."""
    rng = np.random.default_rng(7)
    frame = pd.DataFrame({
        "meter": np.repeat(np.arange(meters), hours),
        "hour": np.tile(np.arange(hours), meters),
        "pressure_bar": rng.uniform(20.0, 70.0, meters * hours),
        "temperature_c": rng.uniform(-5.0, 30.0, meters * hours),
    })
    return dd.from_pandas(frame, npartitions=partitions)


def with_z_and_density(partition: pd.DataFrame) -> pd.DataFrame:
    """One partition: the detail method over its rows, in one call."""
    result = orvocalcs.aga8_detail(partition["pressure_bar"].to_numpy(), partition["temperature_c"].to_numpy(),
                                   GAS, pressure_unit="bar", temperature_unit="degC")
    return partition.assign(z=result.z, density_kg_m3=result.density, status=result.status)


def z_and_density(frame: dd.DataFrame) -> dd.DataFrame:
    meta = frame._meta.assign(z=np.float64(), density_kg_m3=np.float64(), status=np.int32())
    return frame.map_partitions(with_z_and_density, meta=meta)


if __name__ == "__main__":
    states = meter_states()
    computed = z_and_density(states).compute()
    print(computed.groupby("meter")[["z", "density_kg_m3"]].mean().head())
    print(f"{len(computed)} states, {int((computed['status'] != 0).sum())} failed")
