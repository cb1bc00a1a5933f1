/*
 * Runs the GERG-2008 property model through its public calls and checks the results in several
 * independent ways: against tabulated states, against thermodynamic relations and central
 * differences, in the ideal-gas limit, and for the choice among density roots, the statuses and
 * the cache. Most tests go through two helpers, at() for a given pressure and atDensity() for a
 * given density. Feeding a density found by the first to the second shows that it really gives the
 * pressure asked for. The last test compares cached runs on many threads with a run whose caches
 * are emptied before each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "gas/gerg2008.hpp"
#include "gas/gerg2008_density.hpp"
#include "gas/gerg2008_residual.hpp"
#include "gas_property_checks.hpp"
#include "gas_property_reference_points.hpp"
#include "orvocalcs/gas_properties.hpp"

namespace OrvoCalcs {
namespace {

using propertychecks::expectClose;
using propertychecks::expectReferenceOutputs;
using propertychecks::sameBits;
using reference::compositionOf;

// J/(mol K). The tabulated Z values rest on this very value; a constant of 8.31446 would be off by
// 1.4e-6 relative, far more than the 1e-9 and 1e-8 allowed below.
constexpr double kR = 8.314472;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 12-component natural gas.
const Composition kNaturalGas = compositionOf({{Component::Methane, 0.9},
                                               {Component::Nitrogen, 0.03},
                                               {Component::CarbonDioxide, 0.01},
                                               {Component::Ethane, 0.04},
                                               {Component::Propane, 0.01},
                                               {Component::IsoButane, 0.003},
                                               {Component::NormalButane, 0.003},
                                               {Component::IsoPentane, 0.001},
                                               {Component::NormalPentane, 0.001},
                                               {Component::NormalHexane, 0.0005},
                                               {Component::NormalHeptane, 0.0003},
                                               {Component::Helium, 0.0012}});
// Rich in propane and the butanes: well below 275 K its pressure has a loop.
const Composition kRichGas = compositionOf({{Component::Methane, 0.6},
                                            {Component::Ethane, 0.1},
                                            {Component::Propane, 0.15},
                                            {Component::NormalButane, 0.1},
                                            {Component::NormalPentane, 0.05}});
// Used at 8 MPa and 300 K, inside the normal range, and at 60 MPa and 500 K, outside it.
const Composition kHydrogenBlend = compositionOf({{Component::Methane, 0.8},
                                                  {Component::Hydrogen, 0.15},
                                                  {Component::CarbonDioxide, 0.03},
                                                  {Component::Nitrogen, 0.02}});

// Leaves the model to find the density for the pressure. The root choice matters only where the
// pressure has more than one valid density, so most callers take the default.
GasProperties at(double pressureMPa, double T, const Composition& gas, DensityRoot root = DensityRoot::Stable) {
    return computeGerg2008(Gerg2008Input{pressureMPa, T, gas, root});
}

// Takes the density as given, so no root is chosen. That makes it a check on densities returned by
// at().
GasProperties atDensity(double rho, double T, const Composition& gas) {
    return computeGerg2008AtDensity(Gerg2008DensityInput{rho, T, gas});
}

// ---- Reference states ---------------------------------------------------------

// Every output against the reference, the reference's units converted.

TEST(Gerg2008Reference, ReproducesTheReferenceStates) {
    for (const reference::State& state : reference::kStates) {
        SCOPED_TRACE(state.name);
        const Composition gas = compositionOf(state.fractions, state.fractionCount);
        const reference::Outputs& r = state.gerg2008;
        const double T = state.temperatureK;
        // The tables give kPa, the model takes MPa.
        const double P = state.pressureKPa / 1000.0;
        const GasProperties p = at(P, T, gas);
        // 50 MPa lies outside the normal range.
        EXPECT_EQ(p.status, P > 35.0 ? kGasPropertiesOutsideNormalRange : kGasPropertiesOk);
        EXPECT_EQ(p.densityRootCount, 1);
        expectClose("density", p.molarDensityMolPerDm3, r.density, 1e-9);
        expectClose("Z", p.compressibilityFactor, r.z, 1e-9);
        expectReferenceOutputs(p, r, T, kR, 1e-8);
        expectClose("d2P/dT drho", p.d2PdTdRhoMPaDm3PerMolK * 1000.0, r.d2PdTD, 1e-8);
        // A can come close to zero, so the tolerance is taken on R T where that is larger. In the
        // 250 K state of the 21-component gas A is 585 J/mol and R T is 2079 J/mol, which allows
        // an error of 2.1e-5 J/mol.
        expectClose("A", p.helmholtzEnergyJPerMol, r.A, 1e-8, kR * T);

        // At the reference density the pressure comes back.
        const GasProperties d = atDensity(r.density, T, gas);
        // A density carries no pressure of its own to judge, so the 50 MPa state must get its
        // range warning from the pressure computed here.
        EXPECT_EQ(d.status, p.status);
        expectClose("pressure at the density", d.pressureMPa, P, 1e-9);
        expectReferenceOutputs(d, r, T, kR, 1e-8);
    }
}

// ---- Thermodynamic consistency ----------------------------------------------------

struct StateCase {
    // gas points to one of the constant compositions above. The unqualified kStates below is a
    // table of these cases; the tabulated results are reached as reference::kStates.
    const char* name;
    double pressureMPa;
    double temperatureK;
    const Composition* gas;
    DensityRoot root;
};

// Gas, dense, hot, cold liquid-like and the two roots of a rich gas.
const StateCase kStates[] = {
    {"natural gas, pipeline", 6.0, 283.15, &kNaturalGas, DensityRoot::Stable},
    {"natural gas, dense", 30.0, 250.0, &kNaturalGas, DensityRoot::Stable},
    {"natural gas, hot", 10.0, 440.0, &kNaturalGas, DensityRoot::Stable},
    {"natural gas, near ambient", 0.101325, 288.15, &kNaturalGas, DensityRoot::Stable},
    {"natural gas, liquid", 1.0, 110.0, &kNaturalGas, DensityRoot::Stable},
    {"hydrogen blend", 8.0, 300.0, &kHydrogenBlend, DensityRoot::Stable},
    {"rich gas, gas-like root", 2.0, 250.0, &kRichGas, DensityRoot::GasLike},
    {"rich gas, liquid-like root", 2.0, 250.0, &kRichGas, DensityRoot::LiquidLike},
};

TEST(Gerg2008Consistency, OutputsSatisfyTheThermodynamicRelations) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        const GasProperties p = at(c.pressureMPa, c.temperatureK, *c.gas, c.root);
        // Stops the test before the relations are evaluated, because a refused result has zero
        // density and the checks divide by it.
        ASSERT_EQ(p.status, kGasPropertiesOk);
        propertychecks::expectConsistent(p, c.temperatureK, kR);
    }
}

TEST(Gerg2008Consistency, DerivativesMatchDifferencesAtPressure) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        propertychecks::expectPressureTemperatureDerivatives(
            [&c](double P, double T) { return at(P, T, *c.gas, c.root); }, c.pressureMPa, c.temperatureK, kR);
    }
}

// The same idea as at pressure, but with density and temperature as the variables, so each
// difference holds the other one exactly fixed and no root search adds its error.
TEST(Gerg2008Consistency, DerivativesMatchDifferencesAtDensity) {
    // A relative step. The central difference then errs by about h squared, 1e-10, and rounding
    // adds about 1e-11, so the tolerance of 1e-7 leaves room for strong curvature.
    const double h = 1e-5;
    const double tolerance = 1e-7;
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        const double T = c.temperatureK;
        // The root choice is used only here, to find the density of the listed state. The centre
        // and its four neighbours are then all computed from density.
        const double rho = at(c.pressureMPa, T, *c.gas, c.root).molarDensityMolPerDm3;
        const GasProperties p = atDensity(rho, T, *c.gas);
        const GasProperties rhoUp = atDensity(rho * (1.0 + h), T, *c.gas);
        const GasProperties rhoDown = atDensity(rho * (1.0 - h), T, *c.gas);
        const GasProperties tUp = atDensity(rho, T * (1.0 + h), *c.gas);
        const GasProperties tDown = atDensity(rho, T * (1.0 - h), *c.gas);
        const double dRho = 2.0 * h * rho;
        const double dT = 2.0 * h * T;
        auto byRho = [&](double GasProperties::*m) { return (rhoUp.*m - rhoDown.*m) / dRho; };
        auto byT = [&](double GasProperties::*m) { return (tUp.*m - tDown.*m) / dT; };

        expectClose("dP/drho", byRho(&GasProperties::pressureMPa), p.dPdRhoMPaDm3PerMol, tolerance);
        // The second derivative passes through zero at some densities, where a purely relative
        // tolerance would shrink to nothing, so (dP/drho) / rho sets a lower bound on the scale.
        expectClose("d2P/drho2", byRho(&GasProperties::dPdRhoMPaDm3PerMol), p.d2PdRho2MPaDm6PerMol2, tolerance,
                    p.dPdRhoMPaDm3PerMol / rho);
        expectClose("dP/dT", byT(&GasProperties::pressureMPa), p.dPdTMPaPerK, tolerance);
        expectClose("d2P/dT drho", byT(&GasProperties::dPdRhoMPaDm3PerMol), p.d2PdTdRhoMPaDm3PerMolK, tolerance);
        // The mixed derivative is reached in both orders, as the temperature slope of dP/drho and
        // as the density slope of dP/dT. Both must give the one output field.
        expectClose("d2P/drho dT", byRho(&GasProperties::dPdTMPaPerK), p.d2PdTdRhoMPaDm3PerMolK, tolerance);
        expectClose("(dU/dT)_rho = Cv", byT(&GasProperties::internalEnergyJPerMol), p.isochoricHeatCapacityJPerMolK,
                    tolerance);
        expectClose("(dA/dT)_rho = -S", byT(&GasProperties::helmholtzEnergyJPerMol), -p.entropyJPerMolK, tolerance, kR);
        // The factor 1000 turns MPa dm3/mol, which is kJ/mol, into J/mol.
        expectClose("(dA/drho)_T = P/rho^2", byRho(&GasProperties::helmholtzEnergyJPerMol),
                    1000.0 * p.pressureMPa / (rho * rho), tolerance);
    }
}

// ---- The ideal-gas limit --------------------------------------------------------------

TEST(Gerg2008IdealGas, EveryComponentReachesItsReferenceState) {
    // Each pure ideal gas has h = 0 at 298.15 K and s = 0 at 298.15 K and
    // 101.325 kPa. At 1e-10 MPa the residual part adds less than 1e-6 J/mol
    // to H; the (R*/R - 1) T0/T term of the ideal part is worth 0.011 J/mol.
    const double T0 = 298.15;
    const double P = 1e-10;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        SCOPED_TRACE(componentName(static_cast<Component>(i)));
        Composition pure{};
        // A single component has no entropy of mixing, so the entropy depends only on its own
        // reference state and the pressure.
        pure.moleFraction[i] = 1.0;
        const GasProperties p = at(P, T0, pure);
        ASSERT_EQ(p.status, kGasPropertiesOk);
        EXPECT_NEAR(p.compressibilityFactor, 1.0, 1e-8);
        // The tolerance is below the 0.011 J/mol of the term named above, so leaving that term out
        // would fail here.
        EXPECT_NEAR(p.enthalpyJPerMol, 0.0, 1e-3);
        // The pressure is far below 101.325 kPa, so the entropy is not 0 but -R ln(1e-10 /
        // 0.101325) = 172.41 J/(mol K), the same for each component.
        EXPECT_NEAR(p.entropyJPerMolK, -kR * std::log(P / 0.101325), 1e-5);
        EXPECT_NEAR(p.isobaricHeatCapacityJPerMolK - p.isochoricHeatCapacityJPerMolK, kR, 1e-6);
    }
}

