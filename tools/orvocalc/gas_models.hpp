#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <orvocalcs/gas_properties.hpp>

#include "orvocalc/gas_components.hpp"

namespace OrvoCalcs::cli {

enum class GasModel : uint8_t { kSgerg88, kGrossMethod1, kGrossMethod2, kNx19, kDetail, kGerg2008 };

// What the model leaves in the library's density result.
enum class DensityKind : uint8_t { kMass, kMolar, kNone };

// The inputs a model takes besides pressure and temperature.
enum GasInput : uint8_t {
    kInputStandardDensity = 1U << 0,
    kInputCalorificValue = 1U << 1,
    kInputN2 = 1U << 2,
    kInputCo2 = 1U << 3,
    kInputH2 = 1U << 4,
    kInputCo = 1U << 5,
    kInputComposition = 1U << 6,
    kInputDensityRoot = 1U << 7,  // which root where a state has two (GERG-2008)
};

struct GasModelInfo {
    GasModel model;
    std::string_view name;   // on the command line
    std::string_view title;  // in help texts
    DensityKind density;
    uint8_t inputs;  // GasInput bits
};

std::span<const GasModelInfo> gasModels();
const GasModelInfo& gasModelInfo(GasModel model);

// A value with its protocol unit code.
struct ProtocolValue {
    double value = 0.0;
    uint16_t unitCode = 0;
};

// Everything a calculation takes except the state (pressure, temperature).
// Fractions are mole fractions of 1; the calorific value is in MJ/m3.
struct GasInputs {
    uint8_t communicationType = 0;
    uint8_t referenceCondition = 0;
    ProtocolValue standardDensity;
    double calorificValue = 0.0;
    double n2 = 0.0;
    double co2 = 0.0;
    double h2 = 0.0;
    double co = 0.0;
    std::array<double, kGasComponentCount> composition{};
    uint8_t densityRoot = 0;  // OrvoCalcs::DensityRoot: 0 stable, 1 gas-like, 2 liquid-like
};

struct GasResult {
    int32_t status = 0;
    // A status that warns but comes with every value computed (GERG-2008 and
    // the property functions: outside the normal or extended range).
    bool warning = false;
    double compressibilityFactor = 0.0;
    double density = 0.0;  // meaningful only for DensityKind kMass and kMolar
    // What the model was given after the reference-condition correction (0
    // where the model takes none, or the inputs were refused first).
    double relativeDensity = 0.0;
    double calorificValue = 0.0;
};

// One calculation through the library's protocol form of the model. The
// models that have none (GERG-2008) take the state converted by the
// library's conversion into MPa and K, in single precision like every
// protocol value; a code that does not convert gives the facade's statuses
// 35/36 (not in the table) or 39/40 (not a pressure / temperature unit).
GasResult runGasModel(GasModel model, const GasInputs& inputs, ProtocolValue pressure, ProtocolValue temperature);

// Whether a status warns with every value computed: 50 and 51 of GERG-2008,
// and 50 of the detail method's properties (`properties`).
bool isWarningStatus(GasModel model, int32_t status, bool properties);

// Whether the model has the property functions (GERG-2008, the detail method).
bool hasProperties(GasModel model);

// Every property at the state (hasProperties(model) only), the state taken
// as runGasModel takes it for GERG-2008.
OrvoCalcs::GasProperties runGasProperties(GasModel model, const GasInputs& inputs, ProtocolValue pressure,
                                          ProtocolValue temperature);

// What a status of the model's calculation means, in words.
// `properties`: the status came from the model's property function (the
// detail method's properties have statuses of their own).
std::string gasStatusMeaning(GasModel model, int32_t status, bool properties = false);

}  // namespace OrvoCalcs::cli
