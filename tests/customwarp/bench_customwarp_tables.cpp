// The editor's full table build (33 x 33 grid, 3840 x 2160 panel at pitch 32,
// engine type 3) against one bilinear remap of a 3840 x 2160 colour image,
// both measured in this run. Prints the ratio; exits 1 above 2.

#include <QCoreApplication>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "../support/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "customwarp/CustomWarpData.h"

// Both sides are medians of 15 runs on the same machine, so the limit is on their ratio rather
// than on milliseconds: 30 ms against 20 ms gives 1.5 and passes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    const int W = 3840, H = 2160;
    cv::Mat src(H, W, CV_8UC3), dst;
    cv::randu(src, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::Mat mapX(H, W, CV_32FC1), mapY(H, W, CV_32FC1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Shifts of up to 3 pixels across and 2 down give fractional positions, so the remap
            // really has to interpolate.
            mapX.at<float>(y, x) = float(x) + 3.0f * std::sin(y * 0.01f);
            mapY.at<float>(y, x) = float(y) + 2.0f * std::cos(x * 0.01f);
        }
    cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR); // warm-up
    const double remapMs = medianMs(15, [&] { cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR); });

    CustomWarpData d;
    d.mResolution = QSize(W, H);
    d.mPixelPitch = 32;
    d.mDataFormat = 1;
    d.mDCT_Type = 3;
    d.mMeshColumns = d.mMeshRows = 33;
    d.slotTest33x33();
    // Bends the regular grid by up to 8 across and 6 down, so the build works on a warped mesh.
    for (int i = 0; i < 33; ++i)
        for (int j = 0; j < 33; ++j)
            d.mControlPoints[i][j] += QPointF(8.0 * std::sin(0.3 * i + 0.2 * j), 6.0 * std::cos(0.25 * i - 0.4 * j));
    int err = 0;
    const double buildMs = medianMs(15, [&] {
        d.buildDCTNodes();
        // Or-ing keeps a non-zero result from any repetition, so a later success cannot hide it.
        err |= d.buildWarpTable();
    });

    const double ratio = buildMs / remapMs;
    std::printf("table build: %.2f ms, remap: %.2f ms, ratio = %.2f (at most 2)\n", buildMs, remapMs, ratio);
    // Checked before the ratio, since a build that gives up early would look fast.
    if (err != 0) {
        std::printf("table build failed: %d\n", err);
        return 1;
    }
    return ratio <= 2.0 ? 0 : 1;
}
