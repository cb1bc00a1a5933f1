// Entry points of the gross characterization methods and their common
// sequence; the working storage (one copy per thread) lives here.

#include "gas/aga8_gross.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "gas/aga8_gross_internal.hpp"
#include "gas/exact_key_cache.hpp"
#include "gas/model_caches.hpp"

namespace OrvoCalcs::aga8gross {

constinit thread_local double X[6];
constinit thread_local double MW[6];
constinit thread_local double B0[6][6];
constinit thread_local double B1[6][6];
constinit thread_local double B2[6][6];
constinit thread_local double C0[6][6];
constinit thread_local double C1[6][6];
constinit thread_local double C2[6][6];
constinit thread_local double BB[3][3];
constinit thread_local double RGAS;
constinit thread_local double TOLD;
constinit thread_local double BBMIX;
constinit thread_local double CCMIX;
constinit thread_local double DHIGH;

namespace {

uint64_t bitsOf(double value) {
    return std::bit_cast<uint64_t>(value);
}

// Everything the characterization depends on, as exact bits: the method and
// its inputs (the fixed coefficients come from PARAMGS, the same every call).
struct CharacterizationKey {
    uint64_t method;
    uint64_t inputs[11];  // HV, RD, MN2, MC02, MH2, MCO, TH, TD, PD, TGR, PGR
};

// What a successful characterization leaves in the working storage besides
// the fixed coefficients.
struct Characterization {
    double X[6];
    double molarMass;        // MW[1]
    double secondVirial[3];  // B0, B1, B2 [1][1]
    double thirdVirial[3];   // C0, C1, C2 [1][1]
};

// The characterizations of the last few gases of this thread. Only
// successful ones are kept, so a failing gas takes the full path (and leaves
// what it always left).
constinit thread_local ExactKeyCache<CharacterizationKey, Characterization, 4> characterizations{};

Characterization storedCharacterization() {
    Characterization c{};
    for (int i = 0; i < 6; ++i) c.X[i] = X[i];
    c.molarMass = MW[1];
    c.secondVirial[0] = B0[1][1];
    c.secondVirial[1] = B1[1][1];
    c.secondVirial[2] = B2[1][1];
    c.thirdVirial[0] = C0[1][1];
    c.thirdVirial[1] = C1[1][1];
    c.thirdVirial[2] = C2[1][1];
    return c;
}

// The working storage as CHARGS leaves it after characterizing this gas.
void restoreCharacterization(const Characterization& c) {
    TOLD = 0.0;
    for (int i = 0; i < 6; ++i) X[i] = c.X[i];
    MW[1] = c.molarMass;
    B0[1][1] = c.secondVirial[0];
    B1[1][1] = c.secondVirial[1];
    B2[1][1] = c.secondVirial[2];
    C0[1][1] = c.thirdVirial[0];
    C1[1][1] = c.thirdVirial[1];
    C2[1][1] = c.thirdVirial[2];
    DHIGH = 8.0;
}

}  // namespace

void clearCharacterizations() {
    characterizations.clear();
}

void agaGrossMethods(double PMP, double TK, int32_t METHOD, double HV, double RD, double MN2, double MC02, double MH2,
                     double MCO, double TH, double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL,
                     int32_t* ERRNUM) {
    PARAMGS();
    X[1] = 0.0;
    X[2] = MN2;
    X[3] = MC02;
    X[4] = MH2;
    X[5] = MCO;

    int32_t status = 0;
    const CharacterizationKey key{static_cast<uint64_t>(METHOD),
                                  {bitsOf(HV), bitsOf(RD), bitsOf(MN2), bitsOf(MC02), bitsOf(MH2), bitsOf(MCO),
                                   bitsOf(TH), bitsOf(TD), bitsOf(PD), bitsOf(TGR), bitsOf(PGR)}};
    if (const Characterization* known = characterizations.find(key)) {
        restoreCharacterization(*known);
    } else {
        CHARGS(METHOD, HV, RD, X, TH, TD, PD, TGR, PGR, &status);
        if (status == 0) characterizations.insert(key) = storedCharacterization();
    }

    // Density and Z are computed whatever the characterization left; after a
    // failure they carry no meaning.
    int32_t densityStatus = 0;
    const double d = DGROSS(PMP, TK, &densityStatus);
    int32_t zStatus = 0;
    const double z = ZGROSS(d, TK, &zStatus);
    *DVAL = d;
    *ZVAL = z;

    if (status == 0) {
        if (zStatus != 0) {
            status = zStatus;  // no virial coefficients at the operating temperature
        } else if (densityStatus != 0) {
            status = densityStatus;
        } else if (!std::isfinite(z) || !std::isfinite(d)) {
            // Only finite results go out with status 0.
            status = kGrossStatusNoDensity;
        }
    }
    *ERRNUM = status;
}

}  // namespace OrvoCalcs::aga8gross

namespace OrvoCalcs {

int32_t agaGrossMethod1Calc(double PMP, double TK, double HV, double RD, double MC02, double MH2, double MCO, double TH,
                            double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL) {
    int32_t status = 0;
    aga8gross::agaGrossMethods(PMP, TK, 1, HV, RD, 0.0, MC02, MH2, MCO, TH, TD, PD, TGR, PGR, ZVAL, DVAL, &status);
    return status;
}

int32_t agaGrossMethod2Calc(double PMP, double TK, double RD, double MN2, double MC02, double MH2, double MCO,
                            double TD, double PD, double TGR, double PGR, double* ZVAL, double* DVAL) {
    int32_t status = 0;
    // Method 2 has no heating value and never reads the combustion temperature.
    aga8gross::agaGrossMethods(PMP, TK, 2, 0.0, RD, MN2, MC02, MH2, MCO, TD, TD, PD, TGR, PGR, ZVAL, DVAL, &status);
    return status;
}

}  // namespace OrvoCalcs
