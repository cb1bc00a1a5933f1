// The calculation facade: protocol chain, status precedence, class-wide
// results and the single-value conversions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "gas/aga8_gross.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "test_support.hpp"

namespace {

using OrvoCalcs::OrvoCalcsClass;
using namespace OrvoCalcs::testsupport;

// A natural gas at SGERG-88's own reference state (code 0): Hs 40.66 MJ/m3,
// relative density 0.581, 0.6 % CO2.
constexpr double kGasRelativeDensity = 0.581;
constexpr double kGasStandardDensity = kGasRelativeDensity * 1.292923;
constexpr double kGasCalorificValue = 40.66;
constexpr double kGasCO2 = 0.006;

// A 90 % methane gas for the AGA-8 methods.
constexpr double kMethane = 0.9, kNitrogen = 0.03, kCO2 = 0.01, kEthane = 0.045, kPropane = 0.015;

int32_t detailInternal(double pMPa, double tK) {
    return OrvoCalcsClass::aga3Calc(pMPa, tK, kMethane, kNitrogen, kCO2, kEthane, kPropane, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0);
}

int32_t detailProtocol(uint8_t communicationType, double p, uint16_t pUnit, double t, uint16_t tUnit) {
    return OrvoCalcsClass::aga3Calc(communicationType, p, pUnit, t, tUnit, kMethane, kNitrogen, kCO2, kEthane, kPropane,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Puts known values into the class-wide results.
void primeResults() {
    ASSERT_EQ(OrvoCalcsClass::gerg88Calc(60.0, 6.85, 0, kGasStandardDensity, kGasCalorificValue, kGasCO2, 0.0), 0);
}

TEST(OrvoCalcsFacade, Revision) {
    EXPECT_EQ(OrvoCalcsClass::getRevision(), 2);
}

TEST(OrvoCalcsFacade, SgergThroughProtocolCodes) {
    ASSERT_EQ(OrvoCalcsClass::gerg88Calc(kHart, 6000.0, kHartKPa, 280.0, kHartKelvin, 0, kGasStandardDensity,
                                         kHartKgPerM3, kGasCalorificValue, 0, kGasCO2, 0.0),
              0);
    // 280 K is 6.85 degC; Z of this gas there at 60 bar is 0.86202.
    EXPECT_NEAR(OrvoCalcsClass::getCompFactor(), 0.86202, 2e-5);
    const double z = OrvoCalcsClass::getCompFactor();
    const double rho = OrvoCalcsClass::getDensity();
    // Ideal-gas check of the density: rho = p M / (Z R T), M from the normal density.
    EXPECT_NEAR(rho, 6.0e6 * (kGasStandardDensity * 22.414 / 1000.0) / (z * 8.31451 * 280.0), 0.01 * rho);
}

TEST(OrvoCalcsFacade, ProtocolOverloadsAgreeWithInternalOnesBitForBit) {
    // Values exactly representable in single precision pass through unchanged.
    struct Run {
        int32_t status;
        double z;
        double d;
    };
    auto capture = [](int32_t status) {
        return Run{status, OrvoCalcsClass::getCompFactor(), OrvoCalcsClass::getDensity()};
    };
    const double sd = static_cast<float>(kGasStandardDensity);

    const Run g1 = capture(OrvoCalcsClass::gerg88Calc(50.0, 10.0, 1, sd, 40.0, kGasCO2, 0.0));
    const Run g2 = capture(OrvoCalcsClass::gerg88Calc(kHart, 50.0, kHartBar, 10.0, kHartCelsius, 1, sd, kHartKgPerM3,
                                                      40.0, 0, kGasCO2, 0.0));
    EXPECT_EQ(g1.status, 0);
    EXPECT_EQ(g2.status, 0);
    EXPECT_EQ(g1.z, g2.z);
    EXPECT_EQ(g1.d, g2.d);

    const Run d1 = capture(detailInternal(6.0, 300.0));
    const Run d2 = capture(detailProtocol(kHart, 6.0, kHartMPa, 300.0, kHartKelvin));
    EXPECT_EQ(d1.status, 0);
    EXPECT_EQ(d1.z, d2.z);
    EXPECT_EQ(d1.d, d2.d);

    const Run m1 = capture(OrvoCalcsClass::aga8GrossMethod1Calc(6.0, 300.0, 4, 38.0, 0.8125, kCO2, 0.0, 0.0));
    const Run m2 = capture(OrvoCalcsClass::aga8GrossMethod1Calc(kHart, 6.0, kHartMPa, 300.0, kHartKelvin, 4, 38.0, 0,
                                                                0.8125, kHartKgPerM3, kCO2, 0.0, 0.0));
    EXPECT_EQ(m1.status, 0);
    EXPECT_EQ(m1.z, m2.z);
    EXPECT_EQ(m1.d, m2.d);

    const Run n1 = capture(OrvoCalcsClass::aga8GrossMethod2Calc(6.0, 300.0, 4, 0.8125, kNitrogen, kCO2, 0.0, 0.0));
    const Run n2 = capture(OrvoCalcsClass::aga8GrossMethod2Calc(kHart, 6.0, kHartMPa, 300.0, kHartKelvin, 4, 0.8125,
                                                                kHartKgPerM3, kNitrogen, kCO2, 0.0, 0.0));
    EXPECT_EQ(n1.status, 0);
    EXPECT_EQ(n1.z, n2.z);
    EXPECT_EQ(n1.d, n2.d);

    const Run x1 = capture(OrvoCalcsClass::agaNx19Calc(40.0, 290.0, 2, 0.75, kNitrogen, kCO2));
    const Run x2 = capture(
        OrvoCalcsClass::agaNx19Calc(kHart, 40.0, kHartBar, 290.0, kHartKelvin, 2, 0.75, kHartKgPerM3, kNitrogen, kCO2));
    EXPECT_EQ(x1.status, 0);
    EXPECT_EQ(x1.z, x2.z);
}

TEST(OrvoCalcsFacade, ProtocolValuesCarrySinglePrecisionOnly) {
    // 64.85 degC is the upper temperature limit, held in single precision;
    // float(64.85) lies below the double 64.85.
    EXPECT_EQ(OrvoCalcsClass::gerg88Calc(60.0, 64.85, 0, kGasStandardDensity, kGasCalorificValue, kGasCO2, 0.0), 2);
    EXPECT_EQ(OrvoCalcsClass::gerg88Calc(kHart, 60.0, kHartBar, 64.85, kHartCelsius, 0, kGasStandardDensity,
                                         kHartKgPerM3, kGasCalorificValue, 0, kGasCO2, 0.0),
              0);
}

TEST(OrvoCalcsFacade, StatusPrecedenceOfTheProtocolChain) {
    struct Case {
        uint8_t comm;
        uint16_t p;
        uint16_t t;
        uint16_t d;
        int32_t expected;
    };
    const Case cases[] = {
        {3, kHartBar, kHartCelsius, kHartKgPerM3, 35},
        {kHart, kHartNotACode, kHartNotACode, kHartNotACode, 35},
        {kHart, kHartBar, kHartNotACode, kHartNotACode, 36},
        {kHart, kHartBar, kHartCelsius, kHartNotACode, 37},
        // Every code is translated before any value is converted.
        {kHart, kHartCelsius, kHartCelsius, kHartNotACode, 37},
        {kHart, kHartCelsius, kHartBar, kHartBar, 39},
        {kHart, kHartBar, kHartBar, kHartBar, 40},
        {kHart, kHartBar, kHartCelsius, kHartLitre, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        primeResults();
        const double z = OrvoCalcsClass::getCompFactor();
        const double d = OrvoCalcsClass::getDensity();
        EXPECT_EQ(OrvoCalcsClass::gerg88Calc(c.comm, 60.0, c.p, 6.85, c.t, 0, kGasStandardDensity, c.d,
                                             kGasCalorificValue, 0, kGasCO2, 0.0),
                  c.expected);
        EXPECT_EQ(OrvoCalcsClass::aga8GrossMethod1Calc(c.comm, 6.0, c.p, 300.0, c.t, 4, 38.0, 0, 0.8, c.d, kCO2, 0, 0),
                  c.expected);
        EXPECT_EQ(
            OrvoCalcsClass::aga8GrossMethod2Calc(c.comm, 6.0, c.p, 300.0, c.t, 4, 0.8, c.d, kNitrogen, kCO2, 0, 0),
            c.expected);
        EXPECT_EQ(OrvoCalcsClass::agaNx19Calc(c.comm, 40.0, c.p, 290.0, c.t, 2, 0.75, c.d, kNitrogen, kCO2),
                  c.expected);
        // The detail method has no standard density: 37 and 41 cannot occur.
        const int32_t detail = detailProtocol(c.comm, 6.0, c.p, 300.0, c.t);
        if (c.expected == 37 || c.expected == 41) {
            EXPECT_NE(detail, 37);
            EXPECT_NE(detail, 41);
        } else {
            EXPECT_EQ(detail, c.expected);
        }
        if (detail == 35 || detail == 36 || detail == 39 || detail == 40) {
            // A failure before the model leaves the results untouched.
            EXPECT_EQ(OrvoCalcsClass::getCompFactor(), z);
            EXPECT_EQ(OrvoCalcsClass::getDensity(), d);
        }
    }
}

TEST(OrvoCalcsFacade, ReferenceConditionAboveFourStopsBeforeTheModel) {
    EXPECT_EQ(OrvoCalcsClass::gerg88Calc(60.0, 6.85, 5, kGasStandardDensity, kGasCalorificValue, kGasCO2, 0.0), 42);
    EXPECT_EQ(OrvoCalcsClass::aga8GrossMethod1Calc(6.0, 300.0, 5, 38.0, 0.8, kCO2, 0, 0), 42);
    EXPECT_EQ(OrvoCalcsClass::aga8GrossMethod2Calc(6.0, 300.0, 5, 0.8, kNitrogen, kCO2, 0, 0), 42);
    EXPECT_EQ(OrvoCalcsClass::agaNx19Calc(40.0, 290.0, 5, 0.75, kNitrogen, kCO2), 42);
    EXPECT_EQ(OrvoCalcsClass::gerg88Calc(kHart, 60.0, kHartBar, 6.85, kHartCelsius, 200, kGasStandardDensity,
                                         kHartKgPerM3, kGasCalorificValue, 0, kGasCO2, 0.0),
              42);
}

TEST(OrvoCalcsFacade, Nx19LeavesTheDensityOfTheCalculationBefore) {
    primeResults();
    const double sgergZ = OrvoCalcsClass::getCompFactor();
    const double sgergDensity = OrvoCalcsClass::getDensity();
    ASSERT_EQ(OrvoCalcsClass::agaNx19Calc(40.0, 290.0, 2, 0.75, kNitrogen, kCO2), 0);
    EXPECT_NE(OrvoCalcsClass::getCompFactor(), sgergZ);
    EXPECT_GT(OrvoCalcsClass::getCompFactor(), 0.85);
    EXPECT_LT(OrvoCalcsClass::getCompFactor(), 1.0);
    EXPECT_EQ(OrvoCalcsClass::getDensity(), sgergDensity);
}

TEST(OrvoCalcsFacade, GrossMethodsSeeOneGasWhateverItsReferenceCondition) {
    // One gas, its standard density and heating value stated at reference
    // condition 0 (25/0 degC, 1.01325 bar) and at condition 4 (60 degF,
    // 1.0156 bar). Both describe the same gas, so Z must agree: the model is
    // told the state its inputs were brought to, not the host's.
    const double sd4 = 0.8;
    const double hv4 = 38.0;
    const double sd0 = sd4 * 288.7056 / 273.15 * 1.01325 / 1.0156 * 1.0002;
    const double hv0 = hv4 * 1.0539;
    for (double pMPa : {2.0, 6.0, 10.0}) {
        ASSERT_EQ(OrvoCalcsClass::aga8GrossMethod1Calc(pMPa, 300.0, 4, hv4, sd4, kCO2, 0, 0), 0);
        const double z4 = OrvoCalcsClass::getCompFactor();
        ASSERT_EQ(OrvoCalcsClass::aga8GrossMethod1Calc(pMPa, 300.0, 0, hv0, sd0, kCO2, 0, 0), 0);
        EXPECT_NEAR(OrvoCalcsClass::getCompFactor(), z4, 1e-9) << pMPa;

        ASSERT_EQ(OrvoCalcsClass::aga8GrossMethod2Calc(pMPa, 300.0, 4, sd4, kNitrogen, kCO2, 0, 0), 0);
        const double y4 = OrvoCalcsClass::getCompFactor();
        ASSERT_EQ(OrvoCalcsClass::aga8GrossMethod2Calc(pMPa, 300.0, 0, sd0, kNitrogen, kCO2, 0, 0), 0);
        EXPECT_NEAR(OrvoCalcsClass::getCompFactor(), y4, 1e-9) << pMPa;
    }
}

// The gross methods take their relative density and heating value at 60 degF
// and 1.0156 bar, and are told that state whatever reference condition the
// host gave: the combustion, metering and relative-density temperatures 60
// degF (288.70556640625 K, through single precision) and the pressures
// 1.0156 bar (0.10156 MPa, through single precision). Each facade form must
// give the bits of the model called with that state and the values the
// correction produced.
TEST(OrvoCalcsFacade, GrossMethodsAreToldTheStateTheirInputsWereBroughtTo) {
    constexpr double kT60F = 288.70556640625;
    constexpr double kP60F = static_cast<double>(0.10156f);
    constexpr double kPressure = 6.0;
    constexpr double kTemperature = 300.0;
    for (uint8_t code = 0; code <= 4; ++code) {
        SCOPED_TRACE(testing::Message() << "reference condition " << int{code});
        const OrvoCalcs::GasResult m1 = OrvoCalcs::computeAga8GrossMethod1(
            OrvoCalcs::Aga8GrossMethod1Input{kPressure, kTemperature, code, 38.0, 0.8, kCO2, 0.01, 0.002});
        ASSERT_EQ(m1.status, 0);
        double z = 0.0;
        double d = 0.0;
        ASSERT_EQ(OrvoCalcs::agaGrossMethod1Calc(kPressure, kTemperature, m1.calorificValue, m1.relativeDensity, kCO2,
                                                 0.01, 0.002, kT60F, kT60F, kP60F, kT60F, kP60F, &z, &d),
                  0);
        EXPECT_TRUE(sameBits(m1.compressibilityFactor, z)) << m1.compressibilityFactor << " vs " << z;
        EXPECT_TRUE(sameBits(m1.density, d)) << m1.density << " vs " << d;
        ASSERT_EQ(OrvoCalcsClass::aga8GrossMethod1Calc(kPressure, kTemperature, code, 38.0, 0.8, kCO2, 0.01, 0.002), 0);
        EXPECT_TRUE(sameBits(OrvoCalcsClass::getCompFactor(), z));

        const OrvoCalcs::GasResult m2 = OrvoCalcs::computeAga8GrossMethod2(
            OrvoCalcs::Aga8GrossMethod2Input{kPressure, kTemperature, code, 0.8, kNitrogen, kCO2, 0.01, 0.002});
        ASSERT_EQ(m2.status, 0);
        ASSERT_EQ(OrvoCalcs::agaGrossMethod2Calc(kPressure, kTemperature, m2.relativeDensity, kNitrogen, kCO2, 0.01,
                                                 0.002, kT60F, kP60F, kT60F, kP60F, &z, &d),
                  0);
        EXPECT_TRUE(sameBits(m2.compressibilityFactor, z)) << m2.compressibilityFactor << " vs " << z;
        EXPECT_TRUE(sameBits(m2.density, d)) << m2.density << " vs " << d;
        ASSERT_EQ(
            OrvoCalcsClass::aga8GrossMethod2Calc(kPressure, kTemperature, code, 0.8, kNitrogen, kCO2, 0.01, 0.002), 0);
        EXPECT_TRUE(sameBits(OrvoCalcsClass::getCompFactor(), z));
    }
}

// aga3Calc takes the 21 fractions in the detail method's component order.
// A fraction outside every limit (0.75; methane 0.4, below its 0.5) in one
// argument must be reported as that component (status 3 + its index), by
// both overloads; a fraction reaching another component would be reported
// as that one, or pass.
TEST(OrvoCalcsFacade, Aga3CalcTakesEachFractionAsItsComponent) {
    for (std::size_t i = 0; i < OrvoCalcs::kComponentCount; ++i) {
        std::array<double, OrvoCalcs::kComponentCount> x{};
        x[0] = 1.0;
        x[i] = i == 0 ? 0.4 : 0.75;
        const int32_t expected = 3 + static_cast<int32_t>(i);
        EXPECT_EQ(OrvoCalcsClass::aga3Calc(6.0, 300.0, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
                                           x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]),
                  expected)
            << "component " << i;
        EXPECT_EQ(OrvoCalcsClass::aga3Calc(kHart, 6.0, kHartMPa, 300.0, kHartKelvin, x[0], x[1], x[2], x[3], x[4], x[5],
                                           x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16],
                                           x[17], x[18], x[19], x[20]),
                  expected)
            << "component " << i << ", protocol overload";
    }
    // A gas with every component present and every fraction different: the
    // same bits as the value API given the composition in its order.
    const OrvoCalcs::Composition gas{{0.81518, 0.05,   0.06,   0.04,   0.013,   0.00012, 0.005,
                                      0.002,   0.0015, 0.003,  0.0021, 0.0022,  0.0011,  0.0012,
                                      0.0007,  0.0003, 0.0002, 0.0001, 0.00005, 0.0008,  0.00145}};
    const double* x = gas.moleFraction;
    const OrvoCalcs::GasResult expected = OrvoCalcs::computeAga8Detail(OrvoCalcs::Aga8DetailInput{6.0, 300.0, gas});
    ASSERT_EQ(expected.status, 0);
    ASSERT_EQ(OrvoCalcsClass::aga3Calc(6.0, 300.0, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10],
                                       x[11], x[12], x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20]),
              0);
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getCompFactor(), expected.compressibilityFactor));
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getDensity(), expected.density));
    ASSERT_EQ(OrvoCalcsClass::aga3Calc(kHart, 6.0, kHartMPa, 300.0, kHartKelvin, x[0], x[1], x[2], x[3], x[4], x[5],
                                       x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14], x[15], x[16], x[17],
                                       x[18], x[19], x[20]),
              0);
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getCompFactor(), expected.compressibilityFactor));
    EXPECT_TRUE(sameBits(OrvoCalcsClass::getDensity(), expected.density));
}

