#pragma once

#include <vector>

// The tridiagonal sweep shared by every natural cubic spline of the warp code.
//
// For knots x[0] < ... < x[n-1] with values y[k] it fills gamma[k] = S''(x[k]) / 6
// (zero at both ends), so that the segment starting at knot k is
//   y[k] + B dx + C dx^2 + D dx^3,  C = 3 gamma[k],  D = (gamma[k+1] - gamma[k]) / h[k],
//   B = s[k] - h[k] (gamma[k+1] + 2 gamma[k])
// with h[k] = x[k+1] - x[k] and s[k] = (y[k+1] - y[k]) / h[k].
// A pivot whose magnitude is below tinyPivot, or exactly zero, is replaced by
// the reciprocal 1e6. n < 2 gives all zeros.
void naturalSplineGammas(const double *x, const double *y, int n, double tinyPivot, std::vector<double> &gamma);

struct SplineSegment
{
    double b = 0.0; // first-order coefficient
    double c = 0.0; // second-order coefficient
    double d = 0.0; // third-order coefficient
};

// The coefficients of segment k (0 <= k <= n-2) from the gammas above.
SplineSegment naturalSplineSegment(const double *x, const double *y, const std::vector<double> &gamma, int k);
