#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Natural cubic splines in single precision: one set-up step that computes
// the second derivatives at the knots and one evaluation step, in one and in
// two dimensions. Knots must be strictly increasing; that is not tested here.

// Largest point count of a one-dimensional spline (spline1d keeps nine
// working values) and largest row count of a two-dimensional table
// (splineInterpolate2d keeps nine row values).
inline constexpr uint8_t kSplineMaxPoints = 10;
inline constexpr uint8_t kSplineMaxRows = 9;

// Second derivatives y2[0..n-1] of the natural spline through (x[i], y[i]).
// n = 0 writes nothing; n above kSplineMaxPoints writes n zeros, so that the
// evaluation draws straight lines between the knots.
void spline1d(const float* x, const float* y, uint8_t n, float* y2);

// Value *y at x of the spline through (xa[i], ya[i]) with the second
// derivatives y2a from spline1d. Outside the knots the end cubic is
// extrapolated. n = 1 gives ya[0]; n = 0 gives 0.
void splineInterpolate1d(const float* xa, const float* ya, const float* y2a, uint8_t n, float x, float* y);

// Second derivatives of an m x n table stored row by row (row j at j*n), each
// row splined along x2a. x1a is not read.
void spline2d(const float* x1a, const float* x2a, const float* ya, uint8_t m, uint8_t n, float* y2a);

// Value *y at (x1, x2) of an m x n table with the row derivatives from
// spline2d. m = 0 or m above kSplineMaxRows gives 0.
void splineInterpolate2d(const float* x1a, const float* x2a, const float* ya, const float* y2a, uint8_t m, uint8_t n,
                         float x1, float x2, float* y);

}  // namespace OrvoCalcs
