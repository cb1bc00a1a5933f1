#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gas/aga8_detail_internal.hpp"
#include "test_support.hpp"

namespace {

using namespace OrvoCalcs::testsupport;

using OrvoCalcs::agaCalc;
using OrvoCalcs::DensitySearch;

using Composition = std::array<double, OrvoCalcs::kAgaDetailComponentCount>;

// Component indices used by name below.
constexpr int kMethane = 0;
constexpr int kNitrogen = 1;
constexpr int kCarbonDioxide = 2;
constexpr int kEthane = 3;
constexpr int kWater = 5;
constexpr int kHydrogenSulfide = 6;
constexpr int kArgon = 20;

// Three natural gases; the first and the last sum to exactly 1, so their
// normalisation changes no bit.
constexpr Composition kGulfCoast = {
    0.965222, 0.002595, 0.005956, 0.018186, 0.004596, 0.0,      0.0,
    0.0,      0.0,      0.0,      0.000977, 0.001007, 0.000473, 0.00032399999999999996,
    0.000664, 0.0,      0.0,      0.0,      0.0,      0.0,      0.0,
};
constexpr Composition kAmarillo = {
    0.906724, 0.031284, 0.0046760000000000005,  0.045279, 0.00828,  0.0, 0.0, 0.0, 0.0, 0.0,
    0.001037, 0.001563, 0.00032099999999999994, 0.000443, 0.000393, 0.0, 0.0, 0.0, 0.0, 0.0,
    0.0,
};
constexpr Composition kEkofisk = {
    0.859063,
    0.010067999999999999,
    0.014954,
    0.084919,
    0.023014999999999997,
    0.0,
    0.0,
    0.0,
    0.0,
    0.0,
    0.0034860000000000004,
    0.0035060000000000004,
    0.000509,
    0.00048,
    0.0,
    0.0,
    0.0,
    0.0,
    0.0,
    0.0,
    0.0,
};
// Every component present, each within its limits: exercises the
// quadrupole, dipole, association and high-temperature terms.
constexpr Composition kFullAnalysis = {
    0.8056, 0.03,  0.02,   0.06,   0.02,   0.0001, 0.005,  0.02,   0.01,  0.005, 0.005,
    0.006,  0.002, 0.0025, 0.0008, 0.0004, 0.0003, 0.0002, 0.0001, 0.003, 0.004,
};
constexpr Composition kPureMethane = {1.0};
// Rich in carbon dioxide and ethane: at 225 K its pressure-density curve
// folds back, and near 4.45 MPa the search finds no root of the gas branch.
constexpr Composition kFoldingGas = {0.6, 0.0, 0.22, 0.18};

// Upper limits of the fractions, in component order.
constexpr Composition kMaximum = {
    1.0,   0.5,   0.3,   0.2,   0.05,   0.00015, 0.01,   0.1,    0.03,  0.01, 0.015,
    0.015, 0.005, 0.005, 0.001, 0.0005, 0.0005,  0.0005, 0.0005, 0.005, 0.01,
};

constexpr double kSentinel = -12345.0;

struct Outcome {
    int32_t status;
    double z;
    double density;
};

// Runs agaCalc with outputs preset to a sentinel, and checks that a failed
// call leaves both untouched and a successful one writes finite values.
Outcome run(double pressure, double temperature, const Composition& fractions) {
    Outcome outcome{0, kSentinel, kSentinel};
    outcome.status = agaCalc(pressure, temperature, fractions.data(), &outcome.z, &outcome.density);
    if (outcome.status != 0) {
        EXPECT_EQ(outcome.z, kSentinel) << "status " << outcome.status;
        EXPECT_EQ(outcome.density, kSentinel) << "status " << outcome.status;
    } else {
        EXPECT_TRUE(std::isfinite(outcome.z));
        EXPECT_TRUE(std::isfinite(outcome.density));
    }
    return outcome;
}

// One component at the given fraction and methane filling up to 1 (pure
// methane when the component is methane).
Composition withMethaneBalance(int component, double fraction) {
    Composition x{};
    x[kMethane] = 1.0 - fraction;
    x[component] = fraction;
    return x;
}

TEST(AgaDetailReference, MatchesReferenceStates) {
    // Z and mass density computed with the reference implementation of the
    // method (coefficients at full precision, hence the 5e-7 tolerance).
    struct Case {
        const char* name;
        double pressure;
        double temperature;
        const Composition* fractions;
        double z;
        double density;
    };
    const Case cases[] = {
        {"gulf coast", 65.0, 225.0, &kGulfCoast, 1.5591987678338821, 374.3583090016636},
        {"amarillo", 15.466260463312405, 318.4057590148773, &kAmarillo, 0.8433429681277441, 121.8892481844374},
        {"ekofisk", 23.13099473536893, 237.06865607612926, &kEkofisk, 0.6863200023096001, 320.9084493419419},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.pressure, c.temperature, *c.fractions);
        ASSERT_EQ(outcome.status, 0);
        EXPECT_NEAR(outcome.z / c.z, 1.0, 5e-7);
        EXPECT_NEAR(outcome.density / c.density, 1.0, 5e-7);
    }
}

TEST(AgaDetailReference, ResultsAreFixedToTheBit) {
    // The single-precision coefficients, the single-precision 0.2 and 1e-6
    // and every evaluation order show in the last bits. These values were
    // confirmed bit for bit by a separate transcription of the method; any
    // reordering of the sums or products (for speed, say) breaks them.
    struct Case {
        double pressure;
        double temperature;
        const Composition* fractions;
        double z;
        double density;
    };
    const Case cases[] = {
        {65.0, 225.0, &kGulfCoast, 0x1.8f27a711826a2p+0, 0x1.765bb892acf5bp+8},
        {23.13099473536893, 237.06865607612926, &kEkofisk, 0x1.5f65566b916cep-1, 0x1.40e88eddeed5ep+8},
        {6.0, 300.0, &kFullAnalysis, 0x1.c0663d50cc523p-1, 0x1.a8229b97a5ab4p+5},
        {65.0, 225.0, &kFullAnalysis, 0x1.9808db4e32a7dp+0, 0x1.a4c7346537e23p+8},
        {12.0, 250.0, &kFullAnalysis, 0x1.248deb6cca61dp-1, 0x1.860b586b27c4dp+7},
        {3.0, 330.0, &kAmarillo, 0x1.ec379f055e694p-1, 0x1.40303c01fd928p+4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << " MPa, " << c.temperature << " K");
        const Outcome outcome = run(c.pressure, c.temperature, *c.fractions);
        ASSERT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.z, c.z);
        EXPECT_EQ(outcome.density, c.density);
    }
}

TEST(AgaDetailReference, NearlyIdealAtStandardConditions) {
    for (const Composition* fractions : {&kGulfCoast, &kAmarillo, &kEkofisk, &kFullAnalysis}) {
        const Outcome outcome = run(0.101325, 273.15, *fractions);
        ASSERT_EQ(outcome.status, 0);
        EXPECT_LT(outcome.z, 1.0);
        EXPECT_GT(outcome.z, 0.99);
    }
}

