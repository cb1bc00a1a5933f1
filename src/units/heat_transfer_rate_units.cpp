// Heat transfer rate (power), base unit kJ/s, that is kW.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kJ/s per unit, and units per kJ/s. Units of power first, then amounts of
// energy per s, min, h, d with the written (rounded) time-base factors. The
// calorie is the international one, 4.1868 J. kW and kJ/s (190, 438), and MW
// and MJ/s (189, 442), are separate codes that convert alike.
constexpr LinearUnitFactor kHeatTransferRateUnits[] = {
    {{186}, 0.001, 1000.0},             // W
    {{187}, 1e9, 1e-9},                 // TW
    {{188}, 1e6, 1e-6},                 // GW
    {{189}, 1000.0, 0.001},             // MW
    {{190}, 1.0, 1.0},                  // kW
    {{191}, 1e-6, 1e6},                 // mW
    {{192}, 1e-9, 1e9},                 // uW
    {{193}, 1e-12, 1e12},               // nW
    {{194}, 1e-15, 1e15},               // pW
    {{198}, 0.745699872, 1.341022088},  // hp
    // kcal
    {{431}, 4.1868, 0.238846},
    {{432}, 0.06978, 14.33075},
    {{433}, 0.001163, 859.8452},
    {{434}, 4.845833e-5, 20636.29},
    // Mcal
    {{435}, 4186.8, 0.000238846},
    {{436}, 69.78, 0.01433075},
    {{195}, 1.163, 0.8598452},
    {{437}, 0.04845833, 20.63629},
    // kJ
    {{438}, 1.0, 1.0},
    {{439}, 0.01666667, 60.0},
    {{440}, 0.0002777778, 3600.0},
    {{441}, 1.157407e-5, 86400.0},
    // MJ
    {{442}, 1000.0, 0.001},
    {{443}, 16.66667, 0.06},
    {{196}, 0.2777778, 3.6},
    {{444}, 0.01157407, 86.4},
    // Btu
    {{445}, 1.055055853, 0.94781712},
    {{446}, 0.017584264, 56.869027},
    {{197}, 2.930710703e-4, 3412.141632},
    {{447}, 1.221129e-5, 81891.4},
};
static_assert(unitCodesAreUnique(kHeatTransferRateUnits));

}  // namespace

float Heat_trans_rate_Unit_convToKJS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kHeatTransferRateUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Heat_trans_rate_Unit_convFromKJS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kHeatTransferRateUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs
