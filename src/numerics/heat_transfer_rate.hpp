#pragma once

namespace OrvoCalcs {

// The rate HeatTransferRateCalcultaion returns when it computes none (heat
// transfer rate disabled, a gas, an unknown medium): an empty range, 0 kJ/s.
inline constexpr float kNoHeatTransferRate = 0.0f;

// Heat transfer rate (kJ/s) that the mass flow qm_MassFlow (kg/s) of the
// configured medium carries at tv_Temp (degC) and sp_StaticPress (MPa): the
// mass flow times the IF97 enthalpy for water and steam (rho_densityFluid,
// kg/m3, serves its dense-fluid region), or times the specific heat from the
// configured table and the absolute temperature for a liquid.
float HeatTransferRateCalcultaion(float tv_Temp, float sp_StaticPress, float rho_densityFluid, float qm_MassFlow);

// Whether HeatTransferRateCalcultaion computes a rate for the medium the
// calling thread's image describes: enabled, and water, steam or a liquid.
bool heatTransferRateComputed();

}  // namespace OrvoCalcs