TEST(AgaDetailLimits, PressureAndTemperatureBoundsAreInclusive) {
    struct Case {
        double pressure;
        double temperature;
        int32_t status;
    };
    const Case cases[] = {
        {0.0, 300.0, 0},
        {65.0, 300.0, 0},
        {65.0000001, 300.0, 1},
        {-1e-300, 300.0, 1},
        {kNaNd, 300.0, 1},
        {std::numeric_limits<double>::infinity(), 300.0, 1},
        {10.0, 225.0, 0},
        {10.0, 350.0, 0},
        {10.0, std::nextafter(225.0, 0.0), 2},
        {10.0, std::nextafter(350.0, 400.0), 2},
        {10.0, kNaNd, 2},
        {10.0, -std::numeric_limits<double>::infinity(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << " MPa, " << c.temperature << " K");
        EXPECT_EQ(run(c.pressure, c.temperature, kAmarillo).status, c.status);
    }
}

TEST(AgaDetailLimits, EachFractionIsHeldToItsOwnLimits) {
    for (int i = 0; i < OrvoCalcs::kAgaDetailComponentCount; ++i) {
        SCOPED_TRACE(testing::Message() << "component " << i);
        const int32_t ownStatus = 3 + i;
        const double above = std::nextafter(kMaximum[i], 2.0);
        EXPECT_EQ(run(10.0, 300.0, withMethaneBalance(i, kMaximum[i])).status, 0);

        Composition tooMuch = withMethaneBalance(i, kMaximum[i]);
        tooMuch[i] = above;
        EXPECT_EQ(run(10.0, 300.0, tooMuch).status, ownStatus);

        Composition negative = kAmarillo;
        negative[i] = -1e-9;
        EXPECT_EQ(run(10.0, 300.0, negative).status, ownStatus);

        Composition notANumber = kAmarillo;
        notANumber[i] = kNaNd;
        EXPECT_EQ(run(10.0, 300.0, notANumber).status, ownStatus);
    }

    // Methane has a lower limit of 0.5.
    Composition halfMethane{};
    halfMethane[kMethane] = 0.5;
    halfMethane[kNitrogen] = 0.5;
    EXPECT_EQ(run(10.0, 300.0, halfMethane).status, 0);
    Composition lean = kAmarillo;
    lean[kMethane] = 0.49;
    EXPECT_EQ(run(10.0, 300.0, lean).status, 3);
}

TEST(AgaDetailLimits, FirstFailingCheckDecides) {
    Composition twoBadFractions = kAmarillo;
    twoBadFractions[kWater] = 0.0002;
    twoBadFractions[kHydrogenSulfide] = 0.02;
    Composition badArgonAndSum = kAmarillo;
    badArgonAndSum[kArgon] = 0.5;
    Composition badMethane = kAmarillo;
    badMethane[kMethane] = 0.49;

    struct Case {
        double pressure;
        double temperature;
        const Composition* fractions;
        int32_t status;
    };
    const Case cases[] = {
        {70.0, 200.0, &badMethane, 1},      {kNaNd, kNaNd, &badMethane, 1},     {10.0, 200.0, &badMethane, 2},
        {10.0, 300.0, &twoBadFractions, 8}, {10.0, 300.0, &badArgonAndSum, 23}, {10.0, 300.0, &badMethane, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.status);
        EXPECT_EQ(run(c.pressure, c.temperature, *c.fractions).status, c.status);
    }
}

TEST(AgaDetailNormalisation, SumLimitsAreInclusive) {
    struct Case {
        double methane;
        double nitrogen;
        int32_t status;
    };
    const Case cases[] = {
        {0.9, 0.0999, 0},       // 0.9999
        {0.9, 0.1001, 0},       // 1.0001
        {0.9, 0.09989999, 24},  // just below 0.9999
        {0.9, 0.10011, 24},     // just above 1.0001
        {0.0, 0.0, 3},          // an empty analysis fails on methane first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.methane << " + " << c.nitrogen);
        Composition x{};
        x[kMethane] = c.methane;
        x[kNitrogen] = c.nitrogen;
        EXPECT_EQ(run(10.0, 300.0, x).status, c.status);
    }
    // The fixtures above do hit the limits themselves.
    EXPECT_EQ(0.9 + 0.0999, 0.9999);
    EXPECT_EQ(0.9 + 0.1001, 1.0001);
}

TEST(AgaDetailNormalisation, ScaledAnalysisGivesTheSameGas) {
    // Fractions are normalised before use: an analysis scaled to a sum at
    // either end of the accepted band describes the same gas.
    for (const Composition* gas : {&kGulfCoast, &kFullAnalysis}) {
        const Outcome reference = run(8.0, 280.0, *gas);
        ASSERT_EQ(reference.status, 0);
        for (double scale : {0.99991, 1.00009}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale);
            Composition scaled = *gas;
            for (double& fraction : scaled) {
                fraction *= scale;
            }
            const Outcome outcome = run(8.0, 280.0, scaled);
            ASSERT_EQ(outcome.status, 0);
            EXPECT_NEAR(outcome.z, reference.z, 1e-13 * reference.z);
            EXPECT_NEAR(outcome.density, reference.density, 1e-13 * reference.density);
        }
    }
}

