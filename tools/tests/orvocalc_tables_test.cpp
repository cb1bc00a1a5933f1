// The tool's own tables checked against the library's: every result a rule
// can report has words, and every unit symbol names a unit that the
// library's conversion of its quantity knows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/business_rules.hpp"
#include "config/rule_functions.hpp"
#include "orvocalc/config_messages.hpp"
#include "orvocalc/unit_symbols.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs::cli {
namespace {

// What each rule function can return when the engine calls it (with
// attributeIndex -1): 1 a warning, 11 an error without detail, other values
// an error with that detail code.
struct RuleResults {
    RuleFunction function;
    std::vector<uint16_t> results;
};

std::vector<uint16_t> range(uint16_t first, uint16_t last) {
    std::vector<uint16_t> codes;
    for (uint16_t code = first; code <= last; ++code) {
        codes.push_back(code);
    }
    return codes;
}

const std::vector<RuleResults>& ruleResults() {
    static const std::vector<RuleResults> table{
        {flowMaxMinDpMedia_PutRules, range(128, 131)},
        {flowMaxMinSpMedia_PutRules, {128, 129, 130, 132, 133, 134, 135, 136, 137, 138, 139, 140}},
        {flowMaxMinTempMedia_PutRules, range(128, 138)},
        {flowDiffPresBaseVal_PutRules, {11}},
        {flowStaticPresBaseVal_PutRules, {11}},
        {flowTempBaseVal_PutRules, {11}},
        {flowStandard_PutRules, {11}},
        {flowMaxMinRanges_PutRules, {11}},
        {flowStaticPresSubstVal_PutRules, {11}},
        {flowTempSubstVal_PutRules, {11}},
        {flowPercentMaxFlowBase_PutRules, {11}},
        {flowIsentropicExpoBase_PutRules, {11}},
        {flowDensityFluidBase_PutRules, {11}},
        {flowTubeBaseDia_PutRules, {1, 11}},
        {flowDiaRatio_PutRules, {1, 11}},
        {flowReyNrBase_PutRules, {1, 11}},
        {flowMedium_PutRules, {11}},
        {flowSqrFnType_PutRules, {11}},
        {flowSel_PutRules, {11}},
        {flowTempLiqDensTable_PutRules, {128, 129}},
        {flowDensityLiqDensTable_PutRules, {11}},
        {flowViscosityConsts_PutRules, {128, 129}},
        {flowTempViscTable_PutRules, {128, 129}},
        {flowViscTable_PutRules, {11}},
        {flowGasDensityStd_PutRules, {128, 129}},
        {flowPressGasTable_PutRules, {128, 129}},
        {flowTempGasTable_PutRules, {128, 129}},
        {flowComprFactGasTable_PutRules, {11}},
        {flowComprFactGasNorm_PutRules, {11}},
        {flowCalorificVal_PutRules, {11}},
        // 128 + component index for the 21 components, then the sums.
        {flowMoleFractions_PutRules, range(128, 150)},
        {flowTempSpHeatTable_PutRules, {128, 129}},
        {flowHeatTrSpHeatTable_PutRules, {11}},
        {flowLegTempSubstVal_PutRules, {11}},
        {flowStaticPresBaseValTop_PutRules, {11}},
        {flowTempBaseValTop_PutRules, {11}},
        {flowDensityFluidBaseTop_PutRules, {11}},
        {flowTopTankMedium_PutRules, {11}},
    };
    return table;
}

// The (attribute, low byte) pairs that the rules table can report: the low
// byte of a warning result is 1, of an error without detail 0.
std::set<std::pair<uint16_t, uint16_t>> reportablePairs() {
    std::set<std::pair<uint16_t, uint16_t>> pairs;
    for (const T_BsnRules& rule : stBsnRules) {
        if (rule.putRules == nullptr) {
            continue;
        }
        const RuleResults* known = nullptr;
        for (const RuleResults& entry : ruleResults()) {
            known = entry.function == rule.putRules ? &entry : known;
        }
        EXPECT_NE(known, nullptr) << "rule of attribute " << rule.objectIndex
                                  << " calls a function whose results this test does not list";
        if (known == nullptr) {
            continue;
        }
        for (const uint16_t result : known->results) {
            const uint16_t lowByte = result == kRuleErrorNoDetail ? kDetailNone : result;
            pairs.emplace(rule.objectIndex, lowByte);
        }
    }
    return pairs;
}

TEST(ResultMessages, EveryPairThatARuleCanReportHasWords) {
    const std::set<std::pair<uint16_t, uint16_t>> pairs = reportablePairs();
    ASSERT_FALSE(pairs.empty());
    for (const auto& [attribute, detail] : pairs) {
        EXPECT_TRUE(detailMessage(attribute, static_cast<uint8_t>(detail)).has_value())
            << "attribute " << attribute << ", detail " << detail;
        const DecodedResult decoded = decodeResult(static_cast<uint16_t>(attribute * 256U + detail));
        EXPECT_EQ(decoded.attributeIndex, attribute);
        EXPECT_EQ(decoded.detail, detail);
    }
}

TEST(ResultMessages, NoMessageForAPairThatNoRuleReports) {
    // A message keyed to the wrong attribute or detail would never be shown
    // and would hide the missing one.
    const std::set<std::pair<uint16_t, uint16_t>> pairs = reportablePairs();
    for (const ConfigAttribute& attribute : configAttributes()) {
        for (uint16_t detail = 0; detail <= 255; ++detail) {
            if (detailMessage(attribute.index, static_cast<uint8_t>(detail))) {
                EXPECT_TRUE(pairs.contains({attribute.index, detail}))
                    << attribute.name << " (" << attribute.index << "), detail " << detail;
            }
        }
    }
}

TEST(ResultMessages, EveryAttributeOfTheRulesTableHasAName) {
    for (const T_BsnRules& rule : stBsnRules) {
        EXPECT_NE(findConfigAttribute(rule.objectIndex), nullptr) << "attribute " << rule.objectIndex;
    }
}

TEST(ResultMessages, ResultIsTakenApartIntoAttributeAndDetail) {
    const DecodedResult error = decodeResult(26 * 256 + 130);
    EXPECT_EQ(describeResult(error),
              "temperature range: high limit at or above 374 \u00b0C for water (attribute 26, detail 130)");
    const DecodedResult composition = decodeResult(74 * 256 + 133);  // component 5, water
    EXPECT_EQ(composition.message, "water outside 0 to 0.015 %");
    EXPECT_EQ(decodeResult(74 * 256 + 128).message, "methane outside 50 to 100 %");
    EXPECT_EQ(decodeResult(250 * 256 + 7).message, "a result this tool does not know");
}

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
        {Quantity::kPressure, "kPa"},      {Quantity::kTemperature, "degC"},
        {Quantity::kDensity, "kg/m3"},     {Quantity::kMassFlow, "kg/s"},
        {Quantity::kVolumeFlow, "m3/s"},   {Quantity::kHeatTransferRate, "kJ/s"},
        {Quantity::kLevel, "m"},           {Quantity::kDiameter, "mm"},
        {Quantity::kVolume, "m3"},         {Quantity::kMass, "kg"},
        {Quantity::kViscosity, "Pa.s"},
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
            const std::string perSecond =
                std::string(unit.symbol.substr(0, unit.symbol.size() - suffix.size())) + "/s";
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

}  // namespace
}  // namespace OrvoCalcs::cli
