// Golden results: every calculation over a fixed grid of inputs (failing ones
// included), compared bit for bit with tests/data/golden_results.txt.
//
// The file pins the results the models gave before any speed work; a change
// that moves one bit of one result shows here. It is rewritten only for an
// intended and explained change of behaviour:
//   ORVOCALCS_WRITE_GOLDEN=1 ./golden_results_test
// writes the file from the current build instead of comparing. Under CI (the
// CI variable set) that is refused: a run there only ever compares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "config_fixtures.hpp"
#include "numerics/iapws_if97.hpp"
#include "numerics/operating_density.hpp"
#include "orvocalcs/orvocalcs.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using OrvoCalcs::OrvoDbClass;

// Every ordered comparison with NaN is false, so a range check written as "p < low || p > high"
// lets it through, while "!(p >= low && p <= high)" rejects it. The grids feed it in as pressure,
// temperature, a gas fraction and gas properties, which pins how each calculation reacts.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Built from the path the compiler recorded for this source, not from the working directory. With
// an absolute path there, the test can be started from anywhere as long as the source tree stays
// in place; a relative one is resolved against the current directory.
std::filesystem::path goldenPath() {
    return std::filesystem::path(__FILE__).parent_path() / "data" / "golden_results.txt";
}

// One line per case: a readable description of the inputs, the status, and
// the outputs as hexadecimal bit patterns (written only for status 0 where a
// failed call leaves its outputs without meaning).
class Results {
public:
    // Starts a new line and drops whatever line_ held, so a case that never reached end() leaves
    // no trace. The implicit object pointer counts as argument 1, which is why the format
    // attribute names 2 and 3. A description longer than 255 characters is cut, not overrun.
    void begin(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char buffer[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        line_ = buffer;
    }
    // The " : " divides the description of the inputs from the results, so a mismatch can be read
    // without knowing the grid.
    void status(long value) { line_ += " : " + std::to_string(value); }
    void number(long value) { line_ += ' ' + std::to_string(value); }
    // Copies the raw representation instead of printing a decimal, so a change in the last bit,
    // the sign of a zero or the payload of a NaN becomes a change of text. For example 1.0 is
    // written as 3ff0000000000000.
    void bits(double value) {
        uint64_t pattern = 0;
        std::memcpy(&pattern, &value, sizeof pattern);
        append("%016llx", static_cast<unsigned long long>(pattern));
    }
    // A separate overload, so that a float result is recorded from its own 32 bits and is not
    // first widened to double.
    void bits(float value) {
        uint32_t pattern = 0;
        std::memcpy(&pattern, &value, sizeof pattern);
        append("%08x", static_cast<unsigned>(pattern));
    }
    // Stores a copy of the line. The order for each case is begin, status, any values, end.
    void end() { lines_.push_back(line_); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void append(const char* format, unsigned long long value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, format, value);
        line_ += ' ';
        line_ += buffer;
    }
    std::string line_;
    std::vector<std::string> lines_;
};

// The status parameter is the return value of the calculation, so that call has finished before
// the body runs. The getters take no arguments and report on the latest calculation, so no other
// calculation may come between the call and this function. A failed case keeps its status but gets
// no values, and its line is still stored.
void facadeResult(Results& out, int32_t status) {
    out.status(status);
    if (status == 0) {
        out.bits(OrvoCalcsClass::getCompFactor());
        out.bits(OrvoCalcsClass::getDensity());
    }
    out.end();
}

// States around and beyond the ranges of the AGA-8 methods (MPa, K).
constexpr double kAgaPressures[] = {kNaN, -0.1, 0.0, 1e-7, 0.1, 1.0, 6.0, 12.0, 30.0, 65.0, 70.0};
constexpr double kAgaTemperatures[] = {kNaN, 220.0, 225.0, 250.0, 273.15, 300.0, 350.0, 360.0};

// Initialisers shorter than 21 entries are filled up with zeros, so {1.0} is a gas made of the
// first component alone. The name becomes part of each result line, so renaming a gas changes the
// golden text.
struct DetailGas {
    const char* name;
    double x[21];
};

// Fractions in the 21-component order.
constexpr DetailGas kDetailGases[] = {
    {"methane", {1.0}},
    {"twelve",
     {0.9, 0.03, 0.01, 0.04, 0.01, 0, 0, 0, 0, 0, 0.003, 0.003, 0.001, 0.001, 0.0005, 0.0003, 0, 0, 0, 0.0012, 0}},
    {"all21", {0.8,   0.05,  0.04,  0.05,   0.02,   0.0001, 0.005,  0.005,  0.005, 0.002, 0.005,
               0.005, 0.002, 0.002, 0.0008, 0.0004, 0.0004, 0.0004, 0.0004, 0.003, 0.0039}},
    {"lean", {0.55, 0.3, 0.1, 0.05}},
    {"wetter", {0.8, 0.0, 0.0, 0.2}},
    {"propane-high", {0.9, 0.0, 0.0, 0.04, 0.06}},  // propane above its limit
    {"short-sum", {0.9, 0.03, 0.01, 0.05}},         // fractions sum to 0.99
    {"nan-hexane", {0.9, 0.05, 0.05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kNaN}},
};

// Each gas is run through all 11 pressures and 8 temperatures, 88 lines a gas and 704 for the 8
// gases. The inputs are printed with 17 significant digits, enough to tell any two doubles apart.
void detailGrid(Results& out) {
    for (const DetailGas& gas : kDetailGases) {
        for (double p : kAgaPressures) {
            for (double t : kAgaTemperatures) {
                const double* x = gas.x;
                out.begin("aga3 %s p=%.17g t=%.17g", gas.name, p, t);
                facadeResult(out, OrvoCalcsClass::aga3Calc(p, t, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8],
                                                           x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17],
                                                           x[18], x[19], x[20]));
            }
        }
    }
}