// Runs the internal steps on a gas whose fractions sum to exactly 1 (so that
// normalising again changes nothing) after agaCalc has copied it.
struct MixtureTerms {
    double B[OrvoCalcs::kAgaDetailVirialTermCount];
    double Cn[OrvoCalcs::kAgaDetailDensityTermCount];
    double size;
    double molMass;
};

MixtureTerms mixtureTerms(double pressure, double temperature, const Composition& fractions, Outcome* outcome) {
    *outcome = run(pressure, temperature, fractions);
    MixtureTerms terms{};
    OrvoCalcs::calcOneTimeCompOfAGA3(terms.B, terms.Cn, &terms.size, &terms.molMass);
    return terms;
}

TEST(AgaDetailDensitySearch, FoundDensityReproducesThePressure) {
    // Dense and dilute states: the density returned gives back the pressure
    // within the tolerance, Z is the one of that very density, and the mass
    // density is the molar mass times it.
    struct Case {
        double pressure;
        double temperature;
        const Composition* fractions;
    };
    const Case cases[] = {
        {65.0, 225.0, &kEkofisk},   {65.0, 225.0, &kGulfCoast}, {40.0, 225.0, &kEkofisk}, {23.13, 237.07, &kEkofisk},
        {12.0, 250.0, &kGulfCoast}, {6.0, 300.0, &kGulfCoast},  {0.5, 350.0, &kEkofisk},  {1e-5, 300.0, &kGulfCoast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << " MPa, " << c.temperature << " K");
        Outcome outcome{};
        MixtureTerms terms = mixtureTerms(c.pressure, c.temperature, *c.fractions, &outcome);
        ASSERT_EQ(outcome.status, 0);

        double z = 0.0;
        double molarDensity = kSentinel;
        ASSERT_EQ(OrvoCalcs::calcCompFctAndMolDensAGA3(terms.B, terms.Cn, c.pressure, c.temperature, terms.size, &z,
                                                       &molarDensity),
                  DensitySearch::kFound);
        EXPECT_GT(molarDensity, 1e-6);
        EXPECT_LT(molarDensity, 40.0);

        double pressureBack = 0.0;
        double zBack = 0.0;
        OrvoCalcs::determinePandZfromDm(molarDensity, c.temperature, &pressureBack, terms.size, &zBack, terms.B,
                                        terms.Cn);
        EXPECT_LE(std::fabs(pressureBack - c.pressure), 5e-10);
        EXPECT_EQ(zBack, z);
        EXPECT_EQ(outcome.z, z);
        EXPECT_EQ(outcome.density, terms.molMass * molarDensity);
    }
}

TEST(AgaDetailDensitySearch, WithoutSignChangeNoDensityIsWritten) {
    Outcome outcome{};
    MixtureTerms terms = mixtureTerms(6.0, 300.0, kGulfCoast, &outcome);
    ASSERT_EQ(outcome.status, 0);
    struct Case {
        double pressure;
        DensitySearch result;
    };
    // Far above the pressure at 40 mol/dm3, and below the one at 1e-6 mol/dm3.
    const Case cases[] = {
        {1e6, DensitySearch::kNoSignChange},
        {1e-7, DensitySearch::kBelowLowerEnd},
        {0.0, DensitySearch::kBelowLowerEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << " MPa");
        double z = 0.0;
        double molarDensity = kSentinel;
        EXPECT_EQ(
            OrvoCalcs::calcCompFctAndMolDensAGA3(terms.B, terms.Cn, c.pressure, 300.0, terms.size, &z, &molarDensity),
            c.result);
        EXPECT_EQ(molarDensity, kSentinel);
    }
}