TEST(Gerg2008IdealGas, MixtureEntropyAndPressureDependence) {
    // Ideal mixing adds -R sum x ln x to the entropy; the ideal gas's
    // entropy falls by R ln 10 for every tenfold pressure.
    double mixing = 0.0;
    for (double x : kNaturalGas.moleFraction) {
        // An absent component adds nothing, but the product cannot be formed for it: log(0) is
        // minus infinity, and 0 times that is NaN.
        if (x > 0.0) mixing -= kR * x * std::log(x);
    }
    const double T0 = 298.15;
    const GasProperties low = at(1e-8, T0, kNaturalGas);
    const GasProperties higher = at(1e-7, T0, kNaturalGas);
    // Mixing ideal gases changes the entropy but not the enthalpy, so the mixture keeps the zero
    // of its components at T0.
    EXPECT_NEAR(low.enthalpyJPerMol, 0.0, 1e-3);
    EXPECT_NEAR(low.entropyJPerMolK, mixing - kR * std::log(1e-8 / 0.101325), 1e-5);
    // R ln 10 is 19.145 J/(mol K).
    EXPECT_NEAR(low.entropyJPerMolK - higher.entropyJPerMolK, kR * std::log(10.0), 1e-7);
    EXPECT_NEAR(low.enthalpyJPerMol, higher.enthalpyJPerMol, 1e-4);
    // The speed of sound of an ideal gas.
    const double ideal = std::sqrt(1000.0 * low.isobaricHeatCapacityJPerMolK / low.isochoricHeatCapacityJPerMolK * kR *
                                   T0 / low.molarMassGPerMol);
    EXPECT_NEAR(low.speedOfSoundMPerS, ideal, 1e-7 * ideal);
}