// One record serves several methods, and each grid passes on only the fields its method takes: the
// calorific value goes to gross method 1 and SGERG-88, n2 to gross method 2 and NX-19, co to the
// two gross methods.
struct GrossGas {
    uint8_t reference;
    double calorificValue;  // MJ/m3 (method 1)
    double standardDensity;
    double n2;  // method 2
    double co2;
    double h2;
    double co;
};

// The rows are known in the results only by their position, and both grossGrid and nx19Grid walk
// this table. A row inserted in the middle renumbers the later gases in both grids; one added at
// the end still adds lines to both.
constexpr GrossGas kGrossGases[] = {
    {0, 40.0, 0.8, 0.03, 0.01, 0.0, 0.0},   {4, 38.0, 0.8125, 0.02, 0.006, 0.0, 0.0},
    {2, 44.0, 0.95, 0.1, 0.05, 0.02, 0.01}, {1, 34.0, 0.75, 0.2, 0.2, 0.05, 0.02},
    {3, 25.0, 1.3, 0.6, 0.4, 0.0, 0.0},    // outside the gross limits
    {5, 40.0, 0.8, 0.03, 0.01, 0.0, 0.0},  // reference condition above 4
    {0, kNaN, kNaN, kNaN, 0.01, 0.0, 0.0},
};

// Two lines for each state, method 1 and then method 2, which gives 7 x 88 x 2 = 1232 lines.
// Method 1 gets the calorific value and no n2, method 2 gets n2 and no calorific value.
void grossGrid(Results& out) {
    int gasIndex = 0;
    for (const GrossGas& g : kGrossGases) {
        for (double p : kAgaPressures) {
            for (double t : kAgaTemperatures) {
                out.begin("gross1 gas=%d p=%.17g t=%.17g", gasIndex, p, t);
                facadeResult(out, OrvoCalcsClass::aga8GrossMethod1Calc(p, t, g.reference, g.calorificValue,
                                                                       g.standardDensity, g.co2, g.h2, g.co));
                out.begin("gross2 gas=%d p=%.17g t=%.17g", gasIndex, p, t);
                facadeResult(out, OrvoCalcsClass::aga8GrossMethod2Calc(p, t, g.reference, g.standardDensity, g.n2,
                                                                       g.co2, g.h2, g.co));
            }
        }
        ++gasIndex;
    }
}

