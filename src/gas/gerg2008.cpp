#include "gas/gerg2008.hpp"

#include <cmath>

#include "gas/gas_property_inputs.hpp"
#include "gas/gerg2008_density.hpp"
#include "gas/helmholtz_properties.hpp"

namespace OrvoCalcs::gerg2008 {

namespace {

// A root is accepted when the pressure it gives matches the one asked for
// to within this, relative.
constexpr double kPressureTolerance = 1e-9;

struct Range {
    double minTemperatureK;
    double maxTemperatureK;
    double maxPressureMPa;
};

constexpr Range kNormalRange = {90.0, 450.0, 35.0};
constexpr Range kExtendedRange = {60.0, 700.0, 70.0};

bool inside(const Range& range, double T, double pressureMPa) {
    return T >= range.minTemperatureK && T <= range.maxTemperatureK &&
           pressureMPa <= range.maxPressureMPa;
}

int32_t rangeStatus(double T, double pressureMPa) {
    if (inside(kNormalRange, T, pressureMPa)) return kGasPropertiesOk;
    if (inside(kExtendedRange, T, pressureMPa)) return kGasPropertiesOutsideNormalRange;
    return kGasPropertiesOutsideExtendedRange;
}

// Every property at reduced density delta; status 0, or
// kGasPropertiesNoFiniteResult.
GasProperties propertiesAt(const Mixture& mixture, double T, double delta,
                           const ResidualTerms& r) {
    const double rho = delta * mixture.reducingDensity;
    const idealgas::Part ideal = idealgas::evaluate(mixture.ideal, T, rho);
    const HelmholtzDerivatives h = {
        ideal.alpha + r.alpha, ideal.theta1 + r.theta1, ideal.theta2 + r.theta2, r.d1, r.d2, r.d3,
        r.theta1d1,            r.theta1d2,
    };
    GasProperties result{};
    fillProperties(h, kGasConstant, T, rho, mixture.molarMass, &result);
    result.densityRootCount = 1;
    if (!propertiesFinite(result) || !(result.dPdRhoMPaDm3PerMol > 0.0)) {
        result.status = kGasPropertiesNoFiniteResult;
    }
    return result;
}

GasProperties refused(int32_t status) {
    GasProperties result{};
    result.status = status;
    return result;
}

}  // namespace

GasProperties propertiesAtPressure(const Gerg2008Input& input) {
    const int32_t status =
        checkPropertyInputs(input.pressureMPa, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return refused(status);
    if (input.root != DensityRoot::Stable && input.root != DensityRoot::GasLike &&
        input.root != DensityRoot::LiquidLike) {
        return refused(kGasPropertiesUnknownRoot);
    }

    const Mixture& mixture = mixtureOf(input.composition.moleFraction);
    const double T = input.temperatureK;
    const double pressureKPa = input.pressureMPa * 1000.0;
    const double scale = mixture.reducingDensity * kGasConstant * T;  // kPa per reduced pressure
    const TemperatureTerms terms = temperatureTerms(mixture, T);
    const DensityRoots found = densityRoots(mixture, terms, pressureKPa / scale);

    // The roots that give the pressure asked for, with their terms.
    double delta[2];
    ResidualTerms residual[2];
    int count = 0;
    for (int k = 0; k < found.count; ++k) {
        const ResidualTerms r = residualTerms(mixture, terms, found.delta[k]);
        const double pressure = found.delta[k] * (1.0 + r.d1) * scale;
        if (!(std::fabs(pressure - pressureKPa) <= kPressureTolerance * pressureKPa)) continue;
        delta[count] = found.delta[k];
        residual[count++] = r;
    }
    if (count == 0) return refused(kGasPropertiesNoDensity);

    int chosen = 0;
    if (count == 2) {
        if (input.root == DensityRoot::LiquidLike) {
            chosen = 1;
        } else if (input.root == DensityRoot::Stable) {
            // G/(RT) = alpha0 + alphaR + Z, and alpha0 differs between the
            // two densities only by the logarithm of their ratio.
            const double g0 = std::log(delta[0]) + residual[0].alpha + residual[0].d1;
            const double g1 = std::log(delta[1]) + residual[1].alpha + residual[1].d1;
            chosen = g1 < g0 ? 1 : 0;
        }
    }
    GasProperties result = propertiesAt(mixture, T, delta[chosen], residual[chosen]);
    result.pressureMPa = input.pressureMPa;
    result.densityRootCount = static_cast<uint8_t>(count);
    result.densityRootIndex = static_cast<uint8_t>(chosen);
    if (result.status == kGasPropertiesOk) result.status = rangeStatus(T, input.pressureMPa);
    return result;
}

GasProperties propertiesAtDensity(const Gerg2008DensityInput& input) {
    const int32_t status =
        checkPropertyInputs(input.molarDensityMolPerDm3, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return refused(status);
    const Mixture& mixture = mixtureOf(input.composition.moleFraction);
    const double delta = input.molarDensityMolPerDm3 / mixture.reducingDensity;
    const TemperatureTerms terms = temperatureTerms(mixture, input.temperatureK);
    GasProperties result =
        propertiesAt(mixture, input.temperatureK, delta, residualTerms(mixture, terms, delta));
    if (result.status == kGasPropertiesOk) {
        result.status = rangeStatus(input.temperatureK, result.pressureMPa);
    }
    return result;
}

void clearCaches() { clearMixtures(); }

}  // namespace OrvoCalcs::gerg2008
