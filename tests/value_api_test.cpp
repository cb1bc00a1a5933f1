// The value API: the same bits as the facade, no effect on its getters, and a
// configuration check that depends on its record alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "config/device_parameter_image.hpp"
#include "config_fixtures.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "test_support.hpp"

namespace OrvoCalcs {
namespace {

using namespace testsupport;

// The facade's class-wide results after a calculation.
struct FacadeOutcome {
    // A copy of what one facade call left behind. The getters are shared by the whole class, so
    // the next facade calculation overwrites them and the numbers have to be taken before it.
    int32_t status;
    double compFactor;
    double density;
};

// Callers pass the facade call itself as the argument. An argument is evaluated before the
// function body runs, so the getters are read after that calculation has finished.
FacadeOutcome facadeOutcome(int32_t status) {
    return {status, OrvoCalcsClass::getCompFactor(), OrvoCalcsClass::getDensity()};
}

// Known, distinct values in the getters, so that a call that does not write
// them shows.
void primeGetters() {
    // An ASSERT macro returns from the function it stands in, which is why this helper returns
    // void. A failure here marks the test as failed but does not stop the test that called it.
    ASSERT_EQ(OrvoCalcsClass::gerg88Calc(50.0, 10.0, 0, 0.75, 40.0, 0.01, 0.0), 0);
}

// Used for accepted and refused inputs alike, so after a refusal the value result must still match
// what the getters hold. With writesDensity false the density is left out, because the facade's
// getter then has no number that belongs to this calculation.
void expectSameAsFacade(const GasResult& value, const FacadeOutcome& facade, bool writesDensity) {
    EXPECT_EQ(value.status, facade.status);
    EXPECT_TRUE(sameBits(value.compressibilityFactor, facade.compFactor))
        << value.compressibilityFactor << " vs " << facade.compFactor;
    if (writesDensity) {
        EXPECT_TRUE(sameBits(value.density, facade.density)) << value.density << " vs " << facade.density;
    }
}

// Inputs of each model: a valid state, states outside the model's range,
// and a reference condition code the correction refuses.
struct StateCase {
    // The unit depends on the model: bar or MPa for the pressure, degC or kelvin for the
    // temperature. The names of the arrays below say which, and a row must not be passed to a
    // model with other units.
    double pressure;     // model units
    double temperature;  // model units
    uint8_t referenceCondition;
};

// The first two rows are valid. Then 130 bar is too high a pressure, 80 degC too high a
// temperature, and 5 is the reference condition that is refused. The next two arrays end with a
// refused condition as well, 7 and 9.
const StateCase kBarCelsiusStates[] = {
    {60.0, 10.0, 0}, {60.0, 10.0, 3}, {130.0, 10.0, 0}, {60.0, 80.0, 2}, {60.0, 10.0, 5}};
const StateCase kMPaKelvinStates[] = {
    {6.0, 283.15, 0}, {6.0, 283.15, 4}, {80.0, 283.15, 1}, {6.0, 100.0, 2}, {6.0, 283.15, 7}};
const StateCase kBarKelvinStates[] = {{60.0, 283.15, 0}, {60.0, 283.15, 2}, {500.0, 283.15, 0}, {60.0, 283.15, 9}};

// Runs each state through the facade and the value function, first in model units and then in
// protocol units. The facade result is stored before the value function is called, so the
// comparison does not depend on what that call does to the getters.
TEST(ValueApi, Sgerg88GivesTheFacadesBitsInBothForms) {
    for (const StateCase& c : kBarCelsiusStates) {
        // The sum is only a label for the failure message. It differs for each row, for example
        // 70, 73, 140, 142 and 75.
        SCOPED_TRACE(c.pressure + c.temperature + c.referenceCondition);
        primeGetters();
        const FacadeOutcome facade = facadeOutcome(
            OrvoCalcsClass::gerg88Calc(c.pressure, c.temperature, c.referenceCondition, 0.8, 40.0, 0.01, 0.002));
        // Primed a second time so that the getters no longer hold the facade's answer for this
        // state. A value function that merely read them back would return the numbers of the 50
        // bar gas and fail the comparison.
        primeGetters();
        const GasResult value =
            computeSgerg88(Sgerg88Input{c.pressure, c.temperature, c.referenceCondition, 0.8, 40.0, 0.01, 0.002});
        expectSameAsFacade(value, facade, true);
        EXPECT_EQ(value.densityKind, DensityKind::MassKgPerM3);

        // The pressure goes in as kPa, 60 bar as 6000, so the unit conversion in front of the
        // model has real work to do. The facade takes values and unit codes as separate arguments,
        // and after the calorific value a further 0 for which the record has no field.
        const FacadeOutcome facadeProtocol =
            facadeOutcome(OrvoCalcsClass::gerg88Calc(kHart, c.pressure * 100.0, kHartKPa, c.temperature, kHartCelsius,
                                                     c.referenceCondition, 0.8, kHartKgPerM3, 40.0, 0, 0.01, 0.002));
        const GasResult valueProtocol = computeSgerg88(Sgerg88ProtocolInput{kHart,
                                                                            {c.pressure * 100.0, kHartKPa},
                                                                            {c.temperature, kHartCelsius},
                                                                            c.referenceCondition,
                                                                            {0.8, kHartKgPerM3},
                                                                            40.0,
                                                                            0.01,
                                                                            0.002});
        expectSameAsFacade(valueProtocol, facadeProtocol, true);
    }
}

// Method 1 takes a calorific value and a standard density, method 2 a standard density and a
// nitrogen fraction, so the position of 0.8 differs between them. The arguments are plain doubles,
// and the compiler would not notice if two were exchanged.
TEST(ValueApi, GrossMethodsGiveTheFacadesBitsInBothForms) {
    for (const StateCase& c : kMPaKelvinStates) {
        SCOPED_TRACE(c.pressure + c.temperature + c.referenceCondition);
        const FacadeOutcome facade1 = facadeOutcome(OrvoCalcsClass::aga8GrossMethod1Calc(
            c.pressure, c.temperature, c.referenceCondition, 40.0, 0.8, 0.01, 0.0, 0.0));
        expectSameAsFacade(computeAga8GrossMethod1(Aga8GrossMethod1Input{
                               c.pressure, c.temperature, c.referenceCondition, 40.0, 0.8, 0.01, 0.0, 0.0}),
                           facade1, true);
        // Method 1 gets its pressure in bar, 6 MPa as 60, while method 2 below gets MPa under a
        // protocol code. Between them the pressure is tested with and without scaling.
        const FacadeOutcome facade1Protocol = facadeOutcome(
            OrvoCalcsClass::aga8GrossMethod1Calc(kHart, c.pressure * 10.0, kHartBar, c.temperature, kHartKelvin,
                                                 c.referenceCondition, 40.0, 0, 0.8, kHartKgPerM3, 0.01, 0.0, 0.0));
        expectSameAsFacade(computeAga8GrossMethod1(Aga8GrossMethod1ProtocolInput{kHart,
                                                                                 {c.pressure * 10.0, kHartBar},
                                                                                 {c.temperature, kHartKelvin},
                                                                                 c.referenceCondition,
                                                                                 40.0,
                                                                                 {0.8, kHartKgPerM3},
                                                                                 0.01,
                                                                                 0.0,
                                                                                 0.0}),
                           facade1Protocol, true);

        const FacadeOutcome facade2 = facadeOutcome(OrvoCalcsClass::aga8GrossMethod2Calc(
            c.pressure, c.temperature, c.referenceCondition, 0.8, 0.03, 0.01, 0.0, 0.0));
        const GasResult value2 = computeAga8GrossMethod2(
            Aga8GrossMethod2Input{c.pressure, c.temperature, c.referenceCondition, 0.8, 0.03, 0.01, 0.0, 0.0});
        expectSameAsFacade(value2, facade2, true);
        // Method 2 reports a molar density in mol/dm3, whereas SGERG-88 above gives kg/m3. The
        // number alone does not tell which it is, so a caller has to look at densityKind before
        // using it.
        EXPECT_EQ(value2.densityKind, DensityKind::MolarMolPerDm3);
        const FacadeOutcome facade2Protocol = facadeOutcome(
            OrvoCalcsClass::aga8GrossMethod2Calc(kHart, c.pressure, kHartMPa, c.temperature, kHartKelvin,
                                                 c.referenceCondition, 0.8, kHartKgPerM3, 0.03, 0.01, 0.0, 0.0));
        expectSameAsFacade(computeAga8GrossMethod2(Aga8GrossMethod2ProtocolInput{kHart,
                                                                                 {c.pressure, kHartMPa},
                                                                                 {c.temperature, kHartKelvin},
                                                                                 c.referenceCondition,
                                                                                 {0.8, kHartKgPerM3},
                                                                                 0.03,
                                                                                 0.01,
                                                                                 0.0,
                                                                                 0.0}),
                           facade2Protocol, true);
    }
}

// NX-19 yields a compressibility factor only. The value result says so with DensityKind::None and
// a density of 0, and the facade's density getter is not compared.
TEST(ValueApi, Nx19GivesTheFacadesZAndNoDensity) {
    for (const StateCase& c : kBarKelvinStates) {
        SCOPED_TRACE(c.pressure + c.referenceCondition);
        const FacadeOutcome facade = facadeOutcome(
            OrvoCalcsClass::agaNx19Calc(c.pressure, c.temperature, c.referenceCondition, 0.8, 0.03, 0.01));
        const GasResult value =
            computeAgaNx19(AgaNx19Input{c.pressure, c.temperature, c.referenceCondition, 0.8, 0.03, 0.01});
        expectSameAsFacade(value, facade, false);
        EXPECT_EQ(value.densityKind, DensityKind::None);
        EXPECT_EQ(value.density, 0.0);
        const FacadeOutcome facadeProtocol =
            facadeOutcome(OrvoCalcsClass::agaNx19Calc(kHart, c.pressure, kHartBar, c.temperature, kHartKelvin,
                                                      c.referenceCondition, 0.8, kHartKgPerM3, 0.03, 0.01));
        expectSameAsFacade(computeAgaNx19(AgaNx19ProtocolInput{kHart,
                                                               {c.pressure, kHartBar},
                                                               {c.temperature, kHartKelvin},
                                                               c.referenceCondition,
                                                               {0.8, kHartKgPerM3},
                                                               0.03,
                                                               0.01}),
                           facadeProtocol, false);
    }
}

TEST(ValueApi, DetailMethodTakesTheCompositionByName) {
    // The braces set every fraction to 0, so only the components that are present need a line. The
    // five below add up to 1. The facade call takes the same fractions by position, methane,
    // nitrogen, carbon dioxide, ethane and propane first, followed by zeros.
    Composition gas{};
    gas[Component::Methane] = 0.9;
    gas[Component::Nitrogen] = 0.03;
    gas[Component::CarbonDioxide] = 0.01;
    gas[Component::Ethane] = 0.045;
    gas[Component::Propane] = 0.015;
    // The detail method takes no reference condition, so the rows that differ only in that field
    // run with the same input here. The rows with 80 MPa and 100 K are the ones that change the
    // state.
    for (const StateCase& c : kMPaKelvinStates) {
        SCOPED_TRACE(c.pressure + c.temperature);
        const FacadeOutcome facade = facadeOutcome(OrvoCalcsClass::aga3Calc(
            c.pressure, c.temperature, 0.9, 0.03, 0.01, 0.045, 0.015, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        expectSameAsFacade(computeAga8Detail(Aga8DetailInput{c.pressure, c.temperature, gas}), facade, true);
        // The factor is the number of psi in one MPa, so 6 MPa goes in as about 870.2 psi. Both
        // calls use the same product and start from the same double, which a comparison of bits
        // requires.
        const FacadeOutcome facadeProtocol = facadeOutcome(
            OrvoCalcsClass::aga3Calc(kHart, c.pressure * 145.03773773020923, kHartPsi, c.temperature, kHartKelvin, 0.9,
                                     0.03, 0.01, 0.045, 0.015, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        expectSameAsFacade(computeAga8Detail(Aga8DetailProtocolInput{
                               kHart, {c.pressure * 145.03773773020923, kHartPsi}, {c.temperature, kHartKelvin}, gas}),
                           facadeProtocol, true);
    }
}

// The getters are primed with a gas at 50 bar and 10 degC, and the calls below use other states,
// 30 bar or 3 MPa at 0 degC. A value function that wrote its result to the getters would therefore
// change them visibly.
TEST(ValueApi, LeavesTheGettersAlone) {
    primeGetters();
    const double z = OrvoCalcsClass::getCompFactor();
    const double d = OrvoCalcsClass::getDensity();
    Composition methane{};
    methane[Component::Methane] = 1.0;
    // Each call has to succeed for the test to mean something: a refused input could leave the
    // getters alone simply because nothing was computed.
    EXPECT_EQ(computeSgerg88(Sgerg88Input{30.0, 0.0, 0, 0.8, 40.0, 0.0, 0.0}).status, 0);
    EXPECT_EQ(computeAga8GrossMethod1(Aga8GrossMethod1Input{3.0, 273.15, 0, 40.0, 0.8, 0.0, 0.0, 0.0}).status, 0);
    EXPECT_EQ(computeAga8GrossMethod2(Aga8GrossMethod2Input{3.0, 273.15, 0, 0.8, 0.03, 0.0, 0.0, 0.0}).status, 0);
    EXPECT_EQ(computeAgaNx19(AgaNx19Input{30.0, 273.15, 0, 0.8, 0.03, 0.0}).status, 0);
    EXPECT_EQ(computeAga8Detail(Aga8DetailInput{3.0, 273.15, methane}).status, 0);
    EXPECT_EQ(convertPressure(kHart, 1.0, kHartBar, kHartKPa).status, 0);
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getCompFactor(), z));
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getDensity(), d));
}

// Each row has exactly one wrong unit code. Statuses 35 to 37 stand for a code the protocol does
// not know, in the order pressure, temperature, standard density. Statuses 39 to 41 stand for a
// known code of another quantity, here litre, in the same order.
TEST(ValueApi, RefusedProtocolInputsGiveTheStatusAndZeros) {
    struct Case {
        ProtocolValue pressure;
        ProtocolValue temperature;
        ProtocolValue standardDensity;
        int32_t status;
    };
    const Case cases[] = {
        {{60.0, kHartNotACode}, {10.0, kHartCelsius}, {0.8, kHartKgPerM3}, 35},
        {{60.0, kHartBar}, {10.0, kHartNotACode}, {0.8, kHartKgPerM3}, 36},
        {{60.0, kHartBar}, {10.0, kHartCelsius}, {0.8, kHartNotACode}, 37},
        {{60.0, kHartLitre}, {10.0, kHartCelsius}, {0.8, kHartKgPerM3}, 39},
        {{60.0, kHartBar}, {10.0, kHartLitre}, {0.8, kHartKgPerM3}, 40},
        {{60.0, kHartBar}, {10.0, kHartCelsius}, {0.8, kHartLitre}, 41},
    };
    for (const Case& c : cases) {
        const GasResult r = computeSgerg88(
            Sgerg88ProtocolInput{kHart, c.pressure, c.temperature, 0, c.standardDensity, 40.0, 0.0, 0.0});
        // After a refusal the numbers are 0, neither the inputs nor an earlier result. A caller
        // that ignores the status gets a density of 0, so the status has to be read first.
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.compressibilityFactor, 0.0);
        EXPECT_EQ(r.density, 0.0);
        EXPECT_EQ(r.relativeDensity, 0.0);
    }
}

// The result also carries the relative density and calorific value that reached the model, which
// differ from the inputs once a reference condition has been corrected. For condition 1 these are
// 0.8 / 1.292923, about 0.6188, and 40 x 0.9974 = 39.896.
TEST(ValueApi, ReportsWhatTheModelWasGivenAfterTheCorrection) {
    // Reference condition 1 (0 degC / 0 degC) to SGERG-88's own state: the
    // density ratio stays, the calorific value takes the factor 0.9974.
    const GasResult sgerg = computeSgerg88(Sgerg88Input{60.0, 10.0, 1, 0.8, 40.0, 0.01, 0.0});
    ASSERT_EQ(sgerg.status, 0);
    EXPECT_DOUBLE_EQ(sgerg.relativeDensity, 0.8 / 1.292923);
    EXPECT_DOUBLE_EQ(sgerg.calorificValue, 40.0 * 0.9974);
    // Condition 4 divides by another air density, 1.2261, which gives about 0.6525. Method 2 is
    // given no calorific value, so that field stays 0.
    const GasResult gross2 = computeAga8GrossMethod2(Aga8GrossMethod2Input{6.0, 283.15, 4, 0.8, 0.03, 0.01, 0, 0});
    ASSERT_EQ(gross2.status, 0);
    EXPECT_DOUBLE_EQ(gross2.relativeDensity, 0.8 / 1.2261);
    EXPECT_EQ(gross2.calorificValue, 0.0);
}

// The flag selects the pressure or the temperature functions for a row, and both interfaces get
// the same codes. The rows cover success, an unknown code and a known code of another quantity.
TEST(ValueApi, ConversionsGiveTheFacadesBits) {
    struct Case {
        bool pressure;
        double value;
        uint16_t from;
        uint16_t to;
    };
    const Case cases[] = {{true, 14.5, kHartPsi, kHartBar},         {true, 1.0, kHartBar, kHartKPa},
                          {true, 1.0, kHartNotACode, kHartBar},     {true, 1.0, kHartBar, kHartLitre},
                          {false, 20.0, kHartCelsius, kHartKelvin}, {false, 1.0, kHartCelsius, kHartNotACode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const int32_t status = c.pressure ? OrvoCalcsClass::pressureConvertion(kHart, c.value, c.from, c.to)
                                          : OrvoCalcsClass::temperatureConvertion(kHart, c.value, c.from, c.to);
        const ConversionResult r = c.pressure ? convertPressure(kHart, c.value, c.from, c.to)
                                              : convertTemperature(kHart, c.value, c.from, c.to);
        EXPECT_EQ(r.status, status);
        // The facade's getter is consulted only after a success. After a failure the value
        // function hands back the input unconverted, so a result that looks plausible may still be
        // in the old unit.
        if (status == 0) {
            const double facade =
                c.pressure ? OrvoCalcsClass::getConvertedPressure() : OrvoCalcsClass::getConvertedTemperature();
            EXPECT_TRUE(sameBits(r.value, facade));
        } else {
            EXPECT_EQ(r.value, c.value);
        }
    }
    // Translation goes from protocol numbering to internal numbering. The 3 below is no known
    // protocol and gives status 42. An unknown HART code gives internal code 0, which the unit
    // normalisation tests also use for kelvin, so a 0 alone does not identify an unknown code.
    const UnitCodeResult bar = translateUnitCode(kHart, kHartBar);
    EXPECT_EQ(bar.status, 0);
    EXPECT_EQ(bar.internalCode, 137);
    EXPECT_EQ(translateUnitCode(3, kHartBar).status, 42);
    EXPECT_EQ(translateUnitCode(kHart, kHartNotACode).internalCode, 0);
}

// Goes through all 256 x 256 = 65536 code pairs, including those that are no unit or belong to
// another quantity. The general function must accept exactly the pairs that the two special
// functions accept.
TEST(ValueApi, ConvertValueGivesThePressureAndTemperatureConversionsBitsForEveryCodePair) {
    // The counters are wider than a byte on purpose: an 8-bit counter would wrap from 255 to 0 and
    // the loop would never end.
    for (uint16_t from = 0; from < 256; ++from) {
        for (uint16_t to = 0; to < 256; ++to) {
            const ConversionResult p = convertValue(UnitQuantity::Pressure, kHart, 14.5, from, to);
            const ConversionResult t = convertValue(UnitQuantity::Temperature, kHart, 14.5, from, to);
            // Only success has to agree in bits; the failures have their own statuses.
            const ConversionResult pOld = convertPressure(kHart, 14.5, from, to);
            const ConversionResult tOld = convertTemperature(kHart, 14.5, from, to);
            // ASSERT rather than EXPECT, so that one systematic difference ends the test at the
            // first pair instead of printing thousands of messages. The values are compared for
            // refused pairs too.
            ASSERT_EQ(p.status == 0, pOld.status == 0) << from << " -> " << to;
            ASSERT_EQ(t.status == 0, tOld.status == 0) << from << " -> " << to;
            ASSERT_TRUE(sameBits(p.value, pOld.value));
            ASSERT_TRUE(sameBits(t.value, tOld.value));
        }
    }
}

TEST(ValueApi, ConvertValueCoversTheOtherQuantitiesAndNamesEachFailure) {
    constexpr uint16_t kHartCubicMetrePerHour = 19;
    constexpr uint16_t kHartCubicMetrePerSecond = 28;
    constexpr uint16_t kHartGramPerCm3 = 91;
    constexpr uint16_t kHartKgPerSecond = 73;
    constexpr uint16_t kHartKgPerHour = 75;
    struct Case {
        UnitQuantity quantity;
        double value;
        uint16_t from;
        uint16_t to;
        int32_t status;
        double expected;
    };
    // Three conversions succeed, such as 3600 m3/h to 1 m3/s. The next four rows have one bad code
    // each, so that source and target, unknown and of another quantity, are told apart. The last
    // row uses valid codes with a quantity number that does not exist. Every failure returns the
    // input value, 5.
    const Case cases[] = {
        {UnitQuantity::VolumeFlow, 3600.0, kHartCubicMetrePerHour, kHartCubicMetrePerSecond, kConversionOk, 1.0},
        {UnitQuantity::Density, 1.0, kHartGramPerCm3, kHartKgPerM3, kConversionOk, 1000.0},
        {UnitQuantity::MassFlow, 1.0, kHartKgPerSecond, kHartKgPerHour, kConversionOk, 3600.0},
        {UnitQuantity::VolumeFlow, 5.0, kHartNotACode, kHartCubicMetrePerSecond, kConversionFromCodeUnknown, 5.0},
        {UnitQuantity::VolumeFlow, 5.0, kHartCubicMetrePerSecond, kHartNotACode, kConversionToCodeUnknown, 5.0},
        {UnitQuantity::VolumeFlow, 5.0, kHartBar, kHartCubicMetrePerSecond, kConversionFromNotOfQuantity, 5.0},
        {UnitQuantity::VolumeFlow, 5.0, kHartCubicMetrePerSecond, kHartBar, kConversionToNotOfQuantity, 5.0},
        {static_cast<UnitQuantity>(13), 5.0, kHartBar, kHartBar, kConversionUnknownQuantity, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quantity));
        const ConversionResult r = convertValue(c.quantity, kHart, c.value, c.from, c.to);
        EXPECT_EQ(r.status, c.status);
        // The tolerance is relative, one millionth of the expected value, which leaves room for
        // float rounding. It works because no row expects 0, where the tolerance would shrink to
        // nothing.
        EXPECT_NEAR(r.value, c.expected, c.expected * 1e-6);  // rounded once to a float
        // The text must be empty for success and for nothing else. Building a std::string needs a
        // valid pointer, so conversionStatusText has to return an empty string on success, not
        // null.
        EXPECT_EQ(std::string(conversionStatusText(r.status)).empty(), c.status == kConversionOk);
    }
}

// Sends every component through its name and its formula and back. This also shows that no two
// components share a name or a formula, since the search would then return the wrong one for one
// of them.
TEST(ValueApi, ComponentsByNameAndFormula) {
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        const auto component = static_cast<Component>(i);
        Component found = Component::Argon;
        ASSERT_TRUE(findComponent(componentName(component), &found));
        EXPECT_EQ(found, component);
        ASSERT_TRUE(findComponent(componentFormula(component), &found));
        EXPECT_EQ(found, component);
    }
    Component found = Component::Methane;
    EXPECT_TRUE(findComponent("Carbon-Dioxide", &found));
    EXPECT_EQ(found, Component::CarbonDioxide);
    // CO must give carbon monoxide although it is also the beginning of CO2, and co2x must give
    // nothing, so the whole text has to match. A null name is answered with false.
    EXPECT_TRUE(findComponent("CO", &found));
    EXPECT_EQ(found, Component::CarbonMonoxide);
    EXPECT_FALSE(findComponent("co2x", &found));
    EXPECT_FALSE(findComponent(nullptr, &found));
    // A number outside the enumeration gives an empty name, not a null pointer, so the result can
    // be printed or compared without a test.
    EXPECT_STREQ(componentName(static_cast<Component>(21)), "");
}

