// The words for the statuses of the gas calculations, per model: one status
// number can mean different things in different models.
#include <cstddef>
#include <cstdint>

#include "calcs/facade_status.hpp"
#include "gas/aga8_detail.hpp"
#include "gas/aga8_gross.hpp"
#include "gas/nx19.hpp"
#include "gas/sgerg88.hpp"
#include "orvocalcs/gas_properties.hpp"
#include "orvocalcs/result_texts.hpp"

namespace OrvoCalcs {

namespace {

// Turns a model into its one-bit mask: an enumerator with value 3 gives 0x08. The mask is eight
// bits wide, so only values 0 to 7 have a bit; for 8 the cast would cut the bit off and leave 0,
// which matches no row of the table. A ninth model needs a wider type here, in the constants below
// and in StatusText::models.
constexpr uint8_t bit(GasModel model) {
    return static_cast<uint8_t>(1U << static_cast<uint8_t>(model));
}

constexpr uint8_t kSgerg = bit(GasModel::Sgerg88);
constexpr uint8_t kGross1 = bit(GasModel::Aga8GrossMethod1);
constexpr uint8_t kGross2 = bit(GasModel::Aga8GrossMethod2);
// Both gross methods share most of their statuses and texts, so one row can serve them together; a
// status that only method 1 reports uses kGross1 alone.
constexpr uint8_t kGross = kGross1 | kGross2;
constexpr uint8_t kNx19 = bit(GasModel::AgaNx19);
constexpr uint8_t kDetail = bit(GasModel::Aga8Detail);
// Covers the five models that go through the calculation facade, and leaves out the two property
// models below despite its name. A row marked kAllModels is therefore not found for GERG-2008 or
// the detail properties, which have their own success row.
constexpr uint8_t kAllModels = kSgerg | kGross | kNx19 | kDetail;
constexpr uint8_t kGerg2008 = bit(GasModel::Gerg2008);
// A separate bit from kDetail although both concern the detail method: the density calculation and
// the property calculation report different statuses, and each must find only its own rows.
constexpr uint8_t kDetailProperties = bit(GasModel::Aga8DetailProperties);
constexpr uint8_t kPropertyModels = kGerg2008 | kDetailProperties;

// The mask and the status together form the key. One status number may stand in several rows as
// long as their masks do not overlap.
struct StatusText {
    uint8_t models;  // the models that report this status with this meaning
    int32_t status;
    const char* text;
};

constexpr StatusText kStatusTexts[] = {
    {kAllModels, kFacadeOk, "success"},
    // The facade's own, before the model runs.
    {kAllModels, kFacadePressureCodeUnknown, "the pressure unit code is not in the protocol's table"},
    {kAllModels, kFacadeTemperatureCodeUnknown, "the temperature unit code is not in the protocol's table"},
    {kAllModels & ~kDetail, kFacadeDensityCodeUnknown, "the standard density unit code is not in the protocol's table"},
    {kAllModels, kFacadePressureUnitInvalid, "the pressure unit code is not a pressure unit"},
    {kAllModels, kFacadeTemperatureUnitInvalid, "the temperature unit code is not a temperature unit"},
    {kAllModels & ~kDetail, kFacadeDensityUnitInvalid, "the standard density unit code is not a density unit"},
    {kAllModels & ~kDetail, kFacadeReferenceConditionInvalid, "the reference condition code is above 4"},

    // SGERG-88. Its relative density and calorific value are those at its
    // reference state after the reference-condition correction.
    {kSgerg, kSgergStatusPressure, "pressure above 120 bar or below 0 bar"},
    {kSgerg, kSgergStatusTemperature, "temperature above 64.85 \u00b0C or below -10.15 \u00b0C"},
    {kSgerg, kSgergStatusNitrogen, "the nitrogen fraction found is below -0.01 or above 0.5"},
    {kSgerg, kSgergStatusCarbonDioxide, "CO2 fraction outside 0 to 0.3"},
    {kSgerg, kSgergStatusHydrogen, "H2 fraction outside 0 to 0.1"},
    {kSgerg, kSgergStatusRelativeDensity,
     "relative density (at 0 \u00b0C, 1.01325 bar, computed from the standard density) outside 0.55 to 0.9"},
    {kSgerg, kSgergStatusCalorificValue,
     "calorific value (at 25 \u00b0C / 0 \u00b0C, 1.01325 bar) outside 20 to 48 MJ/m3"},
    {kSgerg, kSgergStatusRelDensForCo2H2, "relative density below 0.55 + 0.97 xCO2 - 0.45 xH2"},
    {kSgerg, kSgergStatusNitrogenPlusCo2, "nitrogen plus CO2 fraction above 0.5"},
    {kSgerg, kSgergStatusRelDensForN2Co2H2, "relative density below 0.55 + 0.4 xN2 + 0.97 xCO2 - 0.45 xH2"},
    {kSgerg, kSgergStatusNoConvergence, "an iteration did not converge within 20 passes (or gave no finite result)"},
    {kSgerg, kSgergStatusNegativeRoot, "a virial coefficient has no real value (negative product under a root)"},

    {kNx19, kNx19StatusOutsideRegions, "the reduced state lies outside every region of the method, or Z is not finite"},

    // The gross methods. Their relative density and heating value are those
    // at 60 degF, 1.0156 bar after the reference-condition correction: an
    // unlikely pair of them (a heating value in another unit, a density at
    // another reference state) usually ends in 27, 30 or 34.
    {kGross1, kGrossStatusNegativeNitrogen,
     "the nitrogen fraction found is negative (heating value too high for the relative density)"},
    {kGross, kGrossStatusNotConverged,
     "the characterization did not settle within its pass limit (check the heating value and "
     "the relative density the model was given)"},
    {kGross, kGrossStatusNoDensity, "no density satisfies the operating pressure"},
    {kGross, kGrossStatusNoCrossCoefficient, "the CO2-hydrocarbon cross virial coefficient has no real value"},
    {kGross, kGrossStatusNegativeThirdVirial,
     "a third virial coefficient is negative at the operating temperature (above about 469 K, or "
     "a heating value and relative density that describe no natural gas)"},

    {kDetail, kAgaDetailPressureOutOfRange, "pressure below 0 MPa or above 65 MPa"},
    {kDetail, kAgaDetailTemperatureOutOfRange, "temperature below 225 K or above 350 K"},
    {kDetail, kAgaDetailFirstFractionStatus + 0, "mole fraction of methane outside 0.5 to 1"},
    {kDetail, kAgaDetailFirstFractionStatus + 1, "mole fraction of nitrogen outside 0 to 0.5"},
    {kDetail, kAgaDetailFirstFractionStatus + 2, "mole fraction of carbon dioxide outside 0 to 0.3"},
    {kDetail, kAgaDetailFirstFractionStatus + 3, "mole fraction of ethane outside 0 to 0.2"},
    {kDetail, kAgaDetailFirstFractionStatus + 4, "mole fraction of propane outside 0 to 0.05"},
    {kDetail, kAgaDetailFirstFractionStatus + 5, "mole fraction of water outside 0 to 0.00015"},
    {kDetail, kAgaDetailFirstFractionStatus + 6, "mole fraction of hydrogen sulfide outside 0 to 0.01"},
    {kDetail, kAgaDetailFirstFractionStatus + 7, "mole fraction of hydrogen outside 0 to 0.1"},
    {kDetail, kAgaDetailFirstFractionStatus + 8, "mole fraction of carbon monoxide outside 0 to 0.03"},
    {kDetail, kAgaDetailFirstFractionStatus + 9, "mole fraction of oxygen outside 0 to 0.01"},
    {kDetail, kAgaDetailFirstFractionStatus + 10, "mole fraction of i-butane outside 0 to 0.015"},
    {kDetail, kAgaDetailFirstFractionStatus + 11, "mole fraction of n-butane outside 0 to 0.015"},
    {kDetail, kAgaDetailFirstFractionStatus + 12, "mole fraction of i-pentane outside 0 to 0.005"},
    {kDetail, kAgaDetailFirstFractionStatus + 13, "mole fraction of n-pentane outside 0 to 0.005"},
    {kDetail, kAgaDetailFirstFractionStatus + 14, "mole fraction of n-hexane outside 0 to 0.001"},
    {kDetail, kAgaDetailFirstFractionStatus + 15, "mole fraction of n-heptane outside 0 to 0.0005"},
    {kDetail, kAgaDetailFirstFractionStatus + 16, "mole fraction of n-octane outside 0 to 0.0005"},
    {kDetail, kAgaDetailFirstFractionStatus + 17, "mole fraction of n-nonane outside 0 to 0.0005"},
    {kDetail, kAgaDetailFirstFractionStatus + 18, "mole fraction of n-decane outside 0 to 0.0005"},
    {kDetail, kAgaDetailFirstFractionStatus + 19, "mole fraction of helium outside 0 to 0.005"},
    {kDetail, kAgaDetailFirstFractionStatus + 20, "mole fraction of argon outside 0 to 0.01"},
    {kDetail, kAgaDetailSumOutOfRange, "the mole fractions sum to less than 0.9999 or more than 1.0001"},
    {kDetail, kAgaDetailNoDensityFound, "no density found for the operating state"},

    // The property functions (gas_properties.hpp). 50 and 51 are warnings:
    // every value is computed and finite.
    {kPropertyModels, kGasPropertiesOk, "success"},
    {kGerg2008, kGasPropertiesOutsideNormalRange,
     "state outside the normal range of GERG-2008 (90 to 450 K, up to 35 MPa); values computed"},
    {kDetailProperties, kGasPropertiesOutsideNormalRange,
     "state or composition outside the range of the detail method (0 to 65 MPa, 225 to 350 K, its fraction "
     "limits); values computed"},
    {kGerg2008, kGasPropertiesOutsideExtendedRange,
     "state outside the extended range of GERG-2008 (60 to 700 K, up to 70 MPa); values computed, uncertainty "
     "unknown"},
    {kPropertyModels, kGasPropertiesFractionSum, "the mole fractions do not sum to 1 within 1e-4"},
    {kPropertyModels, kGasPropertiesNegativeFraction, "a mole fraction is negative"},
    {kPropertyModels, kGasPropertiesNotFinite, "an input is not a finite number"},
    {kPropertyModels, kGasPropertiesTemperatureNotPositive, "temperature at or below 0 K"},
    {kPropertyModels, kGasPropertiesPressureNotPositive, "pressure (at a given density: molar density) at or below 0"},
    {kPropertyModels, kGasPropertiesNoDensity, "no density gives the pressure at this temperature"},
    {kGerg2008, kGasPropertiesUnknownRoot, "the density root choice is not stable, gas-like or liquid-like"},
    {kPropertyModels, kGasPropertiesNoFiniteResult,
     "a property has no finite value at this state (at a given density: the fluid is mechanically unstable "
     "there)"},
};

// Indexed by the value of GasModel, so the names must stand in the order of the enumerators. The
// length of this array is also the limit both functions below use to recognise a model: a model
// with status rows but no name here would get an empty text for every status.
constexpr const char* kModelNames[] = {
    "SGERG-88",
    "AGA-8 gross characterization method 1",
    "AGA-8 gross characterization method 2",
    "AGA NX-19",
    "AGA-8 detail characterization method",
    "GERG-2008",
    "AGA-8 detail characterization method, properties",
};

}  // namespace

// Returns a string literal, which lives as long as the program, so callers neither free nor copy
// it. An unknown model gives an empty string and not null, so the result can be printed without a
// test.
const char* gasModelName(GasModel model) noexcept {
    // The conversion to an unsigned type turns a negative enumerator value into a very large
    // index, so the single upper bound below rejects it too.
    const auto i = static_cast<std::size_t>(model);
    return i < sizeof(kModelNames) / sizeof(kModelNames[0]) ? kModelNames[i] : "";
}

// Finds the wording by a linear search over the table, which keeps no order that a faster search
// could use. The status must come from the same model that is passed in, since the same number can
// carry another meaning, or none, in a different model.
const char* gasStatusText(GasModel model, int32_t status) noexcept {
    // Has to come before bit(): shifting by the width of the type or more is undefined, and a
    // value cast into the enumeration could be that large.
    if (static_cast<std::size_t>(model) >= sizeof(kModelNames) / sizeof(kModelNames[0])) return "";
    const uint8_t modelBit = bit(model);
    for (const StatusText& entry : kStatusTexts) {
        // Both parts are needed. For the detail properties with kGasPropertiesOutsideNormalRange,
        // the GERG-2008 row has the right status but its mask gives 0, so the search goes on to
        // the next row, which names the limits of the detail method.
        if ((entry.models & modelBit) != 0 && entry.status == status) return entry.text;
    }
    // Reached when no row joins this model with this status. Callers that must show something need
    // their own wording for an empty text, for instance with the status number.
    return "";
}

}  // namespace OrvoCalcs