TEST(AgaDetailNoDensity, LowPressureGivesTheIdealGasLimit) {
    // Methane's single-precision molar mass, so that the limit is exact.
    constexpr double kMethaneMolarMass = 16.042999267578125;
    constexpr double kR = 0.00831451;

    for (double temperature : {225.0, 300.0, 350.0}) {
        SCOPED_TRACE(testing::Message() << temperature << " K");
        const Outcome zero = run(0.0, temperature, kPureMethane);
        ASSERT_EQ(zero.status, 0);
        EXPECT_EQ(zero.z, 1.0);
        EXPECT_EQ(zero.density, 0.0);
        EXPECT_FALSE(std::signbit(run(-0.0, temperature, kPureMethane).density));

        const Outcome low = run(1e-7, temperature, kPureMethane);
        ASSERT_EQ(low.status, 0);
        EXPECT_EQ(low.z, 1.0);
        EXPECT_DOUBLE_EQ(low.density, kMethaneMolarMass * 1e-7 / (kR * temperature));
    }

    // At 300 K the search starts at about 2.494e-6 MPa: the limit below it and
    // the search result above it join up, apart from the second virial part
    // B*D (about 4e-8 at 1e-6 mol/dm3).
    const Outcome below = run(2.4e-6, 300.0, kPureMethane);
    const Outcome above = run(2.6e-6, 300.0, kPureMethane);
    ASSERT_EQ(below.status, 0);
    ASSERT_EQ(above.status, 0);
    EXPECT_EQ(below.z, 1.0);
    EXPECT_LT(above.z, 1.0);
    EXPECT_NEAR(above.z, 1.0, 1e-7);
    EXPECT_NEAR((above.density / 2.6e-6) / (below.density / 2.4e-6), 1.0, 1e-7);
}

TEST(AgaDetailNoDensity, NonConvergingSearchReportsNoDensity) {
    // Beyond the fold of the gas branch the search runs out of iterations.
    for (double pressure : {4.32, 4.45}) {
        SCOPED_TRACE(testing::Message() << pressure << " MPa");
        Outcome outcome{};
        MixtureTerms terms = mixtureTerms(pressure, 225.0, kFoldingGas, &outcome);
        EXPECT_EQ(outcome.status, OrvoCalcs::kAgaDetailNoDensityFound);

        double z = 0.0;
        double molarDensity = kSentinel;
        EXPECT_EQ(
            OrvoCalcs::calcCompFctAndMolDensAGA3(terms.B, terms.Cn, pressure, 225.0, terms.size, &z, &molarDensity),
            DensitySearch::kNotConverged);
        EXPECT_EQ(molarDensity, 0.0);
    }
    // Just below the fold the same gas has a density.
    EXPECT_EQ(run(4.3, 225.0, kFoldingGas).status, 0);
}

TEST(AgaDetailState, SuccessiveCallsAreIndependent) {
    const Outcome first = run(6.0, 300.0, kFullAnalysis);
    ASSERT_EQ(first.status, 0);

    // Calls in between that leave other gases, failed checks and the other
    // ways out of the search in the working storage.
    Composition badSum = kAmarillo;
    badSum[kMethane] = 0.5;
    Composition badCarbonDioxide = kAmarillo;
    badCarbonDioxide[kCarbonDioxide] = 0.31;
    EXPECT_EQ(run(65.0, 225.0, kEkofisk).status, 0);
    EXPECT_EQ(run(6.0, 300.0, badSum).status, 24);
    EXPECT_EQ(run(6.0, 300.0, badCarbonDioxide).status, 5);
    EXPECT_EQ(run(1e-7, 300.0, kGulfCoast).status, 0);
    EXPECT_EQ(run(4.45, 225.0, kFoldingGas).status, OrvoCalcs::kAgaDetailNoDensityFound);
    EXPECT_EQ(run(6.0, 300.0, withMethaneBalance(kEthane, 0.2)).status, 0);

    const Outcome again = run(6.0, 300.0, kFullAnalysis);
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(again.z, first.z);
    EXPECT_EQ(again.density, first.density);
}

}  // namespace