// ---- Density roots ---------------------------------------------------------------------

TEST(Gerg2008Roots, TwoRootsTheStableOneByDefault) {
    struct Case {
        double pressureMPa;
        double temperatureK;
        uint8_t stableIndex;  // which root has the lower Gibbs energy
    };
    // At 220 K the stable root changes from gas-like at 0.5 MPa to liquid-like at 1.0 MPa, so the
    // pair covers both outcomes at one temperature.
    const Case cases[] = {{2.0, 250.0, 0}, {0.5, 220.0, 0}, {1.0, 220.0, 1}, {0.5, 200.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressureMPa << " MPa, " << c.temperatureK << " K");
        const GasProperties stable = at(c.pressureMPa, c.temperatureK, kRichGas);
        const GasProperties gas = at(c.pressureMPa, c.temperatureK, kRichGas, DensityRoot::GasLike);
        const GasProperties liquid = at(c.pressureMPa, c.temperatureK, kRichGas, DensityRoot::LiquidLike);
        for (const GasProperties* p : {&stable, &gas, &liquid}) {
            ASSERT_EQ(p->status, kGasPropertiesOk);
            EXPECT_EQ(p->densityRootCount, 2);
            // Pressure must rise with density at a returned root; a falling slope marks a state
            // that cannot exist.
            EXPECT_GT(p->dPdRhoMPaDm3PerMol, 0.0);
            // The pressure at the root's density is the one asked for.
            expectClose("pressure", atDensity(p->molarDensityMolPerDm3, c.temperatureK, kRichGas).pressureMPa,
                        c.pressureMPa, 1e-9);
        }
        // Roots are numbered from the lowest density upwards.
        EXPECT_EQ(gas.densityRootIndex, 0);
        EXPECT_EQ(liquid.densityRootIndex, 1);
        EXPECT_LT(gas.molarDensityMolPerDm3 * 4.0, liquid.molarDensityMolPerDm3);
        EXPECT_EQ(stable.densityRootIndex, c.stableIndex);
        // The stable answer has to be one of the two explicit answers to the last bit, including
        // the root count and index, and not merely close to it.
        EXPECT_TRUE(sameBits(stable, c.stableIndex == 0 ? gas : liquid));
        const GasProperties& other = c.stableIndex == 0 ? liquid : gas;
        EXPECT_LT(stable.gibbsEnergyJPerMol, other.gibbsEnergyJPerMol);

        // Between the two lies a root where the pressure falls with
        // density; it is never returned.
        bool fallingRoot = false;
        const double lo = gas.molarDensityMolPerDm3;
        // Divides the gap between the roots into 400 steps. The scan starts one step in, because
        // exactly on the root rounding could put the pressure on either side of the target.
        const double step = (liquid.molarDensityMolPerDm3 - lo) / 400.0;
        GasProperties previous = atDensity(lo + step, c.temperatureK, kRichGas);
        for (int k = 2; k < 400 && !fallingRoot; ++k) {
            const GasProperties next = atDensity(lo + k * step, c.temperatureK, kRichGas);
            // A crossing counts only if the pressure goes from above the target to at or below it
            // while its slope is negative. The two returned roots rise, so neither can satisfy
            // this.
            fallingRoot = previous.pressureMPa > c.pressureMPa && next.pressureMPa <= c.pressureMPa &&
                          next.dPdRhoMPaDm3PerMol < 0.0;
            previous = next;
        }
        EXPECT_TRUE(fallingRoot);
    }
}

