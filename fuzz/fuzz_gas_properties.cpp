// Fuzz target: the property functions (GERG-2008 at pressure, at density and
// Z alone; the detail method's properties). Properties: a documented status;
// with 0, 50 or 51 every number finite, the densities positive, Z of the
// pressure's sign, the root numbers consistent; the Z-alone form gives
// computeGerg2008's bits and status (but 59, which it cannot see); the same arguments give the same bits again, also after a call with
// other arguments (the per-thread composition caches never change a result).

#include <array>
#include <cmath>
#include <cstdio>

#include "fuzz_support.hpp"
#include "orvocalcs/orvocalcs.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

struct Arguments {
    double first;  // MPa, or mol/dm3 at a given density
    double temperature;
    Composition gas;
    uint8_t root;
};

// Mostly a natural gas scaled to sum to 1 (so that the equations run), now
// and then any 21 numbers.
Composition readGas(FuzzReader& in) {
    Composition x{};
    const bool normalise = in.u8() < 200;
    for (std::size_t i = 0; i < kComponentCount; ++i) {
        x.moleFraction[i] = i == 0 ? in.number(0.0, 1.0) : (in.u8() < 150 ? 0.0 : in.number(0.0, 0.3));
    }
    if (normalise) {
        double sum = 0.0;
        for (double v : x.moleFraction) sum += v;
        if (std::isfinite(sum) && sum > 0.0) {
            for (double& v : x.moleFraction) v /= sum;
        }
    }
    return x;
}

Arguments readArguments(FuzzReader& in) {
    Arguments a;
    a.first = in.number(-1.0, 80.0);
    a.temperature = in.number(30.0, 800.0);
    a.gas = readGas(in);
    a.root = in.u8() < 240 ? static_cast<uint8_t>(in.u8() % 3) : in.u8();
    return a;
}

bool documented(int32_t status) {
    return status == kGasPropertiesOk || (status >= kGasPropertiesOutsideNormalRange && status <= 59);
}

bool computed(int32_t status) {
    return status == kGasPropertiesOk || status == kGasPropertiesOutsideNormalRange ||
           status == kGasPropertiesOutsideExtendedRange;
}

void checkProperties(const GasProperties& p) {
    FUZZ_CHECK(documented(p.status));
    if (!computed(p.status)) return;
    const double numbers[] = {p.pressureMPa, p.compressibilityFactor, p.molarDensityMolPerDm3, p.massDensityKgPerM3,
                              p.molarMassGPerMol, p.dPdRhoMPaDm3PerMol, p.d2PdRho2MPaDm6PerMol2,
                              p.d2PdTdRhoMPaDm3PerMolK, p.dPdTMPaPerK, p.internalEnergyJPerMol, p.enthalpyJPerMol,
                              p.entropyJPerMolK, p.isochoricHeatCapacityJPerMolK, p.isobaricHeatCapacityJPerMolK,
                              p.speedOfSoundMPerS, p.gibbsEnergyJPerMol, p.jouleThomsonKPerMPa,
                              p.isentropicExponent, p.helmholtzEnergyJPerMol};
    for (double v : numbers) FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(p.molarDensityMolPerDm3 > 0.0 && p.massDensityKgPerM3 > 0.0);
    // Z = P / (rho R T): at a given density the equation may give a negative
    // pressure (a liquid under tension), and Z then has its sign; at a
    // density of a few denormals the pressure underflows to 0.
    FUZZ_CHECK((p.compressibilityFactor > 0.0) == (p.pressureMPa > 0.0) || p.pressureMPa == 0.0);
    FUZZ_CHECK(p.densityRootCount == 1 || p.densityRootCount == 2);
    FUZZ_CHECK(p.densityRootIndex < p.densityRootCount);
}

bool sameProperties(const GasProperties& a, const GasProperties& b) { return sameBits(a, b); }

GasProperties atPressure(const Arguments& a) {
    return computeGerg2008(Gerg2008Input{a.first, a.temperature, a.gas, static_cast<DensityRoot>(a.root)});
}
GasProperties atDensity(const Arguments& a) {
    return computeGerg2008AtDensity(Gerg2008DensityInput{a.first, a.temperature, a.gas});
}
GasProperties detail(const Arguments& a) {
    return computeAga8DetailProperties(Aga8DetailInput{a.first, a.temperature, a.gas});
}

const Arguments* current[2] = {nullptr, nullptr};
void printArguments() {
    for (const Arguments* a : current) {
        if (a == nullptr) continue;
        std::fprintf(stderr, "first %.17g, temperature %.17g, root %u, fractions", a->first, a->temperature, a->root);
        for (double v : a->gas.moleFraction) std::fprintf(stderr, " %.17g", v);
        std::fprintf(stderr, "\n");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzReader in(data, size);
    const Arguments first = readArguments(in);
    const Arguments other = readArguments(in);
    current[0] = &first;
    current[1] = &other;
    failureContext = printArguments;

    for (GasProperties (*f)(const Arguments&) : {atPressure, atDensity, detail}) {
        const GasProperties once = f(first);
        checkProperties(once);
        FUZZ_CHECK(sameProperties(f(first), once));
        checkProperties(f(other));
        FUZZ_CHECK(sameProperties(f(first), once));
    }
    const GasProperties full = atPressure(first);
    const GasResult z = computeGerg2008Density(
        Gerg2008Input{first.first, first.temperature, first.gas, static_cast<DensityRoot>(first.root)});
    // The Z-alone form computes no other property, so a property without a
    // finite value (59) is the one status it does not share.
    FUZZ_CHECK(z.status == full.status || (full.status == kGasPropertiesNoFiniteResult && computed(z.status)));
    if (computed(z.status)) {
        FUZZ_CHECK(std::isfinite(z.compressibilityFactor) && std::isfinite(z.density));
    }
    if (computed(full.status)) {
        FUZZ_CHECK(sameBits(z.compressibilityFactor, full.compressibilityFactor));
        FUZZ_CHECK(sameBits(z.density, full.massDensityKgPerM3));
    }
    current[0] = current[1] = nullptr;
    return 0;
}
