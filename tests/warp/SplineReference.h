#pragma once

// A natural cubic spline solved densely with OpenCV, as an independent
// reference for the warp code's own tridiagonal sweeps.

#include <opencv2/core.hpp>

#include <vector>

inline double denseNaturalSpline(const std::vector<double> &x, const std::vector<double> &y, double v)
{
    const int n = int(x.size());
    // Unknowns: second derivatives M0 ... M(n-1); M0 = M(n-1) = 0.
    cv::Mat A = cv::Mat::zeros(n, n, CV_64F);
    cv::Mat b = cv::Mat::zeros(n, 1, CV_64F);
    A.at<double>(0, 0) = 1.0;
    A.at<double>(n - 1, n - 1) = 1.0;
    for (int i = 1; i < n - 1; ++i) {
        const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        A.at<double>(i, i - 1) = h0;
        A.at<double>(i, i) = 2.0 * (h0 + h1);
        A.at<double>(i, i + 1) = h1;
        b.at<double>(i) = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    cv::Mat M;
    cv::solve(A, b, M, cv::DECOMP_LU);
    int k = 0;
    while (k < n - 2 && v > x[k + 1])
        ++k;
    const double h = x[k + 1] - x[k];
    const double t = v - x[k];
    const double m0 = M.at<double>(k), m1 = M.at<double>(k + 1);
    const double slope = (y[k + 1] - y[k]) / h - h * (2.0 * m0 + m1) / 6.0;
    return y[k] + slope * t + m0 / 2.0 * t * t + (m1 - m0) / (6.0 * h) * t * t * t;
}