// What a check on a fresh thread gives: the result a record must give
// whatever was checked before it.
ConfigCheckResult checkOnFreshThread(const OrvoDbClass& record) {
    // A new thread begins with its own untouched image, so nothing from earlier checks can enter.
    // The thread is joined before the function returns, which keeps the captured references valid,
    // and the result is complete when it is handed back.
    ConfigCheckResult result{};
    std::thread([&] { result = checkConfiguration(record); }).join();
    return result;
}

void expectSameCheck(const ConfigCheckResult& a, const ConfigCheckResult& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.error.code, b.error.code);
    EXPECT_EQ(a.warning.code, b.warning.code);
    // Pointers to members let one loop compare all ten values together with their derived flags. A
    // value added to ConfigCheckResult has to be added here too, or it goes uncompared.
    const CheckedValue ConfigCheckResult::*fields[] = {&ConfigCheckResult::massFlowRangeHigh,
                                                       &ConfigCheckResult::massFlowRangeLow,
                                                       &ConfigCheckResult::volumeFlowRangeHigh,
                                                       &ConfigCheckResult::volumeFlowRangeLow,
                                                       &ConfigCheckResult::heatTransferRateRangeHigh,
                                                       &ConfigCheckResult::heatTransferRateRangeLow,
                                                       &ConfigCheckResult::massRangeHigh,
                                                       &ConfigCheckResult::massRangeLow,
                                                       &ConfigCheckResult::densityBase,
                                                       &ConfigCheckResult::temperatureBase};
    for (const auto field : fields) {
        EXPECT_EQ((a.*field).derived, (b.*field).derived);
        // Comparing bytes is stricter than ==: it tells 0.0 from -0.0, and it accepts a NaN that
        // has the same bits on both sides.
        EXPECT_EQ(std::memcmp(&(a.*field).value, &(b.*field).value, sizeof(float)), 0)
            << (a.*field).value << " vs " << (b.*field).value;
    }
}

