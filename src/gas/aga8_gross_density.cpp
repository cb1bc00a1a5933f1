// Density at a given pressure and temperature: a bracketed root search on the
// pressure of the truncated virial equation.

#include <cmath>

#include "gas/aga8_gross.hpp"
#include "gas/aga8_gross_internal.hpp"

namespace OrvoCalcs::aga8gross {

namespace {

constexpr double kPressureTolerance = 1e-06;  // MPa, on |PGROSS(D) - P|
constexpr int kMaxIterations = 100;

}  // namespace

double DGROSS(double P, double T, int32_t* ERRNUM) {
    // Any failed virial evaluation during the search is reported, since the
    // pressures it produced (0) are no part of the equation of state.
    int32_t virialStatus = 0;
    auto pressure = [&](double d) {
        int32_t status = 0;
        const double p = PGROSS(d, T, &status);
        if (status != 0) virialStatus = status;
        return p;
    };
    auto residual = [&](double d) { return pressure(d) - P; };
    auto finish = [&](double d, bool found) {
        if (ERRNUM != nullptr) {
            *ERRNUM = virialStatus != 0 ? virialStatus : (found ? 0 : kGrossStatusNoDensity);
        }
        return found ? d : 0.0;
    };

    // The upper end is the pressure at DHIGH in MPa, taken as a density in
    // mol/dm3: it depends on gas and temperature and may lie above DHIGH.
    double da = pressure(0.0);
    double db = pressure(DHIGH);
    double ra = residual(da);
    if (std::fabs(ra) <= kPressureTolerance) return finish(da, true);
    double rb = residual(db);
    if (std::fabs(rb) <= kPressureTolerance) return finish(db, true);
    if (ra * rb > 0.0) return finish(0.0, false);

    double dn = 0.0;
    bool haveEstimate = false;
    for (int k = 1; k <= kMaxIterations; ++k) {
        const double ds = (da * rb - db * ra) / (rb - ra);
        const double rs = residual(ds);
        if (k % 6 == 0) {
            dn = (da + db) / 2.0;
        } else {
            if ((ra - rb) * (ra - rs) * (rb - rs) == 0.0) {
                // Two of the three residuals coincide: the interpolation has
                // nothing more to give and the latest estimate stands. In the
                // first iteration no estimate exists yet and none of the
                // points meets the tolerance, so the search counts as failed
                // rather than returning a density that misses the pressure.
                return haveEstimate ? finish(dn, true) : finish(0.0, false);
            }
            dn = da * rb * rs / ((ra - rb) * (ra - rs)) + db * ra * rs / ((rb - ra) * (rb - rs)) +
                 ds * ra * rb / ((rs - ra) * (rs - rb));
            if ((dn - da) * (dn - db) >= 0.0) {
                dn = (da + db) / 2.0;
            }
        }
        haveEstimate = true;
        const double rn = residual(dn);
        if (std::fabs(rn) <= kPressureTolerance) return finish(dn, true);
        if (rn * rs < 0.0) {
            da = dn;
            ra = rn;
            db = ds;
            rb = rs;
        } else if (rs * ra > 0.0) {
            da = dn;
            ra = rn;
        } else {
            db = dn;
            rb = rn;
        }
    }
    return finish(0.0, false);
}

}  // namespace OrvoCalcs::aga8gross
