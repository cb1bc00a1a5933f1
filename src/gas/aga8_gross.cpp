// Entry points of the gross characterization methods and their common
// sequence; the working storage (one copy per thread) lives here.

#include "gas/aga8_gross.hpp"

#include <cmath>

#include "gas/aga8_gross_internal.hpp"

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

void agaGrossMethods(double PMP, double TK, int32_t METHOD, double HV, double RD, double MN2,
                     double MC02, double MH2, double MCO, double TH, double TD, double PD,
                     double TGR, double PGR, double* ZVAL, double* DVAL, int32_t* ERRNUM) {
    PARAMGS();
    X[1] = 0.0;
    X[2] = MN2;
    X[3] = MC02;
    X[4] = MH2;
    X[5] = MCO;

    int32_t status = 0;
    CHARGS(METHOD, HV, RD, X, TH, TD, PD, TGR, PGR, &status);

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

int32_t agaGrossMethod1Calc(double PMP, double TK, double HV, double RD, double MC02, double MH2,
                            double MCO, double TH, double TD, double PD, double TGR, double PGR,
                            double* ZVAL, double* DVAL) {
    int32_t status = 0;
    aga8gross::agaGrossMethods(PMP, TK, 1, HV, RD, 0.0, MC02, MH2, MCO, TH, TD, PD, TGR, PGR, ZVAL,
                               DVAL, &status);
    return status;
}

int32_t agaGrossMethod2Calc(double PMP, double TK, double RD, double MN2, double MC02, double MH2,
                            double MCO, double TD, double PD, double TGR, double PGR,
                            double* ZVAL, double* DVAL) {
    int32_t status = 0;
    // Method 2 has no heating value and never reads the combustion temperature.
    aga8gross::agaGrossMethods(PMP, TK, 2, 0.0, RD, MN2, MC02, MH2, MCO, TD, TD, PD, TGR, PGR, ZVAL,
                               DVAL, &status);
    return status;
}

}  // namespace OrvoCalcs
