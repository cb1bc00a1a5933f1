#include "orvocalc/gas_models.hpp"

#include <orvocalcs/gas_calculations.hpp>
#include <orvocalcs/result_texts.hpp>

#include <cstddef>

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

// The library's model of each of the tool's, for the status texts.
OrvoCalcs::GasModel libraryModel(GasModel model) {
    switch (model) {
        case GasModel::kSgerg88: return OrvoCalcs::GasModel::Sgerg88;
        case GasModel::kGrossMethod1: return OrvoCalcs::GasModel::Aga8GrossMethod1;
        case GasModel::kGrossMethod2: return OrvoCalcs::GasModel::Aga8GrossMethod2;
        case GasModel::kNx19: return OrvoCalcs::GasModel::AgaNx19;
        case GasModel::kDetail: return OrvoCalcs::GasModel::Aga8Detail;
    }
    return OrvoCalcs::GasModel::Sgerg88;
}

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
    // The value API's protocol forms: the same code as the class operations,
    // and the intermediate values as well.
    const uint8_t comm = in.communicationType;
    const OrvoCalcs::ProtocolValue p{pressure.value, pressure.unitCode};
    const OrvoCalcs::ProtocolValue t{temperature.value, temperature.unitCode};
    const OrvoCalcs::ProtocolValue sd{in.standardDensity.value, in.standardDensity.unitCode};
    OrvoCalcs::GasResult r{};
    switch (model) {
        case GasModel::kSgerg88:
            r = computeSgerg88(Sgerg88ProtocolInput{comm, p, t, in.referenceCondition, sd, in.calorificValue,
                                                    in.co2, in.h2});
            break;
        case GasModel::kGrossMethod1:
            r = computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{
                comm, p, t, in.referenceCondition, in.calorificValue, sd, in.co2, in.h2, in.co});
            break;
        case GasModel::kGrossMethod2:
            r = computeAga8GrossMethod2(
                Aga8GrossMethod2ProtocolInput{comm, p, t, in.referenceCondition, sd, in.n2, in.co2, in.h2, in.co});
            break;
        case GasModel::kNx19:
            r = computeAgaNx19(AgaNx19ProtocolInput{comm, p, t, in.referenceCondition, sd, in.n2, in.co2});
            break;
        case GasModel::kDetail: {
            Composition gas{};
            for (std::size_t i = 0; i < kGasComponentCount; ++i) gas.moleFraction[i] = in.composition[i];
            r = computeAga8Detail(Aga8DetailProtocolInput{comm, p, t, gas});
            break;
        }
    }
    GasResult result;
    result.status = r.status;
    result.compressibilityFactor = r.compressibilityFactor;
    result.density = r.density;
    result.relativeDensity = r.relativeDensity;
    result.calorificValue = r.calorificValue;
    return result;
}

std::string gasStatusMeaning(GasModel model, int32_t status) {
    const std::string_view text = gasStatusText(libraryModel(model), status);
    if (text.empty()) {
        return "a status this tool does not know for " + std::string(gasModelInfo(model).title);
    }
    return std::string(text);
}

}  // namespace OrvoCalcs::cli
