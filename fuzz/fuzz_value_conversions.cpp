// Fuzz target: the 26 value conversions, the protocol code translations and
// the facade's single-value conversions.
//
// Properties:
// - a conversion reports 0 or 42; after 42 the value comes back bit for bit;
//   the result does not depend on whether a status pointer is passed;
// - a known unit takes a finite value to a finite one unless its factor
//   leaves the single-precision range,
//   and into the base unit and back out again returns it within rounding;
// - a translation reports 0 or 42, returns 0 after 42, agrees with the
//   search of its protocol's table and fails for every other communication
//   type;
// - pressureConvertion and temperatureConvertion report only their own
//   statuses, agree with the value conversions they are built from, and
//   leave the converted value alone when a code does not translate.

#include <algorithm>
#include <cmath>

#include "fuzz_support.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "units/protocol_unit_codes.hpp"
#include "units/value_conversions.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

using Conversion = float (*)(uint16_t, float, uint16_t*);

struct Quantity {
    Conversion intoBase;
    Conversion outOfBase;
    bool hasOffset;  // temperatures: zero is not kept, so rounding is absolute
};

// The hydrometer scales of density (degree Twaddell, Baume heavy and light,
// API) are not proportional: three have a pole (145 degree Baume heavy
// gives +inf, 0 kg/m3 out into API +inf), and near 0 degrees their round
// trip loses the precision that the 1000 kg/m3 offset takes.
bool isHydrometerScale(Conversion c, uint16_t unit) {
    const bool density = c == Density_Unit_convToKGM3_RESULT || c == Density_Unit_convFromKGM3_RESULT;
    return density && unit >= 110 && unit <= 113;
}

constexpr Quantity kQuantities[] = {
    {P_dpUnit_convToKPA_RESULT, P_dpUnit_convFromKPA_RESULT, false},
    {TemperatureUnit_convToCelsius_RESULT, TemperatureUnit_convFromCelsius_RESULT, true},
    {Density_Unit_convToKGM3_RESULT, Density_Unit_convFromKGM3_RESULT, false},
    {Mass_Flow_Unit_convToKGS_RESULT, Mass_Flow_Unit_convFromKGS_RESULT, false},
    {Vol_Flow_Unit_convToM3S_RESULT, Vol_Flow_Unit_convFromM3S_RESULT, false},
    {Heat_trans_rate_Unit_convToKJS_RESULT, Heat_trans_rate_Unit_convFromKJS_RESULT, false},
    {Level_Unit_convToMeter_RESULT, Level_Unit_convFromMeter_RESULT, false},
    {Volume_Unit_convToM3_RESULT, Volume_Unit_convFromM3_RESULT, false},
    {Mass_Unit_convToKg_RESULT, Mass_Unit_convFromKg_RESULT, false},
    {Viscosity_Unit_convToPAS_RESULT, Viscosity_Unit_convFromPAS_RESULT, false},
    {Calorific_value_Unit_convToMJM3_RESULT, Calorific_value_Unit_convFromMJM3_RESULT, false},
    {diameterUnit_convToMM_RESULT, diameterUnit_convFromMM_RESULT, false},
    {Sp_heat_capacity_Unit_convToKJKgK_RESULT, Sp_heat_capacity_Unit_convFromKJKgK_RESULT, false},
};
constexpr size_t kQuantityCount = sizeof(kQuantities) / sizeof(kQuantities[0]);

// A value of a linear unit stays finite unless the unit's factor takes it
// beyond the single-precision range (factors reach 1e18 and more: a volume
// flow in microlitres per day); this bound leaves room for the offset of a
// temperature scale and the rounding of the factor.
constexpr double kFiniteBound = 1.0e37;

void checkConversion(Conversion convert, uint16_t unit, float value) {
    uint16_t status = 0xFFFF;
    const float result = convert(unit, value, &status);
    FUZZ_CHECK(status == 0 || status == 42);
    FUZZ_CHECK(sameBits(result, convert(unit, value, nullptr)));
    if (status == 42) {
        FUZZ_CHECK(sameBits(result, value));
        return;
    }
    if (!std::isfinite(value) || isHydrometerScale(convert, unit)) return;
    const double factor = std::fabs(static_cast<double>(convert(unit, 1.0f, nullptr)));
    if (std::fabs(static_cast<double>(value)) * std::max(factor, 1.0) < kFiniteBound) {
        FUZZ_CHECK(std::isfinite(result));
    }
}

