#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "orvocalc/gas_components.hpp"

namespace OrvoCalcs::cli {

enum class GasModel : uint8_t { kSgerg88, kGrossMethod1, kGrossMethod2, kNx19, kDetail };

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
};

struct GasModelInfo {
    GasModel model;
    std::string_view name;   // on the command line
    std::string_view title;  // in help texts
    DensityKind density;
    uint8_t inputs;          // GasInput bits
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
};

struct GasResult {
    int32_t status = 0;
    double compressibilityFactor = 0.0;
    double density = 0.0;  // meaningful only for DensityKind kMass and kMolar
    // What the model was given after the reference-condition correction (0
    // where the model takes none, or the inputs were refused first).
    double relativeDensity = 0.0;
    double calorificValue = 0.0;
};

// One calculation through the library's protocol form of the model.
GasResult runGasModel(GasModel model, const GasInputs& inputs, ProtocolValue pressure,
                      ProtocolValue temperature);

// What a status of the model's calculation means, in words.
std::string gasStatusMeaning(GasModel model, int32_t status);

}  // namespace OrvoCalcs::cli
