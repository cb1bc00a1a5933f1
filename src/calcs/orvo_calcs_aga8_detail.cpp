// aga3Calc: the AGA-8 detail method from a 21-component analysis, in model
// units or with protocol unit codes.
#include <array>

#include "calcs/facade_status.hpp"
#include "gas/aga8_detail.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"

namespace OrvoCalcs {

int32_t OrvoCalcsClass::aga3Calc(double Pressure, double Temperature, double Methane,
                                 double Nitrogen, double CarbonDioxide, double Ethane,
                                 double Propane, double Water, double HydrogenSulfuide,
                                 double Hydrogen, double CarbonMonoxide, double Oxygen,
                                 double IsoButane, double NButane, double IsoPentane,
                                 double NPentane, double NExane, double NHeptane,
                                 double NOctane, double NNonane, double NDecane, double Helium,
                                 double Argon) {
    const std::array<double, 21> moleFraction{
        Methane,   Nitrogen,   CarbonDioxide, Ethane,   Propane, Water,   HydrogenSulfuide,
        Hydrogen,  CarbonMonoxide, Oxygen,    IsoButane, NButane, IsoPentane, NPentane,
        NExane,    NHeptane,   NOctane,       NNonane,  NDecane, Helium,  Argon};
    double compFactor = 0.0;
    double density = 0.0;
    const int32_t status =
        agaCalc(Pressure, Temperature, moleFraction.data(), &compFactor, &density);
    CompFactor = compFactor;
    Density = density;
    return status;
}

int32_t OrvoCalcsClass::aga3Calc(uint8_t CommunicationType, double Pressure,
                                 uint16_t PressureUnit, double Temperature,
                                 uint16_t TemperatureUnit, double Methane, double Nitrogen,
                                 double CarbonDioxide, double Ethane, double Propane,
                                 double Water, double HydrogenSulfuide, double Hydrogen,
                                 double CarbonMonoxide, double Oxygen, double IsoButane,
                                 double NButane, double IsoPentane, double NPentane,
                                 double NExane, double NHeptane, double NOctane,
                                 double NNonane, double NDecane, double Helium, double Argon) {
    const int32_t status = protocolInputsToModelUnits(
        CommunicationType, &Pressure, PressureUnit, kInternalUnitMPa, &Temperature,
        TemperatureUnit, kInternalUnitKelvin, nullptr, 0);
    if (status != kFacadeOk) return status;
    return aga3Calc(Pressure, Temperature, Methane, Nitrogen, CarbonDioxide, Ethane, Propane,
                    Water, HydrogenSulfuide, Hydrogen, CarbonMonoxide, Oxygen, IsoButane,
                    NButane, IsoPentane, NPentane, NExane, NHeptane, NOctane, NNonane, NDecane,
                    Helium, Argon);
}

}  // namespace OrvoCalcs
