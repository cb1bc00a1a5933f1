#include "config/business_rules.hpp"
#include "config/device_parameter_image.hpp"
#include "config/spline_table_validation.hpp"
#include "config/unit_normalisation.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

namespace {

constexpr uint16_t kNormalisationFailed = 140;
constexpr uint16_t kTableValid = 0;

// A result code: the attribute index in the high byte, the detail in the low.
uint16_t resultCode(uint16_t attributeIndex, uint16_t detail) {
    return static_cast<uint16_t>(attributeIndex * 256u + detail);
}

}  // namespace

uint16_t OrvoDbClass::variablesUnitConvertion() {
    return UnitConvertions() != 0 ? kNormalisationFailed : uint16_t{0};
}

// Copies the tables that the medium uses into the spline scratch area and
// tests them there, stopping at the first invalid one; for a liquid with heat
// transfer it also prepares the specific heat spline.
uint16_t OrvoDbClass::splineValidation() {
    const bool viscosityTable = fcd_viscosity_enable != 0 && fcd_gas_viscosity_selection == kViscosityTable;
    uint16_t result = kTableValid;
    switch (gpd_medium_selection) {
        case kMediumLiquid:
            result = SplineLiquidTableValidation();
            if (result == kTableValid && fcd_heat_transfer_rate_enable != 0) {
                result = SplineHeatTransferRateTableValidation();
                if (result == kTableValid) {
                    SplineHeatTransferRateTableInitialization();
                }
            }
            if (result == kTableValid && fcd_viscosity_enable != 0) {
                result = SplineViscosityTableValidation();
            }
            break;
        case kMediumGas:
            if (gpd_gas_density_selection != kGasDensityNoTable) {
                result = SplineComprFactorTableValidation();
            }
            if (result == kTableValid && viscosityTable) {
                result = SplineViscosityTableValidation();
            }
            break;
        case kMediumSuperheatedSteam:
            if (viscosityTable) {
                result = SplineViscosityTableValidation();
            }
            break;
        default:
            break;
    }
    return result;
}

// Runs the business rules and composes the record's results from the first
// entry of each register. Errors win over warnings: with both, only the error
// result is set.
uint16_t OrvoDbClass::businessRulesValidation() {
    const uint16_t result = ValidateCofiguration();
    if (result == kRulesErrors) {
        gpd_configuration_result = resultCode(GetErrorCode(), GetDetailCode());
        return gpd_configuration_result;
    }
    if (result == kRuleWarning) {
        gpd_warning_result = resultCode(GetWarningCode(), kRuleWarning);
    }
    return 0;
}

// In flow, hands back the base density and temperature, which the rules may
// have recomputed, in the host's units.
void OrvoDbClass::readbackParamenters() {
    if (gpd_calculation_type != kCalculationTypeFlow) {
        return;
    }
    const _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;
    fcd_density_base_condition_value =
        Density_Unit_convFromKGM3_RESULT(img.density_unit_internal, img.density_base_condition_value, nullptr);
    fcd_temperature_base_condition_value = TemperatureUnit_convFromCelsius_RESULT(
        flowExternal.temperature_unit_internal, img.temperature_base_condition_value, nullptr);
}

}  // namespace OrvoCalcs