TEST(OrvoCalcsConversions, PressureBetweenProtocolUnits) {
    ASSERT_EQ(OrvoCalcsClass::pressureConvertion(kHart, 1.5, kHartBar, kHartKPa), 0);
    EXPECT_EQ(OrvoCalcsClass::getConvertedPressure(), 150.0);
    ASSERT_EQ(OrvoCalcsClass::pressureConvertion(2, 2500.0, 1133, 1132), 0);  // Fieldbus kPa -> MPa
    EXPECT_EQ(OrvoCalcsClass::getConvertedPressure(), static_cast<double>(2.5f));
    // A target code outside the table: 35, the result untouched.
    EXPECT_EQ(OrvoCalcsClass::pressureConvertion(kHart, 7.0, kHartBar, kHartNotACode), 35);
    EXPECT_EQ(OrvoCalcsClass::getConvertedPressure(), static_cast<double>(2.5f));
    EXPECT_EQ(OrvoCalcsClass::pressureConvertion(3, 7.0, kHartBar, kHartKPa), 35);
    // A source code of another quantity: 39, the result is the input.
    EXPECT_EQ(OrvoCalcsClass::pressureConvertion(kHart, 7.25, kHartCelsius, kHartKPa), 39);
    EXPECT_EQ(OrvoCalcsClass::getConvertedPressure(), 7.25);
    // So is a target code of another quantity.
    EXPECT_EQ(OrvoCalcsClass::pressureConvertion(kHart, 8.5, kHartBar, kHartCelsius), 39);
    EXPECT_EQ(OrvoCalcsClass::getConvertedPressure(), 8.5);
}

