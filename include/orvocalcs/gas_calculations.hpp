#pragma once

#include "orvocalcs/export.h"

#include <cstdint>

#include "orvocalcs/value_types.hpp"

namespace OrvoCalcs {

// The gas models as functions of values: a struct of inputs in, a GasResult
// out. They compute exactly what the OrvoCalcsClass operations of the same
// model compute (same code, same bits), but leave the class-wide results and
// getters alone. Safe from any number of threads at once: each thread works
// in storage of its own, and nothing a call leaves behind changes a later
// result.
//
// Each model has a model-unit form and a protocol form. In the protocol form
// pressure, temperature and standard density come with unit codes of the
// protocol named by communicationType (0 HART, 1 PROFIBUS, 2 Fieldbus) and
// are translated and converted first; they then carry single precision only.
// Mole fractions are fractions of 1. referenceCondition 0..4 names the
// reference state of the standard density and calorific value:
//   0  25 degC / 0 degC,  1.01325 bar     3  60 degF / 60 degF, 1.01592 bar
//   1   0 degC / 0 degC,  1.01325 bar     4  60 degF / 60 degF, 1.0156 bar
//   2  15 degC / 15 degC, 1.01325 bar
// (combustion / metering temperature, pressure).

// Which density a GasResult carries.
enum class DensityKind : uint8_t {
    None = 0,            // the model computes no density (NX-19); density is 0
    MassKgPerM3 = 1,     // mass density at the operating state, kg/m3
    MolarMolPerDm3 = 2,  // molar density at the operating state, mol/dm3
};

// The result of every gas model. With status 0 every number is finite.
// After any other status the numbers carry no meaning; they are then what
// the model left (0 when the inputs were refused before the model ran).
//
// Statuses: 35/36/37 a pressure/temperature/standard density protocol code
// not translated; 39/40/41 the translated code is no unit of its quantity;
// 42 reference condition above 4; any other non-zero status comes from the
// model, and one number can mean different things in different models
// (gasStatusText in orvocalcs/result_texts.hpp says what it means).
struct GasResult {
    int32_t status;
    double compressibilityFactor;  // Z at the operating state
    double density;                // of densityKind
    DensityKind densityKind;
    // What the model was given after the reference-condition correction:
    // the relative density at the model's reference state (SGERG-88 0 degC,
    // 1.01325 bar; gross methods 60 degF, 1.0156 bar; NX-19 15 degC,
    // 1.01325 bar), and the superior calorific value, MJ/m3, at the model's
    // reference state (SGERG-88: 25 degC combustion, 0 degC metering; gross
    // method 1: 60 degF, 60 degF). 0 where the model takes none (the detail
    // method takes neither; gross method 2 and NX-19 no calorific value).
    double relativeDensity;
    double calorificValue;
};

// ---- SGERG-88 ---------------------------------------------------------------

struct Sgerg88Input {
    double pressureBar;
    double temperatureCelsius;
    uint8_t referenceCondition;
    double standardDensityKgPerM3;  // at the reference condition
    double calorificValueMJPerM3;   // superior, at the reference condition
    double carbonDioxide;
    double hydrogen;
};

struct Sgerg88ProtocolInput {
    uint8_t communicationType;
    ProtocolValue pressure;
    ProtocolValue temperature;
    uint8_t referenceCondition;
    ProtocolValue standardDensity;
    double calorificValueMJPerM3;  // taken as it stands: there is no unit code for it
    double carbonDioxide;
    double hydrogen;
};

// Z and mass density (kg/m3).
ORVOCALCS_API GasResult computeSgerg88(const Sgerg88Input& input) noexcept;
ORVOCALCS_API GasResult computeSgerg88(const Sgerg88ProtocolInput& input) noexcept;

// ---- AGA-8 gross characterization method 1 ------------------------------------

struct Aga8GrossMethod1Input {
    double pressureMPa;
    double temperatureK;
    uint8_t referenceCondition;
    double calorificValueMJPerM3;   // superior, at the reference condition
    double standardDensityKgPerM3;  // at the reference condition
    double carbonDioxide;
    double hydrogen;
    double carbonMonoxide;
};

struct Aga8GrossMethod1ProtocolInput {
    uint8_t communicationType;
    ProtocolValue pressure;
    ProtocolValue temperature;
    uint8_t referenceCondition;
    double calorificValueMJPerM3;  // taken as it stands: there is no unit code for it
    ProtocolValue standardDensity;
    double carbonDioxide;
    double hydrogen;
    double carbonMonoxide;
};

// Z and molar density (mol/dm3).
ORVOCALCS_API GasResult computeAga8GrossMethod1(const Aga8GrossMethod1Input& input) noexcept;
ORVOCALCS_API GasResult computeAga8GrossMethod1(const Aga8GrossMethod1ProtocolInput& input) noexcept;

// ---- AGA-8 gross characterization method 2 ------------------------------------

struct Aga8GrossMethod2Input {
    double pressureMPa;
    double temperatureK;
    uint8_t referenceCondition;
    double standardDensityKgPerM3;  // at the reference condition
    double nitrogen;
    double carbonDioxide;
    double hydrogen;
    double carbonMonoxide;
};

struct Aga8GrossMethod2ProtocolInput {
    uint8_t communicationType;
    ProtocolValue pressure;
    ProtocolValue temperature;
    uint8_t referenceCondition;
    ProtocolValue standardDensity;
    double nitrogen;
    double carbonDioxide;
    double hydrogen;
    double carbonMonoxide;
};

// Z and molar density (mol/dm3).
ORVOCALCS_API GasResult computeAga8GrossMethod2(const Aga8GrossMethod2Input& input) noexcept;
ORVOCALCS_API GasResult computeAga8GrossMethod2(const Aga8GrossMethod2ProtocolInput& input) noexcept;

// ---- AGA NX-19 ------------------------------------------------------------------

struct AgaNx19Input {
    double pressureBar;
    double temperatureK;
    uint8_t referenceCondition;
    double standardDensityKgPerM3;  // at the reference condition
    double nitrogen;
    double carbonDioxide;
};

struct AgaNx19ProtocolInput {
    uint8_t communicationType;
    ProtocolValue pressure;
    ProtocolValue temperature;
    uint8_t referenceCondition;
    ProtocolValue standardDensity;
    double nitrogen;
    double carbonDioxide;
};

// Z only (densityKind None).
ORVOCALCS_API GasResult computeAgaNx19(const AgaNx19Input& input) noexcept;
ORVOCALCS_API GasResult computeAgaNx19(const AgaNx19ProtocolInput& input) noexcept;

// ---- AGA-8 detail characterization method -----------------------------------

struct Aga8DetailInput {
    double pressureMPa;
    double temperatureK;
    Composition composition;
};

struct Aga8DetailProtocolInput {
    uint8_t communicationType;
    ProtocolValue pressure;
    ProtocolValue temperature;
    Composition composition;
};

// Z and mass density (kg/m3).
ORVOCALCS_API GasResult computeAga8Detail(const Aga8DetailInput& input) noexcept;
ORVOCALCS_API GasResult computeAga8Detail(const Aga8DetailProtocolInput& input) noexcept;

}  // namespace OrvoCalcs
