#include "orvocalc/gas_models.hpp"

#include <orvocalcs/orvo_calcs_class.hpp>

#include "orvocalc/number_format.hpp"

namespace OrvoCalcs::cli {

namespace {

constexpr std::array<GasModelInfo, 5> kGasModels{{
    {GasModel::kSgerg88, "sgerg88", "SGERG-88", DensityKind::kMass,
     kInputStandardDensity | kInputCalorificValue | kInputCo2 | kInputH2},
    {GasModel::kGrossMethod1, "aga8-gross1", "AGA-8 gross characterization method 1",
     DensityKind::kMolar, kInputStandardDensity | kInputCalorificValue | kInputCo2 | kInputH2 | kInputCo},
    {GasModel::kGrossMethod2, "aga8-gross2", "AGA-8 gross characterization method 2",
     DensityKind::kMolar, kInputStandardDensity | kInputN2 | kInputCo2 | kInputH2 | kInputCo},
    {GasModel::kNx19, "nx19", "AGA NX-19", DensityKind::kNone,
     kInputStandardDensity | kInputN2 | kInputCo2},
    {GasModel::kDetail, "aga8-detail", "AGA-8 detail characterization method", DensityKind::kMass,
     kInputComposition},
}};

constexpr uint8_t bit(GasModel model) { return static_cast<uint8_t>(1U << static_cast<uint8_t>(model)); }

constexpr uint8_t kSgerg = bit(GasModel::kSgerg88);
constexpr uint8_t kGross1 = bit(GasModel::kGrossMethod1);
constexpr uint8_t kGross2 = bit(GasModel::kGrossMethod2);
constexpr uint8_t kGross = kGross1 | kGross2;
constexpr uint8_t kNx19 = bit(GasModel::kNx19);
constexpr uint8_t kDetail = bit(GasModel::kDetail);
constexpr uint8_t kAllModels = kSgerg | kGross | kNx19 | kDetail;

struct StatusMeaning {
    uint8_t models;  // bits of the models that report this status with this meaning
    int32_t status;
    std::string_view text;
};

// One status number can mean different things in different models, so each
// meaning names the models it holds for. The fraction statuses 3 to 23 of the
// detail method are composed from the component table.
constexpr std::array kStatusMeanings{
    StatusMeaning{kAllModels, 0, "success"},
    StatusMeaning{kAllModels, 35, "the pressure unit code is not in the protocol's table"},
    StatusMeaning{kAllModels, 36, "the temperature unit code is not in the protocol's table"},
    StatusMeaning{kAllModels, 37, "the standard density unit code is not in the protocol's table"},
    StatusMeaning{kAllModels, 39, "the pressure unit code is not a pressure unit"},
    StatusMeaning{kAllModels, 40, "the temperature unit code is not a temperature unit"},
    StatusMeaning{kAllModels, 41, "the standard density unit code is not a density unit"},
    StatusMeaning{kAllModels & ~kDetail, 42, "the reference condition code is above 4"},

    StatusMeaning{kSgerg, 1, "pressure above 120 bar or below 0 bar"},
    StatusMeaning{kSgerg, 2, "temperature above 64.85 \u00b0C or below -10.15 \u00b0C"},
    StatusMeaning{kSgerg, 4, "the nitrogen fraction found is below -0.01 or above 0.5"},
    StatusMeaning{kSgerg, 5, "CO2 fraction outside 0 to 0.3"},
    StatusMeaning{kSgerg, 10, "H2 fraction outside 0 to 0.1"},
    StatusMeaning{kSgerg, 25, "relative density outside 0.55 to 0.9"},
    StatusMeaning{kSgerg, 26, "calorific value outside 20 to 48 MJ/m3"},
    StatusMeaning{kSgerg, 27, "relative density below 0.55 + 0.97 xCO2 - 0.45 xH2"},
    StatusMeaning{kSgerg, 28, "nitrogen plus CO2 fraction above 0.5"},
    StatusMeaning{kSgerg, 29, "relative density below 0.55 + 0.4 xN2 + 0.97 xCO2 - 0.45 xH2"},
    StatusMeaning{kSgerg, 30, "an iteration did not converge within 20 passes"},
    StatusMeaning{kSgerg, 31, "a virial coefficient has no real value (negative product under a root)"},

    StatusMeaning{kNx19, 27, "the reduced state lies outside every region of the method"},

    StatusMeaning{kGross1, 27, "the nitrogen fraction found is negative (heating value too high for "
                               "the relative density)"},
    StatusMeaning{kGross, 30, "the characterization did not settle within its pass limit"},
    StatusMeaning{kGross, 32, "no density satisfies the operating pressure"},
    StatusMeaning{kGross, 33, "the CO2-hydrocarbon cross virial coefficient has no real value"},
    StatusMeaning{kGross, 34, "a third virial coefficient is negative at the operating temperature"},

    StatusMeaning{kDetail, 1, "pressure below 0 MPa or above 65 MPa"},
    StatusMeaning{kDetail, 2, "temperature below 225 K or above 350 K"},
    StatusMeaning{kDetail, 24, "the mole fractions sum to less than 0.9999 or more than 1.0001"},
    StatusMeaning{kDetail, 25, "no density found for the operating state"},
};

constexpr int32_t kFirstFractionStatus = 3;

}  // namespace

std::span<const GasModelInfo> gasModels() { return kGasModels; }

const GasModelInfo& gasModelInfo(GasModel model) {
    for (const GasModelInfo& info : kGasModels) {
        if (info.model == model) {
            return info;
        }
    }
    return kGasModels.front();
}

GasResult runGasModel(GasModel model, const GasInputs& in, ProtocolValue pressure,
                      ProtocolValue temperature) {
    // The calorific value has no unit conversion in the library: it goes to
    // the model in MJ/m3 as given, and its unit code is not read.
    constexpr uint16_t kUnusedCalorificValueUnit = 0;
    const uint8_t comm = in.communicationType;
    const std::array<double, kGasComponentCount>& x = in.composition;
    GasResult result;
    switch (model) {
        case GasModel::kSgerg88:
            result.status = OrvoCalcsClass::gerg88Calc(
                comm, pressure.value, pressure.unitCode, temperature.value, temperature.unitCode,
                in.referenceCondition, in.standardDensity.value, in.standardDensity.unitCode,
                in.calorificValue, kUnusedCalorificValueUnit, in.co2, in.h2);
            break;
        case GasModel::kGrossMethod1:
            result.status = OrvoCalcsClass::aga8GrossMethod1Calc(
                comm, pressure.value, pressure.unitCode, temperature.value, temperature.unitCode,
                in.referenceCondition, in.calorificValue, kUnusedCalorificValueUnit,
                in.standardDensity.value, in.standardDensity.unitCode, in.co2, in.h2, in.co);
            break;
        case GasModel::kGrossMethod2:
            result.status = OrvoCalcsClass::aga8GrossMethod2Calc(
                comm, pressure.value, pressure.unitCode, temperature.value, temperature.unitCode,
                in.referenceCondition, in.standardDensity.value, in.standardDensity.unitCode, in.n2,
                in.co2, in.h2, in.co);
            break;
        case GasModel::kNx19:
            result.status = OrvoCalcsClass::agaNx19Calc(
                comm, pressure.value, pressure.unitCode, temperature.value, temperature.unitCode,
                in.referenceCondition, in.standardDensity.value, in.standardDensity.unitCode, in.n2,
                in.co2);
            break;
        case GasModel::kDetail:
            result.status = OrvoCalcsClass::aga3Calc(
                comm, pressure.value, pressure.unitCode, temperature.value, temperature.unitCode,
                x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12],
                x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]);
            break;
    }
    result.compressibilityFactor = OrvoCalcsClass::getCompFactor();
    // NX-19 leaves the density of an earlier calculation in place; it is not read.
    result.density = gasModelInfo(model).density == DensityKind::kNone ? 0.0
                                                                       : OrvoCalcsClass::getDensity();
    return result;
}

std::string gasStatusMeaning(GasModel model, int32_t status) {
    const uint8_t modelBit = bit(model);
    for (const StatusMeaning& meaning : kStatusMeanings) {
        if ((meaning.models & modelBit) != 0 && meaning.status == status) {
            return std::string(meaning.text);
        }
    }
    if (model == GasModel::kDetail && status >= kFirstFractionStatus &&
        status < kFirstFractionStatus + static_cast<int32_t>(kGasComponentCount)) {
        const GasComponent& component = kGasComponents[static_cast<std::size_t>(status - kFirstFractionStatus)];
        return "mole fraction of " + std::string(component.name) + " outside " +
               formatDouble(component.minFraction) + " to " + formatDouble(component.maxFraction);
    }
    return "a status this tool does not know for " + std::string(gasModelInfo(model).title);
}

}  // namespace OrvoCalcs::cli