// SGERG-88 in bar and degC, NX-19 in bar and K.
constexpr double kBarPressures[] = {kNaN, -1.0, 0.0, 1.0, 10.0, 25.0, 40.0, 60.0, 80.0, 120.0, 150.0};
// The infinity tests an input that, unlike NaN, does compare as greater than any finite upper
// limit.
constexpr double kCelsiusTemperatures[] = {kNaN, -30.0, -10.0, 0.0, 10.0, 25.0, 40.0, 60.0, 65.0, kInf};

constexpr GrossGas kSgergGases[] = {
    {0, 40.66, 0.581 * 1.292923, 0.0, 0.006, 0.0, 0.0},
    {1, 36.0, 0.85, 0.0, 0.05, 0.0, 0.0},
    {0, 38.5, 0.62 * 1.292923, 0.0, 0.02, 0.0, 0.0},
    {0, 42.0, 0.64 * 1.292923, 0.0, 0.01, 0.05, 0.0},
    {2, 33.0, 0.60 * 1.292923, 0.0, 0.08, 0.0, 0.0},
    {4, 45.0, 0.70 * 1.292923, 0.0, 0.0, 0.0, 0.0},
    {2, 44.0, 0.95, 0.0, 0.15, 0.08, 0.0},
    {3, 30.0, 0.7, 0.0, 0.3, 0.1, 0.0},
    {4, 48.0, 1.1, 0.0, 0.0, 0.0, 0.0},
    {0, 20.0, 0.5, 0.0, 0.5, 0.0, 0.0},  // outside the SGERG-88 limits
    {5, 40.0, 0.8, 0.0, 0.01, 0.0, 0.0},
};

void sgergGrid(Results& out) {
    int gasIndex = 0;
    for (const GrossGas& g : kSgergGases) {
        for (double p : kBarPressures) {
            for (double t : kCelsiusTemperatures) {
                out.begin("sgerg gas=%d p=%.17g t=%.17g", gasIndex, p, t);
                // The standard density goes before the calorific value here, the reverse of their
                // order in GrossGas and in the call of gross method 1. Both are doubles, so
                // swapping them would still compile.
                facadeResult(out, OrvoCalcsClass::gerg88Calc(p, t, g.reference, g.standardDensity, g.calorificValue,
                                                             g.co2, g.h2));
            }
        }
        ++gasIndex;
    }
}

constexpr double kKelvinTemperatures[] = {kNaN, 230.0, 250.0, 273.15, 290.0, 320.0, 350.0, 400.0};

// Takes its gases from the gross table but its pressures from the bar list, with temperatures in
// kelvin: 7 gases x 11 x 8 = 616 lines.
void nx19Grid(Results& out) {
    int gasIndex = 0;
    for (const GrossGas& g : kGrossGases) {
        for (double p : kBarPressures) {
            for (double t : kKelvinTemperatures) {
                out.begin("nx19 gas=%d p=%.17g t=%.17g", gasIndex, p, t);
                facadeResult(out, OrvoCalcsClass::agaNx19Calc(p, t, g.reference, g.standardDensity, g.n2, g.co2));
            }
        }
        ++gasIndex;
    }
}

// The protocol overloads: good and bad codes of each protocol around one state.
struct ProtocolUnits {
    uint8_t communication;
    uint16_t pressure;
    double pressureValue;
    uint16_t temperature;
    double temperatureValue;
    uint16_t density;
};

// The good rows describe one state in different units: 60 bar, 6000 kPa and 6 MPa are the same
// pressure, and 26.85 degC, 300 K and 80.33 degF (26.85 x 1.8 + 32) the same temperature. The bad
// rows change one code of the first row at a time, so that each failure has a single cause.
constexpr ProtocolUnits kProtocolUnits[] = {
    {0, 7, 60.0, 32, 26.85, 92},         // HART bar, degC, kg/m3
    {0, 12, 6000.0, 35, 300.0, 94},      // HART kPa, K, lb/ft3
    {0, 237, 6.0, 33, 80.33, 92},        // HART MPa, degF
    {2, 1137, 60.0, 1001, 26.85, 1097},  // Fieldbus bar, degC, kg/m3
    {1, 1137, 60.0, 1000, 300.0, 1097},  // PROFIBUS bar, K
    {0, 156, 60.0, 32, 26.85, 92},       // pressure code not translated
    {0, 7, 60.0, 41, 26.85, 92},         // temperature code is no temperature
    {0, 7, 60.0, 32, 26.85, 7},          // density code is no density
    {3, 7, 60.0, 32, 26.85, 92},         // no such protocol
};