// A record of no calculation type with a medium code that computes no
// density: its mass range comes from whatever density the thread computed
// last, when checked with checkConfig.
OrvoDbClass recordWithoutOwnDensity() {
    OrvoDbClass r = fixtures::validLevelRecord();
    r.gpd_calculation_type = 1;
    r.gpd_medium_selection = 9;
    return r;
}

// First fixes the reference result on an empty thread, where no density has been computed and the
// mass range is therefore 0. Then it shows on this thread that the member check depends on what
// ran before, while the value check gives the reference result each time.
TEST(ConfigurationCheck, DependsOnTheRecordAlone) {
    const OrvoDbClass record = recordWithoutOwnDensity();
    const ConfigCheckResult alone = checkOnFreshThread(record);
    ASSERT_EQ(alone.status, 0);
    EXPECT_EQ(alone.massRangeHigh.value, 0.0f);

    // The member check carries the density of the level record before it...
    OrvoDbClass level = fixtures::validLevelRecord();
    ASSERT_EQ(level.checkConfig(), 0);
    // checkConfig writes its results into the record it is called on, so it gets a copy. The
    // original stays as it was for the value checks that follow.
    OrvoDbClass afterLevel = record;
    ASSERT_EQ(afterLevel.checkConfig(), 0);
    EXPECT_NE(afterLevel.lcd_mass_range_high_limit_value, alone.massRangeHigh.value);
    // ... the value check does not, before or after any other check.
    expectSameCheck(checkConfiguration(record), alone);
    // A flow record is checked in between so that the thread's image holds something other than
    // the level data. The value check has to give the same result in both situations.
    OrvoDbClass flow = fixtures::validFlowRecord();
    ASSERT_EQ(flow.checkConfig(), 0);
    expectSameCheck(checkConfiguration(record), alone);
}

