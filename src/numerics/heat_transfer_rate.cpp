/*
 * Turns a mass flow into a heat transfer rate for the medium chosen in the device parameter image.
 * A gate on medium and enable flag runs first; then water and steam use a specific enthalpy, while
 * a liquid uses a specific heat interpolated from the image's table. Both functions read the same
 * global image, so a new medium needs a case in both switches.
 */
#include "numerics/heat_transfer_rate.hpp"

#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "numerics/cubic_spline.hpp"
#include "numerics/iapws_if97.hpp"
#include "units/internal_unit_codes.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

float HeatTransferRateCalcultaion(float tv_Temp, float sp_StaticPress, float rho_densityFluid, float qm_MassFlow) {
    const _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image = flowReplaceStaticFrequentStaticDefault;
    if (!heatTransferRateComputed()) {
        return kNoHeatTransferRate;
    }
    const float temperatureK = TemperatureUnit_convFromCelsius_RESULT(kInternalUnitKelvin, tv_Temp, nullptr);

    switch (image.medium_selection) {
        case kMediumWater:
        case kMediumSuperheatedSteam:
        case kMediumSaturatedSteam: {
            // Outside every IF97 region the enthalpy, and so the rate, is 0.
            const float enthalpy = iapws(sp_StaticPress, temperatureK, rho_densityFluid);
            return static_cast<float>(static_cast<double>(qm_MassFlow) * enthalpy);
        }
        case kMediumLiquid: {
            // The second derivatives come from the specific heat table set-up
            // of the configuration check.
            float specificHeat = 0.0f;
            // The table is looked up in degC but the product below uses kelvin: at 20 degC the
            // spline is read at 20 and the factor is 293.15. Beyond the end knots the end cubic is
            // extrapolated, not clamped.
            splineInterpolate1d(image.spline_specific_heat_temperature_table_values,
                                image.spline_specific_heat_transfer_rate_table_values,
                                ramTbl.structSpline.specificHeat2ndDer, static_cast<uint8_t>(kSpecificHeatTablePoints),
                                tv_Temp, &specificHeat);
            return static_cast<float>(static_cast<double>(qm_MassFlow) * specificHeat * temperatureK);
        }
        // The gate above has already turned these media away.
        default:
            return kNoHeatTransferRate;
    }
}

bool heatTransferRateComputed() {
    const _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& image = flowReplaceStaticFrequentStaticDefault;
    switch (image.medium_selection) {
        case kMediumWater:
        case kMediumSuperheatedSteam:
        case kMediumSaturatedSteam:
        case kMediumLiquid:
            // Any nonzero flag counts as enabled.
            return image.heat_transfer_rate_enable != 0;
        default:
            return false;
    }
}

}  // namespace OrvoCalcs
