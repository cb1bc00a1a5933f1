#pragma once

#include <cstdint>

namespace OrvoCalcs {

// Validation of the interpolation tables of the normalised device parameter
// image. Each validation copies its table into its view of the spline scratch
// area ramTbl and tests the copy there; it returns 0 for a valid table and 42
// otherwise. The views share storage, so each validation overwrites what an
// earlier one left.
//
// A valid table lies within the measuring range: its first abscissa not below
// the range's low limit, its last not above the high limit. Its abscissae rise
// strictly and its values are positive (compressibility factors: 0 to 2). A
// value that is not a number fails every range and positivity test.

// The liquid density table; also sets liquidSplineTableSize from the image's
// point count. A count outside 1 to 6 fails.
uint16_t SplineLiquidTableValidation();
// The gas viscosity table, 3 points.
uint16_t SplineViscosityTableValidation();
// The gas compressibility table; its size follows gas_density_selection.
uint16_t SplineComprFactorTableValidation();
// The specific heat table, 5 points.
uint16_t SplineHeatTransferRateTableValidation();
// The second derivatives of the natural spline through the image's specific
// heat table, into ramTbl.structSpline.specificHeat2ndDer.
void SplineHeatTransferRateTableInitialization();

// Tests the copy of one table in ramTbl: 1 liquid density, 2 gas viscosity,
// 3 compressibility, 4 specific heat; any other selection fails.
uint16_t SplineTableValidate(uint8_t tableSelect);

}  // namespace OrvoCalcs