// The value check has to work without leaving traces in the caller's record or in the thread's
// image and tables. That is tested directly on the bytes, and then through a later checkConfig
// that would pick up a changed density.
TEST(ConfigurationCheck, LeavesTheRecordAndTheThreadsImageAlone) {
    OrvoDbClass level = fixtures::validLevelRecord();
    ASSERT_EQ(level.checkConfig(), 0);
    _T_FLOW_REPLACE_STATIC_FREQUENT_STATIC_DEFAULT imageBefore{};
    // Copied with memcpy and not by assignment, because assignment need not copy the padding
    // between members. The byte comparison further down includes that padding and could otherwise
    // fail with all members equal.
    std::memcpy(&imageBefore, &flowReplaceStaticFrequentStaticDefault, sizeof imageBefore);
    T_RAM_TBL splinesBefore{};
    std::memcpy(&splinesBefore, &ramTbl, sizeof splinesBefore);

    const OrvoDbClass gas = fixtures::gasFlowRecord();
    const ConfigCheckResult result = checkConfiguration(gas);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(gas.fcd_volume_flow_range_high_limit_value, 0.0f);  // the input's own, unwritten
    EXPECT_EQ(std::memcmp(&imageBefore, &flowReplaceStaticFrequentStaticDefault, sizeof imageBefore), 0);
    EXPECT_EQ(std::memcmp(&splinesBefore, &ramTbl, sizeof splinesBefore), 0);

    // checkConfig on the thread goes on from where the level record left it.
    OrvoDbClass again = recordWithoutOwnDensity();
    ASSERT_EQ(again.checkConfig(), 0);
    float expected = 0.0f;
    // Computes the expected number on a separate thread that checks the same two records without
    // the gas check between them. If the gas check had left its own density on the main thread,
    // the two mass ranges would differ.
    std::thread([&] {
        OrvoDbClass first = fixtures::validLevelRecord();
        OrvoDbClass second = recordWithoutOwnDensity();
        first.checkConfig();
        second.checkConfig();
        expected = second.lcd_mass_range_high_limit_value;
    }).join();
    EXPECT_EQ(again.lcd_mass_range_high_limit_value, expected);
}

