#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/device_parameter_image.hpp"
#include "config/rule_functions.hpp"

namespace OrvoCalcs {

// Unit categories of the business rules: the physical quantity of an
// attribute, which the unit normalisation converts to its base unit.
inline constexpr uint8_t kUnitCategoryNone = 0;  // not converted
inline constexpr uint8_t kUnitCategoryPressureDifference = 1;
inline constexpr uint8_t kUnitCategoryStaticPressure = 2;
inline constexpr uint8_t kUnitCategoryTemperature = 3;
inline constexpr uint8_t kUnitCategoryMassFlow = 4;
inline constexpr uint8_t kUnitCategoryVolumeFlow = 5;
inline constexpr uint8_t kUnitCategoryDensity = 6;
inline constexpr uint8_t kUnitCategoryDiameter = 7;
inline constexpr uint8_t kUnitCategoryViscosity = 8;
inline constexpr uint8_t kUnitCategoryCalorificValue = 9;
inline constexpr uint8_t kUnitCategorySpecificHeatCapacity = 10;
inline constexpr uint8_t kUnitCategoryHeatTransferRate = 11;
inline constexpr uint8_t kUnitCategoryLevel = 12;
inline constexpr uint8_t kUnitCategoryVolume = 13;
inline constexpr uint8_t kUnitCategoryMass = 14;

// Applications of a rule.
inline constexpr uint8_t kApplicationFlow = 1;
inline constexpr uint8_t kApplicationLevel = 2;
inline constexpr uint8_t kApplicationBoth = 3;

// Results of a rule function and of the engine.
inline constexpr uint16_t kRulePassed = 0;
inline constexpr uint16_t kRuleWarning = 1;
inline constexpr uint16_t kRuleErrorNoDetail = 11;
inline constexpr uint16_t kRulesErrors = 42;  // engine: at least one error

// Attribute index in the transmitter's attribute list.
using E_ATTRIB_IDX = uint16_t;

// One business rule.
struct T_BsnRules {
    void* ptrValue;            // the attribute in the image: its first element
    E_ATTRIB_IDX objectIndex;  // reported in the results
    uint8_t elementCount;      // 1 to 63; single-precision values when unitCategory is not 0
    RuleFunction putRules;     // nullptr: the rule never reports
    uint8_t unitCategory;
    uint8_t application;
};

inline constexpr std::size_t kBusinessRuleCount = 55;

// The rules in table order; they also drive the unit normalisation. One
// table per thread: its attribute addresses are the calling thread's image.
extern thread_local const std::array<T_BsnRules, kBusinessRuleCount> stBsnRules;

// Runs every applicable rule of stBsnRules in table order, recording each
// violation, and returns 0, 1 (warnings only) or 42 (errors).
uint16_t ValidateCofiguration();

// The same over any table of rules: ValidateCofiguration() is this over
// stBsnRules.
uint16_t validateRuleTable(const T_BsnRules* rules, std::size_t ruleCount);

// The result of the rule's function, or 0 when the rule has no function or
// does not apply to the image's calculation type.
uint16_t ValidateBusinessRule(T_BsnRules stBussinessRule);

// Appends objectIndex to the register; a full register ignores it.
void registerRuleViolation(T_ERROR_REG* registerPtr, uint16_t objectIndex);

// Empties the register; its entries stay as they are.
void resetRuleViolationCount(T_ERROR_REG* registerPtr);

// Entry 0 of the error, warning and details register, whatever the count.
uint16_t GetErrorCode();
uint16_t GetWarningCode();
uint16_t GetDetailCode();

}  // namespace OrvoCalcs
