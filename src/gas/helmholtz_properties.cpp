#include "gas/helmholtz_properties.hpp"

#include <cmath>

namespace OrvoCalcs {

namespace {

bool allFinite(const GasProperties& p) {
    const double values[] = {
        p.pressureMPa,
        p.compressibilityFactor,
        p.molarDensityMolPerDm3,
        p.massDensityKgPerM3,
        p.molarMassGPerMol,
        p.dPdRhoMPaDm3PerMol,
        p.d2PdRho2MPaDm6PerMol2,
        p.d2PdTdRhoMPaDm3PerMolK,
        p.dPdTMPaPerK,
        p.internalEnergyJPerMol,
        p.enthalpyJPerMol,
        p.entropyJPerMolK,
        p.isochoricHeatCapacityJPerMolK,
        p.isobaricHeatCapacityJPerMolK,
        p.speedOfSoundMPerS,
        p.gibbsEnergyJPerMol,
        p.jouleThomsonKPerMPa,
        p.isentropicExponent,
        p.helmholtzEnergyJPerMol,
    };
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace

// With R T rho in kPa (J/dm3): pressures are formed in kPa and reported in
// MPa. Where a textbook form would subtract nearly equal numbers (Cp - Cv
// and the Joule-Thomson coefficient at low density), the reduced form is
// used: both are exact rearrangements.
GasProperties propertiesFrom(const HelmholtzDerivatives& h, double R, double T, double rho, double M) {
    const double RT = R * T;
    const double z = 1.0 + h.d1;
    const double slope = 1.0 + h.d1 + h.d2;          // (dP/drho) / (R T)
    const double heating = 1.0 + h.d1 + h.theta1d1;  // (dP/dT) / (R rho)
    const double cv = -R * (h.theta1 + h.theta2);
    const double cp = cv + R * heating * heating / slope;

    GasProperties out{};
    out.densityRootCount = 1;
    out.pressureMPa = rho * RT * z / 1000.0;
    out.compressibilityFactor = z;
    out.molarDensityMolPerDm3 = rho;
    out.massDensityKgPerM3 = rho * M;
    out.molarMassGPerMol = M;
    out.dPdRhoMPaDm3PerMol = RT * slope / 1000.0;
    out.d2PdRho2MPaDm6PerMol2 = RT * (h.d2 + h.d3) / rho / 1000.0;
    out.d2PdTdRhoMPaDm3PerMolK = R * (slope + h.theta1d1 + h.theta1d2) / 1000.0;
    out.dPdTMPaPerK = rho * R * heating / 1000.0;
    out.internalEnergyJPerMol = -RT * h.theta1;
    out.enthalpyJPerMol = RT * (z - h.theta1);
    out.entropyJPerMolK = -R * (h.theta1 + h.alpha);
    out.isochoricHeatCapacityJPerMolK = cv;
    out.isobaricHeatCapacityJPerMolK = cp;
    // (dP/drho)/M in J/g is 1000 m2/s2 per unit.
    out.speedOfSoundMPerS = std::sqrt(1000.0 * cp / cv * RT * slope / M);
    out.gibbsEnergyJPerMol = RT * (h.alpha + z);
    // (T (dP/dT)/(dP/drho) - rho) / (rho^2 Cp) in dm3 K/J = K/kPa.
    out.jouleThomsonKPerMPa = 1000.0 * (h.theta1d1 - h.d2) / (rho * cp * slope);
    out.isentropicExponent = cp / cv * slope / z;
    out.helmholtzEnergyJPerMol = RT * h.alpha;
    if (!allFinite(out) || !(slope > 0.0)) out.status = kGasPropertiesNoFiniteResult;
    return out;
}

}  // namespace OrvoCalcs
