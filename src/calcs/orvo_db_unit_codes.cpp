/*
 * Translates the record's protocol unit codes into internal ones, driven by a table that pairs
 * each protocol field with its internal field, the condition under which it counts and a failure
 * status. checkConfig runs this first, because the image copy and the later conversions rely on
 * the internal codes. A failure stops the check before the image is touched.
 */
#include "config/device_parameter_image.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "units/protocol_unit_codes.hpp"
#include "units/unit_status.hpp"

namespace OrvoCalcs {

uint16_t OrvoDbClass::communicationUnitCodeConvertion(uint8_t communicationType, uint16_t externCode,
                                                      uint16_t* result) {
    return protocolUnitCodeToInternal(communicationType, externCode, result);
}

uint16_t OrvoDbClass::checkCommunicationUnitCodesConvertion() {
    enum class When : uint8_t { Always, Flow, FlowHeatTransferRate, FlowViscosity, Level };
    struct UnitCode {
        // Pointers to members let one constexpr table serve every record; they are bound to the
        // current object in the loop.
        uint16_t OrvoDbClass::*protocolCode;
        uint16_t OrvoDbClass::*internalCode;
        When when;
        uint16_t failure;  // the status of checkConfig when the code is not translated
    };
    // In the order they are translated; the first failure ends the check.
    static constexpr UnitCode kUnitCodes[] = {
        {&OrvoDbClass::gpd_p_dp_unit, &OrvoDbClass::gpd_p_dp_unit_internal, When::Always, 128},
        {&OrvoDbClass::gpd_static_pressure_unit, &OrvoDbClass::gpd_static_pressure_unit_internal, When::Always, 129},
        {&OrvoDbClass::gpd_temperature_unit, &OrvoDbClass::gpd_temperature_unit_internal, When::Always, 130},
        {&OrvoDbClass::gpd_density_unit, &OrvoDbClass::gpd_density_unit_internal, When::Always, 131},
        {&OrvoDbClass::fcd_diameter_unit, &OrvoDbClass::fcd_diameter_unit_internal, When::Flow, 139},
        {&OrvoDbClass::fcd_mass_flow_unit, &OrvoDbClass::fcd_mass_flow_unit_internal, When::Flow, 132},
        {&OrvoDbClass::fcd_volume_flow_unit, &OrvoDbClass::fcd_volume_flow_unit_internal, When::Flow, 133},
        {&OrvoDbClass::fcd_heat_transfer_rate_unit, &OrvoDbClass::fcd_heat_transfer_rate_unit_internal,
         When::FlowHeatTransferRate, 134},
        {&OrvoDbClass::fcd_viscosity_unit, &OrvoDbClass::fcd_viscosity_unit_internal, When::FlowViscosity, 135},
        {&OrvoDbClass::lcd_level_unit, &OrvoDbClass::lcd_level_unit_internal, When::Level, 136},
        {&OrvoDbClass::lcd_volume_unit, &OrvoDbClass::lcd_volume_unit_internal, When::Level, 137},
        {&OrvoDbClass::lcd_mass_unit, &OrvoDbClass::lcd_mass_unit_internal, When::Level, 138},
    };

    const bool flow = gpd_calculation_type == kCalculationTypeFlow;
    // Table order decides which failure is reported, not the status number: if diameter and mass
    // flow both fail, the result is 139, not 132.
    for (const UnitCode& code : kUnitCodes) {
        bool translate = false;
        switch (code.when) {
            case When::Always:
                translate = true;
                break;
            case When::Flow:
                translate = flow;
                break;
            case When::FlowHeatTransferRate:
                translate = flow && fcd_heat_transfer_rate_enable != 0;
                break;
            case When::FlowViscosity:
                translate = flow && fcd_viscosity_enable != 0;
                break;
            case When::Level:
                // Compared explicitly, so a type that is neither flow nor level has just its four
                // general codes translated.
                translate = gpd_calculation_type == kCalculationTypeLevel;
                break;
        }
        if (!translate) {
            // The internal field keeps its previous value.
            continue;
        }
        uint16_t status = kUnitStatusOk;
        // The internal field is written before the status is tested, so after a failure it holds
        // whatever the translation returned, and earlier entries stay translated.
        this->*code.internalCode = communicationUnitCodeConvertion(this->*code.protocolCode, &status);
        if (status != kUnitStatusOk) {
            return code.failure;
        }
    }
    return 0;
}

}  // namespace OrvoCalcs
