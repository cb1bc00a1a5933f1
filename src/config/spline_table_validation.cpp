#include "config/spline_table_validation.hpp"

#include <cstddef>

#include "config/device_parameter_image.hpp"
#include "numerics/cubic_spline.hpp"

namespace OrvoCalcs {

namespace {

constexpr uint16_t kTableValid = 0;
constexpr uint16_t kTableInvalid = 42;

constexpr uint8_t kSelectLiquid = 1;
constexpr uint8_t kSelectViscosity = 2;
constexpr uint8_t kSelectComprFactor = 3;
constexpr uint8_t kSelectSpecificHeat = 4;

constexpr float kMinComprFactor = 0.0f;
constexpr float kMaxComprFactor = 2.0f;

// The calling thread's image block.
_T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT& img() {
    return flowReplaceStaticFrequentStaticDefault;
}

// Comparisons of single-precision values give the same answer in single and
// in double precision, so they are made on the floats directly. The range and
// positivity tests are written so that a NaN on either side fails them; the
// strictly-rising tests compare as written (a NaN there passes, and the
// table rules, which range-test every point, reject it).
bool atLeast(float value, float low) {
    return value >= low;
}
bool atMost(float value, float high) {
    return value <= high;
}
bool positive(float value) {
    return value > 0.0f;
}

template <std::size_t N>
void copyTable(const float (&from)[N], float (&to)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        to[i] = from[i];
    }
}

// Tests the first n points (x, y) of a one-dimensional table; 1 <= n.
bool oneDimensionalTableValid(const float* x, const float* y, std::size_t n) {
    if (!atLeast(x[0], img().temperature_range_low_limit_value) ||
        !atMost(x[n - 1], img().temperature_range_high_limit_value) || !positive(y[0])) {
        return false;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (x[i] <= x[i - 1] || !positive(y[i])) {
            return false;
        }
    }
    return true;
}

bool strictlyRising(const float* values, std::size_t n) {
    for (std::size_t i = 1; i < n; ++i) {
        if (values[i] <= values[i - 1]) {
            return false;
        }
    }
    return true;
}

// Pressures (m) and temperatures (n) of the compressibility table by
// gas_density_selection; false for a selection that names no table.
bool comprFactorTableSize(uint8_t selection, std::size_t* m, std::size_t* n) {
    struct TableSize {
        uint8_t firstSelection;
        uint8_t lastSelection;
        uint8_t pressures;
        uint8_t temperatures;
    };
    static constexpr TableSize kSizes[] = {
        {kGasDensityNoTable, kGasDensityNoTable, 0, 0},
        {kGasDensityTable3x3, kGasDensityTable3x3, 3, 3},
        {kGasDensityTable4x3, kGasDensityTable4x3, 4, 3},
        {kGasDensityTable9x7, kGasDensityLastTable, 9, 7},
    };
    for (const TableSize& size : kSizes) {
        if (selection >= size.firstSelection && selection <= size.lastSelection) {
            *m = size.pressures;
            *n = size.temperatures;
            return true;
        }
    }
    return false;
}

bool comprFactorTableValid() {
    std::size_t m = 0;
    std::size_t n = 0;
    if (!comprFactorTableSize(img().gas_density_selection, &m, &n)) {
        return false;
    }
    if (m == 0) {
        return true;  // no compressibility table in use
    }
    const ComprFactorTableView& table = ramTbl.strucTbl3;
    if (!atLeast(table.pressure[0], img().static_pressure_range_low_limit_value) ||
        !atMost(table.pressure[m - 1], img().static_pressure_range_high_limit_value) ||
        !atLeast(table.temperature[0], img().temperature_range_low_limit_value) ||
        !atMost(table.temperature[n - 1], img().temperature_range_high_limit_value)) {
        return false;
    }
    if (!strictlyRising(table.pressure, m) || !strictlyRising(table.temperature, n)) {
        return false;
    }
    for (std::size_t i = 0; i < m * n; ++i) {
        if (!atLeast(table.comprFactor[i], kMinComprFactor) || !atMost(table.comprFactor[i], kMaxComprFactor)) {
            return false;
        }
    }
    return true;
}

}  // namespace

uint16_t SplineTableValidate(uint8_t tableSelect) {
    bool valid = false;
    switch (tableSelect) {
        case kSelectLiquid:
            // The point count comes from the host; a table of no points or of
            // more than it holds is not a table.
            valid =
                liquidSplineTableSize >= 1 && liquidSplineTableSize <= kLiquidTablePoints &&
                oneDimensionalTableValid(ramTbl.strucTbl1.temperature, ramTbl.strucTbl1.density, liquidSplineTableSize);
            break;
        case kSelectViscosity:
            valid = oneDimensionalTableValid(ramTbl.strucTbl2.temperature, ramTbl.strucTbl2.viscosity,
                                             kGasViscosityTablePoints);
            break;
        case kSelectComprFactor:
            valid = comprFactorTableValid();
            break;
        case kSelectSpecificHeat:
            valid = oneDimensionalTableValid(ramTbl.strucTbl4.temperature, ramTbl.strucTbl4.specificHeat,
                                             kSpecificHeatTablePoints);
            break;
        default:
            break;
    }
    return valid ? kTableValid : kTableInvalid;
}

uint16_t SplineLiquidTableValidation() {
    liquidSplineTableSize = img().spline_liquid_table_number_of_points;
    copyTable(img().spline_liquid_density_temperature_table_values, ramTbl.strucTbl1.temperature);
    copyTable(img().spline_liquid_density_table_values, ramTbl.strucTbl1.density);
    return SplineTableValidate(kSelectLiquid);
}

uint16_t SplineViscosityTableValidation() {
    copyTable(img().spline_gas_viscosity_temperature_table_values, ramTbl.strucTbl2.temperature);
    copyTable(img().spline_gas_viscosity_table_values, ramTbl.strucTbl2.viscosity);
    return SplineTableValidate(kSelectViscosity);
}

uint16_t SplineComprFactorTableValidation() {
    copyTable(img().spline_gas_static_pressure_table_values, ramTbl.strucTbl3.pressure);
    copyTable(img().spline_gas_temperature_table_values, ramTbl.strucTbl3.temperature);
    copyTable(img().spline_gas_compr_factor_table_values, ramTbl.strucTbl3.comprFactor);
    return SplineTableValidate(kSelectComprFactor);
}

uint16_t SplineHeatTransferRateTableValidation() {
    copyTable(img().spline_specific_heat_temperature_table_values, ramTbl.strucTbl4.temperature);
    copyTable(img().spline_specific_heat_transfer_rate_table_values, ramTbl.strucTbl4.specificHeat);
    return SplineTableValidate(kSelectSpecificHeat);
}

void SplineHeatTransferRateTableInitialization() {
    spline1d(img().spline_specific_heat_temperature_table_values, img().spline_specific_heat_transfer_rate_table_values,
             static_cast<uint8_t>(kSpecificHeatTablePoints), ramTbl.structSpline.specificHeat2ndDer);
}

}  // namespace OrvoCalcs
