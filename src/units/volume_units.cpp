// Volume, base unit m3.
#include "units/linear_unit_table.hpp"
#include "units/value_conversions.hpp"

namespace OrvoCalcs {
namespace {

// m3 per unit, and units per m3. Normal and standard volumes and the
// standard cubic foot convert like the plain volume of the same size. Some
// factors are held in two parts, applied in the order given. The US gallon
// has two sets of digits: 0.0037854118 / 264.172052 for the gallon and the
// 1000 gallons, 3.785413 / 2.64172 with a power of ten for 1e-6, 1e-3 and
// 1e6 gallons; the imperial gallon likewise (4.546089 for 1e6 gallons only).
constexpr LinearUnitFactor kVolumeUnits[] = {
    {{34, 517, 521, 526}, 1.0, 1.0},                  // m3, kL, normal/standard m3
    {{644}, 1000.0, 0.001},                           // 1000 m3
    {{776}, 1e9, 1e-9},                               // 1e9 m3
    {{667}, 1e18, 1e-18},                             // 1e18 m3
    {{774}, 1e-18, 1e18},                             // 1e-18 m3
    {{35, 38, 531, 536}, 0.001, 1000.0},              // dm3, L, normal/standard L
    {{41}, 0.1, 10.0},                                // hL
    {{39}, 1e-5, 100000.0},                           // cL
    {{36, 40}, 1e-6, 1e6},                            // cm3, mL
    {{37}, 1e-9, 1e9},                                // mm3
    {{42}, 1.6387e-5, 61023.98242509},                // in3
    {{43, 53}, 0.028316847, 35.314667},               // ft3, standard ft3
    {{768}, 2.831685, 1e-11, 3.531466, 1e10},         // 1e-9 ft3
    {{769}, 2.831685, 1e7, 3.531466, 1e-8},           // 1e9 ft3
    {{662}, 2.8316847e16, 3.5314667e-17},             // 1e18 ft3
    {{44}, 0.764554858, 1.307950619},                 // yd3
    {{45}, 4168181825.4, 2.3991275858e-10},           // cubic mile
    {{727}, 2.95735295632373e-5, 33814.022701},       // US fluid ounce
    {{46}, 0.00047317647, 2113.3764},                 // US pint
    {{47}, 0.00094635295, 1056.6882},                 // US quart
    {{48}, 0.0037854118, 264.172052},                 // US gallon
    {{770}, 3.785413, 1e-9, 2.64172, 1e8},            // 1e-6 US gallon
    {{772}, 3.785413, 1e-6, 2.64172, 100000.0},       // 1e-3 US gallon
    {{647, 767}, 3.7854118, 0.26417205},              // 1000 US gallons
    {{666, 771}, 3.785413, 1000.0, 2.64172, 0.0001},  // 1e6 US gallons
    {{49}, 0.00454609, 219.969248299},                // imperial gallon
    {{765}, 4.54609e-9, 2.1996925e8},                 // 1e-6 imperial gallon
    {{766}, 4.54609e-6, 219969.25},                   // 1e-3 imperial gallon
    {{648}, 4.54609, 0.21996925},                     // 1000 imperial gallons
    {{773}, 4.546089, 1000.0, 2.199693, 0.0001},      // 1e6 imperial gallons
    {{50}, 0.03523907, 28.377593},                    // bushel
    {{51}, 0.158987295, 6.2898108},                   // barrel (42 US gallons)
    {{762}, 1.58987295e-7, 6.2898108e6},              // 1e-6 barrel
    {{763}, 0.000158987295, 6289.8108},               // 1e-3 barrel
    {{764}, 158.987295, 0.0062898108},                // 1000 barrels
    {{663}, 158987.295, 6.2898108e-6},                // 1e6 barrels
    {{52}, 0.1192404717, 8.38641432},                 // liquid barrel (31.5 US gal)
    {{761}, 1.173477653, 0.1, 8.5216791086, 1.0},     // beer barrel (31 US gal)
    {{775}, 0.16365924, 6.110256897},                 // imperial beer barrel
};
static_assert(unitCodesAreUnique(kVolumeUnits));

}  // namespace

float Volume_Unit_convToM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kVolumeUnits, ConversionDirection::IntoBase, unit, value, result);
}

float Volume_Unit_convFromM3_RESULT(uint16_t unit, float value, uint16_t* result) {
    return convertLinearUnit(kVolumeUnits, ConversionDirection::OutOfBase, unit, value, result);
}

}  // namespace OrvoCalcs
