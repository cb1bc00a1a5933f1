#include <cmath>
#include <cstdint>

#include "calcs/range_derivation.hpp"
#include "config/device_parameter_image.hpp"
#include "numerics/heat_transfer_rate.hpp"
#include "numerics/operating_density.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

namespace {

// The element that measures in one direction only; the rules reject flow in
// both directions through it.
constexpr uint8_t kOneDirectionElement = 31;

// The pressure at which a level's liquid density is taken, MPa.
constexpr float kAtmosphericPressureMpa = 0.10133f;

// A limit that cannot be derived (a base density of 0 makes the volume flow
// infinite, a gas without base pressure a NaN density, an overflow an
// infinity) is written as 0: the range then reads as empty, as the heat
// transfer rate range does when no rate is computed, rather than as a number
// the device could not display or a preset that looks derived.
constexpr float kUnderivableLimit = 0.0f;

// The limit as written into the record, noting whether it was derived.
float derivable(float value, bool* derived) {
    *derived = std::isfinite(value);
    return *derived ? value : kUnderivableLimit;
}

// low - high in double precision, rounded to single: with the preset low of
// 0, the negated high.
float bothDirectionsLow(float low, float high) {
    return static_cast<float>(static_cast<double>(low) - static_cast<double>(high));
}

}  // namespace

constinit thread_local RangeDerivation lastRangeDerivation{};

// Derives the ranges of the computed process values from the normalised image
// and writes them into the record in the host's units. Runs only after the
// business rules have passed.
void OrvoDbClass::rangesCalculation() {
    const _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img = flowReplaceStaticFrequentStaticDefault;
    RangeDerivation& derived = lastRangeDerivation;

    if (gpd_calculation_type == kCalculationTypeFlow) {
        // The mass flow range is the preset from the 100 % mass flow.
        derived.massFlowHigh = std::isfinite(fcd_mass_flow_range_high_limit_value);
        float volumeHigh = static_cast<float>(static_cast<double>(img.mass_flow_range_high_limit_value) /
                                              static_cast<double>(img.density_base_condition_value));
        // A gas mass flow given as a standard volume flow: the mass flow is
        // that times the standard density.
        if (gpd_medium_selection == kMediumGas && fcd_mass_flow_gas_selection == kMassFlowGasAsStandardVolume) {
            volumeHigh = static_cast<float>(static_cast<double>(volumeHigh) *
                                            static_cast<double>(img.gas_density_standard_condition_value));
        }
        fcd_volume_flow_range_high_limit_value =
            derivable(Vol_Flow_Unit_convFromM3S_RESULT(img.volume_flow_unit_internal, volumeHigh, nullptr),
                      &derived.volumeFlowHigh);

        const float heatHigh = HeatTransferRateCalcultaion(
            img.temperature_base_condition_value, img.static_pressure_base_condition_value,
            img.density_base_condition_value, img.mass_flow_100_percent_base_condition_value);
        fcd_heat_transfer_rate_range_low_limit_value = 0.0f;
        fcd_heat_transfer_rate_range_high_limit_value =
            derivable(Heat_trans_rate_Unit_convFromKJS_RESULT(img.heat_transfer_rate_unit_internal, heatHigh, nullptr),
                      &derived.heatTransferRateHigh);
        // Without a heat transfer rate the range 0 to 0 is no derived one.
        derived.heatTransferRateHigh = derived.heatTransferRateHigh && heatTransferRateComputed();

        derived.massFlowLow = derived.volumeFlowLow = derived.heatTransferRateLow = true;
        if (fcd_primary_element != kOneDirectionElement &&
            fcd_square_root_direction_selection == kSquareRootBothDirections) {
            fcd_mass_flow_range_low_limit_value =
                derivable(bothDirectionsLow(fcd_mass_flow_range_low_limit_value, fcd_mass_flow_range_high_limit_value),
                          &derived.massFlowLow);
            fcd_volume_flow_range_low_limit_value = derivable(
                bothDirectionsLow(fcd_volume_flow_range_low_limit_value, fcd_volume_flow_range_high_limit_value),
                &derived.volumeFlowLow);
            fcd_heat_transfer_rate_range_low_limit_value =
                derivable(bothDirectionsLow(fcd_heat_transfer_rate_range_low_limit_value,
                                            fcd_heat_transfer_rate_range_high_limit_value),
                          &derived.heatTransferRateLow);
        }
        // A low limit is the preset 0 or the negated high limit: it has a
        // meaning when its high limit has.
        derived.massFlowLow = derived.massFlowLow && derived.massFlowHigh;
        derived.volumeFlowLow = derived.volumeFlowLow && derived.volumeFlowHigh;
        derived.heatTransferRateLow = derived.heatTransferRateLow && derived.heatTransferRateHigh;
        return;
    }

    // Level, and every other calculation type: the mass range from the volume
    // range and the liquid's density at the upper temperature and
    // atmospheric pressure. The low end is the low volume times 0.
    const float density = CalculateDensity(img.temperature_range_high_limit_value, kAtmosphericPressureMpa);
    const float massHigh =
        static_cast<float>(static_cast<double>(img.volume_range_high_limit_value) * static_cast<double>(density));
    const float massLow = static_cast<float>(static_cast<double>(img.volume_range_low_limit_value) * 0.0);
    lcd_mass_range_high_limit_value =
        derivable(Mass_Unit_convFromKg_RESULT(img.mass_unit_internal, massHigh, nullptr), &derived.massHigh);
    lcd_mass_range_low_limit_value =
        derivable(Mass_Unit_convFromKg_RESULT(img.mass_unit_internal, massLow, nullptr), &derived.massLow);
}

}  // namespace OrvoCalcs