TEST(OrvoCalcsConversions, TemperatureBetweenProtocolUnits) {
    ASSERT_EQ(OrvoCalcsClass::temperatureConvertion(kHart, 212.0, kHartFahrenheit, kHartCelsius), 0);
    EXPECT_EQ(OrvoCalcsClass::getConvertedTemperature(), 100.0);
    ASSERT_EQ(OrvoCalcsClass::temperatureConvertion(kHart, 100.0, kHartCelsius, kHartKelvin), 0);
    EXPECT_EQ(OrvoCalcsClass::getConvertedTemperature(), static_cast<double>(373.15f));
    EXPECT_EQ(OrvoCalcsClass::temperatureConvertion(kHart, 1.0, kHartNotACode, kHartKelvin), 36);
    EXPECT_EQ(OrvoCalcsClass::getConvertedTemperature(), static_cast<double>(373.15f));
    EXPECT_EQ(OrvoCalcsClass::temperatureConvertion(kHart, 3.0, kHartBar, kHartKelvin), 40);
    EXPECT_EQ(OrvoCalcsClass::getConvertedTemperature(), 3.0);
    EXPECT_EQ(OrvoCalcsClass::temperatureConvertion(kHart, 4.0, kHartKelvin, kHartLbPerFt3), 40);
    EXPECT_EQ(OrvoCalcsClass::getConvertedTemperature(), 4.0);
}

}  // namespace
