#pragma once

// Checks that hold for the properties of any equation of state in Helmholtz
// form, whatever its terms: relations among the outputs of one state, and
// the derivatives against central differences of neighbouring states. The
// property models' tests run them on many states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "gas_property_reference_points.hpp"
#include "orvocalcs/gas_properties.hpp"

namespace OrvoCalcs::propertychecks {

// Whether two results agree in every field, to the bit.
inline bool sameBits(const GasProperties& a, const GasProperties& b) {
    constexpr double GasProperties::*kValues[] = {
        &GasProperties::pressureMPa,
        &GasProperties::compressibilityFactor,
        &GasProperties::molarDensityMolPerDm3,
        &GasProperties::massDensityKgPerM3,
        &GasProperties::molarMassGPerMol,
        &GasProperties::dPdRhoMPaDm3PerMol,
        &GasProperties::d2PdRho2MPaDm6PerMol2,
        &GasProperties::d2PdTdRhoMPaDm3PerMolK,
        &GasProperties::dPdTMPaPerK,
        &GasProperties::internalEnergyJPerMol,
        &GasProperties::enthalpyJPerMol,
        &GasProperties::entropyJPerMolK,
        &GasProperties::isochoricHeatCapacityJPerMolK,
        &GasProperties::isobaricHeatCapacityJPerMolK,
        &GasProperties::speedOfSoundMPerS,
        &GasProperties::gibbsEnergyJPerMol,
        &GasProperties::jouleThomsonKPerMPa,
        &GasProperties::isentropicExponent,
        &GasProperties::helmholtzEnergyJPerMol,
    };
    static_assert(sizeof(GasProperties) == 8 + sizeof(kValues) / sizeof(kValues[0]) * 8,
                  "a field of GasProperties is missing here");
    if (a.status != b.status || a.densityRootCount != b.densityRootCount || a.densityRootIndex != b.densityRootIndex) {
        return false;
    }
    for (double GasProperties::*value : kValues) {
        if (std::memcmp(&(a.*value), &(b.*value), sizeof(double)) != 0) return false;
    }
    return true;
}

// |actual - expected| within tolerance times the larger of |expected| and
// scale.
inline void expectClose(const char* what, double actual, double expected, double tolerance, double scale = 0.0) {
    const double reference = std::fmax(std::fabs(expected), scale);
    EXPECT_LE(std::fabs(actual - expected), tolerance * reference) << what << ": " << actual << " against " << expected;
}

// Every output the reference gives beside density and Z, in the reference's
// units (kPa, K/kPa), within tolerance relative; the values that nearly
// cancel against R T (U, H, G), R (S) or the size of their terms (the
// Joule-Thomson coefficient, two terms of about 1/(rho Cp)).
inline void expectReferenceOutputs(const GasProperties& p, const reference::Outputs& r, double T, double R,
                                   double tolerance) {
    const double RT = R * T;
    expectClose("M", p.molarMassGPerMol, r.molarMass, tolerance);
    expectClose("dP/drho", p.dPdRhoMPaDm3PerMol * 1000.0, r.dPdD, tolerance);
    expectClose("d2P/drho2", p.d2PdRho2MPaDm6PerMol2 * 1000.0, r.d2PdD2, tolerance);
    expectClose("dP/dT", p.dPdTMPaPerK * 1000.0, r.dPdT, tolerance);
    expectClose("U", p.internalEnergyJPerMol, r.U, tolerance, RT);
    expectClose("H", p.enthalpyJPerMol, r.H, tolerance, RT);
    expectClose("S", p.entropyJPerMolK, r.S, tolerance, R);
    expectClose("Cv", p.isochoricHeatCapacityJPerMolK, r.Cv, tolerance);
    expectClose("Cp", p.isobaricHeatCapacityJPerMolK, r.Cp, tolerance);
    expectClose("W", p.speedOfSoundMPerS, r.W, tolerance);
    expectClose("G", p.gibbsEnergyJPerMol, r.G, tolerance, RT);
    expectClose("kappa", p.isentropicExponent, r.kappa, tolerance);
    expectClose("Joule-Thomson", p.jouleThomsonKPerMPa / 1000.0, r.jouleThomson, tolerance, 1.0 / (r.density * r.Cp));
}

// Relations among the outputs of one state, each within tolerance
// (relative). R in J/(mol K); pressures are in MPa, so P/rho is in kJ/mol.
inline void expectConsistent(const GasProperties& p, double T, double R, double tolerance = 1e-12) {
    const double RT = R * T;
    const double rho = p.molarDensityMolPerDm3;
    const double pv = 1000.0 * p.pressureMPa / rho;  // J/mol
    expectClose("Z", p.compressibilityFactor, pv / RT, tolerance);
    expectClose("mass density", p.massDensityKgPerM3, rho * p.molarMassGPerMol, tolerance);
    expectClose("H = U + P/rho", p.enthalpyJPerMol, p.internalEnergyJPerMol + pv, tolerance, RT);
    expectClose("G = H - T S", p.gibbsEnergyJPerMol, p.enthalpyJPerMol - T * p.entropyJPerMolK, tolerance, RT);
    expectClose("A = U - T S", p.helmholtzEnergyJPerMol, p.internalEnergyJPerMol - T * p.entropyJPerMolK, tolerance,
                RT);
    // Cp - Cv = T (dP/dT)^2 / (rho^2 dP/drho).
    const double cpMinusCv = 1000.0 * T * p.dPdTMPaPerK * p.dPdTMPaPerK / (rho * rho * p.dPdRhoMPaDm3PerMol);
    expectClose("Cp - Cv", p.isobaricHeatCapacityJPerMolK - p.isochoricHeatCapacityJPerMolK, cpMinusCv,
                10.0 * tolerance, R);
    const double gamma = p.isobaricHeatCapacityJPerMolK / p.isochoricHeatCapacityJPerMolK;
    // W^2 = (Cp/Cv) (dP/drho) / M, with dP/drho in kJ/mol and M in g/mol.
    expectClose("W^2", p.speedOfSoundMPerS * p.speedOfSoundMPerS,
                1e6 * gamma * p.dPdRhoMPaDm3PerMol / p.molarMassGPerMol, tolerance);
    expectClose("kappa", p.isentropicExponent, gamma * rho * p.dPdRhoMPaDm3PerMol / p.pressureMPa, tolerance);
    // mu = (T (dP/dT) / (rho^2 dP/drho) - 1/rho) / Cp: the two parts nearly
    // cancel, so the tolerance is taken on their size.
    const double expansion = 1000.0 * T * p.dPdTMPaPerK / (rho * rho * p.dPdRhoMPaDm3PerMol);
    const double volume = 1000.0 / rho;
    expectClose("Joule-Thomson", p.jouleThomsonKPerMPa, (expansion - volume) / p.isobaricHeatCapacityJPerMolK,
                10.0 * tolerance, volume / p.isobaricHeatCapacityJPerMolK);
}

using AtPressure = std::function<GasProperties(double pressureMPa, double temperatureK)>;

// The derivatives at (P, T) against central differences over relative steps
// of 1e-5 in pressure and temperature.
inline void expectPressureTemperatureDerivatives(const AtPressure& at, double P, double T, double R) {
    const double h = 1e-5;
    const GasProperties p = at(P, T);
    const GasProperties pUp = at(P * (1.0 + h), T);
    const GasProperties pDown = at(P * (1.0 - h), T);
    const GasProperties tUp = at(P, T * (1.0 + h));
    const GasProperties tDown = at(P, T * (1.0 - h));
    ASSERT_TRUE(p.status == 0 && pUp.status == 0 && pDown.status == 0 && tUp.status == 0 && tDown.status == 0)
        << p.status << " " << pUp.status << " " << pDown.status << " " << tUp.status << " " << tDown.status;
    const double dP = 2.0 * h * P;
    const double dT = 2.0 * h * T;
    auto byP = [&](double GasProperties::*member) { return (pUp.*member - pDown.*member) / dP; };
    auto byT = [&](double GasProperties::*member) { return (tUp.*member - tDown.*member) / dT; };

    const double tolerance = 1e-7;
    const double rho = p.molarDensityMolPerDm3;
    const double drhoDP = 1.0 / p.dPdRhoMPaDm3PerMol;
    const double drhoDT = -p.dPdTMPaPerK / p.dPdRhoMPaDm3PerMol;
    expectClose("(drho/dP)_T", byP(&GasProperties::molarDensityMolPerDm3), drhoDP, tolerance);
    expectClose("(drho/dT)_P", byT(&GasProperties::molarDensityMolPerDm3), drhoDT, tolerance);
    expectClose("(dH/dT)_P = Cp", byT(&GasProperties::enthalpyJPerMol), p.isobaricHeatCapacityJPerMolK, tolerance);
    expectClose("(dG/dT)_P = -S", byT(&GasProperties::gibbsEnergyJPerMol), -p.entropyJPerMolK, tolerance, R);
    expectClose("(dG/dP)_T = 1/rho", byP(&GasProperties::gibbsEnergyJPerMol), 1000.0 / rho, tolerance);
    expectClose("(dH/dP)_T = -mu Cp", byP(&GasProperties::enthalpyJPerMol),
                -p.jouleThomsonKPerMPa * p.isobaricHeatCapacityJPerMolK, tolerance, 1000.0 / rho);
    expectClose("d2P/drho2", byP(&GasProperties::dPdRhoMPaDm3PerMol), p.d2PdRho2MPaDm6PerMol2 * drhoDP, tolerance,
                p.dPdRhoMPaDm3PerMol / rho * drhoDP);
    expectClose("d2P/dT drho", byP(&GasProperties::dPdTMPaPerK), p.d2PdTdRhoMPaDm3PerMolK * drhoDP, tolerance);
    expectClose("(d dP/drho / dT)_P", byT(&GasProperties::dPdRhoMPaDm3PerMol),
                p.d2PdTdRhoMPaDm3PerMolK + p.d2PdRho2MPaDm6PerMol2 * drhoDT, tolerance, p.dPdRhoMPaDm3PerMol / T);
}

// Runs sequence on at least 8 threads at once and expects every thread's
// results to be expected, bit for bit.
inline void expectSameOnEveryThread(const std::function<std::vector<GasProperties>()>& sequence,
                                    const std::vector<GasProperties>& expected) {
    const unsigned threadCount = std::max(8U, std::thread::hardware_concurrency());
    std::vector<std::vector<GasProperties>> results(threadCount);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&results, &sequence, t] { results[t] = sequence(); });
    }
    for (std::thread& thread : threads) thread.join();
    for (unsigned t = 0; t < threadCount; ++t) {
        ASSERT_EQ(results[t].size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_TRUE(sameBits(results[t][k], expected[k])) << "thread " << t << " call " << k;
        }
    }
}

}  // namespace OrvoCalcs::propertychecks
