#include "gas/gerg2008.hpp"

#include <cmath>
#include <limits>

#include "gas/gas_property_inputs.hpp"
#include "gas/gerg2008_density.hpp"
#include "gas/helmholtz_properties.hpp"

namespace OrvoCalcs::gerg2008 {

namespace {

// A root is accepted when the pressure it gives matches the one asked for
// to within this, relative, or to within what the last few bits of the
// density can resolve (a liquid-like root at low pressure: there the
// pressure changes 1e7 times faster than the density, relatively).
constexpr double kPressureTolerance = 1e-9;
constexpr double kDensityBits = 8.0 * std::numeric_limits<double>::epsilon();

struct Range {
    double minTemperatureK;
    double maxTemperatureK;
    double maxPressureMPa;
};

constexpr Range kNormalRange = {90.0, 450.0, 35.0};
constexpr Range kExtendedRange = {60.0, 700.0, 70.0};

bool inside(const Range& range, double T, double pressureMPa) {
    return T >= range.minTemperatureK && T <= range.maxTemperatureK && pressureMPa <= range.maxPressureMPa;
}

int32_t rangeStatus(double T, double pressureMPa) {
    if (inside(kNormalRange, T, pressureMPa)) return kGasPropertiesOk;
    if (inside(kExtendedRange, T, pressureMPa)) return kGasPropertiesOutsideNormalRange;
    return kGasPropertiesOutsideExtendedRange;
}

// The density root a pressure-temperature input asks for.
struct Root {
    int32_t status;  // 0, or what refuses the input
    uint8_t count;   // roots that give the pressure
    uint8_t index;   // which of them, lower density first
    double delta;
    double z;
};

Root solve(const Gerg2008Input& input, const Mixture& mixture, const TemperatureTerms& terms) {
    Root root{};
    const double T = input.temperatureK;
    const double pressureKPa = input.pressureMPa * 1000.0;
    const double scale = mixture.reducingDensity * kGasConstant * T;  // kPa per reduced pressure
    const DensityRoots found = densityRoots(mixture, terms, pressureKPa / scale);

    double delta[kMaxDensityRoots];
    double z[kMaxDensityRoots];
    for (int k = 0; k < found.count; ++k) {
        const PressureTerms p = pressureTerms(mixture, terms, found.delta[k]);
        const double pressure = found.delta[k] * (1.0 + p.d1) * scale;
        const double resolution = kDensityBits * found.delta[k] * (1.0 + p.d1 + p.d2) * scale;
        // The resolution grows with the slope: far outside the range (a few
        // tens of kelvin) it can exceed the pressure itself, so a density
        // whose pressure is not even positive is never taken for a root.
        if (!(std::fabs(pressure - pressureKPa) <= kPressureTolerance * pressureKPa + resolution) ||
            !(pressure > 0.0)) {
            continue;
        }
        delta[root.count] = found.delta[k];
        z[root.count++] = 1.0 + p.d1;
    }
    if (root.count == 0) {
        root.status = kGasPropertiesNoDensity;
        return root;
    }
    if (input.root == DensityRoot::LiquidLike) {
        root.index = static_cast<uint8_t>(root.count - 1);
    } else if (input.root == DensityRoot::Stable && root.count > 1) {
        // G/(RT) = alpha0 + alphaR + Z, and alpha0 differs between the
        // densities only by the logarithm of their ratio.
        double lowest = 0.0;
        for (int k = 0; k < root.count; ++k) {
            const double g = std::log(delta[k]) + residualTerms(mixture, terms, delta[k]).alpha + z[k];
            if (k == 0 || g < lowest) {
                lowest = g;
                root.index = static_cast<uint8_t>(k);
            }
        }
    }
    root.delta = delta[root.index];
    root.z = z[root.index];
    return root;
}

// The checks of a pressure-temperature input: 0 or the refusing status.
int32_t checkInput(const Gerg2008Input& input) {
    const int32_t status = checkPropertyInputs(input.pressureMPa, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return status;
    if (input.root != DensityRoot::Stable && input.root != DensityRoot::GasLike &&
        input.root != DensityRoot::LiquidLike) {
        return kGasPropertiesUnknownRoot;
    }
    return kGasPropertiesOk;
}

// Every property at reduced density delta; status 0, or
// kGasPropertiesNoFiniteResult.
GasProperties propertiesAt(const Mixture& mixture, const TemperatureTerms& terms, double T, double delta) {
    const double rho = delta * mixture.reducingDensity;
    const ResidualTerms r = residualTerms(mixture, terms, delta);
    const idealgas::Part ideal = idealgas::evaluate(mixture.ideal, T, rho);
    const HelmholtzDerivatives h = {
        ideal.alpha + r.alpha,
        ideal.theta1 + r.theta1,
        ideal.theta2 + r.theta2,
        r.d1,
        r.d2,
        r.d3,
        r.theta1d1,
        r.theta1d2,
    };
    return propertiesFrom(h, kGasConstant, T, rho, mixture.molarMass);
}

}  // namespace

GasResult densityAtPressure(const Gerg2008Input& input) {
    GasResult result{};
    result.densityKind = DensityKind::MassKgPerM3;
    result.status = checkInput(input);
    if (result.status != kGasPropertiesOk) return result;
    const Mixture& mixture = mixtureOf(input.composition.moleFraction);
    const TemperatureTerms terms = temperatureTerms(mixture, input.temperatureK);
    const Root root = solve(input, mixture, terms);
    result.status = root.status;
    if (root.status != kGasPropertiesOk) return result;
    result.compressibilityFactor = root.z;
    result.density = root.delta * mixture.reducingDensity * mixture.molarMass;
    if (!std::isfinite(result.compressibilityFactor) || !std::isfinite(result.density)) {
        result.status = kGasPropertiesNoFiniteResult;
    } else {
        result.status = rangeStatus(input.temperatureK, input.pressureMPa);
    }
    return result;
}

GasProperties propertiesAtPressure(const Gerg2008Input& input) {
    const int32_t status = checkInput(input);
    if (status != kGasPropertiesOk) return refusedProperties(status);
    const Mixture& mixture = mixtureOf(input.composition.moleFraction);
    const TemperatureTerms terms = temperatureTerms(mixture, input.temperatureK);
    const Root root = solve(input, mixture, terms);
    if (root.status != kGasPropertiesOk) return refusedProperties(root.status);

    GasProperties result = propertiesAt(mixture, terms, input.temperatureK, root.delta);
    result.pressureMPa = input.pressureMPa;
    result.densityRootCount = root.count;
    result.densityRootIndex = root.index;
    if (result.status == kGasPropertiesOk) {
        result.status = rangeStatus(input.temperatureK, input.pressureMPa);
    }
    return result;
}

GasProperties propertiesAtDensity(const Gerg2008DensityInput& input) {
    const int32_t status = checkPropertyInputs(input.molarDensityMolPerDm3, input.temperatureK, input.composition);
    if (status != kGasPropertiesOk) return refusedProperties(status);
    const Mixture& mixture = mixtureOf(input.composition.moleFraction);
    const TemperatureTerms terms = temperatureTerms(mixture, input.temperatureK);
    GasProperties result =
        propertiesAt(mixture, terms, input.temperatureK, input.molarDensityMolPerDm3 / mixture.reducingDensity);
    if (result.status == kGasPropertiesOk) {
        result.status = rangeStatus(input.temperatureK, result.pressureMPa);
    }
    return result;
}

void clearCaches() {
    clearMixtures();
}

}  // namespace OrvoCalcs::gerg2008
