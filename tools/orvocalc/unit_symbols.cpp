/*
 * Holds the table of unit symbols and answers lookups in it by symbol, by pressure spelling and by
 * internal code, along with the names of the quantities. The lookups are linear scans in table
 * order, so the order of the rows decides which symbol comes back for a code that has several.
 * findPressureSpelling builds on findUnitSymbol: it tries the text as it stands, then without a
 * reference suffix. Unit pointers handed out point into the constant table, so they stay valid for
 * the whole run and callers must not free them; a null pointer means that nothing matched.
 */
#include "orvocalc/unit_symbols.hpp"

#include <array>

#include "orvocalc/ascii_case.hpp"

namespace OrvoCalcs::cli {

namespace {

using Q = Quantity;

// The symbols the tool accepts, each with the library's internal unit code.
// Within a quantity the first symbol of a code is the one the tool prints.
// Case: a symbol marked kAnyCase is also matched in any other case
// (bar, BAR, Bar; psig, PSIG; degc; k). The others keep their case, because
// another case names another unit or prefix: mbar and Mbar, mPa and MPa,
// Mg and mg, g and G, t and T, Nm3 (normal) and nm3, Sm3 (standard), P
// (poise) and p.
constexpr bool kAnyCase = true;

// Water columns: the plain symbols are the conventional units, water at
// 4 degC (9.80665 Pa per mm); the codes the tables give for other water
// temperatures have their own symbols. Normal and standard volumes convert
// 1:1 with actual volumes of the same size (no correction for the base
// conditions, which the names give).
constexpr std::array kUnitSymbols{
    // Pressure and pressure difference.
    UnitSymbol{Q::kPressure, "Pa", 130, "pascal"},
    UnitSymbol{Q::kPressure, "GPa", 131, "gigapascal"},
    UnitSymbol{Q::kPressure, "MPa", 132, "megapascal"},
    UnitSymbol{Q::kPressure, "kPa", 133, "kilopascal", kAnyCase},
    UnitSymbol{Q::kPressure, "hPa", 136, "hectopascal", kAnyCase},
    UnitSymbol{Q::kPressure, "bar", 137, "bar", kAnyCase},
    UnitSymbol{Q::kPressure, "mbar", 138, "millibar"},
    UnitSymbol{Q::kPressure, "torr", 139, "torr", kAnyCase},
    UnitSymbol{Q::kPressure, "atm", 140, "standard atmosphere", kAnyCase},
    UnitSymbol{Q::kPressure, "psi", 141, "pound-force per square inch", kAnyCase},
    UnitSymbol{Q::kPressure, "psia", 142, "psi, absolute", kAnyCase},
    UnitSymbol{Q::kPressure, "psig", 143, "psi, gauge (the tables convert it as psi)", kAnyCase},
    UnitSymbol{Q::kPressure, "g/cm2", 144, "gram-force per square centimetre"},
    UnitSymbol{Q::kPressure, "kg/cm2", 145, "kilogram-force per square centimetre", kAnyCase},
    UnitSymbol{Q::kPressure, "inH2O", 147, "inch of water at 4 degC (conventional, 249.089 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "inH2O@4degC", 147, "inch of water at 4 degC", kAnyCase},
    UnitSymbol{Q::kPressure, "inH2O@60degF", 146, "inch of water at 60 degF (248.865 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "inH2O@68degF", 148, "inch of water at 68 degF (248.666 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "mmH2O", 150, "millimetre of water at 4 degC (conventional, 9.80665 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "mmH2O@4degC", 150, "millimetre of water at 4 degC", kAnyCase},
    UnitSymbol{Q::kPressure, "mmH2O@68degF", 151, "millimetre of water at 68 degF (9.79001 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "mmH2O@20degC", 149, "millimetre of water at 20 degC (as at 68 degF)", kAnyCase},
    UnitSymbol{Q::kPressure, "ftH2O", 153, "foot of water at 4 degC (conventional, 2988.98 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "ftH2O@4degC", 153, "foot of water at 4 degC", kAnyCase},
    UnitSymbol{Q::kPressure, "ftH2O@68degF", 154, "foot of water at 68 degF (2983.99 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "ftH2O@20degC", 152, "foot of water at 20 degC (as at 68 degF)", kAnyCase},
    UnitSymbol{Q::kPressure, "inHg", 155, "inch of mercury (3386.375 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "inHg@0degC", 156, "inch of mercury at 0 degC (3386.39 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "mmHg", 157, "millimetre of mercury (133.3219565 Pa)", kAnyCase},
    UnitSymbol{Q::kPressure, "mmHg@0degC", 158, "millimetre of mercury at 0 degC (133.322 Pa)", kAnyCase},

    // Temperature; the degree sign, the Celsius and Fahrenheit signs and the
    // bare letters C and F are accepted as well.
    UnitSymbol{Q::kTemperature, "K", 0, "kelvin", kAnyCase},
    UnitSymbol{Q::kTemperature, "degC", 1, "degree Celsius", kAnyCase},
    UnitSymbol{Q::kTemperature, "degF", 2, "degree Fahrenheit", kAnyCase},
    UnitSymbol{Q::kTemperature, "degR", 3, "degree Rankine", kAnyCase},
    UnitSymbol{Q::kTemperature, "\u00b0C", 1, "degree Celsius", kAnyCase},
    UnitSymbol{Q::kTemperature, "\u00b0F", 2, "degree Fahrenheit", kAnyCase},
    UnitSymbol{Q::kTemperature, "\u00b0R", 3, "degree Rankine", kAnyCase},
    UnitSymbol{Q::kTemperature, "\u2103", 1, "degree Celsius"},
    UnitSymbol{Q::kTemperature, "\u2109", 2, "degree Fahrenheit"},
    UnitSymbol{Q::kTemperature, "C", 1, "degree Celsius", kAnyCase},
    UnitSymbol{Q::kTemperature, "F", 2, "degree Fahrenheit", kAnyCase},

    // Density.
    UnitSymbol{Q::kDensity, "kg/m3", 97, "kilogram per cubic metre", kAnyCase},
    UnitSymbol{Q::kDensity, "Mg/m3", 98, "megagram per cubic metre"},
    UnitSymbol{Q::kDensity, "kg/dm3", 99, "kilogram per cubic decimetre", kAnyCase},
    UnitSymbol{Q::kDensity, "g/cm3", 100, "gram per cubic centimetre"},
    UnitSymbol{Q::kDensity, "g/m3", 101, "gram per cubic metre"},
    UnitSymbol{Q::kDensity, "t/m3", 102, "tonne per cubic metre"},
    UnitSymbol{Q::kDensity, "kg/L", 103, "kilogram per litre", kAnyCase},
    UnitSymbol{Q::kDensity, "g/mL", 104, "gram per millilitre"},
    UnitSymbol{Q::kDensity, "g/L", 105, "gram per litre"},
    UnitSymbol{Q::kDensity, "lb/in3", 106, "pound per cubic inch", kAnyCase},
    UnitSymbol{Q::kDensity, "lb/ft3", 107, "pound per cubic foot", kAnyCase},
    UnitSymbol{Q::kDensity, "lb/gal", 108, "pound per US gallon", kAnyCase},
    UnitSymbol{Q::kDensity, "ston/yd3", 109, "short ton per cubic yard", kAnyCase},
    UnitSymbol{Q::kDensity, "degTw", 110, "degree Twaddell", kAnyCase},
    UnitSymbol{Q::kDensity, "degBeH", 111, "degree Baume, heavy", kAnyCase},
    UnitSymbol{Q::kDensity, "degBeL", 112, "degree Baume, light", kAnyCase},
    UnitSymbol{Q::kDensity, "degAPI", 113, "degree API", kAnyCase},
    UnitSymbol{Q::kDensity, "SGU", 114, "specific gravity unit", kAnyCase},

    // Mass flow.
    UnitSymbol{Q::kMassFlow, "g/s", 318, "gram per second"},
    UnitSymbol{Q::kMassFlow, "g/min", 319, "gram per minute"},
    UnitSymbol{Q::kMassFlow, "g/h", 320, "gram per hour"},
    UnitSymbol{Q::kMassFlow, "g/d", 321, "gram per day"},
    UnitSymbol{Q::kMassFlow, "kg/s", 322, "kilogram per second", kAnyCase},
    UnitSymbol{Q::kMassFlow, "kg/min", 323, "kilogram per minute", kAnyCase},
    UnitSymbol{Q::kMassFlow, "kg/h", 324, "kilogram per hour", kAnyCase},
    UnitSymbol{Q::kMassFlow, "kg/d", 325, "kilogram per day", kAnyCase},
    UnitSymbol{Q::kMassFlow, "t/s", 326, "tonne per second"},
    UnitSymbol{Q::kMassFlow, "t/min", 327, "tonne per minute"},
    UnitSymbol{Q::kMassFlow, "t/h", 328, "tonne per hour"},
    UnitSymbol{Q::kMassFlow, "t/d", 329, "tonne per day"},
    UnitSymbol{Q::kMassFlow, "lb/s", 330, "pound per second", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lb/min", 331, "pound per minute", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lb/h", 332, "pound per hour", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lb/d", 333, "pound per day", kAnyCase},
    UnitSymbol{Q::kMassFlow, "ston/s", 334, "short ton per second", kAnyCase},
    UnitSymbol{Q::kMassFlow, "ston/min", 335, "short ton per minute", kAnyCase},
    UnitSymbol{Q::kMassFlow, "ston/h", 336, "short ton per hour", kAnyCase},
    UnitSymbol{Q::kMassFlow, "ston/d", 337, "short ton per day", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lton/s", 338, "long ton per second", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lton/min", 339, "long ton per minute", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lton/h", 340, "long ton per hour", kAnyCase},
    UnitSymbol{Q::kMassFlow, "lton/d", 341, "long ton per day", kAnyCase},

    // Volume flow, including normal and standard volumes.
    UnitSymbol{Q::kVolumeFlow, "m3/s", 347, "cubic metre per second"},
    UnitSymbol{Q::kVolumeFlow, "m3/min", 348, "cubic metre per minute"},
    UnitSymbol{Q::kVolumeFlow, "m3/h", 349, "cubic metre per hour"},
    UnitSymbol{Q::kVolumeFlow, "m3/d", 350, "cubic metre per day"},
    UnitSymbol{Q::kVolumeFlow, "1000m3/min", 617, "thousand cubic metres per minute"},
    UnitSymbol{Q::kVolumeFlow, "1000m3/h", 616, "thousand cubic metres per hour"},
    UnitSymbol{Q::kVolumeFlow, "1000m3/d", 355, "thousand cubic metres per day"},
    UnitSymbol{Q::kVolumeFlow, "L/s", 351, "litre per second", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "L/min", 352, "litre per minute", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "L/h", 353, "litre per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "L/d", 354, "litre per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "cm3/s", 511, "cubic centimetre per second"},
    UnitSymbol{Q::kVolumeFlow, "cm3/min", 512, "cubic centimetre per minute"},
    UnitSymbol{Q::kVolumeFlow, "cm3/h", 513, "cubic centimetre per hour"},
    UnitSymbol{Q::kVolumeFlow, "cm3/d", 514, "cubic centimetre per day"},
    UnitSymbol{Q::kVolumeFlow, "ft3/s", 356, "cubic foot per second", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "ft3/min", 357, "cubic foot per minute", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "ft3/h", 358, "cubic foot per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "ft3/d", 359, "cubic foot per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "scfm", 360, "standard cubic foot per minute (converts 1:1 with ft3/min)", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "scfh", 361, "standard cubic foot per hour (converts 1:1 with ft3/h)", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "gal/s", 362, "US gallon per second", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "gal/min", 363, "US gallon per minute", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "gal/h", 364, "US gallon per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "gal/d", 365, "US gallon per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "impgal/s", 367, "imperial gallon per second", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "impgal/min", 368, "imperial gallon per minute", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "impgal/h", 369, "imperial gallon per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "impgal/d", 370, "imperial gallon per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "bbl/s", 371, "barrel (42 US gal) per second", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "bbl/min", 372, "barrel (42 US gal) per minute", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "bbl/h", 373, "barrel (42 US gal) per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "bbl/d", 374, "barrel (42 US gal) per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "kbbl/h", 489, "thousand barrels (42 US gal) per hour", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "kbbl/d", 493, "thousand barrels (42 US gal) per day", kAnyCase},
    UnitSymbol{Q::kVolumeFlow, "Nm3/s", 522, "normal cubic metre (0 degC, 1.01325 bar) per second"},
    UnitSymbol{Q::kVolumeFlow, "Nm3/min", 523, "normal cubic metre (0 degC, 1.01325 bar) per minute"},
    UnitSymbol{Q::kVolumeFlow, "Nm3/h", 524, "normal cubic metre (0 degC, 1.01325 bar) per hour"},
    UnitSymbol{Q::kVolumeFlow, "Nm3/d", 525, "normal cubic metre (0 degC, 1.01325 bar) per day"},
    UnitSymbol{Q::kVolumeFlow, "Sm3/s", 527, "standard cubic metre (15 degC, 1.01325 bar) per second"},
    UnitSymbol{Q::kVolumeFlow, "Sm3/min", 528, "standard cubic metre (15 degC, 1.01325 bar) per minute"},
    UnitSymbol{Q::kVolumeFlow, "Sm3/h", 529, "standard cubic metre (15 degC, 1.01325 bar) per hour"},
    UnitSymbol{Q::kVolumeFlow, "Sm3/d", 530, "standard cubic metre (15 degC, 1.01325 bar) per day"},
    UnitSymbol{Q::kVolumeFlow, "NL/s", 532, "normal litre (0 degC, 1.01325 bar) per second"},
    UnitSymbol{Q::kVolumeFlow, "NL/min", 533, "normal litre (0 degC, 1.01325 bar) per minute"},
    UnitSymbol{Q::kVolumeFlow, "NL/h", 534, "normal litre (0 degC, 1.01325 bar) per hour"},
    UnitSymbol{Q::kVolumeFlow, "NL/d", 535, "normal litre (0 degC, 1.01325 bar) per day"},
    UnitSymbol{Q::kVolumeFlow, "SL/s", 537, "standard litre (15 degC, 1.01325 bar) per second"},
    UnitSymbol{Q::kVolumeFlow, "SL/min", 538, "standard litre (15 degC, 1.01325 bar) per minute"},
    UnitSymbol{Q::kVolumeFlow, "SL/h", 539, "standard litre (15 degC, 1.01325 bar) per hour"},
    UnitSymbol{Q::kVolumeFlow, "SL/d", 540, "standard litre (15 degC, 1.01325 bar) per day"},

    // Heat transfer rate (power).
    UnitSymbol{Q::kHeatTransferRate, "W", 186, "watt"},
    UnitSymbol{Q::kHeatTransferRate, "kW", 190, "kilowatt", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "MW", 189, "megawatt"},
    UnitSymbol{Q::kHeatTransferRate, "GW", 188, "gigawatt"},
    UnitSymbol{Q::kHeatTransferRate, "kJ/s", 438, "kilojoule per second", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kJ/min", 439, "kilojoule per minute", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kJ/h", 440, "kilojoule per hour", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kJ/d", 441, "kilojoule per day", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "MJ/s", 442, "megajoule per second"},
    UnitSymbol{Q::kHeatTransferRate, "MJ/min", 443, "megajoule per minute"},
    UnitSymbol{Q::kHeatTransferRate, "MJ/h", 196, "megajoule per hour"},
    UnitSymbol{Q::kHeatTransferRate, "MJ/d", 444, "megajoule per day"},
    UnitSymbol{Q::kHeatTransferRate, "kcal/s", 431, "kilocalorie per second", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kcal/min", 432, "kilocalorie per minute", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kcal/h", 433, "kilocalorie per hour", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "kcal/d", 434, "kilocalorie per day", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "Mcal/s", 435, "megacalorie per second"},
    UnitSymbol{Q::kHeatTransferRate, "Mcal/min", 436, "megacalorie per minute"},
    UnitSymbol{Q::kHeatTransferRate, "Mcal/h", 195, "megacalorie per hour"},
    UnitSymbol{Q::kHeatTransferRate, "Mcal/d", 437, "megacalorie per day"},
    UnitSymbol{Q::kHeatTransferRate, "Btu/s", 445, "British thermal unit per second", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "Btu/min", 446, "British thermal unit per minute", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "Btu/h", 197, "British thermal unit per hour", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "Btu/d", 447, "British thermal unit per day", kAnyCase},
    UnitSymbol{Q::kHeatTransferRate, "hp", 198, "mechanical horsepower (745.7 W)", kAnyCase},

    // Level (length).
    UnitSymbol{Q::kLevel, "m", 10, "metre"},
    UnitSymbol{Q::kLevel, "km", 11, "kilometre"},
    UnitSymbol{Q::kLevel, "dm", 692, "decimetre"},
    UnitSymbol{Q::kLevel, "cm", 12, "centimetre"},
    UnitSymbol{Q::kLevel, "mm", 13, "millimetre"},
    UnitSymbol{Q::kLevel, "ft", 18, "foot", kAnyCase},
    UnitSymbol{Q::kLevel, "in", 19, "inch", kAnyCase},
    UnitSymbol{Q::kLevel, "yd", 20, "yard", kAnyCase},

    // Pipe diameter: the lengths that the diameter conversion knows.
    UnitSymbol{Q::kDiameter, "m", 10, "metre"},
    UnitSymbol{Q::kDiameter, "cm", 12, "centimetre"},
    UnitSymbol{Q::kDiameter, "mm", 13, "millimetre"},
    UnitSymbol{Q::kDiameter, "ft", 18, "foot", kAnyCase},
    UnitSymbol{Q::kDiameter, "in", 19, "inch", kAnyCase},
    UnitSymbol{Q::kDiameter, "yd", 20, "yard", kAnyCase},

    // Volume.
    UnitSymbol{Q::kVolume, "m3", 34, "cubic metre"},
    UnitSymbol{Q::kVolume, "dm3", 35, "cubic decimetre"},
    UnitSymbol{Q::kVolume, "cm3", 36, "cubic centimetre"},
    UnitSymbol{Q::kVolume, "mm3", 37, "cubic millimetre"},
    UnitSymbol{Q::kVolume, "L", 38, "litre", kAnyCase},
    UnitSymbol{Q::kVolume, "cL", 39, "centilitre"},
    UnitSymbol{Q::kVolume, "mL", 40, "millilitre"},
    UnitSymbol{Q::kVolume, "hL", 41, "hectolitre"},
    UnitSymbol{Q::kVolume, "kL", 517, "kilolitre"},
    UnitSymbol{Q::kVolume, "1000m3", 644, "thousand cubic metres"},
    UnitSymbol{Q::kVolume, "in3", 42, "cubic inch", kAnyCase},
    UnitSymbol{Q::kVolume, "ft3", 43, "cubic foot", kAnyCase},
    UnitSymbol{Q::kVolume, "yd3", 44, "cubic yard", kAnyCase},
    UnitSymbol{Q::kVolume, "floz", 727, "US fluid ounce", kAnyCase},
    UnitSymbol{Q::kVolume, "pt", 46, "US pint", kAnyCase},
    UnitSymbol{Q::kVolume, "qt", 47, "US quart", kAnyCase},
    UnitSymbol{Q::kVolume, "gal", 48, "US gallon", kAnyCase},
    UnitSymbol{Q::kVolume, "impgal", 49, "imperial gallon", kAnyCase},
    UnitSymbol{Q::kVolume, "bbl", 51, "barrel (42 US gal)", kAnyCase},
    UnitSymbol{Q::kVolume, "scf", 53, "standard cubic foot (converts 1:1 with ft3)", kAnyCase},
    UnitSymbol{Q::kVolume, "Nm3", 521, "normal cubic metre (0 degC, 1.01325 bar; converts 1:1 with m3)"},
    UnitSymbol{Q::kVolume, "Sm3", 526, "standard cubic metre (15 degC, 1.01325 bar; converts 1:1 with m3)"},
    UnitSymbol{Q::kVolume, "NL", 531, "normal litre (0 degC, 1.01325 bar; converts 1:1 with L)"},
    UnitSymbol{Q::kVolume, "SL", 536, "standard litre (15 degC, 1.01325 bar; converts 1:1 with L)"},

    // Mass.
    UnitSymbol{Q::kMass, "kg", 88, "kilogram", kAnyCase},
    UnitSymbol{Q::kMass, "g", 89, "gram"},
    UnitSymbol{Q::kMass, "mg", 90, "milligram"},
    UnitSymbol{Q::kMass, "Mg", 91, "megagram"},
    UnitSymbol{Q::kMass, "t", 92, "tonne"},
    UnitSymbol{Q::kMass, "oz", 93, "ounce", kAnyCase},
    UnitSymbol{Q::kMass, "lb", 94, "pound", kAnyCase},
    UnitSymbol{Q::kMass, "ston", 95, "short ton", kAnyCase},
    UnitSymbol{Q::kMass, "lton", 96, "long ton", kAnyCase},

    // Dynamic viscosity.
    UnitSymbol{Q::kViscosity, "Pa.s", 159, "pascal second"},
    UnitSymbol{Q::kViscosity, "P", 161, "poise"},
    UnitSymbol{Q::kViscosity, "cP", 162, "centipoise", kAnyCase},
    UnitSymbol{Q::kViscosity, "mPa.s", 162, "millipascal second (centipoise)"},
};

// One row of the table that quantityName and quantityFromName read in opposite directions, so that
// the two cannot disagree about a name.
struct QuantityName {
    Quantity quantity;
    // Spelt in lower case with hyphens, as in "mass-flow", so that a name stays a single word when
    // it is typed as an argument or shown in the "orvocalc units" hint of resolveUnit.
    std::string_view name;
};

// A new quantity needs a row here. The array size comes from kQuantityCount: a row too many does
// not compile, but a missing row does, and leaves an entry with an empty name at the end.
// quantityName would then answer "unknown" for the quantity without a row, and quantityFromName
// could not find it by name.
constexpr std::array<QuantityName, kQuantityCount> kQuantityNames{{
    {Q::kPressure, "pressure"},
    {Q::kTemperature, "temperature"},
    {Q::kDensity, "density"},
    {Q::kMassFlow, "mass-flow"},
    {Q::kVolumeFlow, "volume-flow"},
    {Q::kHeatTransferRate, "heat-transfer-rate"},
    {Q::kLevel, "level"},
    {Q::kDiameter, "diameter"},
    {Q::kVolume, "volume"},
    {Q::kMass, "mass"},
    {Q::kViscosity, "viscosity"},
}};

}  // namespace

// Gives the whole table in its own order, grouped by quantity, with the aliases included: degC and
// the spellings with a degree sign are separate entries that share code 1. A caller that wants one
// symbol per unit has to skip the repeated codes within a quantity. The span refers to static data
// and can be kept.
std::span<const UnitSymbol> unitSymbols() {
    return kUnitSymbols;
}

// The text comes from the constant table or is a literal, so the view stays valid after the call.
// The rows are matched by their quantity field and not by position, so their order does not
// matter.
std::string_view quantityName(Quantity quantity) {
    for (const QuantityName& entry : kQuantityNames) {
        if (entry.quantity == quantity) {
            return entry.name;
        }
    }
    // Reached for a value without a row, for instance an integer cast to Quantity. It keeps
    // messages printable, but quantityFromName does not accept the word back.
    return "unknown";
}

// The match is exact, case included: "mass-flow" is found, "Mass-Flow" and "mass flow" are not. A
// caller that wants to accept other cases has to lower the text first.
std::optional<Quantity> quantityFromName(std::string_view name) {
    for (const QuantityName& entry : kQuantityNames) {
        if (entry.name == name) {
            return entry.quantity;
        }
    }
    return std::nullopt;
}

// Looks a symbol up in two passes, first as written and then with the case ignored for the symbols
// that allow it. The exact pass has to come first, because case can separate two units: in mass,
// "mg" is code 90 and "Mg" is code 91. "BAR" fails the first pass and finds bar in the second;
// "MBAR" fails both, since mbar keeps its case, and the result is null.
const UnitSymbol* findUnitSymbol(Quantity quantity, std::string_view symbol) {
    for (const UnitSymbol& unit : kUnitSymbols) {
        // The quantity is part of the key, because one symbol can stand under several: "m" is
        // listed for level and for diameter, and "degC" is no answer when a pressure is asked for.
        if (unit.quantity == quantity && unit.symbol == symbol) {
            return &unit;
        }
    }
    // In another case: only a symbol that allows it, and only when exactly
    // one unit of the quantity matches.
    const UnitSymbol* found = nullptr;
    for (const UnitSymbol& unit : kUnitSymbols) {
        // The flag belongs to the table entry, not to the typed text: "KW" matches kW, which
        // allows other cases, but "mw" does not match MW, which does not. So a wrong case cannot
        // turn a milli prefix into a mega one.
        if (unit.quantity == quantity && unit.anyCase && equalIgnoringCase(unit.symbol, symbol)) {
            // Two matches with the same code are aliases of one unit and do no harm; two with
            // different codes leave the meaning open, so nothing is returned rather than a guess.
            // If both mg (90) and Mg (91) were marked for other cases, "MG" would match the two
            // and end here. This guards the table against such a marking when symbols are added.
            if (found != nullptr && found->internalCode != unit.internalCode) {
                return nullptr;
            }
            // The scan goes on after a match, since a later row could still make it ambiguous.
            // Among aliases the last match is kept, which has the same code as the earlier ones.
            found = &unit;
        }
    }
    // Still null when neither pass found the symbol; callers such as resolveUnit take that as a
    // reason to try the next quantity or to report the text.
    return found;
}

namespace {

// An ending that may follow a pressure symbol, with the reference it states. findPressureSpelling
// compares it with the case ignored, so "barG" and "bar(ABS)" are read like "barg" and "bar(abs)".
struct ReferenceSuffix {
    // Must not be empty: an empty ending would match every text and claim a reference that nobody
    // wrote.
    std::string_view suffix;
    PressureReference reference;
};

// Longest first, so that "(abs)" is not read as a symbol ending in "(ab" + "s".
constexpr std::array<ReferenceSuffix, 5> kReferenceSuffixes{{
    {"(abs)", PressureReference::Absolute},
    {"(a)", PressureReference::Absolute},
    {"(g)", PressureReference::Gauge},
    {"a", PressureReference::Absolute},
    {"g", PressureReference::Gauge},
}};

// The codes whose symbol states the reference.

PressureReference referenceOfCode(uint16_t internalCode) {
    // These two units carry the reference in their own code, so it is taken from the code and not
    // from the letters of the symbol. findPressureSpelling uses the answer twice: to report the
    // reference of a symbol that matched whole, and to refuse a further suffix on one that already
    // has a reference.
    if (internalCode == internalunit::kPsia) return PressureReference::Absolute;
    if (internalCode == internalunit::kPsig) return PressureReference::Gauge;
    // Covers plain units such as bar or kPa, which may be absolute or gauge; it is left to the
    // caller to decide which one is meant.
    return PressureReference::Unstated;
}

}  // namespace

// Splits a pressure spelling into a unit and a reference. "barg" is no symbol, so the endings are
// tried in turn: "(abs)" is longer than the text, "(a)", "(g)" and "a" do not match its end, and
// "g" does. That leaves "bar", and the result is the unit bar, Gauge, with suffixed set. The
// internal code stays that of bar; the gauge reference travels beside it, and the caller has to
// act on it.
PressureSpelling findPressureSpelling(std::string_view text) {
    // The whole text goes first, so that "psig" is found as its own symbol with suffixed false.
    // Read as psi plus "g" it would come back as suffixed, and resolveUnit would refuse it under
    // CodesOnly. It also keeps the last letter of "Pa" and "kPa" from being taken for a suffix.
    if (const UnitSymbol* unit = findUnitSymbol(Quantity::kPressure, text)) {
        return {unit, referenceOfCode(unit->internalCode), false};
    }
    for (const ReferenceSuffix& suffix : kReferenceSuffixes) {
        // The length test has to come before the substr: the sizes are unsigned, so for "bar" and
        // "(abs)" the difference 3 - 5 would wrap to a huge number and substr would throw. Equal
        // lengths are skipped as well, because a suffix alone, such as "g", leaves no symbol to
        // look up.
        if (text.size() <= suffix.suffix.size() ||
            !equalIgnoringCase(text.substr(text.size() - suffix.suffix.size()), suffix.suffix)) {
            continue;
        }
        // What is left follows the normal case rules of findUnitSymbol. "MPaa" leaves MPa and is
        // found; "MPAA" leaves "MPA", which is not, because MPa keeps its case. The suffix itself
        // may be in either case.
        const UnitSymbol* unit =
            findUnitSymbol(Quantity::kPressure, text.substr(0, text.size() - suffix.suffix.size()));
        // A symbol that states its own reference takes no second one (psiag).
        if (unit != nullptr && referenceOfCode(unit->internalCode) == PressureReference::Unstated) {
            // The unit is the plain one even where a symbol with a reference exists: "psi(a)"
            // gives psi with Absolute and suffixed set, while "psia" gives the psia entry with
            // suffixed false. Code that compares units has to look at the reference too.
            return {unit, suffix.reference, true};
        }
    }
    // No unit in the result means that the text is no pressure. "psiag" ends here: without the "g"
    // it leaves psia, which has its own reference, and no other ending fits.
    return {};
}

// The way back from a code to the symbol to print. The first row with the code wins, so 150 gives
// "mmH2O" and not "mmH2O@4degC", and 162 gives "cP" and not "mPa.s". A new alias therefore belongs
// below the symbol that should be printed; placed above it, it would change what unitLabel shows.
const UnitSymbol* findUnitByInternalCode(Quantity quantity, uint16_t internalCode) {
    for (const UnitSymbol& unit : kUnitSymbols) {
        // The code alone is not enough: 10 is the metre under both level and diameter, and 692
        // (dm) is listed for level only, so asking for it as a diameter gives null.
        if (unit.quantity == quantity && unit.internalCode == internalCode) {
            return &unit;
        }
    }
    // The library may know a code that the tool has no symbol for; unitLabel then tries its next
    // quantity and falls back to "unit code N".
    return nullptr;
}

}  // namespace OrvoCalcs::cli
