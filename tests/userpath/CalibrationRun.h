#pragma once
// Whole geometry calibrations as the user runs them, on a virtual X display
// of the test's own: the operator's screen on the left, the outputs that
// feed the projectors beside it, where the camera simulator looks at the
// pattern windows. A wall is a set of projectors whose panels the camera
// simulator maps into its picture (quadrilaterals, a curved screen, a
// camera's noise); a run goes from the ribbon's "Roruz Uviruv" button page
// by page to the result and through Finish back to the first page. What the
// wizard computed is compared with the camera simulator's truth: where the
// same content point, shown by two projectors, lands in the camera picture.
#include "CalibrationPath.h"
#include "../support/VirtualDisplay.h"
#include "../support/WallQuads.h"

#include "calibration/CalibrationWarp.h"
#include "calibration/CameraMainWidget.h"
#include "detection/DetectionTypes.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPolygonF>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace UserPath {

// ---- Walls ------------------------------------------------------------------------

struct WallSetup
{
    QString name;
    QString method = QStringLiteral("Screen Alignment"); // or "Stacking"
    QString function;       // of "Screen Alignment": "Warp + Blending Area" (the first, when empty), "Warp", ...
    int rows = 1;
    int columns = 2;
    bool ownOutputs = true; // each projector on an output of its own (soft); else one output for all (hard)
    bool onOperatorsScreen = false; // the outputs start on the operator's screen instead of right of it
    QStringList quads;      // per projector its panel's corners TL TR BR BL in the camera, "x:y:x:y:x:y:x:y"
    double curve = 0.0;     // the screen's sag at the camera picture's edges
    QStringList camera;     // further camera simulator arguments
    QStringList simOptions; // per projector further options of its simulator entry (",refuse=...")
    int count() const { return quads.size(); }
    QString address(int i) const { return QStringLiteral("127.0.0.%1").arg(2 + i); }
    QStringList addresses() const
    {
        QStringList list;
        for (int i = 0; i < count(); ++i)
            list << address(i);
        return list;
    }
    // The display outputs right of the operator's screen (or from it on).
    QStringList outputs() const
    {
        QStringList list;
        for (int i = 0; i < (ownOutputs ? count() : 1); ++i)
            list << QStringLiteral("1920x1200+%1+0").arg(1920 * (onOperatorsScreen ? i : i + 1));
        return list;
    }
    // The projector list the program finds: the group "Wall", rows x columns.
    QByteArray projectorList() const
    {
        QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n";
        list += QStringLiteral("Wall,1,,,%1,%2\n").arg(columns).arg(rows).toUtf8();
        for (int i = 0; i < count(); ++i)
            list += QStringLiteral(" ,1,%1,P%2,%3,%4,7000,\n").arg(address(i)).arg(i).arg(i % columns).arg(i / columns).toUtf8();
        return list;
    }
};

// ---- The camera simulator's truth --------------------------------------------------

struct Truth
{
    struct Projector
    {
        QString address;
        cv::Matx33d h = cv::Matx33d::eye();
        double curve = 0.0;
    };
    QList<Projector> projectors;
    double frameWidth = 1920.0;

    bool read(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        frameWidth = root[QStringLiteral("frame")].toObject()[QStringLiteral("width")].toDouble(1920.0);
        projectors.clear();
        for (const QJsonValue &v : root[QStringLiteral("projectors")].toArray()) {
            const QJsonObject o = v.toObject();
            Projector p;
            p.address = o[QStringLiteral("address")].toString();
            p.curve = o[QStringLiteral("curve")].toDouble();
            const QJsonArray h = o[QStringLiteral("homography")].toArray();
            for (int k = 0; k < 9 && k < h.size(); ++k)
                p.h.val[k] = h.at(k).toDouble();
            projectors << p;
        }
        return !projectors.isEmpty();
    }
    // Where panel point `panel` of the projector at `address` lands in the
    // camera picture (the simulator's homography and screen sag).
    cv::Point2d camera(const QString &address, cv::Point2d panel) const
    {
        for (const Projector &p : projectors) {
            if (p.address != address)
                continue;
            const cv::Vec3d v = p.h * cv::Vec3d(panel.x, panel.y, 1.0);
            cv::Point2d c(v[0] / v[2], v[1] / v[2]);
            const double half = frameWidth / 2.0;
            const double u = (c.x - half) / half;
            c.y += p.curve * u * u;
            return c;
        }
        return cv::Point2d(1e9, 1e9);
    }
};

// ---- Figures of a result ------------------------------------------------------------

struct RunFigures
{
    QString error;          // why no figures could be taken
    int samples = 0;        // content points shown by two projectors
    double rms = 0.0;       // between the two camera points of each, camera px
    double worst = 0.0;
    double targetRms = 0.0; // of one projector's content points against where they belong (worst projector)
    double dotRms = 0.0;    // of the detected dots against the truth (all projectors)
};

inline cv::Point2d bilinear(const Detection::PointMap &g, int r, int c, double s, double t)
{
    const cv::Point2d a(g[r][c]), b(g[r][c + 1]), d(g[r + 1][c]), e(g[r + 1][c + 1]);
    return a * ((1 - s) * (1 - t)) + b * (s * (1 - t)) + d * ((1 - s) * t) + e * (s * t);
}

// The cell and the place in it (r, c, s, t) of camera point x in a 9 x 9
// grid; false when it lies outside.
inline bool locate(const Detection::PointMap &g, cv::Point2d x, int *r, int *c, double *s, double *t)
{
    for (int i = 0; i + 1 < g.size(); ++i) {
        for (int j = 0; j + 1 < g[i].size(); ++j) {
            QPolygonF cell;
            cell << QPointF(g[i][j].x, g[i][j].y) << QPointF(g[i][j + 1].x, g[i][j + 1].y)
                 << QPointF(g[i + 1][j + 1].x, g[i + 1][j + 1].y) << QPointF(g[i + 1][j].x, g[i + 1][j].y);
            const QRectF box = cell.boundingRect().adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
            if (!box.contains(QPointF(x.x, x.y)))
                continue;
            // Newton steps on the bilinear cell.
            double u = 0.5, v = 0.5;
            for (int k = 0; k < 20; ++k) {
                const cv::Point2d f = bilinear(g, i, j, u, v) - x;
                const cv::Point2d du = (cv::Point2d(g[i][j + 1]) - cv::Point2d(g[i][j])) * (1 - v)
                                       + (cv::Point2d(g[i + 1][j + 1]) - cv::Point2d(g[i + 1][j])) * v;
                const cv::Point2d dv = (cv::Point2d(g[i + 1][j]) - cv::Point2d(g[i][j])) * (1 - u)
                                       + (cv::Point2d(g[i + 1][j + 1]) - cv::Point2d(g[i][j + 1])) * u;
                const double det = du.x * dv.y - du.y * dv.x;
                if (std::abs(det) < 1e-12)
                    break;
                u -= (f.x * dv.y - f.y * dv.x) / det;
                v -= (du.x * f.y - du.y * f.x) / det;
            }
            if (u >= -1e-6 && u <= 1 + 1e-6 && v >= -1e-6 && v <= 1 + 1e-6) {
                *r = i;
                *c = j;
                *s = u;
                *t = v;
                return true;
            }
        }
    }
    return false;
}

// What a projector shows where: its warp as the warp file carries it (the
// node offsets the wizard computed, spread over the 33 x 33 node table),
// giving the panel point that shows a point of its picture.
class ProjectorWarp
{
public:
    ProjectorWarp(const std::vector<QPair<float, float>> &offsets, const Detection::PointMap &reference)
    {
        CalibrationWarp warp;
        warp.computeWarpTables(9, 9, offsets, reference);
        mTable = warp.nodeTable();
    }
    // The panel point showing picture point (x, y) of a 1920 x 1200 picture.
    cv::Point2d panelPoint(double x, double y) const
    {
        const double gx = std::clamp(x / 60.0, 0.0, 31.999999), gy = std::clamp(y / 37.5, 0.0, 31.999999);
        const int c = int(gx), r = int(gy);
        const double s = gx - c, t = gy - r;
        auto at = [this](int row, int column) { return cv::Point2d(mTable[row][column].x(), mTable[row][column].y()); };
        return at(r, c) * ((1 - s) * (1 - t)) + at(r, c + 1) * (s * (1 - t)) + at(r + 1, c) * ((1 - s) * t)
               + at(r + 1, c + 1) * (s * t);
    }
    // The panel point showing the picture point of target cell (r, c) at
    // (s, t) in it: the target nodes are the picture's nominal nodes.
    cv::Point2d panelPoint(int r, int c, double s, double t) const
    {
        return panelPoint((c + s) * 240.0, (r + t) * 150.0);
    }
    bool valid() const { return mTable.size() == 33; }

private:
    QVector<QVector<QPointF>> mTable;
};

