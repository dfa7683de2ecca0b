// Frame costs of the calibration's camera, each against a reference
// measured in the same run:
// - the camera simulator's frame (two projectors, blur, noise, vignetting,
//   colour, gain) against one bilinear remap of a panel picture into the
//   camera frame;
// - the panel's path of one network picture (JPEG decode, scaling to
//   1920 x 1080, overlays, the view's composition) against the JPEG decode
//   alone.
// Prints the figures and the ratios; asserts nothing.
#include "SimRenderer.h"
#include "camera/CameraFrameView.h"

#include <QCoreApplication>
#include <QSize>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "../support/BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace CameraSim;
    const Scene scene = Scene::sideBySide(2, QStringLiteral("127.0.0.2"), 7000);
    const SceneRenderer renderer(scene);
    const cv::Mat grid = SceneRenderer::builtInPicture(QStringLiteral("grid"), QSize(1920, 1200));
    const std::vector<cv::Mat> pictures{grid, grid};

    cv::Mat frame = renderer.render(pictures, {}, 0); // warm-up
    quint64 n = 1;
    const double renderMs = medianMs(9, [&] { frame = renderer.render(pictures, {}, n++); });
    cv::Mat mapX(1080, 1920, CV_32FC1), mapY(1080, 1920, CV_32FC1);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            mapX.at<float>(y, x) = x * 0.9f + 40.f;
            mapY.at<float>(y, x) = y * 1.05f + 10.f;
        }
    cv::Mat remapped;
    const double remapMs = medianMs(9, [&] { cv::remap(grid, remapped, mapX, mapY, cv::INTER_LINEAR); });

    std::vector<uchar> jpeg;
    cv::imencode(".jpg", frame, jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
    cv::Mat decoded;
    const double decodeMs = medianMs(15, [&] { decoded = cv::imdecode(jpeg, cv::IMREAD_COLOR); });
    CameraOverlays overlays;
    overlays.showRegions = true;
    overlays.regions = {{{400, 300}, {900, 300}, {900, 800}, {400, 800}}, {{1000, 300}, {1500, 300}, {1500, 800}, {1000, 800}}};
    overlays.regionLabels = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    QImage view;
    const double panelMs = medianMs(15, [&] {
        cv::Mat d = cv::imdecode(jpeg, cv::IMREAD_COLOR);
        cv::Mat scaled;
        cv::resize(d, scaled, cv::Size(1920, 1080), 0, 0, cv::INTER_LINEAR);
        CameraFrameView::drawOverlays(scaled, overlays);
        view = CameraFrameView::compose(scaled, QSize(1280, 720), CameraFrameView::background());
    });

    std::printf("camera simulator frame: %.1f ms; reference remap of one panel: %.1f ms; ratio %.2f\n", renderMs,
                remapMs, renderMs / remapMs);
    std::printf("picture of %zu bytes through the panel: %.1f ms; reference JPEG decode: %.1f ms; ratio %.2f\n",
                jpeg.size(), panelMs, decodeMs, panelMs / decodeMs);
    return 0;
}
