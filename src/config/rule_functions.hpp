#pragma once

#include <cstdint>

namespace OrvoCalcs {

// The rule functions of the business rules table. Each checks one attribute of
// the device parameter image, read through `ptrValue` (its first element); any
// other field it needs it reads from the image directly.
//   objectIndex     the attribute's index (no function uses it)
//   attributeIndex  -1 to check every element, or the index of one element
// Result: 0 passed, 1 warning, 11 error without detail, 128 and above an error
// with that detail code.
using RuleFunction = uint16_t (*)(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);

// The attributeIndex that asks a rule function to check every element; the
// rules engine always passes it.
inline constexpr int16_t kWholeAttribute = -1;

// Measuring ranges, base values, primary element and selections.
uint16_t flowMaxMinDpMedia_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowMaxMinSpMedia_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowMaxMinTempMedia_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowDiffPresBaseVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowStaticPresBaseVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempBaseVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowStandard_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowMaxMinRanges_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowStaticPresSubstVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempSubstVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowPercentMaxFlowBase_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowIsentropicExpoBase_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowDensityFluidBase_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTubeBaseDia_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowDiaRatio_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowReyNrBase_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowMedium_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowSqrFnType_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowSel_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);

// Tables, gas data, gas composition and closed-tank level data.
uint16_t flowTempLiqDensTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowDensityLiqDensTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowViscosityConsts_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempViscTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowViscTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowGasDensityStd_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowPressGasTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempGasTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowComprFactGasTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowComprFactGasNorm_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowCalorificVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowMoleFractions_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempSpHeatTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowHeatTrSpHeatTable_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowLegTempSubstVal_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowStaticPresBaseValTop_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTempBaseValTop_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowDensityFluidBaseTop_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);
uint16_t flowTopTankMedium_PutRules(uint16_t objectIndex, int16_t attributeIndex, void* ptrValue);

}  // namespace OrvoCalcs
