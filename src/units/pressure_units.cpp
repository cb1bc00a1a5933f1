// Pressure and pressure difference, base unit kPa.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kPa per unit, and units per kPa. The second column is its own set of
// rounded constants, not the reciprocal of the first, so a value taken into
// kPa and back can miss by a few parts per million (torr, g/cm2, ...).
// The codes 541 to 584 are two further codes for each of Pa..hPa and
// g/cm2..mmHg at 0 degC; like psia and psig they convert as the plain unit.
constexpr LinearUnitFactor kPressureUnits[] = {
    {{130, 541, 542}, 0.001, 1000.0},          // Pa
    {{131, 543, 544}, 1e6, 1e-6},              // GPa
    {{132, 545, 546}, 1000.0, 0.001},          // MPa
    {{133, 547, 548}, 1.0, 1.0},               // kPa
    {{134, 549, 550}, 1e-6, 1e6},              // mPa
    {{135, 551, 552}, 1e-9, 1e9},              // uPa
    {{136, 553, 554}, 0.1, 10.0},              // hPa
    {{137, 589, 596}, 100.0, 0.01},            // bar
    {{138, 590, 645}, 0.1, 10.0},              // mbar
    {{139}, 0.133322, 7.50062},                // torr
    {{140}, 101.325, 0.00986923},              // atm
    {{141, 142, 143}, 6.8947448, 0.145038},    // psi, psia, psig
    {{144, 555, 556}, 0.0980665, 10.1972},     // g/cm2
    {{145, 557, 558}, 98.0665, 0.0101972},     // kg/cm2
    {{146, 559, 560}, 0.248865, 4.01824},      // inH2O
    {{147, 561, 562}, 0.249089, 4.014629},     // inH2O at 4 degC
    {{148, 563, 564}, 0.248666, 4.02146},      // inH2O at 68 degF
    {{149, 565, 566}, 0.00979001, 102.145},    // mmH2O
    {{150, 567, 568}, 0.00980665, 101.972},    // mmH2O at 4 degC
    {{151, 569, 570}, 0.00979001, 102.145},    // mmH2O at 68 degF, as mmH2O
    {{152, 571, 572}, 2.98399, 0.335122},      // ftH2O
    {{153, 573, 574}, 2.98898, 0.3345622},     // ftH2O at 4 degC
    {{154, 575, 576}, 2.98399, 0.335122},      // ftH2O at 68 degF, as ftH2O
    {{155, 577, 578}, 3.386375, 0.295301},     // inHg
    {{156, 579, 580}, 3.38639, 0.2953},        // inHg at 0 degC
    {{157, 581, 582}, 0.1333219565, 7.50064},  // mmHg
    {{158, 583, 584}, 0.133322, 7.50062},      // mmHg at 0 degC, as torr
    {{674}, 0.0001, 10000.0},                  // 0.1 Pa
    {{684}, 0.000133322, 7500.62},             // 0.133322 Pa
};
static_assert(unitCodesAreUnique(kPressureUnits));

}  // namespace

float P_dpUnit_convToKPA_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kPressureUnits, ConversionDirection::IntoBase, unit, value, result);
}

float P_dpUnit_convFromKPA_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kPressureUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs
