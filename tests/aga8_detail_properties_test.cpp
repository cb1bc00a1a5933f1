#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "gas/aga8_detail_coefficients.hpp"
#include "gas/aga8_detail_double_coefficients.hpp"
#include "gas/aga8_detail_internal.hpp"
#include "gas/aga8_detail_properties.hpp"
#include "gas/model_caches.hpp"
#include "gas_property_checks.hpp"
#include "gas_property_reference_points.hpp"
#include "orvocalcs/gas_calculations.hpp"
#include "orvocalcs/gas_properties.hpp"

namespace OrvoCalcs {
namespace {

using propertychecks::expectClose;
using propertychecks::expectReferenceOutputs;
using propertychecks::sameBits;
using reference::compositionOf;

constexpr double kR = 8.31451;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Composition kGulfCoast = compositionOf(reference::kGulfCoast, std::size(reference::kGulfCoast));
const Composition kEkofisk = compositionOf(reference::kEkofisk, std::size(reference::kEkofisk));
const Composition kMethane = compositionOf({{Component::Methane, 1.0}});
// Every component, each within the method's limits.
const Composition kFullAnalysis = compositionOf({
    {Component::Methane, 0.8056},        {Component::Nitrogen, 0.03},        {Component::CarbonDioxide, 0.02},
    {Component::Ethane, 0.06},           {Component::Propane, 0.02},         {Component::Water, 0.0001},
    {Component::HydrogenSulfide, 0.005}, {Component::Hydrogen, 0.02},        {Component::CarbonMonoxide, 0.01},
    {Component::Oxygen, 0.005},          {Component::IsoButane, 0.005},      {Component::NormalButane, 0.006},
    {Component::IsoPentane, 0.002},      {Component::NormalPentane, 0.0025}, {Component::NormalHexane, 0.0008},
    {Component::NormalHeptane, 0.0004},  {Component::NormalOctane, 0.0003},  {Component::NormalNonane, 0.0002},
    {Component::NormalDecane, 0.0001},   {Component::Helium, 0.003},         {Component::Argon, 0.004},
});

// Carbon dioxide, hydrogen sulfide and water at their limits: the terms of
// the quadrupole, dipole and association parameters.
const Composition kSour = compositionOf({
    {Component::Methane, 0.64985},
    {Component::CarbonDioxide, 0.3},
    {Component::HydrogenSulfide, 0.01},
    {Component::Water, 0.00015},
    {Component::Ethane, 0.04},
});

GasProperties at(double pressureMPa, double T, const Composition& gas) {
    return computeAga8DetailProperties(Aga8DetailInput{pressureMPa, T, gas});
}

// ---- Reference states ---------------------------------------------------------

TEST(Aga8DetailPropertiesReference, ReproducesTheReferenceStates) {
    // The reference holds the published coefficients, as the properties do
    // (aga8_detail_double_coefficients.hpp): what is left is the rounding of
    // the arithmetic, a few 1e-14.
    for (const reference::State& state : reference::kStates) {
        SCOPED_TRACE(state.name);
        const Composition gas = compositionOf(state.fractions, state.fractionCount);
        const reference::Outputs& r = state.detail;
        const double T = state.temperatureK;
        const GasProperties p = at(state.pressureKPa / 1000.0, T, gas);
        // The gas of all components has more helium than the method's
        // limits allow (and 400 K lies outside its range).
        const bool inRange = state.fractions != reference::kAllComponents;
        EXPECT_EQ(p.status, inRange ? kGasPropertiesOk : kGasPropertiesOutsideNormalRange);
        expectClose("density", p.molarDensityMolPerDm3, r.density, 1e-9);
        expectClose("Z", p.compressibilityFactor, r.z, 1e-9);
        expectReferenceOutputs(p, r, T, kR, 1e-8);
    }
}

// ---- The coefficients ---------------------------------------------------------------

TEST(Aga8DetailPropertiesCoefficients, RoundToThoseOfTheDetailMethod) {
    // Two transcriptions of the same published tables: the properties' holds
    // the nearest doubles, the method's own their single-precision roundings
    // (a_13 and a_35 excepted, which it holds as doubles too).
    namespace single = aga8detail;
    namespace published = aga8detail::published;
    auto rounded = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    for (int i = 0; i < published::kComponentCount; ++i) {
        SCOPED_TRACE(componentName(static_cast<Component>(i)));
        const published::ComponentParameters& c = published::kComponents[i];
        EXPECT_EQ(rounded(c.M), single::M[i]);
        EXPECT_EQ(rounded(c.E), single::E[i]);
        EXPECT_EQ(rounded(c.K), single::K[i]);
        EXPECT_EQ(rounded(c.G), single::G[i]);
        EXPECT_EQ(rounded(c.Q), single::Q[i]);
        EXPECT_EQ(rounded(c.F), single::F[i]);
        EXPECT_EQ(rounded(c.S), single::S[i]);
        EXPECT_EQ(rounded(c.W), single::W[i]);
    }
    for (int n = 0; n < published::kTermCount; ++n) {
        SCOPED_TRACE(testing::Message() << "term " << n + 1);
        const published::Term& t = published::kTerms[n];
        const bool heldAsDouble = n + 1 == 13 || n + 1 == 35;
        EXPECT_EQ(heldAsDouble ? t.a : rounded(t.a), single::a[n]);
        EXPECT_EQ(t.u, single::u[n]);
        EXPECT_EQ(t.b, single::b[n]);
        EXPECT_EQ(t.c, single::c[n]);
        EXPECT_EQ(t.k, single::k[n]);
        EXPECT_EQ(t.g, single::g[n]);
        EXPECT_EQ(t.q, single::q[n]);
        EXPECT_EQ(t.f, single::f[n]);
        EXPECT_EQ(t.s, single::s[n]);
        EXPECT_EQ(t.w, single::w[n]);
    }
    // Every pair, listed or not (1 in all four), each listed once.
    for (int i = 0; i < published::kComponentCount; ++i) {
        for (int j = 0; j < published::kComponentCount; ++j) {
            SCOPED_TRACE(testing::Message() << componentName(static_cast<Component>(i)) << ", "
                                            << componentName(static_cast<Component>(j)));
            published::BinaryParameters pair{};
            pair.E = pair.U = pair.K = pair.G = 1.0;
            int listed = 0;
            for (const published::BinaryParameters& p : published::kBinaryPairs) {
                if (static_cast<int>(p.first) == i && static_cast<int>(p.second) == j) {
                    pair = p;
                    ++listed;
                }
            }
            EXPECT_LE(listed, 1);
            EXPECT_EQ(rounded(pair.E), single::Eij[i][j]);
            EXPECT_EQ(rounded(pair.U), single::Uij[i][j]);
            EXPECT_EQ(rounded(pair.K), single::Kij[i][j]);
            EXPECT_EQ(rounded(pair.G), single::Gij[i][j]);
        }
    }
}

// ---- The detail method's own Z and density --------------------------------------------

struct StateCase {
    const char* name;
    double pressureMPa;
    double temperatureK;
    const Composition* gas;
};

const StateCase kStates[] = {
    {"gulf coast, pipeline", 6.0, 283.15, &kGulfCoast},
    {"gulf coast, dense", 65.0, 225.0, &kGulfCoast},
    {"ekofisk, cold", 23.0, 237.0, &kEkofisk},
    {"full analysis", 12.0, 250.0, &kFullAnalysis},
    {"full analysis, hot", 3.0, 350.0, &kFullAnalysis},
    {"methane, near ambient", 0.101325, 288.15, &kMethane},
    {"sour, cold", 8.0, 225.0, &kSour},
};

TEST(Aga8DetailProperties, ZAndDensityThoseOfTheDetailMethod) {
    // The same equation, but computeAga8Detail holds its coefficients in
    // single precision (and takes the fifth roots of the mixture parameters
    // with the single-precision 0.2). At the same density its pressure
    // differs by up to 8e-7 of P at 225 to 250 K, where the terms in T^-23
    // and U^23 magnify the rounding, and by at most 1.1e-7 from 280 K up
    // (measured over the whole range on gases up to the fractions' limits,
    // wherever both find the same root); 1e-6 is allowed. Density and Z move
    // by that share of P over rho dP/drho, which is several times P near a
    // rich gas's phase boundary and a fraction of it at liquid-like
    // densities; add the 5e-10 MPa at which its search stops and, for the
    // mass density, its molar masses (up to 5.2e-8 off).
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        const GasProperties p = at(c.pressureMPa, c.temperatureK, *c.gas);
        const GasResult r = computeAga8Detail(Aga8DetailInput{c.pressureMPa, c.temperatureK, *c.gas});
        ASSERT_EQ(p.status, kGasPropertiesOk);
        ASSERT_EQ(r.status, 0);
        const double stiffness = p.molarDensityMolPerDm3 * p.dPdRhoMPaDm3PerMol;
        const double densityShare = (1e-6 * c.pressureMPa + 1e-9) / stiffness;
        expectClose("mass density", p.massDensityKgPerM3, r.density, densityShare + 6e-8);
        expectClose("Z", p.compressibilityFactor, r.compressibilityFactor, densityShare + 1e-9 / c.pressureMPa);
    }
}

TEST(Aga8DetailProperties, OutputsSatisfyTheThermodynamicRelations) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        const GasProperties p = at(c.pressureMPa, c.temperatureK, *c.gas);
        ASSERT_EQ(p.status, kGasPropertiesOk);
        propertychecks::expectConsistent(p, c.temperatureK, kR);
    }
}

TEST(Aga8DetailProperties, DerivativesMatchDifferences) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        // Both neighbours of the range's corner states must lie inside it.
        const double P = std::min(c.pressureMPa, 64.0);
        const double T = std::clamp(c.temperatureK, 226.0, 349.0);
        propertychecks::expectPressureTemperatureDerivatives(
            [&c](double pressure, double temperature) { return at(pressure, temperature, *c.gas); }, P, T, kR);
    }
}

// ---- The ideal-gas limit --------------------------------------------------------------

TEST(Aga8DetailProperties, EveryComponentReachesItsReferenceState) {
    // h = 0 at 298.15 K and s = 0 at 298.15 K, 101.325 kPa for each pure
    // ideal gas.
    const double T0 = 298.15;
    const double P = 1e-10;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        SCOPED_TRACE(componentName(static_cast<Component>(i)));
        Composition pure{};
        pure.moleFraction[i] = 1.0;
        const GasProperties p = at(P, T0, pure);
        // Only methane is within the method's limits on its own.
        ASSERT_EQ(p.status, i == 0 ? kGasPropertiesOk : kGasPropertiesOutsideNormalRange);
        EXPECT_NEAR(p.compressibilityFactor, 1.0, 1e-8);
        EXPECT_NEAR(p.enthalpyJPerMol, 0.0, 1e-3);
        EXPECT_NEAR(p.entropyJPerMolK, -kR * std::log(P / 0.101325), 1e-5);
        EXPECT_NEAR(p.isobaricHeatCapacityJPerMolK - p.isochoricHeatCapacityJPerMolK, kR, 1e-6);
    }
}

