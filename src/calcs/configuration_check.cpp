// checkConfiguration: the configuration check as a function of its record,
// on a device parameter image of its own.
#include "orvocalcs/configuration_check.hpp"

#include <cmath>

#include "calcs/range_derivation.hpp"
#include "config/device_parameter_image.hpp"
#include "numerics/operating_density.hpp"

namespace OrvoCalcs {

namespace {

// Everything a configuration check reads or writes besides the record: the
// calling thread's device parameter image with its registers and spline
// scratch area, the last operating density and the derivation flags. A
// snapshot of it, taken on construction and put back on destruction, lets a
// check start from zero without disturbing the image that the thread's
// OrvoDbClass::checkConfig calls work on.
class DeviceImageScope {
public:
    DeviceImageScope() : saved_(capture()) { install(Image{}); }
    ~DeviceImageScope() { install(saved_); }
    DeviceImageScope(const DeviceImageScope&) = delete;
    DeviceImageScope& operator=(const DeviceImageScope&) = delete;

private:
    struct Image {
        _T_FLOW_EXTERNAL external;
        _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT staticDefault;
        _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT staticDefaultDefault;
        _T_FLOW_REPLACE_STATIC_FREQUENT_CONSTANT_DEFAULT constantDefault;
        _T_FLOW_UNPROTECTED unprotected;
        _T_FLOW_PROTECTED protectedBlock;
        _T_FLOW_REPLACE_STATIC_CYCLIC cyclic;
        _T_FLOW_DYNAMIC_DUPLICATED dynamicDuplicated;
        _T_FLOW_CONSTANT constant;
        T_RAM_TBL splineScratch;
        uint8_t liquidTableSize;
        T_ZTABLE comprFactorTable;
        float baseCompFactor;
        float staticPressure;
        float molarMassSum;
        float liquidDensity2ndDer[kLiquidTablePoints];
        float gasViscosity2ndDer[kGasViscosityTablePoints];
        float comprFactor2ndDer[kGasTableFactors];
        float heatCapacity2ndDer[kSpecificHeatTablePoints];
        float lastDensity;
        RangeDerivation derivation;
    };

    template <typename T>
    static void copy(const T& from, T& to) {
        to = from;
    }
    template <typename T, std::size_t N>
    static void copy(const T (&from)[N], T (&to)[N]) {
        for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
    }

    // Both directions of the copy list every piece of the state once, in
    // the same order, through this one function.
    template <typename ImageRef, typename Copy>
    static void transfer(ImageRef& image, Copy copyPair) {
        copyPair(image.external, flowExternal);
        copyPair(image.staticDefault, flowReplaceStaticFrequentStaticDefault);
        copyPair(image.staticDefaultDefault, flowReplaceStaticFrequentStaticDefaultDefault);
        copyPair(image.constantDefault, flowReplaceStaticFrequentConstantDefault);
        copyPair(image.unprotected, flowUnprotected);
        copyPair(image.protectedBlock, flowProtected);
        copyPair(image.cyclic, flowReplaceStaticCyclic);
        copyPair(image.dynamicDuplicated, flowDynamicDuplicated);
        copyPair(image.constant, flowConstant);
        copyPair(image.splineScratch, ramTbl);
        copyPair(image.liquidTableSize, liquidSplineTableSize);
        copyPair(image.comprFactorTable, zTable);
        copyPair(image.baseCompFactor, z_BaseCompFact);
        copyPair(image.staticPressure, sp_StaticPress);
        copyPair(image.molarMassSum, molMassSum);
        copyPair(image.liquidDensity2ndDer, liqDensTbl2ndDer);
        copyPair(image.gasViscosity2ndDer, gasViscTbl2ndDer);
        copyPair(image.comprFactor2ndDer, gasZCompFctTbl2ndDer);
        copyPair(image.heatCapacity2ndDer, heatCapacityTbl2ndDer);
        copyPair(image.lastDensity, retValDensity);
        copyPair(image.derivation, lastRangeDerivation);
    }

    static Image capture() {
        Image image{};
        transfer(image, [](auto& saved, auto& live) { copy(live, saved); });
        return image;
    }

    static void install(const Image& image) {
        transfer(image, [](const auto& saved, auto& live) { copy(saved, live); });
    }

    Image saved_;
};

CheckResultCode decode(uint16_t code) {
    return CheckResultCode{code, static_cast<uint16_t>(code >> 8), static_cast<uint8_t>(code & 0xFFU)};
}

CheckedValue checked(float value, bool derived) {
    return CheckedValue{value, derived && std::isfinite(value)};
}

// Statuses with which the record never reached the rules: a unit code that
// was not translated, or a failed unit normalisation.
constexpr uint16_t kFirstUnitCodeStatus = 128;
constexpr uint16_t kUnitNormalisationStatus = 140;

}  // namespace

ConfigCheckResult checkConfiguration(const OrvoDbClass& record) noexcept {
    const DeviceImageScope freshImage;
    OrvoDbClass checked_record = record;
    ConfigCheckResult result{};
    result.status = checked_record.checkConfig();
    result.error = decode(checked_record.gpd_configuration_result);
    result.warning = decode(checked_record.gpd_warning_result);

    const RangeDerivation& derived = lastRangeDerivation;
    const bool passed = result.status == 0;
    result.massFlowRangeHigh = checked(checked_record.fcd_mass_flow_range_high_limit_value,
                                       passed && derived.massFlowHigh);
    result.massFlowRangeLow = checked(checked_record.fcd_mass_flow_range_low_limit_value,
                                      passed && derived.massFlowLow);
    result.volumeFlowRangeHigh = checked(checked_record.fcd_volume_flow_range_high_limit_value,
                                         passed && derived.volumeFlowHigh);
    result.volumeFlowRangeLow = checked(checked_record.fcd_volume_flow_range_low_limit_value,
                                        passed && derived.volumeFlowLow);
    result.heatTransferRateRangeHigh =
        checked(checked_record.fcd_heat_transfer_rate_range_high_limit_value,
                passed && derived.heatTransferRateHigh);
    result.heatTransferRateRangeLow =
        checked(checked_record.fcd_heat_transfer_rate_range_low_limit_value,
                passed && derived.heatTransferRateLow);
    result.massRangeHigh =
        checked(checked_record.lcd_mass_range_high_limit_value, passed && derived.massHigh);
    result.massRangeLow =
        checked(checked_record.lcd_mass_range_low_limit_value, passed && derived.massLow);

    // The read-back runs also after a rule error, from the normalised image.
    const bool readBack = checked_record.gpd_calculation_type == kCalculationTypeFlow &&
                          (result.status < kFirstUnitCodeStatus ||
                           result.status > kUnitNormalisationStatus);
    result.densityBase = checked(checked_record.fcd_density_base_condition_value, readBack);
    result.temperatureBase = checked(checked_record.fcd_temperature_base_condition_value, readBack);
    return result;
}

}  // namespace OrvoCalcs