// The record as checkConfig leaves it on a thread of its own, against the
// value check's result.
void expectSameAsMemberCheck(const OrvoDbClass& input, const ConfigCheckResult& result) {
    OrvoDbClass r = input;
    uint16_t status = 0;
    std::thread([&] { status = r.checkConfig(); }).join();
    EXPECT_EQ(result.status, status);
    EXPECT_EQ(result.error.code, r.gpd_configuration_result);
    // The configuration result holds two numbers: the attribute index above the low byte and the
    // detail in the low byte. A result of 0x1203, for example, splits into index 18 and detail 3.
    EXPECT_EQ(result.error.attributeIndex, r.gpd_configuration_result >> 8);
    EXPECT_EQ(result.error.detail, r.gpd_configuration_result & 0xFF);
    EXPECT_EQ(result.warning.code, r.gpd_warning_result);
    EXPECT_EQ(result.massFlowRangeHigh.value, r.fcd_mass_flow_range_high_limit_value);
    EXPECT_EQ(result.massFlowRangeLow.value, r.fcd_mass_flow_range_low_limit_value);
    EXPECT_EQ(result.volumeFlowRangeHigh.value, r.fcd_volume_flow_range_high_limit_value);
    EXPECT_EQ(result.volumeFlowRangeLow.value, r.fcd_volume_flow_range_low_limit_value);
    EXPECT_EQ(result.heatTransferRateRangeHigh.value, r.fcd_heat_transfer_rate_range_high_limit_value);
    EXPECT_EQ(result.heatTransferRateRangeLow.value, r.fcd_heat_transfer_rate_range_low_limit_value);
    EXPECT_EQ(result.massRangeHigh.value, r.lcd_mass_range_high_limit_value);
    EXPECT_EQ(result.massRangeLow.value, r.lcd_mass_range_low_limit_value);
    EXPECT_EQ(result.densityBase.value, r.fcd_density_base_condition_value);
    EXPECT_EQ(result.temperatureBase.value, r.fcd_temperature_base_condition_value);
}

