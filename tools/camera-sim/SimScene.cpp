/*
 * Works out where projector panels land in the camera picture and turns coarse warp tables into
 * maps with one entry per panel pixel. The default layout computes four corner points per
 * projector and solves them into that projector's homography. Panel points then go through the
 * homography and the screen's sag, and the truth export uses that same path for its corners. Warp
 * maps are built separately, and SceneRenderer applies them to a picture before the homography.
 * Nothing here keeps state between calls.
 */
#include "SimScene.h"

#include <QHostAddress>
#include <QJsonArray>

#include <opencv2/imgproc.hpp>

namespace CameraSim {

cv::Matx33d Scene::homographyFromQuad(QSize panel, const cv::Point2d quad[4])
{
    // Corners lie on the panel's outer edges (width, not width - 1) and must run in the same order
    // as `quad`, since the solver pairs them by index.
    const cv::Point2f src[4] = {{0.f, 0.f}, {float(panel.width()), 0.f},
                                {float(panel.width()), float(panel.height())}, {0.f, float(panel.height())}};
    const cv::Point2f dst[4] = {cv::Point2f(quad[0]), cv::Point2f(quad[1]), cv::Point2f(quad[2]),
                                cv::Point2f(quad[3])};
    cv::Mat h;
    cv::getPerspectiveTransform(src, dst).convertTo(h, CV_64F);
    cv::Matx33d m;
    // Matx stores its values row by row, so i = 5 is row 1, column 2.
    for (int i = 0; i < 9; ++i)
        m.val[i] = h.at<double>(i / 3, i % 3);
    return m;
}

Scene Scene::sideBySide(int count, const QString &firstAddress, quint16 port)
{
    Scene scene;
    // A count of zero or less still gives one projector, which also keeps wallW above zero for the
    // division below.
    count = std::max(1, count);
    const QSize panel(1920, 1200);
    const double overlap = 0.15;
    // Neighbours share 15 % of a panel: two projectors span 1920 * 1.85 = 3552 panel pixels.
    const double wallW = panel.width() * (count - overlap * (count - 1));
    const double wallH = panel.height();
    // The tighter limit wins, so the wall keeps its proportions. Two projectors are bound by width
    // (1600 / 3552 = 0.45), a single one by height (860 / 1200 = 0.72).
    const double scale = std::min(1600.0 / wallW, 860.0 / wallH);
    const double x0 = (scene.camera.frame.width - wallW * scale) / 2.0;
    const double y0 = (scene.camera.frame.height - wallH * scale) / 2.0;
    const quint32 base = QHostAddress(firstAddress).toIPv4Address();
    for (int i = 0; i < count; ++i) {
        ProjectorSetup p;
        p.address = QHostAddress(base + quint32(i)).toString();
        p.port = port;
        p.panel = panel;
        p.output = QRect(i * panel.width(), 0, panel.width(), panel.height());
        const double left = x0 + i * panel.width() * (1.0 - overlap) * scale;
        const double right = left + panel.width() * scale;
        const double top = y0;
        const double bottom = y0 + wallH * scale;
        // The camera looks slightly up at the wall: the top edge is shorter.
        const double inset = 0.012 * (right - left);
        const cv::Point2d quad[4] = {{left + inset, top + 6}, {right - inset, top + 6}, {right, bottom},
                                     {left, bottom}};
        p.homography = homographyFromQuad(panel, quad);
        scene.projectors << p;
    }
    return scene;
}

cv::Point2d Scene::cameraPoint(int projector, cv::Point2d panelPoint) const
{
    const ProjectorSetup &p = projectors.at(projector);
    const cv::Vec3d v = p.homography * cv::Vec3d(panelPoint.x, panelPoint.y, 1.0);
    // The sag is defined in camera pixels, so the division by the third coordinate must come
    // first.
    cv::Point2d c(v[0] / v[2], v[1] / v[2]);
    if (p.curve != 0.0) {
        const double half = camera.frame.width / 2.0;
        const double u = (c.x - half) / half;
        // Only y moves and the shift depends on x alone, so SceneRenderer can undo it exactly by
        // subtracting the same term. In a 1920 wide frame, x = 1440 gives u = 0.5 and a quarter of
        // `curve`.
        c.y += p.curve * u * u;
    }
    return c;
}

QJsonObject Scene::truth() const
{
    QJsonObject root;
    root.insert(QStringLiteral("frame"),
                QJsonObject{{QStringLiteral("width"), camera.frame.width}, {QStringLiteral("height"), camera.frame.height}});
    QJsonArray matrix;
    for (int i = 0; i < 9; ++i)
        matrix.append(camera.colourMatrix.val[i]);
    // The seed is written as text because a JSON number read as a double loses digits above 2^53.
    root.insert(QStringLiteral("camera"),
                QJsonObject{{QStringLiteral("ambient"), camera.ambient},
                            {QStringLiteral("blurSigma"), camera.blurSigma},
                            {QStringLiteral("noiseSigma"), camera.noiseSigma},
                            {QStringLiteral("seed"), QString::number(camera.seed)},
                            {QStringLiteral("vignetting"), camera.vignetting},
                            {QStringLiteral("colourMatrix"), matrix},
                            {QStringLiteral("exposureHz"), camera.exposureHz},
                            {QStringLiteral("iso"), camera.iso},
                            {QStringLiteral("gain"), camera.gain()}});
    QJsonArray list;
    for (int i = 0; i < projectors.size(); ++i) {
        const ProjectorSetup &p = projectors.at(i);
        QJsonArray h;
        for (int k = 0; k < 9; ++k)
            h.append(p.homography.val[k]);
        QJsonArray corners;
        const cv::Point2d panelCorners[4] = {{0, 0}, {double(p.panel.width()), 0},
                                             {double(p.panel.width()), double(p.panel.height())},
                                             {0, double(p.panel.height())}};
        for (const cv::Point2d &q : panelCorners) {
            // Corners include the sag, so on a curved screen they differ from what the exported
            // homography alone gives.
            const cv::Point2d c = cameraPoint(i, q);
            corners.append(QJsonArray{c.x, c.y});
        }
        list.append(QJsonObject{
            {QStringLiteral("address"), p.address},
            {QStringLiteral("port"), p.port},
            {QStringLiteral("model"), p.model},
            {QStringLiteral("panel"), QJsonObject{{QStringLiteral("width"), p.panel.width()},
                                                  {QStringLiteral("height"), p.panel.height()}}},
            {QStringLiteral("output"), QJsonObject{{QStringLiteral("x"), p.output.x()},
                                                   {QStringLiteral("y"), p.output.y()},
                                                   {QStringLiteral("width"), p.output.width()},
                                                   {QStringLiteral("height"), p.output.height()}}},
            {QStringLiteral("homography"), h},
            {QStringLiteral("curve"), p.curve},
            {QStringLiteral("brightness"), p.brightness},
            {QStringLiteral("blackLevel"), p.blackLevel},
            {QStringLiteral("corners"), corners}});
    }
    root.insert(QStringLiteral("projectors"), list);
    return root;
}

void warpMaps(const std::vector<float> &x, const std::vector<float> &y, int columns, int rows, int pitch,
              cv::Size panel, cv::Mat *mapX, cv::Mat *mapY)
{
    *mapX = cv::Mat();
    *mapY = cv::Mat();
    // A table that fails these checks leaves both maps empty, which the renderer takes as no warp.
    if (columns < 2 || rows < 2 || pitch <= 0 || x.size() != size_t(columns * rows) || y.size() != x.size())
        return;
    cv::Mat mx(panel, CV_32FC1);
    cv::Mat my(panel, CV_32FC1);
    for (int py = 0; py < panel.height; ++py) {
        // Staying just below the last node keeps i at rows - 2 or less, so the row below, read
        // through `b`, exists. Pixels past the last node take practically its value.
        const float gy = std::min(float(py) / pitch, float(rows - 1) - 1e-3f);
        const int i = int(gy);
        const float fy = gy - i;
        float *rx = mx.ptr<float>(py);
        float *ry = my.ptr<float>(py);
        for (int px = 0; px < panel.width; ++px) {
            const float gx = std::min(float(px) / pitch, float(columns - 1) - 1e-3f);
            const int g = int(gx);
            const float fx = gx - g;
            const size_t a = size_t(i * columns + g);
            const size_t b = a + size_t(columns);
            // Blends the cell's four nodes, first along x, then along y. With 3 columns and pitch
            // 100, pixel (150, 50) has a = 1 and b = 4, and averages nodes 1, 2, 4 and 5 equally.
            rx[px] = (x[a] * (1 - fx) + x[a + 1] * fx) * (1 - fy) + (x[b] * (1 - fx) + x[b + 1] * fx) * fy;
            ry[px] = (y[a] * (1 - fx) + y[a + 1] * fx) * (1 - fy) + (y[b] * (1 - fx) + y[b + 1] * fx) * fy;
        }
    }
    *mapX = mx;
    *mapY = my;
}

} // namespace CameraSim
