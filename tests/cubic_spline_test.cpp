// Natural cubic splines in one and two dimensions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "numerics/cubic_spline.hpp"

namespace {

using OrvoCalcs::spline1d;
using OrvoCalcs::spline2d;
using OrvoCalcs::splineInterpolate1d;
using OrvoCalcs::splineInterpolate2d;

// The output starts at a value no expected result here equals, so a call that leaves it unwritten
// fails the comparison. The count is narrowed to uint8_t, so x may hold at most 255 points.
float eval1d(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& y2, float at) {
    float out = -12345.0f;
    splineInterpolate1d(x.data(), y.data(), y2.data(), static_cast<uint8_t>(x.size()), at, &out);
    return out;
}

std::vector<float> secondDerivatives(const std::vector<float>& x, const std::vector<float>& y) {
    // Prefilled with a value that is no plausible curvature, so an element spline1d skips shows
    // up.
    std::vector<float> y2(x.size(), -777.0f);
    spline1d(x.data(), y.data(), static_cast<uint8_t>(x.size()), y2.data());
    return y2;
}

TEST(Spline1d, TwoPointsAreAStraightLineAlsoOutsideTheKnots) {
    const std::vector<float> x{0.0f, 10.0f};
    const std::vector<float> y{0.0f, 20.0f};
    const std::vector<float> y2 = secondDerivatives(x, y);
    // A natural spline has zero second derivatives at both ends, and with two points there is no
    // inner knot to bend.
    EXPECT_EQ(y2, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(eval1d(x, y, y2, 2.5f), 5.0f);
    // The line has slope 2 and is carried on beyond the knots: -5 gives -10 and 30 gives 60,
    // without clamping to the end values.
    EXPECT_FLOAT_EQ(eval1d(x, y, y2, -5.0f), -10.0f);
    EXPECT_FLOAT_EQ(eval1d(x, y, y2, 30.0f), 60.0f);
}

TEST(Spline1d, CollinearPointsHaveNoCurvature) {
    const std::vector<float> x{-1.0f, 0.5f, 4.0f};
    const std::vector<float> y{-3.0f, 1.5f, 12.0f};  // y = 3x
    for (float d : secondDerivatives(x, y)) {
        EXPECT_NEAR(d, 0.0f, 1e-6f);
    }
}

TEST(Spline1d, ThreePointHatHasKnownCurvatureAndMidValue) {
    const std::vector<float> x{0.0f, 1.0f, 2.0f};
    const std::vector<float> y{0.0f, 1.0f, 0.0f};
    const std::vector<float> y2 = secondDerivatives(x, y);
    EXPECT_FLOAT_EQ(y2[0], 0.0f);
    // With unit spacing and zero ends, the equation at the middle knot is 2 * (1 + 1) * M1 = 6 *
    // (-1 - 1), so M1 = -3.
    EXPECT_FLOAT_EQ(y2[1], -3.0f);
    EXPECT_FLOAT_EQ(y2[2], 0.0f);
    // Halfway, the straight line gives 0.5 and the curvature term adds (0.125 - 0.5) * -3 / 6 =
    // 0.1875, together 0.6875 = 11/16. The hat is symmetric, so 1.5 gives the same.
    EXPECT_FLOAT_EQ(eval1d(x, y, y2, 0.5f), 11.0f / 16.0f);
    EXPECT_FLOAT_EQ(eval1d(x, y, y2, 1.5f), 11.0f / 16.0f);
}

// Ten unevenly spaced points, the most the working storage holds.
const std::vector<float> kTenX{-40.0f, -25.0f, -3.0f, 0.0f, 12.5f, 30.0f, 55.0f, 60.0f, 90.0f, 150.0f};
const std::vector<float> kTenY{1030.0f, 1021.5f, 1009.0f, 1006.0f, 1001.0f, 994.0f, 981.0f, 979.5f, 961.0f, 905.0f};

TEST(Spline1d, SecondDerivativesSatisfyTheNaturalSplineEquations) {
    const std::vector<float> y2 = secondDerivatives(kTenX, kTenY);
    ASSERT_EQ(y2.size(), 10u);
    EXPECT_EQ(y2.front(), 0.0f);
    EXPECT_EQ(y2.back(), 0.0f);
    // Continuity of the first derivative at every inner knot:
    // h0*M0 + 2(h0+h1)*M1 + h1*M2 = 6*(slope1 - slope0).
    for (size_t i = 1; i + 1 < kTenX.size(); ++i) {
        // Widths and slopes are formed in double, so the rounding left in the comparison comes
        // from the float results under test.
        const double h0 = double(kTenX[i]) - kTenX[i - 1];
        const double h1 = double(kTenX[i + 1]) - kTenX[i];
        const double lhs = h0 * y2[i - 1] + 2.0 * (h0 + h1) * y2[i] + h1 * y2[i + 1];
        const double rhs = 6.0 * ((double(kTenY[i + 1]) - kTenY[i]) / h1 - (double(kTenY[i]) - kTenY[i - 1]) / h0);
        // The added 1.0 keeps a usable tolerance where the slopes nearly agree: at knot 1 they are
        // about -0.5667 and -0.5682, so the right side is only about -0.009.
        EXPECT_NEAR(lhs, rhs, 1e-5 * (std::fabs(rhs) + 1.0)) << "knot " << i;
    }
}

TEST(Spline1d, ReturnsTheOrdinateAtEveryKnot) {
    const std::vector<float> y2 = secondDerivatives(kTenX, kTenY);
    for (size_t i = 0; i < kTenX.size(); ++i) {
        // The cubic terms vanish at a knot, so the ordinate must come back whichever neighbouring
        // interval is used.
        EXPECT_FLOAT_EQ(eval1d(kTenX, kTenY, y2, kTenX[i]), kTenY[i]) << "knot " << i;
    }
}

TEST(Spline1d, NanAbscissaEndsInTheLastIntervalWithoutFault) {
    const std::vector<float> y2 = secondDerivatives(kTenX, kTenY);
    // Every ordered comparison with NaN is false, so the interval search has to end on its indices
    // alone. The value check sees only that NaN is passed on.
    EXPECT_TRUE(std::isnan(eval1d(kTenX, kTenY, y2, std::numeric_limits<float>::quiet_NaN())));
}

// Counts the routines cannot serve with their working storage. Arrays are
// exactly as long as the count, so an address sanitizer build sees any
// stray access.
TEST(SplineCounts, OutOfRangeCountsGiveDefinedResults) {
    // No points: spline1d writes nothing, evaluation gives 0.
    float untouched = 9.0f;
    // One float serves as both abscissa and ordinate, so its address is a complete one-point
    // table.
    const float one = 4.0f;
    spline1d(&one, &one, 0, &untouched);
    EXPECT_EQ(untouched, 9.0f);
    float out = -1.0f;
    splineInterpolate1d(&one, &one, &untouched, 0, 1.0f, &out);
    EXPECT_EQ(out, 0.0f);

    // One point: zero curvature and a constant.
    float d = 5.0f;
    spline1d(&one, &one, 1, &d);
    EXPECT_EQ(d, 0.0f);
    // Far below the knot, on it, and far above it.
    for (float at : {-100.0f, 4.0f, 1e6f}) {
        splineInterpolate1d(&one, &one, &d, 1, at, &out);
        EXPECT_EQ(out, 4.0f);
    }

    // More points than the working storage: straight lines between knots.
    for (int n : {11, 255}) {
        // 11 is the first count above the ten that fit, and 255 the largest a uint8_t carries. The
        // 3.0 prefill proves that the zeros were written.
        std::vector<float> x(n), y(n), y2(n, 3.0f);
        for (int i = 0; i < n; ++i) {
            x[i] = static_cast<float>(i);
            y[i] = static_cast<float>(i * i);
        }
        spline1d(x.data(), y.data(), static_cast<uint8_t>(n), y2.data());
        for (float v : y2) {
            EXPECT_EQ(v, 0.0f) << "n " << n;
        }
        splineInterpolate1d(x.data(), y.data(), y2.data(), static_cast<uint8_t>(n), 7.5f, &out);
        // Halfway between 49 and 64 a straight line gives 56.5, while the parabola itself has
        // 56.25, so a curved result would be noticed.
        EXPECT_FLOAT_EQ(out, (49.0f + 64.0f) / 2.0f) << "n " << n;
    }
}

// A 4 x 5 table: rows along x1, five values along x2 in each row.
struct Table2d {
    std::array<float, 4> x1{1.0f, 2.0f, 4.0f, 7.0f};
    std::array<float, 5> x2{-10.0f, 0.0f, 15.0f, 40.0f, 80.0f};
    std::array<float, 20> values{};
    std::array<float, 20> second{};

    template <typename F>
    explicit Table2d(F f) {
        for (size_t j = 0; j < x1.size(); ++j) {
            for (size_t i = 0; i < x2.size(); ++i) {
                // Row-major order: row 2, column 3 lands at index 2 * 5 + 3 = 13 and holds f(4,
                // 40).
                values[j * x2.size() + i] = f(x1[j], x2[i]);
            }
        }
        // The values must be complete before this call, since the second derivatives are computed
        // from them.
        spline2d(x1.data(), x2.data(), values.data(), 4, 5, second.data());
    }
    // Only the row count can be varied; the row length stays 5, as the stored layout requires.
    float at(float a, float b, uint8_t rows = 4) const {
        float out = -12345.0f;
        splineInterpolate2d(x1.data(), x2.data(), values.data(), second.data(), rows, 5, a, b, &out);
        return out;
    }
};

// The x1 argument is ignored, which makes all rows of a table equal; it is there to fit the call
// f(x1, x2).
float curveAlongX2(float, float b) {
    return 0.9f + 0.002f * b - 0.00003f * b * b;
}

TEST(Spline2d, EqualRowsGiveTheOneDimensionalCurveForEveryX1) {
    const Table2d table(curveAlongX2);
    const std::vector<float> x(table.x2.begin(), table.x2.end());
    // The first five values are row 0, which stands for every row here.
    const std::vector<float> y(table.values.begin(), table.values.begin() + 5);
    const std::vector<float> y2 = secondDerivatives(x, y);
    for (float b : {-10.0f, -3.0f, 7.5f, 40.0f, 66.0f, 95.0f}) {
        const float expected = eval1d(x, y, y2, b);
        // 0 and 9 lie outside the x1 knots 1 to 7; equal row results have no slope along x1, so
        // extrapolation must stay constant as well.
        for (float a : {0.0f, 1.0f, 3.3f, 7.0f, 9.0f}) {
            EXPECT_FLOAT_EQ(table.at(a, b), expected) << a << ", " << b;
        }
    }
}

TEST(Spline2d, LinearDependenceOnX1IsReproducedAndExtrapolated) {
    // Each row is the base curve shifted by a constant, which leaves its second derivatives
    // unchanged. Along x1 the row results then lie on a line of slope -0.05, which the spline must
    // carry on to 10 and -1.
    const Table2d table([](float a, float b) { return curveAlongX2(a, b) - 0.05f * a; });
    const std::vector<float> x(table.x2.begin(), table.x2.end());
    std::vector<float> base(5);
    for (size_t i = 0; i < 5; ++i) {
        base[i] = curveAlongX2(0.0f, x[i]);
    }
    const std::vector<float> base2 = secondDerivatives(x, base);
    for (float a : {1.0f, 2.5f, 5.0f, 7.0f, 10.0f, -1.0f}) {
        for (float b : {0.0f, 20.0f, 50.0f}) {
            EXPECT_NEAR(table.at(a, b), eval1d(x, base, base2, b) - 0.05f * a, 2e-6f) << a << ", " << b;
        }
    }
}

TEST(Spline2d, RowCountsBeyondTheRowStorageGiveZero) {
    const Table2d table(curveAlongX2);
    EXPECT_EQ(table.at(2.0f, 0.0f, 0), 0.0f);
    // Ten rows of one value each: more than the nine the row storage holds.
    const std::array<float, 10> x1{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::array<float, 1> x2{0.0f};
    const std::array<float, 10> ya{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A row of one point has zero curvature, so zeros are valid second derivatives without calling
    // spline2d.
    const std::array<float, 10> y2a{};
    float out = -1.0f;
    splineInterpolate2d(x1.data(), x2.data(), ya.data(), y2a.data(), 10, 1, 3.0f, 0.0f, &out);
    EXPECT_EQ(out, 0.0f);
    // Nine such rows are served: each row is a constant, and so is the result.
    splineInterpolate2d(x1.data(), x2.data(), ya.data(), y2a.data(), 9, 1, 3.0f, 0.0f, &out);
    EXPECT_FLOAT_EQ(out, 1.0f);
}

}  // namespace
