// convertValue: any quantity's value from one protocol unit into another,
// through the base unit of the quantity.
#include <array>
#include <cstddef>

#include "orvocalcs/conversions.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {

namespace {

using Conversion = float (*)(uint16_t, float, uint16_t*);

// One pair for each quantity. Both functions take an internal unit code, a value and a status they
// can set; intoBase is given the unit the value is in, outOfBase the unit it is to be converted
// into.
struct QuantityConversions {
    Conversion intoBase;
    Conversion outOfBase;
};

// In the order of UnitQuantity.
constexpr std::array<QuantityConversions, 13> kConversions{{
    {P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT},
    {TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT},
    {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT},
    {Mass_Flow_Unit_convToKGS_RESULT, Mass_Flow_Unit_convFromKGS_RESULT},
    {Vol_Flow_Unit_convToM3S_RESULT, Vol_Flow_Unit_convFromM3S_RESULT},
    {Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT},
    {Level_Unit_convToMeter_RESULT, Level_Unit_convFromMeter_RESULT},
    {diameterUnit_convToMM_RESULT, diameterUnit_convFromMM_RESULT},
    {Volume_Unit_convToM3_RESULT, Volume_Unit_convFromM3_RESULT},
    {Mass_Unit_convToKg_RESULT, Mass_Unit_convFromKg_RESULT},
    {Viscosity_Unit_convToPAS_RESULT, Viscosity_Unit_convFromPAS_RESULT},
    {Calorific_value_Unit_convToMJM3_RESULT, Calorific_value_Unit_convFromMJM3_RESULT},
    {Sp_heat_capacity_Unit_convToKJKgK_RESULT, Sp_heat_capacity_Unit_convFromKJKgK_RESULT},
}};

// The status is the index, so a new status code needs its text at the matching position and a
// larger array size.
constexpr std::array<const char*, 6> kStatusTexts{
    "",
    "the unit code to convert from is not in the protocol's table",
    "the unit code to convert into is not in the protocol's table",
    "the unit code to convert from is a unit of another quantity",
    "the unit code to convert into is a unit of another quantity",
    "no such quantity",
};

}  // namespace

// Checks the quantity, then both unit codes, and computes only once these are accepted. The first
// failure decides the status, so with two unknown codes the one to convert from is reported, and
// the caller's value comes back unchanged. Equal codes take no short cut, and a result has single
// precision at best: 16777217 enters the calculation as 16777216.
ConversionResult convertValue(UnitQuantity quantity, uint8_t communicationType, double value, uint16_t fromUnitCode,
                              uint16_t toUnitCode) noexcept {
    const auto index = static_cast<std::size_t>(quantity);
    if (index >= kConversions.size()) return {kConversionUnknownQuantity, value};
    const UnitCodeResult from = translateUnitCode(communicationType, fromUnitCode);
    if (from.status != 0) return {kConversionFromCodeUnknown, value};
    const UnitCodeResult to = translateUnitCode(communicationType, toUnitCode);
    if (to.status != 0) return {kConversionToCodeUnknown, value};
    // One variable serves both calls: it is still 0 at the second, because any other value has
    // returned by then.
    uint16_t status = 0;
    // The value enters as a float, as every conversion of the library.
    const float base = kConversions[index].intoBase(from.internalCode, static_cast<float>(value), &status);
    if (status != 0) return {kConversionFromNotOfQuantity, value};
    const float converted = kConversions[index].outOfBase(to.internalCode, base, &status);
    if (status != 0) return {kConversionToNotOfQuantity, value};
    return {kConversionOk, static_cast<double>(converted)};
}

// Both ends of the range are checked, so -1 and 6 give "unknown status". The texts are string
// literals: the caller may keep the pointer and must not free it.
const char* conversionStatusText(int32_t status) noexcept {
    if (status < 0 || static_cast<std::size_t>(status) >= kStatusTexts.size()) return "unknown status";
    return kStatusTexts[static_cast<std::size_t>(status)];
}

}  // namespace OrvoCalcs