// Five calculations for each of 9 unit rows and 2 reference conditions, 90 lines. The density
// number stays 0.8 whatever its code, so the lb/ft3 row is a different density, not the same one
// converted. The aga3 call takes neither a reference nor a density code, so its two lines for a
// row have the same inputs.
void protocolGrid(Results& out) {
    // The gas is chosen by position: this is the "twelve" mixture, and reordering kDetailGases
    // would change the p-aga3 lines without any change in the models.
    const double* x = kDetailGases[1].x;
    int unitIndex = 0;
    for (const ProtocolUnits& u : kProtocolUnits) {
        // The elements are spelled as uint8_t so that the loop variable has the type of the
        // reference argument without narrowing from int.
        for (uint8_t reference : {uint8_t{0}, uint8_t{4}}) {
            const uint8_t c = u.communication;
            const double p = u.pressureValue;
            const double t = u.temperatureValue;
            out.begin("p-sgerg units=%d ref=%d", unitIndex, reference);
            facadeResult(out, OrvoCalcsClass::gerg88Calc(c, p, u.pressure, t, u.temperature, reference, 0.8, u.density,
                                                         40.0, 0, 0.01, 0.0));
            out.begin("p-aga3 units=%d ref=%d", unitIndex, reference);
            facadeResult(out, OrvoCalcsClass::aga3Calc(c, p, u.pressure, t, u.temperature, x[0], x[1], x[2], x[3], x[4],
                                                       x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14],
                                                       x[15], x[16], x[17], x[18], x[19], x[20]));
            out.begin("p-gross1 units=%d ref=%d", unitIndex, reference);
            facadeResult(out, OrvoCalcsClass::aga8GrossMethod1Calc(c, p, u.pressure, t, u.temperature, reference, 40.0,
                                                                   0, 0.8, u.density, 0.01, 0.0, 0.0));
            out.begin("p-gross2 units=%d ref=%d", unitIndex, reference);
            facadeResult(out, OrvoCalcsClass::aga8GrossMethod2Calc(c, p, u.pressure, t, u.temperature, reference, 0.8,
                                                                   u.density, 0.03, 0.01, 0.0, 0.0));
            out.begin("p-nx19 units=%d ref=%d", unitIndex, reference);
            facadeResult(out, OrvoCalcsClass::agaNx19Calc(c, p, u.pressure, t, u.temperature, reference, 0.8, u.density,
                                                          0.03, 0.01));
        }
        ++unitIndex;
    }
}

// Single-value conversions: every HART code as source and as target.
void conversionGrid(Results& out) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    // Each code gives four lines, 1024 in all.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<uint16_t>(code);
        // Unlike in the other grids, the conversion runs before begin(). That is harmless to the
        // text, but the converted value has to be fetched before the next conversion of the same
        // quantity.
        int32_t status = OrvoCalcsClass::pressureConvertion(0, 1.5, c, 12);
        out.begin("pconv from=%d", code);
        out.status(status);
        if (status == 0) out.bits(OrvoCalcsClass::getConvertedPressure());
        out.end();
        status = OrvoCalcsClass::pressureConvertion(0, 1.5, 12, c);
        out.begin("pconv to=%d", code);
        out.status(status);
        if (status == 0) out.bits(OrvoCalcsClass::getConvertedPressure());
        out.end();
        status = OrvoCalcsClass::temperatureConvertion(0, 21.5, c, 32);
        out.begin("tconv from=%d", code);
        out.status(status);
        if (status == 0) out.bits(OrvoCalcsClass::getConvertedTemperature());
        out.end();
        status = OrvoCalcsClass::temperatureConvertion(0, 21.5, 32, c);
        out.begin("tconv to=%d", code);
        out.status(status);
        if (status == 0) out.bits(OrvoCalcsClass::getConvertedTemperature());
        out.end();
    }
}