TEST(Gerg2008Roots, RisingStretchesOfTheEquationsWavesAreNoRoots) {
    // Well below its critical region the equation's pressure waves between
    // the gas-like and the liquid-like branch and rises through 0.5 MPa once
    // more near 6.9 mol/dm3, where its Gibbs energy is far the lowest: no
    // state of the fluid, never returned.
    const double T = 220.0;
    const double P = 0.5;
    const GasProperties gas = at(P, T, kRichGas, DensityRoot::GasLike);
    const GasProperties liquid = at(P, T, kRichGas, DensityRoot::LiquidLike);
    ASSERT_EQ(gas.densityRootCount, 2);
    bool risingOnTheWave = false;
    for (double rho = 5.0; rho < 9.0 && !risingOnTheWave; rho += 0.01) {
        const GasProperties below = atDensity(rho, T, kRichGas);
        const GasProperties above = atDensity(rho + 0.01, T, kRichGas);
        // The opposite crossing to the falling root: from below the target up to it, with a
        // positive slope. By its slope alone it would pass for a valid density.
        risingOnTheWave = below.pressureMPa < P && above.pressureMPa >= P && above.dPdRhoMPaDm3PerMol > 0.0;
    }
    EXPECT_TRUE(risingOnTheWave);
    // Both returned roots lie outside the scanned stretch from 5 to 9 mol/dm3, so the crossing
    // found there is a different one.
    EXPECT_LT(gas.molarDensityMolPerDm3, 5.0);
    EXPECT_GT(liquid.molarDensityMolPerDm3, 9.0);
    // The default choice must settle on the gas-like root, even though the density on the wave has
    // a lower Gibbs energy.
    EXPECT_TRUE(sameBits(at(P, T, kRichGas), gas));
}

TEST(Gerg2008Roots, NearTheCriticalRegionBetweenTwoLoops) {
    // At 265 K the rich gas's pressure has a small loop near 3.578 MPa and a
    // wave above it: at 3.6 MPa its one root lies between the two.
    const GasProperties p = at(3.6, 265.0, kRichGas);
    ASSERT_EQ(p.status, kGasPropertiesOk);
    EXPECT_EQ(p.densityRootCount, 1);
    EXPECT_GT(p.dPdRhoMPaDm3PerMol, 0.0);
    expectClose("pressure", atDensity(p.molarDensityMolPerDm3, 265.0, kRichGas).pressureMPa, 3.6, 1e-9);
    // These bounds correspond to Z between about 0.23 and 0.33, since R T is 2203 J/mol at 265 K.
    // They tell this root from a thin gas at the same pressure.
    EXPECT_GT(p.molarDensityMolPerDm3, 5.0);
    EXPECT_LT(p.molarDensityMolPerDm3, 7.0);
}

TEST(Gerg2008Roots, LiquidLikeRootsAtLowPressure) {
    // Far below its critical temperature a liquid's pressure changes 1e7
    // times faster than its density: the root is found to its last bits.
    Composition carbonDioxide{};
    carbonDioxide[Component::CarbonDioxide] = 1.0;
    const GasProperties p = at(0.0003, 70.0, carbonDioxide, DensityRoot::LiquidLike);
    // 70 K is below the normal limit of 90 K but within the extended one of 60 K, so the values
    // come with a warning.
    ASSERT_EQ(p.status, kGasPropertiesOutsideNormalRange);
    EXPECT_EQ(p.densityRootCount, 2);
    EXPECT_EQ(p.densityRootIndex, 1);
    // R T is 582 J/mol here, so Z is 5.15e-4 divided by the density in mol/dm3. Staying below 1e-4
    // takes more than 5.15 mol/dm3, which rules out the gas-like root with its Z near 1.
    EXPECT_LT(p.compressibilityFactor, 1e-4);
}

TEST(Gerg2008Roots, ADensityWhosePressureIsNotPositiveIsNoRoot) {
    // Where the pressure's slope is huge (far below the extended range, or on
    // a liquid branch at a pressure near 0) the last bits of a density span a
    // pressure larger than the one asked for; such a density must still give
    // a positive pressure to count, so Z never comes out negative.
    const struct {
        double pressureMPa;
        double temperatureK;
        Composition gas;
        DensityRoot root;
    } cases[] = {
        {46.4863813229572, 32.349889372091248,
         compositionOf({{Component::Methane, 0.58880684249348125},
                        {Component::Nitrogen, 0.083650997041511743},
                        {Component::NormalOctane, 0.11311313493069519},
                        {Component::NormalNonane, 0.21442902553431167}}),
         DensityRoot::GasLike},
        {1.5197906142859598e-47, 193.05882352941177,
         compositionOf({{Component::Methane, 0.32616972671122768},
                        {Component::NormalButane, 2.4170751343817246e-47},
                        {Component::NormalOctane, 0.11873536960261724},
                        {Component::NormalDecane, 0.27641932481597425},
                        {Component::Argon, 0.27867557887018074}}),
         DensityRoot::LiquidLike},
    };
    for (const auto& c : cases) {
        const GasProperties p = at(c.pressureMPa, c.temperatureK, c.gas, c.root);
        // Finding no density is an accepted answer for these states. What must not happen is a
        // returned density with a Z of zero or less, so the checks below apply only when there is
        // one.
        if (p.status == kGasPropertiesNoDensity) continue;
        ASSERT_TRUE(p.status == kGasPropertiesOk || p.status == kGasPropertiesOutsideNormalRange ||
                    p.status == kGasPropertiesOutsideExtendedRange)
            << p.status;
        EXPECT_GT(p.compressibilityFactor, 0.0) << c.pressureMPa << " MPa, " << c.temperatureK << " K";
    }
}

