/*
 * Computes natural cubic splines in two stages: a forward sweep with back substitution yields the
 * gammas, from which the coefficients of single segments are derived. Both stages must be given
 * the same knots and values.
 */
#include "warp/mesh/NaturalSpline.h"

#include <cmath>

void naturalSplineGammas(const double *x, const double *y, int n, double tinyPivot, std::vector<double> &gamma)
{
    gamma.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0);
    if (n < 3)
        return;
    std::vector<double> mu(static_cast<size_t>(n), 0.0);
    std::vector<double> z(static_cast<size_t>(n), 0.0);
    for (int i = 1; i <= n - 2; ++i) {
        const double hPrev = x[i] - x[i - 1];
        const double h = x[i + 1] - x[i];
        const double sPrev = (y[i] - y[i - 1]) / hPrev;
        const double s = (y[i + 1] - y[i]) / h;
        const double l = 2.0 * (hPrev + h) - mu[i - 1] * hPrev;
        const double q = (l == 0.0 || std::fabs(l) < tinyPivot) ? 1e6 : 1.0 / l;
        mu[i] = h * q;
        z[i] = q * ((s - sPrev) - z[i - 1] * hPrev);
    }
    // Runs backwards because each gamma needs its successor. The last one is still 0 from the
    // initial fill, which is the natural end condition.
    for (int k = n - 2; k >= 1; --k)
        gamma[k] = z[k] - mu[k] * gamma[k + 1];
}

SplineSegment naturalSplineSegment(const double *x, const double *y, const std::vector<double> &gamma, int k)
{
    const double h = x[k + 1] - x[k];
    const double s = (y[k + 1] - y[k]) / h;
    SplineSegment seg;
    seg.c = 3.0 * gamma[k];
    seg.d = (gamma[k + 1] - gamma[k]) / h;
    seg.b = s - h * (gamma[k + 1] + 2.0 * gamma[k]);
    return seg;
}
