// Benchmark (not a test): the warped mask image of the warp alignment view
// for a 3840 x 2160 panel fitted into a 1000 x 700 view, under a warp that
// moves the centre node. Reference, measured in the same run: one cv::remap
// of a 3840 x 2160 CV_8UC4 picture with float maps. Prints both and their
// ratio (goal: at most 2).

#include "../support/BenchTiming.h"

#include "warp/PanelFit.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpScene.h"

#include <QImage>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cstdio>

class BenchWarpedMask : public QObject
{
    Q_OBJECT
private slots:
    void warpedImage();
};

void BenchWarpedMask::warpedImage()
{
    const QSize panel(3840, 2160);
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, panel);
    mesh.create(panel.width(), panel.height(), 0);
    mesh.setWarpParm(0, panel.width(), panel.height(), 3, 3, {QVector4D(1, 1, 0.05f, 0.03f)});
    // Half of the panel masked, as a mask with a curved edge would be.
    QImage mask(panel, QImage::Format_Mono);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    mask.fill(0);
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width() / 2 + y / 4; ++x)
            mask.setPixel(x, y, 1);
    const std::optional<PanelFit> fit = fitPanel(QSizeF(1000, 700), panel, 75, 50);
    QVERIFY(fit);

    cv::Mat src(panel.height(), panel.width(), CV_8UC4, cv::Scalar(10, 20, 30, 255));
    cv::Mat mapX(panel.height(), panel.width(), CV_32FC1), mapY(panel.height(), panel.width(), CV_32FC1);
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x) {
            mapX.at<float>(y, x) = x + 0.5f;
            mapY.at<float>(y, x) = y + 0.25f;
        }
    cv::Mat dst;
    const double reference = medianMs(15, [&] { cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR); });
    QImage out;
    const double ours = medianMs(15, [&] { out = WarpScene::warpedMaskImage(mask, mesh, *fit); });
    QVERIFY(!out.isNull());
    std::printf("warped mask image: %.2f ms, cv::remap 3840 x 2160: %.2f ms, ratio %.2f (goal <= 2)\n", ours, reference,
                ours / reference);
}

QTEST_MAIN(BenchWarpedMask)
#include "bench_warpedmask.moc"
