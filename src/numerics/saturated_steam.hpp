#pragma once

namespace OrvoCalcs {

// The temperature CalcSatSteamBndryTmp returns when the configured medium is
// not water or steam: no saturation temperature applies, and it is 0 like
// every other quantity this subsystem cannot give.
inline constexpr float kSatSteamNoMediumTemperature = 0.0f;

// Saturation temperature of steam (degC) at static pressure sp_StaticPress
// (MPa), by a polynomial in the fourth root of the pressure in bar. Pressures
// outside 0.0061 to 220.8 bar are taken at the nearer limit. Reads the medium
// of the device parameter image.
float CalcSatSteamBndryTmp(float sp_StaticPress);

}  // namespace OrvoCalcs
