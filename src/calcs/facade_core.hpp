#pragma once

#include <cstdint>

#include "orvocalcs/conversions.hpp"
#include "orvocalcs/gas_calculations.hpp"

namespace OrvoCalcs {

// The one code path behind both forms of every calculation: the
// OrvoCalcsClass operations store what these return into the class-wide
// results, and the value API returns it as it is. A friend of
// OrvoCalcsClass, for the private steps of the calculation chain.
struct FacadeCore {
    // The model-unit calculations.
    static GasResult sgerg88(const Sgerg88Input& input);
    static GasResult aga8GrossMethod1(const Aga8GrossMethod1Input& input);
    static GasResult aga8GrossMethod2(const Aga8GrossMethod2Input& input);
    static GasResult agaNx19(const AgaNx19Input& input);
    static GasResult aga8Detail(const Aga8DetailInput& input);

    // The protocol chain of each model: translates the codes and converts
    // the values into the model's units. Returns 0, or the status that
    // refuses the inputs (modelInput is then incomplete).
    static int32_t toModelUnits(const Sgerg88ProtocolInput& input, Sgerg88Input* modelInput);
    static int32_t toModelUnits(const Aga8GrossMethod1ProtocolInput& input, Aga8GrossMethod1Input* modelInput);
    static int32_t toModelUnits(const Aga8GrossMethod2ProtocolInput& input, Aga8GrossMethod2Input* modelInput);
    static int32_t toModelUnits(const AgaNx19ProtocolInput& input, AgaNx19Input* modelInput);
    static int32_t toModelUnits(const Aga8DetailProtocolInput& input, Aga8DetailInput* modelInput);

    static ConversionResult convertPressure(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                            uint16_t toUnitCode);
    static ConversionResult convertTemperature(uint8_t communicationType, double value, uint16_t fromUnitCode,
                                               uint16_t toUnitCode);

    // Stores Z and density into the class-wide results; returns the status.
    static int32_t storeResult(const GasResult& result);
    // Stores Z only: a model without density leaves the density of an
    // earlier calculation.
    static int32_t storeCompFactor(const GasResult& result);

    // The result of a calculation whose inputs were refused before its model
    // ran: the status, every number 0.
    static GasResult refused(int32_t status, DensityKind densityKind);
};

}  // namespace OrvoCalcs