TEST(Gerg2008Roots, OneRootEveryChoiceAlike) {
    // The rich gas appears at 250 K on either side of its loop, at 6.0 and 0.1 MPa; at 2.0 MPa and
    // the same temperature it has two roots.
    const StateCase cases[] = {
        {"pipeline", 6.0, 283.15, &kNaturalGas, DensityRoot::Stable},
        {"rich gas above its loop", 6.0, 250.0, &kRichGas, DensityRoot::Stable},
        {"rich gas below its loop", 0.1, 250.0, &kRichGas, DensityRoot::Stable},
        {"liquid", 1.0, 110.0, &kNaturalGas, DensityRoot::Stable},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GasProperties stable = at(c.pressureMPa, c.temperatureK, *c.gas);
        ASSERT_EQ(stable.status, kGasPropertiesOk);
        EXPECT_EQ(stable.densityRootCount, 1);
        // With a single root the index is 0 even for the cold liquid, so the index alone does not
        // tell gas from liquid.
        EXPECT_EQ(stable.densityRootIndex, 0);
        for (DensityRoot root : {DensityRoot::GasLike, DensityRoot::LiquidLike}) {
            // Asking for a gas-like or liquid-like root is no error when only one exists: either
            // choice returns that root, bit for bit.
            EXPECT_TRUE(sameBits(stable, at(c.pressureMPa, c.temperatureK, *c.gas, root)));
        }
    }
}

TEST(Gerg2008Roots, DensityFormGivesTheSameRoot) {
    const StateCase cases[] = {
        {"pipeline", 6.0, 283.15, &kNaturalGas, DensityRoot::Stable},
        {"hot, dense", 60.0, 500.0, &kHydrogenBlend, DensityRoot::Stable},
        {"two roots, stable", 1.0, 220.0, &kRichGas, DensityRoot::Stable},
        {"two roots, gas-like", 1.0, 220.0, &kRichGas, DensityRoot::GasLike},
        {"two roots, liquid-like", 2.0, 250.0, &kRichGas, DensityRoot::LiquidLike},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Gerg2008Input input{c.pressureMPa, c.temperatureK, *c.gas, c.root};
        const GasProperties p = computeGerg2008(input);
        // The short form returns only Z and the mass density, and both must have the bits of the
        // full computation, so callers can use either without a difference in the last digit.
        const GasResult r = computeGerg2008Density(input);
        // Compared with the full form and not with kGasPropertiesOk, because the case at 60 MPa
        // and 500 K carries a range warning.
        EXPECT_EQ(r.status, p.status);
        EXPECT_EQ(r.densityKind, DensityKind::MassKgPerM3);
        EXPECT_EQ(std::memcmp(&r.compressibilityFactor, &p.compressibilityFactor, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(&r.density, &p.massDensityKgPerM3, sizeof(double)), 0);
    }
}

TEST(Gerg2008Roots, PressureRisesEverywhereWhereOneRootIsAssumed) {
    // Above kSingleRootTau's temperature the search takes the first root it
    // finds: the pressure must rise with density up to the highest density
    // searched, for every pure component and binary.
    auto minimumSlope = [](const double* x) {
        const gerg2008::Mixture& mixture = gerg2008::mixtureOf(x);
        // Dividing the reducing temperature by kSingleRootTau gives the very temperature at which
        // the search starts to rely on a single root, so the shortcut is tested at its limit.
        const gerg2008::TemperatureTerms terms =
            gerg2008::temperatureTerms(mixture, mixture.reducingTemperature / gerg2008::kSingleRootTau);
        // 1 is the slope of an ideal gas in these reduced terms, the value at vanishing density,
        // so the scan can only lower it.
        double lowest = 1.0;
        for (double delta = 0.01; delta <= gerg2008::kMaxReducedDensity; delta += 0.01) {
            const gerg2008::PressureTerms p = gerg2008::pressureTerms(mixture, terms, delta);
            lowest = std::fmin(lowest, 1.0 + p.d1 + p.d2);
        }
        return lowest;
    };
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        // Starting j at i visits each pair once, with i == j standing for the pure component.
        for (std::size_t j = i; j < kComponentCount; ++j) {
            for (double share : {0.1, 0.5, 0.9}) {
                // The share has no meaning for a pure component, so one of the three passes is
                // enough.
                if (i == j && share != 0.5) continue;
                double x[kComponentCount] = {};
                // Adding matters when i == j: the two shares of 0.5 then make 1. Plain assignment
                // would leave a fraction of 0.5.
                x[i] += share;
                x[j] += 1.0 - share;
                // Asking for 0.05 and not just a positive slope leaves a margin for densities
                // between the grid points, which are 0.01 apart.
                EXPECT_GT(minimumSlope(x), 0.05) << i << " " << j << " " << share;
            }
        }
    }
    // Removes what the many mixtures above have left, so the tests that follow on this thread
    // start with empty caches.
    gerg2008::clearCaches();
}

