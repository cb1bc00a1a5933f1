// The tool's own tables checked against the library's: every unit symbol
// names a unit that the library's conversion of its quantity knows, and the
// gas components are the detail method's, with its limits.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <orvocalcs/value_types.hpp>

#include "gas/aga8_detail.hpp"
#include "orvocalc/gas_components.hpp"
#include "orvocalc/unit_symbols.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs::cli {
namespace {

using Conversion = float (*)(uint16_t, float, uint16_t*);

Conversion toBase(Quantity quantity) {
    switch (quantity) {
        case Quantity::kPressure:
            return P_dpUnit_convToKPA_RESULT;
        case Quantity::kTemperature:
            return TemperatureUnit_convToCelsius_RESULT;
        case Quantity::kDensity:
            return Density_Unit_convToKGM3_RESULT;
        case Quantity::kMassFlow:
            return Mass_Flow_Unit_convToKGS_RESULT;
        case Quantity::kVolumeFlow:
            return Vol_Flow_Unit_convToM3S_RESULT;
        case Quantity::kHeatTransferRate:
            return Heat_trans_rate_Unit_convToKJS_RESULT;
        case Quantity::kLevel:
            return Level_Unit_convToMeter_RESULT;
        case Quantity::kDiameter:
            return diameterUnit_convToMM_RESULT;
        case Quantity::kVolume:
            return Volume_Unit_convToM3_RESULT;
        case Quantity::kMass:
            return Mass_Unit_convToKg_RESULT;
        case Quantity::kViscosity:
            return Viscosity_Unit_convToPAS_RESULT;
    }
    return nullptr;
}

float inBase(const UnitSymbol& unit, float value) {
    uint16_t status = 42;
    const float converted = toBase(unit.quantity)(unit.internalCode, value, &status);
    EXPECT_EQ(status, 0) << unit.symbol << " (internal code " << unit.internalCode
                         << ") is unknown to the conversion of " << quantityName(unit.quantity);
    return converted;
}

TEST(UnitSymbols, EverySymbolIsAUnitThatItsQuantitysConversionKnows) {
    std::set<std::pair<Quantity, std::string_view>> spellings;
    for (const UnitSymbol& unit : unitSymbols()) {
        inBase(unit, 1.0f);
        EXPECT_TRUE(spellings.emplace(unit.quantity, unit.symbol).second) << unit.symbol << " twice";
    }
}

TEST(UnitSymbols, BaseUnitsConvertWithFactorOne) {
    const std::pair<Quantity, std::string_view> baseUnits[] = {
        {Quantity::kPressure, "kPa"},  {Quantity::kTemperature, "degC"}, {Quantity::kDensity, "kg/m3"},
        {Quantity::kMassFlow, "kg/s"}, {Quantity::kVolumeFlow, "m3/s"},  {Quantity::kHeatTransferRate, "kJ/s"},
        {Quantity::kLevel, "m"},       {Quantity::kDiameter, "mm"},      {Quantity::kVolume, "m3"},
        {Quantity::kMass, "kg"},       {Quantity::kViscosity, "Pa.s"},
    };
    for (const auto& [quantity, symbol] : baseUnits) {
        const UnitSymbol* unit = findUnitSymbol(quantity, symbol);
        ASSERT_NE(unit, nullptr) << symbol;
        EXPECT_EQ(inBase(*unit, 3.5f), 3.5f) << symbol;
    }
}

TEST(UnitSymbols, RatesPerMinuteHourAndDayAreTheRatePerSecondDivided) {
    // A symbol X/min, X/h or X/d must convert to 1/60, 1/3600 or 1/86400 of
    // X/s: this catches a symbol placed on the code of its neighbour.
    const std::pair<std::string_view, double> periods[] = {{"/min", 60.0}, {"/h", 3600.0}, {"/d", 86400.0}};
    int compared = 0;
    for (const UnitSymbol& unit : unitSymbols()) {
        for (const auto& [suffix, seconds] : periods) {
            if (!unit.symbol.ends_with(suffix)) {
                continue;
            }
            const std::string perSecond = std::string(unit.symbol.substr(0, unit.symbol.size() - suffix.size())) + "/s";
            const UnitSymbol* sibling = findUnitSymbol(unit.quantity, perSecond);
            if (sibling == nullptr) {
                continue;
            }
            const double ratio = static_cast<double>(inBase(*sibling, 1.0f)) / inBase(unit, 1.0f);
            EXPECT_NEAR(ratio / seconds, 1.0, 1e-5) << unit.symbol << " against " << perSecond;
            ++compared;
        }
    }
    EXPECT_GT(compared, 40);
}

// The tool's table of the 21 components holds the detail method's
// composition limits in fractions, as the method itself does: each limit
// passes the method's check and the next double beyond it fails with the
// component's own status. Names and formulas are the library's, in its
// component order.
TEST(GasComponents, AreTheDetailMethodsComponentsWithItsLimits) {
    ASSERT_EQ(kGasComponentCount, static_cast<std::size_t>(kAgaDetailComponentCount));
    for (std::size_t i = 0; i < kGasComponentCount; ++i) {
        const GasComponent& component = kGasComponents[i];
        const auto libraryComponent = static_cast<Component>(i);
        EXPECT_EQ(component.name, componentName(libraryComponent)) << i;
        EXPECT_EQ(component.formula, componentFormula(libraryComponent)) << i;
        // Component i at `fraction`; methane (nitrogen for methane itself)
        // makes up the rest to the limit, so only component i can fail.
        const auto statusWith = [&](double limit, double fraction) {
            std::array<double, kGasComponentCount> x{};
            x[i] = fraction;
            x[i == 0 ? 1 : 0] = 1.0 - limit;
            double z = 0.0;
            double density = 0.0;
            return agaCalc(5.0, 293.15, x.data(), &z, &density);
        };
        const int32_t outside = kAgaDetailFirstFractionStatus + static_cast<int32_t>(i);
        const double max = component.maxFraction;
        const double min = component.minFraction;
        EXPECT_EQ(statusWith(max, max), kAgaDetailOk) << component.name;
        EXPECT_EQ(statusWith(max, std::nextafter(max, 2.0)), outside) << component.name;
        EXPECT_EQ(statusWith(min, min), kAgaDetailOk) << component.name;
        EXPECT_EQ(statusWith(min, std::nextafter(min, -1.0)), outside) << component.name;
    }
}

}  // namespace
}  // namespace OrvoCalcs::cli
