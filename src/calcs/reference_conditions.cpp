// Correction of a standard density and calorific value from one of the five
// reference conditions to the reference state of a gas model.
#include <array>

#include "calcs/facade_status.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "units/internal_unit_codes.hpp"

namespace OrvoCalcs {
namespace {

struct ReferenceConditionRow {
    double temperatureK;           // T, reference temperature of the standard density
    double pressureBar;            // P, reference pressure of the standard density
    double compressibilityRatio;   // Zf, Z at (T, P) over Z at 0 degC, 1.01325 bar
    double calorificFactor;        // Cf, to 25 degC combustion / 0 degC metering
    double combustionTemperature;  // T1, in heldTemperatureUnit
    double meteringTemperature;    // T2, in heldTemperatureUnit
    double meteringPressureBar;    // P2
    uint16_t heldTemperatureUnit;  // internal code: 1 degC or 2 degF
};

constexpr std::array<ReferenceConditionRow, 5> kReferenceConditions{{
    {273.15, 1.01325, 1.0, 1.0, 25.0, 0.0, 1.01325, kInternalUnitCelsius},
    {273.15, 1.01325, 1.0, 0.9974, 0.0, 0.0, 1.01325, kInternalUnitCelsius},
    {288.15, 1.01325, 1.0002, 1.0543, 15.0, 15.0, 1.01325, kInternalUnitCelsius},
    {288.7056, 1.01592, 1.0002, 1.0535, 60.0, 60.0, 1.01592, kInternalUnitFahrenheit},
    {288.7056, 1.0156, 1.0002, 1.0539, 60.0, 60.0, 1.0156, kInternalUnitFahrenheit},
}};

// Densities of air at the target state of each model, kg/m3.
constexpr double kAirDensityNormal = 1.292923;  // 0 degC, 1.01325 bar (SGERG-88)
constexpr double kAirDensity60F = 1.2261;       // 60 degF, 1.0156 bar (gross methods)
constexpr double kAirDensity15C = 1.225515;     // 15 degC, 1.01325 bar (NX-19)

}  // namespace

int32_t OrvoCalcsClass::referenceConditionCorrection(uint8_t ReferenceCondition, uint8_t CalculationType,
                                                     double StandardDensity, double* RelativeDensity,
                                                     double* CalorificValue) {
    if (ReferenceCondition >= kReferenceConditions.size()) {
        return kFacadeReferenceConditionInvalid;
    }
    const ReferenceConditionRow& row = kReferenceConditions[ReferenceCondition];
    // Each formula runs strictly left to right, one operation at a time: the
    // rounding of every intermediate step is part of the result.
    const auto model = static_cast<ReferenceCorrectionModel>(CalculationType);
    if (model == ReferenceCorrectionModel::Sgerg) {
        *RelativeDensity = StandardDensity / kAirDensityNormal * row.temperatureK / 273.15 * 1.01325 / row.pressureBar *
                           row.compressibilityRatio;
        if (CalorificValue != nullptr) *CalorificValue = *CalorificValue * row.calorificFactor;
    } else if (model == ReferenceCorrectionModel::Gross) {
        *RelativeDensity = StandardDensity / kAirDensity60F * row.temperatureK / 288.7056 * 1.0156 / row.pressureBar *
                           row.compressibilityRatio / 1.0002;
        if (CalorificValue != nullptr) {
            *CalorificValue = *CalorificValue * row.calorificFactor / 1.0539;
        }
    } else {
        // Every other calculation type is NX-19; its calorific value is unused.
        *RelativeDensity = StandardDensity / kAirDensity15C * row.temperatureK / 288.15 * 1.01325 / row.pressureBar *
                           row.compressibilityRatio / 1.0002;
    }
    return kFacadeOk;
}

void OrvoCalcsClass::referenceConditionValues(uint8_t ReferenceCondition, double* T1, uint16_t T1Unit, double* T2,
                                              uint16_t T2Unit, double* P2, uint16_t P2Unit) {
    // Callers have accepted the code through referenceConditionCorrection.
    if (ReferenceCondition >= kReferenceConditions.size()) return;
    const ReferenceConditionRow& row = kReferenceConditions[ReferenceCondition];
    *P2 = row.meteringPressureBar;
    *T1 = row.combustionTemperature;
    *T2 = row.meteringTemperature;
    // The conversions pass through single precision; a target unit of another
    // quantity leaves the value in its held unit, unreported.
    temperatureUnitValueConvertion(T1, row.heldTemperatureUnit, T1Unit);
    temperatureUnitValueConvertion(T2, row.heldTemperatureUnit, T2Unit);
    pressureUnitValueConvertion(P2, kInternalUnitBar, P2Unit);
}

}  // namespace OrvoCalcs
