// Z and density of a natural gas at 60 bar and 10 degC by SGERG-88, through
// the protocol overload with Fieldbus unit codes.
#include <orvocalcs/orvocalcs.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>

int main() {
    using OrvoCalcs::OrvoCalcsClass;

    constexpr uint8_t kFieldbus = 2;
    constexpr uint16_t kBar = 1137;
    constexpr uint16_t kDegreeCelsius = 1001;
    constexpr uint16_t kKilogramPerCubicMetre = 1097;
    constexpr uint16_t kCalorificValueUnitNotRead = 0;
    constexpr uint8_t kReferenceCondition = 0;  // 25 degC combustion, 0 degC and 1.01325 bar metering

    const int32_t status =
        OrvoCalcsClass::gerg88Calc(kFieldbus, 60.0, kBar, 10.0, kDegreeCelsius, kReferenceCondition, 0.8,
                                   kKilogramPerCubicMetre, 40.0, kCalorificValueUnitNotRead, 0.01, 0.0);
    if (status != 0) {
        std::printf("status %d\n", static_cast<int>(status));
        return 1;
    }
    // Results are read right after the calculation that produced them.
    const double z = OrvoCalcsClass::getCompFactor();
    const double density = OrvoCalcsClass::getDensity();
    std::printf("Z = %.10f\ndensity = %.6f kg/m3\n", z, density);
    return (std::isfinite(z) && z > 0.0 && std::isfinite(density) && density > 0.0) ? 0 : 1;
}
