// The AGA-8 detail method from a 21-component analysis, in model units or
// with protocol unit codes: aga3Calc and computeAga8Detail.
#include "calcs/facade_core.hpp"
#include "calcs/facade_status.hpp"
#include "gas/aga8_detail.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "units/internal_unit_codes.hpp"

namespace OrvoCalcs {

// Each entry point brings its inputs into an Aga8DetailInput in MPa and kelvin and runs aga8Detail
// on it; the forms with unit codes go through toModelUnits first and stop there when it fails. The
// class methods leave factor and density in the calling thread's CompFactor and Density, while the
// free functions return them by value. The assertion ties the length of Composition to the
// component count of the detail method, because agaCalc receives the array with no separate
// length.
static_assert(kComponentCount == kAgaDetailComponentCount);

GasResult FacadeCore::aga8Detail(const Aga8DetailInput& input) {
    GasResult result{};
    result.densityKind = DensityKind::MassKgPerM3;
    result.status = agaCalc(input.pressureMPa, input.temperatureK, input.composition.moleFraction,
                            &result.compressibilityFactor, &result.density);
    return result;
}

int32_t FacadeCore::toModelUnits(const Aga8DetailProtocolInput& input, Aga8DetailInput* modelInput) {
    *modelInput = Aga8DetailInput{input.pressure.value, input.temperature.value, input.composition};
    // Converts the copies in place and through single precision: 293.15 is first rounded to about
    // 293.149994, even when it is already in kelvin. The nullptr and 0 say that there is no
    // standard density to translate or convert. After a failure the pressure may be converted and
    // the temperature not, so callers must not calculate with modelInput.
    return OrvoCalcsClass::protocolInputsToModelUnits(
        input.communicationType, &modelInput->pressureMPa, input.pressure.unitCode, kInternalUnitMPa,
        &modelInput->temperatureK, input.temperature.unitCode, kInternalUnitKelvin, nullptr, 0);
}

int32_t OrvoCalcsClass::aga3Calc(double Pressure, double Temperature, double Methane, double Nitrogen,
                                 double CarbonDioxide, double Ethane, double Propane, double Water,
                                 double HydrogenSulfuide, double Hydrogen, double CarbonMonoxide, double Oxygen,
                                 double IsoButane, double NButane, double IsoPentane, double NPentane, double NExane,
                                 double NHeptane, double NOctane, double NNonane, double NDecane, double Helium,
                                 double Argon) {
    // The 21 values are matched to components by position alone, from Methane at index 0 to Argon
    // at index 20. As all are doubles, a swapped pair would still compile.
    return FacadeCore::storeResult(FacadeCore::aga8Detail(Aga8DetailInput{
        Pressure, Temperature,
        Composition{{Methane,  Nitrogen,       CarbonDioxide, Ethane,    Propane, Water,      HydrogenSulfuide,
                     Hydrogen, CarbonMonoxide, Oxygen,        IsoButane, NButane, IsoPentane, NPentane,
                     NExane,   NHeptane,       NOctane,       NNonane,   NDecane, Helium,     Argon}}}));
}

int32_t OrvoCalcsClass::aga3Calc(uint8_t CommunicationType, double Pressure, uint16_t PressureUnit, double Temperature,
                                 uint16_t TemperatureUnit, double Methane, double Nitrogen, double CarbonDioxide,
                                 double Ethane, double Propane, double Water, double HydrogenSulfuide, double Hydrogen,
                                 double CarbonMonoxide, double Oxygen, double IsoButane, double NButane,
                                 double IsoPentane, double NPentane, double NExane, double NHeptane, double NOctane,
                                 double NNonane, double NDecane, double Helium, double Argon) {
    Aga8DetailInput modelInput{};
    const int32_t status = FacadeCore::toModelUnits(
        Aga8DetailProtocolInput{
            CommunicationType,
            {Pressure, PressureUnit},
            {Temperature, TemperatureUnit},
            Composition{{Methane,  Nitrogen,       CarbonDioxide, Ethane,    Propane, Water,      HydrogenSulfuide,
                         Hydrogen, CarbonMonoxide, Oxygen,        IsoButane, NButane, IsoPentane, NPentane,
                         NExane,   NHeptane,       NOctane,       NNonane,   NDecane, Helium,     Argon}}},
        &modelInput);
    // Returning here leaves CompFactor and Density as an earlier calculation on this thread set
    // them.
    if (status != kFacadeOk) return status;
    return FacadeCore::storeResult(FacadeCore::aga8Detail(modelInput));
}

GasResult computeAga8Detail(const Aga8DetailInput& input) noexcept {
    return FacadeCore::aga8Detail(input);
}

// Does not touch CompFactor or Density, but the code translation still overwrites this thread's
// PressureUnitInt and TemperatureUnitInt.
GasResult computeAga8Detail(const Aga8DetailProtocolInput& input) noexcept {
    Aga8DetailInput modelInput{};
    const int32_t status = FacadeCore::toModelUnits(input, &modelInput);
    if (status != kFacadeOk) return FacadeCore::refused(status, DensityKind::MassKgPerM3);
    return FacadeCore::aga8Detail(modelInput);
}

}  // namespace OrvoCalcs