// Covers 13 pressures, 13 temperatures and 2 densities, 338 lines. The points include boundaries
// of the IF97 regions, such as 623.15 K, 863.15 K, 1073.15 K and 100 MPa, where a changed
// comparison would select another equation.
void iapwsGrid(Results& out) {
    constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
    constexpr float pressures[] = {kNaNf, 0.0f,    0.001f, 0.1f,  1.0f,   5.0f,  10.0f,
                                   16.5f, 22.064f, 25.0f,  50.0f, 100.0f, 120.0f};
    constexpr float temperatures[] = {kNaNf,  273.15f, 300.0f,   373.15f, 500.0f,   623.15f, 647.0f,
                                      700.0f, 863.15f, 1073.15f, 1500.0f, 2273.15f, 2500.0f};
    for (float p : pressures) {
        for (float t : temperatures) {
            for (float density : {300.0f, 600.0f}) {
                out.begin("iapws p=%.9g t=%.9g d=%.9g", p, t, density);
                // The function returns only a value, so a constant 0 keeps the line in the common
                // shape. It does not say that the inputs were in range, and the value is recorded
                // in every case.
                out.status(0);
                out.bits(OrvoCalcs::iapws(p, t, density));
                out.end();
            }
        }
    }
}

// The natural gas in flow of the fixtures with its density selection varied
// by the grid, and a compressibility table rising by 0.001 from 0.9 point by
// point, so that the interpolation of the table shows in the densities.
OrvoDbClass gasFlowRecord(uint8_t densitySelection) {
    // The qualified name calls the fixture without arguments, not this function again.
    OrvoDbClass r = OrvoCalcs::fixtures::gasFlowRecord();
    r.gpd_gas_density_selection = densitySelection;
    for (std::size_t i = 0; i < r.gpd_spline_gas_compr_factor_table_values.size(); ++i) {
        // Point 0 holds 0.9 and point 10 about 0.91. The sum is formed in float, so doing it in
        // double and rounding at the end could change the last bit of some entries.
        r.gpd_spline_gas_compr_factor_table_values[i] = 0.9f + 0.001f * static_cast<float>(i);
    }
    return r;
}

// A builder rather than a stored record, so that every run starts from fresh values. The lambdas
// convert to this plain function pointer only while they capture nothing.
struct ConfigCase {
    const char* name;
    OrvoDbClass (*make)();
};

const ConfigCase kConfigCases[] = {
    {"flow", [] { return OrvoCalcs::fixtures::validFlowRecord(); }},
    {"level", [] { return OrvoCalcs::fixtures::validLevelRecord(); }},
    {"gas-none", [] { return gasFlowRecord(1); }},
    {"gas-table", [] { return gasFlowRecord(2); }},
    {"gas-3", [] { return gasFlowRecord(3); }},
    {"gas-sgerg", [] { return gasFlowRecord(4); }},
    {"gas-detail", [] { return gasFlowRecord(5); }},
    {"steam",
     [] {
         OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord();
         r.gpd_medium_selection = 1;
         r.gpd_temperature_range_high_limit_value = 400.0f;
         r.gpd_temperature_range_low_limit_value = 200.0f;
         // The substitute value of 250 lies inside the new range of 200 to 400, so the three
         // temperature settings agree with each other.
         r.gpd_temperature_substitute_value = 250.0f;
         return r;
     }},
    {"water",
     [] {
         OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord();
         r.gpd_medium_selection = 0;
         return r;
     }},
    {"bad-unit",
     [] {
         OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord();
         r.gpd_p_dp_unit = OrvoCalcs::fixtures::kUnknownCode;
         return r;
     }},
    {"dp-range-outside",
     [] {
         OrvoDbClass r = OrvoCalcs::fixtures::validFlowRecord();
         r.gpd_p_dp_range_high_limit_value = 500.0f;
         return r;
     }},
    {"level-volume-equal",
     [] {
         OrvoDbClass r = OrvoCalcs::fixtures::validLevelRecord();
         // Makes the low limit equal to the high one, which leaves a volume range of zero width.
         r.lcd_volume_range_low_limit_value = r.lcd_volume_range_high_limit_value;
         return r;
     }},
};