// Groups the ten derived flags of a result into the sets that change together in the table below.
// A case in which members of one group differ cannot be written as a row and needs its own checks.
struct DerivedFlags {
    bool flowRanges;  // mass flow and volume flow, both limits
    bool heatRate;    // heat transfer rate, both limits
    bool massRange;   // level mass, both limits
    bool readBack;    // base density and temperature
};

// A value is marked as derived only if the check computed it or read it back for this record. The
// variants each change one field of the valid flow record, so a different pattern of flags can be
// traced to that field.
TEST(ConfigurationCheck, TellsWhichValuesItDerived) {
    struct Case {
        const char* name;
        OrvoDbClass record;
        DerivedFlags derived;
    };
    OrvoDbClass noHeatRate = fixtures::validFlowRecord();
    noHeatRate.fcd_heat_transfer_rate_enable = 0;
    OrvoDbClass bothDirections = fixtures::validFlowRecord();
    bothDirections.fcd_square_root_direction_selection = 1;
    OrvoDbClass ruleError = fixtures::validFlowRecord();
    ruleError.gpd_static_pressure_range_high_limit_value = 200.0f;  // above the sensor's 100 bar
    OrvoDbClass unknownUnit = fixtures::validFlowRecord();
    unknownUnit.gpd_density_unit = fixtures::kUnknownCode;
    OrvoDbClass zeroBaseDensity = fixtures::validFlowRecord();
    zeroBaseDensity.fcd_density_base_condition_value = 0.0f;
    // The pattern shows how far a check gets. A rule error still leaves the base density and
    // temperature read back, while an unknown unit code stops before that and nothing is derived.
    // A level record fills only the mass range, and the gas record gets no heat transfer rate.
    const Case cases[] = {
        {"liquid flow", fixtures::validFlowRecord(), {true, true, false, true}},
        {"no heat transfer rate", noHeatRate, {true, false, false, true}},
        {"both directions", bothDirections, {true, true, false, true}},
        {"gas flow", fixtures::gasFlowRecord(), {true, false, false, true}},
        {"level", fixtures::validLevelRecord(), {false, false, true, false}},
        {"rule error: read back only", ruleError, {false, false, false, true}},
        {"unknown unit code", unknownUnit, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConfigCheckResult r = checkConfiguration(c.record);
        expectSameAsMemberCheck(c.record, r);
        // In these rows success goes together with a derived flow or mass range, so the expected
        // status follows from the flags and needs no column of its own.
        EXPECT_EQ(r.status == 0, c.derived.flowRanges || c.derived.massRange);
        EXPECT_EQ(r.massFlowRangeHigh.derived, c.derived.flowRanges);
        EXPECT_EQ(r.massFlowRangeLow.derived, c.derived.flowRanges);
        EXPECT_EQ(r.volumeFlowRangeHigh.derived, c.derived.flowRanges);
        EXPECT_EQ(r.volumeFlowRangeLow.derived, c.derived.flowRanges);
        EXPECT_EQ(r.heatTransferRateRangeHigh.derived, c.derived.heatRate);
        EXPECT_EQ(r.heatTransferRateRangeLow.derived, c.derived.heatRate);
        EXPECT_EQ(r.massRangeHigh.derived, c.derived.massRange);
        EXPECT_EQ(r.massRangeLow.derived, c.derived.massRange);
        EXPECT_EQ(r.densityBase.derived, c.derived.readBack);
        EXPECT_EQ(r.temperatureBase.derived, c.derived.readBack);
    }
    // A base density of 0 passes the rules but gives no volume flow: the
    // range is written as 0 and is not derived.
    const ConfigCheckResult zero = checkConfiguration(zeroBaseDensity);
    ASSERT_EQ(zero.status, 0);
    EXPECT_FALSE(zero.volumeFlowRangeHigh.derived);
    EXPECT_FALSE(zero.volumeFlowRangeLow.derived);
    EXPECT_EQ(zero.volumeFlowRangeHigh.value, 0.0f);
    EXPECT_TRUE(zero.massFlowRangeHigh.derived);
}

}  // namespace
}  // namespace OrvoCalcs