// Where two projectors put the same content: content points a third of a
// cell apart over every projector's target area, each compared between the
// projectors that both show it (tiling: the overlaps; stacking: the whole
// picture). Also how far each projector puts them from where they belong
// and how far the detected dots lie from the truth.
inline RunFigures measureRun(const CameraMainWidget *panel, const Truth &truth)
{
    RunFigures f;
    const int n = panel->run().setup().calibIPs.size();
    if (panel->run().geometry().targetGrids().size() != n || panel->run().geometry().nodeOffsets().size() != size_t(n)
        || panel->run().geometry().referenceNodes().size() != 9) {
        f.error = QStringLiteral("%1 projectors, %2 target grids, %3 node offsets")
                      .arg(n)
                      .arg(panel->run().geometry().targetGrids().size())
                      .arg(panel->run().geometry().nodeOffsets().size());
        return f;
    }
    QList<ProjectorWarp> warps;
    for (const auto &offsets : panel->run().geometry().nodeOffsets())
        warps << ProjectorWarp(offsets, panel->run().geometry().referenceNodes());
    double sum = 0.0, ownSum = 0.0;
    int own = 0;
    for (int a = 0; a < n; ++a) {
        double projectorSum = 0.0;
        int projectorCount = 0;
        const Detection::PointMap &g = panel->run().geometry().targetGrids().at(a);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                for (int i = 0; i < (r == 7 ? 4 : 3); ++i) {
                    for (int j = 0; j < (c == 7 ? 4 : 3); ++j) {
                        const cv::Point2d x = bilinear(g, r, c, j / 3.0, i / 3.0);
                        const cv::Point2d shownA =
                            truth.camera(panel->run().setup().calibIPs.at(a), warps.at(a).panelPoint(r, c, j / 3.0, i / 3.0));
                        projectorSum += std::pow(cv::norm(shownA - x), 2);
                        ++projectorCount;
                        for (int b = a + 1; b < n; ++b) {
                            cv::Point2d shownB;
                            int rb, cb;
                            double sb, tb;
                            if (!locate(panel->run().geometry().targetGrids().at(b), x, &rb, &cb, &sb, &tb))
                                continue;
                            shownB = truth.camera(panel->run().setup().calibIPs.at(b), warps.at(b).panelPoint(rb, cb, sb, tb));
                            const double d = cv::norm(shownA - shownB);
                            sum += d * d;
                            f.worst = std::max(f.worst, d);
                            ++f.samples;
                        }
                    }
                }
            }
        }
        f.targetRms = std::max(f.targetRms, std::sqrt(projectorSum / projectorCount));
    }
    f.rms = f.samples ? std::sqrt(sum / f.samples) : 0.0;
    if (!f.samples)
        f.error = QStringLiteral("no content point is shown by two projectors");
    // The dots the wizard found (interior nodes of the camera maps).
    for (int i = 0; i < n && i < panel->run().geometry().cameraMaps().size(); ++i) {
        const Detection::PointMap &cam = panel->run().geometry().cameraMaps().at(i);
        const Detection::PointMap &pro = panel->run().geometry().projectorMaps().at(i);
        for (int r = 1; r + 1 < cam.size(); ++r) {
            for (int c = 1; c + 1 < cam[r].size(); ++c) {
                const cv::Point2d t = truth.camera(panel->run().setup().calibIPs.at(i), cv::Point2d(pro[r][c]));
                ownSum += std::pow(cv::norm(cv::Point2d(cam[r][c]) - t), 2);
                ++own;
            }
        }
    }
    f.dotRms = own ? std::sqrt(ownSum / own) : 0.0;
    return f;
}