void checkRoundTrip(const Quantity& q, uint16_t unit, float value) {
    uint16_t status = 0;
    const float base = q.intoBase(unit, value, &status);
    if (status != 0 || isHydrometerScale(q.intoBase, unit)) return;
    const float back = q.outOfBase(unit, base, &status);
    FUZZ_CHECK(status == 0);
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 1.0e-3 && magnitude <= 1.0e6)) return;
    // The factors out of the base unit are a table of their own, not the
    // reciprocals of those into it: their product misses 1 by up to 3.8e-6
    // (torr, g/cm2 and a few more). Then two roundings to single precision,
    // and the offset of a temperature scale (up to about 460 degrees).
    const double scale = q.hasOffset ? magnitude + 500.0 : magnitude;
    FUZZ_CHECK(std::fabs(static_cast<double>(back) - value) <= 4.2e-6 * scale);
}

void checkTranslation(uint8_t type, uint16_t code) {
    uint16_t status = 0xFFFF;
    const uint16_t internal = OrvoDbClass::communicationUnitCodeConvertion(type, code, &status);
    FUZZ_CHECK(status == 0 || status == 42);
    if (status != 0) {
        FUZZ_CHECK(internal == 0);
    }
    uint16_t searched = 0xBEEF;
    uint16_t searchStatus = 42;
    switch (type) {
        case 0:
            searchStatus = hartUnitCodesConvertionToInternal(code, &searched);
            break;
        case 1:
            searchStatus = profibusUnitCodesConvertionToInternal(code, &searched);
            break;
        case 2:
            searchStatus = fieldbusUnitCodesConvertionToInternal(code, &searched);
            break;
        default:
            break;
    }
    FUZZ_CHECK(searchStatus == status);
    if (searchStatus == 0) {
        FUZZ_CHECK(searched == internal);
    } else {
        FUZZ_CHECK(searched == 0xBEEF);
    }
}

// The facade conversion against its parts: both codes translate (else the
// code status and an untouched result), the source unit is of the
// quantity (else the unit status and the input value), and then the value
// goes through the base unit in single precision.
template <typename Convertion, typename Getter>
void checkFacadeConversion(Convertion convertion, Getter converted, const Quantity& q, int32_t codeStatus,
                           int32_t unitStatus, uint8_t type, double value, uint16_t from, uint16_t to) {
    const double before = converted();
    const int32_t status = convertion(type, value, from, to);
    FUZZ_CHECK(status == 0 || status == codeStatus || status == unitStatus);
    uint16_t s1 = 0;
    uint16_t s2 = 0;
    const uint16_t fromInternal = OrvoDbClass::communicationUnitCodeConvertion(type, from, &s1);
    const uint16_t toInternal = OrvoDbClass::communicationUnitCodeConvertion(type, to, &s2);
    if (s1 != 0 || s2 != 0) {
        FUZZ_CHECK(status == codeStatus);
        FUZZ_CHECK(sameBits(converted(), before));
        return;
    }
    uint16_t s = 0;
    const float base = q.intoBase(fromInternal, static_cast<float>(value), &s);
    if (s != 0) {
        FUZZ_CHECK(status == unitStatus);
        FUZZ_CHECK(sameBits(converted(), value));
        return;
    }
    const float out = q.outOfBase(toInternal, base, &s);
    if (s != 0) {
        // A target code of another quantity: reported like an unknown source.
        FUZZ_CHECK(status == unitStatus);
        FUZZ_CHECK(sameBits(converted(), value));
        return;
    }
    FUZZ_CHECK(status == 0);
    FUZZ_CHECK(sameBits(converted(), static_cast<double>(out)));
    // Same arguments, same bits.
    FUZZ_CHECK(convertion(type, value, from, to) == 0);
    FUZZ_CHECK(sameBits(converted(), static_cast<double>(out)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzReader in(data, size);
    while (!in.empty()) {
        const uint8_t op = in.u8();
        const Quantity& q = kQuantities[(op >> 2) % kQuantityCount];
        const uint16_t unit = in.u16();
        const float value = in.number32();
        switch (op & 3) {
            case 0:
                checkConversion(q.intoBase, unit, value);
                checkConversion(q.outOfBase, unit, value);
                checkRoundTrip(q, unit, value);
                break;
            case 1: {
                const uint8_t type = in.u8() % 4;
                checkTranslation(type, unit);
                checkTranslation(static_cast<uint8_t>(type + 3 + in.u8() % 250), unit);
                break;
            }
            case 2: {
                const uint8_t type = in.u8() % 3;
                const uint16_t to = in.u16();
                checkFacadeConversion(OrvoCalcsClass::pressureConvertion, OrvoCalcsClass::getConvertedPressure,
                                      kQuantities[0], 35, 39, type, in.number(-1.0e4, 1.0e4), unit, to);
                break;
            }
            default: {
                const uint8_t type = in.u8() % 3;
                const uint16_t to = in.u16();
                checkFacadeConversion(OrvoCalcsClass::temperatureConvertion, OrvoCalcsClass::getConvertedTemperature,
                                      kQuantities[1], 36, 40, type, in.number(-300.0, 1000.0), unit, to);
                break;
            }
        }
    }
    return 0;
}