// Writes one line for the check and 5 x 4 = 20 density lines for each of the 12 cases, 252 in all.
// CalculateDensity receives no record and works from what checkConfig left behind, so the
// densities must be taken after the check of their own case and before that of the next.
void configGrid(Results& out) {
    for (const ConfigCase& c : kConfigCases) {
        OrvoDbClass record = c.make();
        const uint16_t status = record.checkConfig();
        out.begin("config %s", c.name);
        out.status(status);
        // The check stores these two results in the record besides returning a status, so all
        // three are pinned. The values after them are written whatever the status is.
        out.number(record.gpd_configuration_result);
        out.number(record.gpd_warning_result);
        // The fields must all be float: a braced list in a range loop needs one common type, and
        // the float overload of bits() then records them at their own width.
        for (float value :
             {record.fcd_temperature_base_condition_value, record.fcd_density_base_condition_value,
              record.fcd_mass_flow_range_high_limit_value, record.fcd_mass_flow_range_low_limit_value,
              record.fcd_volume_flow_range_high_limit_value, record.fcd_volume_flow_range_low_limit_value,
              record.fcd_heat_transfer_rate_range_high_limit_value, record.fcd_heat_transfer_rate_range_low_limit_value,
              record.lcd_mass_range_high_limit_value, record.lcd_mass_range_low_limit_value}) {
            out.bits(value);
        }
        out.end();
        // The operating density of the medium the check left in the image.
        for (float temperature : {-20.0f, 0.0f, 20.0f, 55.0f, 250.0f}) {
            for (float pressure : {0.1f, 1.0f, 1.5f, 10.0f}) {
                out.begin("density %s t=%.9g p=%.9g", c.name, temperature, pressure);
                out.status(0);
                out.bits(OrvoCalcs::CalculateDensity(temperature, pressure));
                out.end();
            }
        }
        record.Dispose();
    }
}

// The order of the grids fixes the order of the lines, and the comparison goes by position, so
// moving a grid shows up as mismatches although no result changed. Together they give 5466 lines.
// The result is returned as a copy because out ends with this function.
std::vector<std::string> computeResults() {
    Results out;
    sgergGrid(out);
    detailGrid(out);
    grossGrid(out);
    nx19Grid(out);
    protocolGrid(out);
    conversionGrid(out);
    iapwsGrid(out);
    configGrid(out);
    return out.lines();
}

// The results are computed first in both modes; the environment then decides whether they are
// written or compared.
TEST(GoldenResults, EveryCalculationMatchesTheCommittedResultsBitForBit) {
    const std::vector<std::string> actual = computeResults();
    const std::filesystem::path path = goldenPath();

    const char* write = std::getenv("ORVOCALCS_WRITE_GOLDEN");
    // Only the exact text "1" selects writing. Any other value, such as "0" or "yes", leads to the
    // normal comparison.
    if (write != nullptr && std::strcmp(write, "1") == 0) {
        // Must stand before the stream is opened, because opening it for output already empties
        // the golden file. The variable only has to exist: an empty CI counts as set.
        ASSERT_EQ(std::getenv("CI"), nullptr)
            << "ORVOCALCS_WRITE_GOLDEN is set under CI: the golden file is rewritten only by hand";
        std::ofstream file(path);
        ASSERT_TRUE(file) << "cannot write " << path;
        for (const std::string& line : actual) file << line << '\n';
        // Leaves the test here, so a run that wrote the file is reported as skipped and not as a
        // passed comparison.
        GTEST_SKIP() << "wrote " << actual.size() << " results to " << path;
    }

    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> expected;
    // getline removes the newline that writing put after each result, and the final newline yields
    // no extra empty entry, so the two lists match one to one.
    for (std::string line; std::getline(file, line);) expected.push_back(line);

    // Has to be fatal: the loop below indexes expected by the size of actual and would run past
    // its end if the file were shorter.
    ASSERT_EQ(actual.size(), expected.size()) << "the grid changed: regenerate only on purpose";
    int mismatches = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i]) {
            // Counts every mismatch but describes only the first 20. With 25 differing lines, 20
            // are printed and the check after the loop still reports 25.
            if (++mismatches <= 20) {
                // One is added so that the number matches the line as a text editor counts it in
                // the golden file.
                ADD_FAILURE() << "line " << i + 1 << "\n  expected " << expected[i] << "\n  actual   " << actual[i];
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "results differ from the committed golden file";
}

}  // namespace