// ---- The wizard -------------------------------------------------------------------

const char *const kCalibrationModel = "QW-5300";

// The wall's projectors (QW-5300, imaging) and the camera simulator looking
// at them; the window on the operator's screen, the calibration task open
// on the wall with the outputs ticked and the network camera connected.
inline CameraMainWidget *openWall(Session &s, CameraSimProcess &camera, const WallSetup &wall,
                                  const QString &truthFile)
{
    s.simTftp = true;
    s.configLines << QStringLiteral("DisplayOutputs=") + wall.outputs().join(QLatin1Char(' '));
    QStringList projectors;
    for (const QString &ip : wall.addresses())
        projectors << QStringLiteral("%1,model=%2,state=2").arg(ip, QLatin1String(kCalibrationModel))
                          + wall.simOptions.value(projectors.size());
    // The step that failed is named: a sanitized or loaded run is told from
    // a fault by where it stopped.
    const auto failed = [](const char *step) -> CameraMainWidget * {
        qWarning("opening the wall: %s", step);
        return nullptr;
    };
    if (!s.start(projectors, wall.projectorList()))
        return failed("the program or the simulators did not start");
    if (!s.waitConnected(wall.count()))
        return failed("the projectors did not connect");
    if (!modelsRead(s, wall.addresses(), QLatin1String(kCalibrationModel)))
        return failed("the projectors' models were not read");
    // The window maximises itself a moment after its first show; placed
    // before that, it would leave the place the wall asks for.
    QTest::qWaitFor([&s] { return s.w->isMaximized(); }, 5000);
    keepLookSize(s.w.get());
    s.w->move(0, 0);
    QStringList args;
    for (int i = 0; i < wall.count(); ++i) {
        QString entry = QStringLiteral("%1,model=%2,output=%3,quad=%4")
                            .arg(wall.address(i), QLatin1String(kCalibrationModel),
                                 wall.outputs().value(i, wall.outputs().first()), wall.quads.at(i));
        if (wall.curve != 0.0)
            entry += QStringLiteral(",curve=") + QString::number(wall.curve);
        args << QStringLiteral("--projector") << entry;
    }
    // Pictures of a size a system's default socket buffer holds whole
    // (the window asks for more, which a system may refuse).
    args << QStringLiteral("--source") << QStringLiteral("x11") << QStringLiteral("--quality") << QStringLiteral("60")
         << QStringLiteral("--fps") << QStringLiteral("8") << QStringLiteral("--poll") << QStringLiteral("150")
         << QStringLiteral("--plugin-dir") << QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ") << QStringLiteral("--truth")
         << truthFile << wall.camera;
    if (!camera.start(CameraSimProcess::randomAddress(), args))
        return failed("the camera simulator did not start");
    if (!s.clickTree(QStringLiteral("Wall"))
        || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
        return failed("the wall or the calibration task could not be clicked");
    // The calibration panel is built on its first use, which a slow build
    // takes its time over.
    auto *panel = s.w->findChild<CameraMainWidget *>();
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 120000))
        return failed("the calibration panel was not shown");
    if (!tickAllOutputs(panel, wall.outputs().size()))
        return failed("the display outputs could not be ticked");
    if (!chooseNetworkCamera(panel, camera))
        return failed("the network camera was not connected");
    return panel;
}

// From page 0 with the wall's method through the question before a run and
// the lens page to the first projector's detection page.
inline void startGeometryRun(Session &s, CameraMainWidget *panel, BoxAnswerer &boxes, const WallSetup &wall)
{
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QVERIFY(chooseMethod(panel, wall.method));
    if (!wall.function.isEmpty())
        QVERIFY(chooseFunction(panel, wall.function));

    // Next: the question before a run, the wall reset, the lens page.
    // (The checks read the projectors' panels as the window knows them
    // then: a status query left unanswered on a loaded machine makes them
    // unknown until the next.)
    QVERIFY(modelsRead(s, wall.addresses(), QLatin1String(kCalibrationModel)));
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageControl) || !boxes.refusal.isEmpty(),
                             40000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QVERIFY2(boxes.questions.contains(QLatin1String("Are you sure you want to do the calibration")),
             qPrintable(boxes.questions));
    QTRY_VERIFY_WITH_TIMEOUT(buttonByText(panel, QStringLiteral(" Next "))
                                 && buttonByText(panel, QStringLiteral(" Next "))->isEnabled()
                                 && panel->findChild<QWidget *>(QStringLiteral("frame_Steps"))->isEnabled(),
                             20000);
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    QTRY_COMPARE(pages->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
}

// The text of the label `name` of the panel, when it is shown.
inline QString shownLabel(CameraMainWidget *panel, const char *name)
{
    auto *label = panel->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisible() ? label->text() : QString();
}

// From the first projector's detection page: each projector's Verify, then
// Next (the last one's is "Start to calibrate", asked once more), the
// collection on the running page. The detection page and the running page
// name the projector they are at. The pages' looks taken on the way when
// `looks`.
inline void collectProjectors(Session &s, CameraMainWidget *panel, BoxAnswerer &boxes, const WallSetup &wall,
                              bool looks)
{
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    for (int i = 0; i < wall.count(); ++i) {
        const bool last = i == wall.count() - 1;
        const QString next = last ? QStringLiteral(" Start to calibrate ") : QStringLiteral(" Next ");
        QTRY_VERIFY_WITH_TIMEOUT((pages->currentIndex() == int(CameraMainWidget::PageGeometryFilter)
                                  && buttonByText(panel, next) && buttonByText(panel, QStringLiteral("Verify"))
                                  && buttonByText(panel, QStringLiteral("Verify"))->isEnabled())
                                     || !boxes.refusal.isEmpty(),
                                 60000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        QTRY_VERIFY2(shownLabel(panel, "label_FilterProjector").contains(wall.address(i)),
                     qPrintable(shownLabel(panel, "label_FilterProjector")));
        if (looks && i == 0)
            QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-filter")));
        QTest::mouseClick(buttonByText(panel, QStringLiteral("Verify")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(buttonByText(panel, next)->isEnabled() || !boxes.refusal.isEmpty(), 60000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        QTest::mouseClick(buttonByText(panel, next), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageRunning) || !boxes.refusal.isEmpty(),
                                 10000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        QVERIFY2(shownLabel(panel, "label_run").contains(wall.address(i)), qPrintable(shownLabel(panel, "label_run")));
        if (looks && i == 0)
            QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-running")));
    }
    QVERIFY2(boxes.questions.contains(QLatin1String("Please make sure the settings are well for calibration")),
             qPrintable(boxes.questions));
}

// From page 0 through every projector's Verify and Next to the end of the
// geometry run (the result page, or the upload of a hard run started); the
// pages' looks taken on the way when `looks`.
inline void runWizard(Session &s, CameraMainWidget *panel, BoxAnswerer &boxes, const WallSetup &wall, bool looks)
{
    QSignalSpy finished(&panel->run().geometry(), &GeometryRun::finished);
    startGeometryRun(s, panel, boxes, wall);
    if (QTest::currentTestFailed())
        return;
    collectProjectors(s, panel, boxes, wall, looks);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1 || !boxes.refusal.isEmpty(), 90000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QCOMPARE(finished.first().first().toBool(), true);
}

// The result page reached (a hard run: once its files were played on the
// projectors), then Finish: the results written and sent, the wizard back
// on its first page with no box on the way.
inline void finishToFirstPage(CameraMainWidget *panel, BoxAnswerer &boxes)
{
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    auto *steps = panel->findChild<QWidget *>(QStringLiteral("frame_Steps"));
    auto *control = panel->findChild<QWidget *>(QStringLiteral("frame_CalibrationResultControl"));
    QTRY_VERIFY_WITH_TIMEOUT((pages->currentIndex() == int(CameraMainWidget::PageResult) && control->isEnabled()
                              && buttonByText(panel, QStringLiteral(" Finish "))
                              && buttonByText(panel, QStringLiteral(" Finish "))->isEnabled())
                                 || !boxes.refusal.isEmpty(),
                             120000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Finish ")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        (pages->currentIndex() == int(CameraMainWidget::PageEnvironment) && steps->isEnabled()) || !boxes.refusal.isEmpty(),
        180000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
}

} // namespace UserPath