TEST(Aga8DetailProperties, IdealGasPartIsThatOfGerg2008WithTheMethodsR) {
    // Where the residual parts vanish both methods give the ideal gas of the
    // same terms. GERG-2008 scales all of them but ln(rho/rho0) by R*/R, R*
    // being the detail method's R, and adds (R*/R - 1) T0/T so that h stays
    // 0 at T0: its Cp is lower by R* - R (its ideal gas has Cp - Cv = R) and
    // its H by (R* - R)(T - T0).
    const double T = 320.0;
    const double difference = kR - 8.314472;
    const GasProperties detail = at(1e-10, T, kFullAnalysis);
    const GasProperties gerg = computeGerg2008({1e-10, T, kFullAnalysis, DensityRoot::Stable});
    expectClose("Cp", detail.isobaricHeatCapacityJPerMolK - difference, gerg.isobaricHeatCapacityJPerMolK, 1e-9);
    expectClose("H", detail.enthalpyJPerMol - difference * (T - 298.15), gerg.enthalpyJPerMol, 1e-9, kR * T);
}

// ---- Statuses --------------------------------------------------------------------------

TEST(Aga8DetailProperties, RefusedInputsEachTheirOwnStatus) {
    Composition nanFraction = kGulfCoast;
    nanFraction[Component::Ethane] = kNaN;
    Composition negative = kGulfCoast;
    negative[Component::Ethane] = -0.001;
    negative[Component::Methane] += 0.019186;
    Composition high = kGulfCoast;
    high[Component::Methane] += 1.1e-4;
    struct Case {
        const char* name;
        double pressureMPa;
        double temperatureK;
        const Composition* gas;
        int32_t status;
    };
    const Case cases[] = {
        {"pressure NaN", kNaN, 300.0, &kGulfCoast, kGasPropertiesNotFinite},
        {"fraction NaN", 6.0, 300.0, &nanFraction, kGasPropertiesNotFinite},
        {"temperature 0", 6.0, 0.0, &kGulfCoast, kGasPropertiesTemperatureNotPositive},
        {"pressure 0", 0.0, 300.0, &kGulfCoast, kGasPropertiesPressureNotPositive},
        {"fraction negative", 6.0, 300.0, &negative, kGasPropertiesNegativeFraction},
        {"sum above 1 + 1e-4", 6.0, 300.0, &high, kGasPropertiesFractionSum},
        {"no density that high", 1e4, 300.0, &kGulfCoast, kGasPropertiesNoDensity},
        // P / (R T) overflows: no density can be checked against it.
        {"the largest pressure", std::numeric_limits<double>::max(), 31.0, &kGulfCoast, kGasPropertiesNoDensity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GasProperties refused{};
        refused.status = c.status;
        EXPECT_TRUE(sameBits(at(c.pressureMPa, c.temperatureK, *c.gas), refused))
            << at(c.pressureMPa, c.temperatureK, *c.gas).status;
    }
}

TEST(Aga8DetailProperties, WarnsWhereTheDetailMethodRefuses) {
    // Status 0 exactly where computeAga8Detail computes, 50 (with values)
    // elsewhere: at the ends of its pressure and temperature ranges and of a
    // fraction's limits.
    Composition helium = kGulfCoast;
    helium[Component::Helium] = 0.005;
    helium[Component::Methane] -= 0.005;
    Composition tooMuchHelium = helium;
    tooMuchHelium[Component::Helium] = 0.0051;
    tooMuchHelium[Component::Methane] -= 0.0001;
    struct Case {
        double pressureMPa;
        double temperatureK;
        const Composition* gas;
    };
    const Case cases[] = {
        {65.0, 300.0, &kGulfCoast},   {std::nextafter(65.0, 100.0), 300.0, &kGulfCoast},
        {6.0, 225.0, &kGulfCoast},    {6.0, std::nextafter(225.0, 0.0), &kGulfCoast},
        {6.0, 350.0, &kGulfCoast},    {6.0, std::nextafter(350.0, 400.0), &kGulfCoast},
        {6.0, 400.0, &kGulfCoast},    {6.0, 300.0, &helium},
        {6.0, 300.0, &tooMuchHelium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressureMPa << " MPa, " << c.temperatureK << " K");
        const GasProperties p = at(c.pressureMPa, c.temperatureK, *c.gas);
        const GasResult r = computeAga8Detail(Aga8DetailInput{c.pressureMPa, c.temperatureK, *c.gas});
        EXPECT_EQ(p.status, r.status == 0 ? kGasPropertiesOk : kGasPropertiesOutsideNormalRange)
            << "detail method status " << r.status;
        propertychecks::expectConsistent(p, c.temperatureK, kR);
    }
}

// ---- The detail method, caches and threads ---------------------------------------------------

struct DetailOutcome {
    int32_t status;
    double z;
    double density;
};

// The detail method's own calls, with property calls of new gases between
// them or not: the properties share no per-thread state with the method
// (its working composition, its caches) and must leave its results as they
// are.
std::vector<DetailOutcome> detailSequence(bool withProperties) {
    std::vector<DetailOutcome> outcomes;
    const Composition* gases[] = {&kGulfCoast, &kEkofisk, &kFullAnalysis, &kMethane};
    for (int k = 0; k < 24; ++k) {
        const Composition& gas = *gases[k % 4];
        if (withProperties) {
            Composition other = gas;
            other[Component::Methane] -= 1e-9 * (k + 1);
            other[Component::Nitrogen] += 1e-9 * (k + 1);
            at(7.0, 260.0 + k, other);
            at(3.0, 400.0, gas);
        }
        DetailOutcome o{0, -1.0, -1.0};
        o.status = agaCalc(2.0 + k, 230.0 + 5.0 * k, gas.moleFraction, &o.z, &o.density);
        outcomes.push_back(o);
    }
    return outcomes;
}

TEST(Aga8DetailProperties, LeaveTheDetailMethodsResultsAlone) {
    clearGasModelCaches();
    const std::vector<DetailOutcome> alone = detailSequence(false);
    clearGasModelCaches();
    const std::vector<DetailOutcome> between = detailSequence(true);
    ASSERT_EQ(alone.size(), between.size());
    for (std::size_t k = 0; k < alone.size(); ++k) {
        EXPECT_EQ(alone[k].status, between[k].status) << k;
        EXPECT_EQ(std::memcmp(&alone[k].z, &between[k].z, sizeof(double)), 0) << k;
        EXPECT_EQ(std::memcmp(&alone[k].density, &between[k].density, sizeof(double)), 0) << k;
    }
}

// More gases than the cache holds, alternating with repeats.
std::vector<GasProperties> propertySequence(bool uncached) {
    const Composition* gases[] = {&kGulfCoast, &kEkofisk, &kFullAnalysis, &kMethane};
    std::vector<GasProperties> results;
    for (int k = 0; k < 40; ++k) {
        if (uncached) aga8detail::clearPropertyCaches();
        Composition gas = *gases[(k * 3) % 4];
        gas[Component::Methane] -= 1e-6 * (k % 6);
        gas[Component::Nitrogen] += 1e-6 * (k % 6);
        results.push_back(at(1.0 + 1.5 * k, 226.0 + 3.0 * k, gas));
    }
    return results;
}

TEST(Aga8DetailProperties, EveryThreadGetsTheBitsOfAFullComputation) {
    propertychecks::expectSameOnEveryThread([] { return propertySequence(false); }, propertySequence(true));
}

}  // namespace
}  // namespace OrvoCalcs
