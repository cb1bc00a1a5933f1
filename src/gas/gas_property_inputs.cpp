/*
 * Screens the numbers given to a property calculation and builds the zero-filled result that
 * carries a refusal's status.
 */
#include "gas/gas_property_inputs.hpp"

#include <cmath>

namespace OrvoCalcs {

int32_t checkPropertyInputs(double pressureOrDensity, double temperatureK, const Composition& composition) {
    bool finite = std::isfinite(pressureOrDensity) && std::isfinite(temperatureK);
    // Scanned completely first, so a NaN is reported even when an earlier fraction is negative.
    for (double fraction : composition.moleFraction) finite = finite && std::isfinite(fraction);
    if (!finite) return kGasPropertiesNotFinite;
    if (!(temperatureK > 0.0)) return kGasPropertiesTemperatureNotPositive;
    if (!(pressureOrDensity > 0.0)) return kGasPropertiesPressureNotPositive;
    double sum = 0.0;
    for (double fraction : composition.moleFraction) {
        if (fraction < 0.0) return kGasPropertiesNegativeFraction;
        sum += fraction;
    }
    // Finite fractions can still add up to infinity; the negated comparison refuses that too.
    if (!(std::fabs(sum - 1.0) <= kFractionSumTolerance)) return kGasPropertiesFractionSum;
    return kGasPropertiesOk;
}

GasProperties refusedProperties(int32_t status) {
    GasProperties result{};
    result.status = status;
    return result;
}

}  // namespace OrvoCalcs
