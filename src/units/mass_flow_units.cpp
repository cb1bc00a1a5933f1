// Mass flow, base unit kg/s.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// kg/s per unit, and units per kg/s, one row per code. The factors are the
// written constants, not size x time base worked out here: the time-base
// parts into kg/s are rounded (per min 0.01666667, per h 0.0002777778, per
// d 1.157407e-5) and the results depend on those digits. The g/d factor
// carries nine digits where the other per-day factors carry seven.
constexpr LinearUnitFactor kMassFlowUnits[] = {
    // g
    {{318}, 0.001, 1000.0},
    {{319}, 1.666667e-5, 60000.0},
    {{320}, 2.777778e-7, 3.6e6},
    {{321}, 1.15740741e-8, 8.64e7},
    // kg
    {{322}, 1.0, 1.0},
    {{323}, 0.01666667, 60.0},
    {{324}, 0.0002777778, 3600.0},
    {{325}, 1.157407e-5, 86400.0},
    // t
    {{326}, 1000.0, 0.001},
    {{327}, 16.66667, 0.06},
    {{328}, 0.2777778, 3.6},
    {{329}, 0.01157407, 86.4},
    // lb
    {{330}, 0.4535924, 2.204623},
    {{331}, 0.007559873, 132.2774},
    {{332}, 0.0001259979, 7936.643},
    {{333}, 5.249912e-6, 190479.4},
    // short ton
    {{334}, 907.18474, 0.00110231131},
    {{335}, 15.11975, 0.06613866},
    {{336}, 0.2519958, 3.96832},
    {{337}, 0.01049982, 95.23967},
    // long ton
    {{338}, 1016.04691, 0.000984206528},
    {{339}, 16.9341151, 0.0590523917},
    {{340}, 0.2822353, 3.543143},
    {{341}, 0.01175979, 85.035432},
    // a mass of 0.0295073909 kg
    {{731}, 0.0295073909, 33.8898105},
    {{732}, 0.000491789901, 2033.38864},
    {{733}, 8.19649838e-6, 122003.318},
    {{734}, 3.41520766e-7, 2.92807963e6},
    // oz
    {{737}, 0.02834952, 35.2739619},
    {{738}, 0.00047249205, 2116.43772},
    {{739}, 7.87486753e-6, 126986.263},
    {{740}, 3.28119481e-7, 3.04767031e6},
};
static_assert(unitCodesAreUnique(kMassFlowUnits));

}  // namespace

float Mass_Flow_Unit_convToKGS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kMassFlowUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Mass_Flow_Unit_convFromKGS_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kMassFlowUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs
