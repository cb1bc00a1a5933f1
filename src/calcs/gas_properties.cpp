// The property models of the value API: GERG-2008 and the detail method's
// properties (orvocalcs/gas_properties.hpp).
#include "orvocalcs/gas_properties.hpp"

#include "gas/aga8_detail_properties.hpp"
#include "gas/gerg2008.hpp"

namespace OrvoCalcs {

GasResult computeGerg2008Density(const Gerg2008Input& input) noexcept {
    return gerg2008::densityAtPressure(input);
}

GasProperties computeGerg2008(const Gerg2008Input& input) noexcept {
    return gerg2008::propertiesAtPressure(input);
}

GasProperties computeGerg2008AtDensity(const Gerg2008DensityInput& input) noexcept {
    return gerg2008::propertiesAtDensity(input);
}

GasProperties computeAga8DetailProperties(const Aga8DetailInput& input) noexcept {
    return aga8detail::properties(input);
}

}  // namespace OrvoCalcs