// ---- Statuses --------------------------------------------------------------------------

TEST(Gerg2008Status, RefusedInputsEachTheirOwnStatus) {
    Composition nanFraction = kNaturalGas;
    nanFraction[Component::Ethane] = kNaN;
    Composition negative = kNaturalGas;
    negative[Component::Ethane] = -0.001;
    // Ethane falls from 0.04 to -0.001, so methane takes up the 0.041. The sum stays 1 and only
    // the negative sign is left to refuse.
    negative[Component::Methane] += 0.041;
    Composition high = kNaturalGas;
    // The sum becomes 1.00011, just past the allowed deviation of 1e-4; the next gas has 0.99989
    // on the other side.
    high[Component::Methane] += 1.1e-4;
    Composition low = kNaturalGas;
    low[Component::Methane] -= 1.1e-4;
    struct Case {
        const char* name;
        double pressureMPa;
        double temperatureK;
        const Composition* gas;
        DensityRoot root;
        int32_t status;
    };
    const Case cases[] = {
        {"pressure NaN", kNaN, 300.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesNotFinite},
        {"temperature infinite", 6.0, std::numeric_limits<double>::infinity(), &kNaturalGas, DensityRoot::Stable,
         kGasPropertiesNotFinite},
        {"fraction NaN", 6.0, 300.0, &nanFraction, DensityRoot::Stable, kGasPropertiesNotFinite},
        {"temperature 0", 6.0, 0.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesTemperatureNotPositive},
        {"temperature negative", 6.0, -10.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesTemperatureNotPositive},
        {"pressure 0", 0.0, 300.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesPressureNotPositive},
        {"pressure negative", -0.1, 300.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesPressureNotPositive},
        {"fraction negative", 6.0, 300.0, &negative, DensityRoot::Stable, kGasPropertiesNegativeFraction},
        {"sum above 1 + 1e-4", 6.0, 300.0, &high, DensityRoot::Stable, kGasPropertiesFractionSum},
        {"sum below 1 - 1e-4", 6.0, 300.0, &low, DensityRoot::Stable, kGasPropertiesFractionSum},
        {"root choice unknown", 6.0, 300.0, &kNaturalGas, static_cast<DensityRoot>(3), kGasPropertiesUnknownRoot},
        {"no density that high", 1e5, 300.0, &kNaturalGas, DensityRoot::Stable, kGasPropertiesNoDensity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Gerg2008Input input{c.pressureMPa, c.temperatureK, *c.gas, c.root};
        // Apart from its status, a refused result must be all zeros, root count and index
        // included. Comparing every field shows that no partly computed value gets out.
        GasProperties refused{};
        refused.status = c.status;
        EXPECT_TRUE(sameBits(computeGerg2008(input), refused)) << computeGerg2008(input).status;
        const GasResult r = computeGerg2008Density(input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.compressibilityFactor, 0.0);
        EXPECT_EQ(r.density, 0.0);
    }
}

TEST(Gerg2008Status, RefusedDensities) {
    struct Case {
        double rho;
        double temperatureK;
        int32_t status;
    };
    // A density of zero or less gets the status for a pressure that is not positive; densities
    // have no status of their own.
    const Case cases[] = {
        {kNaN, 300.0, kGasPropertiesNotFinite},
        {0.0, 300.0, kGasPropertiesPressureNotPositive},
        {-1.0, 300.0, kGasPropertiesPressureNotPositive},
        {1.0, -1.0, kGasPropertiesTemperatureNotPositive},
        // Inside the rich gas's loop the pressure falls with density.
        {3.0, 220.0, kGasPropertiesNoFiniteResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rho << " mol/dm3, " << c.temperatureK << " K");
        EXPECT_EQ(atDensity(c.rho, c.temperatureK, kRichGas).status, c.status);
    }
}

TEST(Gerg2008Status, OutsideTheRangesValuesWithAWarning) {
    struct Case {
        double pressureMPa;
        double temperatureK;
        int32_t status;
    };
    // The cases sit on the limits and just beyond them. The limits themselves belong to the range:
    // 35 MPa, 90 K and 450 K are still normal, and 70 MPa, 60 K and 700 K are still extended.
    // Leaving either range changes the status but still gives values.
    const Case cases[] = {
        {35.0, 450.0, kGasPropertiesOk},
        {1.0, 90.0, kGasPropertiesOk},
        {35.000001, 300.0, kGasPropertiesOutsideNormalRange},
        {70.0, 300.0, kGasPropertiesOutsideNormalRange},
        {1.0, 89.9, kGasPropertiesOutsideNormalRange},
        {1.0, 60.0, kGasPropertiesOutsideNormalRange},
        {5.0, 450.1, kGasPropertiesOutsideNormalRange},
        {5.0, 700.0, kGasPropertiesOutsideNormalRange},
        {70.1, 300.0, kGasPropertiesOutsideExtendedRange},
        {1.0, 59.9, kGasPropertiesOutsideExtendedRange},
        {5.0, 700.1, kGasPropertiesOutsideExtendedRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressureMPa << " MPa, " << c.temperatureK << " K");
        const GasProperties p = at(c.pressureMPa, c.temperatureK, kNaturalGas);
        EXPECT_EQ(p.status, c.status);
        // At 60 K tau^t reaches 1e15 in terms that cancel: the relations
        // hold to a few parts in 1e11 there.
        propertychecks::expectConsistent(p, c.temperatureK, kR, 1e-9);
        EXPECT_EQ(computeGerg2008Density({c.pressureMPa, c.temperatureK, kNaturalGas, DensityRoot::Stable}).status,
                  c.status);
        // At a given density the range is that of the pressure found.
        EXPECT_EQ(atDensity(p.molarDensityMolPerDm3, c.temperatureK, kNaturalGas).status, c.status);
    }
}

TEST(Gerg2008Status, FractionsDividedByTheirSum) {
    // Both sums miss 1 by 9e-5, just inside the allowed 1e-4.
    for (double scale : {0.99991, 1.00009}) {
        SCOPED_TRACE(scale);
        Composition scaled = kNaturalGas;
        for (double& x : scaled.moleFraction) x *= scale;
        const GasProperties exact = at(6.0, 300.0, kNaturalGas);
        const GasProperties p = at(6.0, 300.0, scaled);
        ASSERT_EQ(p.status, kGasPropertiesOk);
        // After the division only rounding separates the two gases, hence the very tight
        // tolerance.
        expectClose("density", p.molarDensityMolPerDm3, exact.molarDensityMolPerDm3, 1e-14);
        expectClose("H", p.enthalpyJPerMol, exact.enthalpyJPerMol, 1e-12, kR * 300.0);
        expectClose("S", p.entropyJPerMolK, exact.entropyJPerMolK, 1e-12, kR);
    }
}

// ---- Threads and the per-thread cache ----------------------------------------------------

// More gases than the cache holds, alternating with repeats.
std::vector<GasProperties> runSequence(bool uncached) {
    // With the five tabulated states the list has eight entries but six different gases, as two of
    // the gases appear at two states each.
    std::vector<Composition> gases = {kNaturalGas, kRichGas, kHydrogenBlend};
    for (const reference::State& s : reference::kStates) {
        gases.push_back(compositionOf(s.fractions, s.fractionCount));
    }
    std::vector<GasProperties> results;
    for (int k = 0; k < 40; ++k) {
        if (uncached) gerg2008::clearCaches();
        // Steps of 5 through eight entries give 0, 5, 2, 7, 4, 1, 6, 3 and then start over, so the
        // 40 calls go round five times and no two calls in a row use the same gas.
        const Composition& gas = gases[(k * 5) % gases.size()];
        // Pressure runs from 1 to 20.5 MPa and temperature from 240 to 357 K. A gas that comes
        // round again has a new temperature, so anything kept for the old one must not be reused.
        results.push_back(at(1.0 + 0.5 * k, 240.0 + 3.0 * k, gas));
    }
    return results;
}

TEST(Gerg2008Threads, EveryThreadGetsTheBitsOfAFullComputation) {
    // The expected results are computed on the test's own thread, with the caches emptied before
    // each call, before the workers start. The workers run the same sequence with their caches in
    // use.
    propertychecks::expectSameOnEveryThread([] { return runSequence(false); }, runSequence(true));
}

}  // namespace
}  // namespace OrvoCalcs
