#include "numerics/cubic_spline.hpp"

namespace OrvoCalcs {

// Every statement below widens its single-precision operands to double and
// rounds its result to float where it is stored; the casts mark those stores.

void spline1d(const float* x, const float* y, uint8_t n, float* y2) {
    if (n == 0) {
        return;
    }
    if (n > kSplineMaxPoints) {
        // Beyond the working storage: no curvature, so the spline becomes
        // the polygon through the knots instead of reading past u[].
        for (uint8_t i = 0; i < n; ++i) {
            y2[i] = 0.0f;
        }
        return;
    }

    float u[kSplineMaxPoints - 1];
    const int last = n - 1;
    y2[0] = 0.0f;
    u[0] = 0.0f;
    for (int i = 1; i < last; ++i) {
        const double xPrev = x[i - 1];
        const double xThis = x[i];
        const double xNext = x[i + 1];
        const float sig = static_cast<float>((xThis - xPrev) / (xNext - xPrev));
        const float p = static_cast<float>(static_cast<double>(sig) * y2[i - 1] + 2.0);
        y2[i] = static_cast<float>((static_cast<double>(sig) - 1.0) / p);
        u[i] = static_cast<float>((static_cast<double>(y[i + 1]) - y[i]) / (xNext - xThis) -
                                  (static_cast<double>(y[i]) - y[i - 1]) / (xThis - xPrev));
        u[i] = static_cast<float>((6.0 * u[i] / (xNext - xPrev) - static_cast<double>(sig) * u[i - 1]) / p);
    }
    y2[last] = 0.0f;
    for (int k = last - 1; k >= 0; --k) {
        y2[k] = static_cast<float>(static_cast<double>(y2[k]) * y2[k + 1] + u[k]);
    }
}

void splineInterpolate1d(const float* xa, const float* ya, const float* y2a, uint8_t n, float x, float* y) {
    if (n == 0) {
        *y = 0.0f;  // no table, no value
        return;
    }
    if (n == 1) {
        *y = ya[0];  // a single point is a constant
        return;
    }

    // Bisection; an unordered x (NaN) always moves klo up and ends in the
    // last interval.
    int klo = 0;
    int khi = n - 1;
    while (khi - klo > 1) {
        const int k = (khi + klo) / 2;
        if (xa[k] > x) {
            khi = k;
        } else {
            klo = k;
        }
    }

    const float h = static_cast<float>(static_cast<double>(xa[khi]) - xa[klo]);
    const float a = static_cast<float>((static_cast<double>(xa[khi]) - x) / h);
    const float b = static_cast<float>((static_cast<double>(x) - xa[klo]) / h);
    const double da = a;
    const double db = b;
    const double dh = h;
    *y = static_cast<float>(da * ya[klo] + db * ya[khi] +
                            ((da * da * da - da) * y2a[klo] + (db * db * db - db) * y2a[khi]) * (dh * dh) / 6.0);
}

void spline2d(const float* /*x1a*/, const float* x2a, const float* ya, uint8_t m, uint8_t n, float* y2a) {
    for (int j = 0; j < m; ++j) {
        spline1d(x2a, ya + j * n, n, y2a + j * n);
    }
}

void splineInterpolate2d(const float* x1a, const float* x2a, const float* ya, const float* y2a, uint8_t m, uint8_t n,
                         float x1, float x2, float* y) {
    if (m == 0 || m > kSplineMaxRows) {
        *y = 0.0f;  // no table, or more rows than the row storage holds
        return;
    }
    float rowValues[kSplineMaxRows];
    float rowSecondDerivatives[kSplineMaxRows];
    for (int j = 0; j < m; ++j) {
        splineInterpolate1d(x2a, ya + j * n, y2a + j * n, n, x2, &rowValues[j]);
    }
    spline1d(x1a, rowValues, m, rowSecondDerivatives);
    splineInterpolate1d(x1a, rowValues, rowSecondDerivatives, m, x1, y);
}

}  // namespace OrvoCalcs
