// The multi-projector geometry view as a user meets it: the geometry task
// opens in "Multi View" with one cell per projector of the layout (a
// custom-warp projector's editor, a keystone projector's basic-warp preview),
// Ctrl+Shift+arrows move the selection, and the view's group buttons write
// and read the custom warps of the group.
#include "CustomWarpPath.h"

#include "MainWindowTestAccess.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"
#include "warpeditor/DMeshWidget.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QGroupBox>

using namespace UserPath;


class tst_UserPathGeoMulti : public QObject
{
    Q_OBJECT
private slots:
    void multiViewReadsAndWritesTheGroup();
    void theFirstVisitIsDrawnAsTheNext_data();
    void theFirstVisitIsDrawnAsTheNext();
    void singleViewChosenWhileTheMultiViewReads();
    void theToolBarFitsANarrowWindow();
};

namespace {

// The shown cells of the view (a projector's editor or preview), by address.
QMap<QString, QWidget *> shownCells(GeoMultiMain *view)
{
    QMap<QString, QWidget *> cells;
    for (const QPointer<CustomWarpItem> &e : view->editors())
        if (e && e->isVisible())
            cells.insert(e->data().mProjIP, e);
    for (const QPointer<DMeshWidget> &p : view->previews())
        if (p && p->isVisible())
            cells.insert(p->mIp, p);
    return cells;
}

// What is wrong with a cell as drawn: a part of it cut off by the view, or
// a preview whose grid does not reach its panel's far corners (drawn for
// another panel size).
QString cellFault(QWidget *cell, const QImage &shot)
{
    if (cell->visibleRegion() != QRegion(cell->rect()))
        return QStringLiteral("shows %1 x %2 of %3 x %4 px")
            .arg(cell->visibleRegion().boundingRect().width())
            .arg(cell->visibleRegion().boundingRect().height())
            .arg(cell->width())
            .arg(cell->height());
    auto *preview = qobject_cast<DMeshWidget *>(cell);
    if (!preview)
        return QString();
    const DMeshWidget::Fit f =
        DMeshWidget::fit(cell->width(), cell->height(), 40, 40, preview->panelWidth(), preview->panelHeight());
    const auto at = [&](double x, double y) {
        return shot.pixelColor(f.offsetX + int(x * preview->panelWidth() * f.scaleX),
                               f.offsetY + int(y * preview->panelHeight() * f.scaleY));
    };
    const QColor image = at(0.1, 0.1);
    for (const QPointF &p : {QPointF(0.9, 0.9), QPointF(0.9, 0.1), QPointF(0.1, 0.9)})
        if (at(p.x(), p.y()) != image)
            return QStringLiteral("grid short of the panel at %1,%2").arg(p.x()).arg(p.y());
    return QString();
}

// Where a cell draws its picture: the box of the pixels below the cell's
// caption that differ from its background (taken at the middle of its left
// edge, inside the frame).
QRect drawnBox(const QImage &shot)
{
    const QColor ground = shot.pixelColor(4, shot.height() / 2);
    QRect box;
    for (int y = shot.height() / 6; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            if (shot.pixelColor(x, y) != ground)
                box |= QRect(x, y, 1, 1);
    return box;
}

QString boxText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether two cells draw in the same place, give or take what their sizes
// differ by (the docks beside the view may leave a pixel more or less).
bool drawnAlike(const QImage &a, const QImage &b)
{
    const QRect ba = drawnBox(a), bb = drawnBox(b);
    const int slack = 3 + qMax(qAbs(a.width() - b.width()), qAbs(a.height() - b.height()));
    return qAbs(ba.left() - bb.left()) <= slack && qAbs(ba.top() - bb.top()) <= slack
           && qAbs((a.width() - ba.right()) - (b.width() - bb.right())) <= slack
           && qAbs((a.height() - ba.bottom()) - (b.height() - bb.bottom())) <= slack;
}

} // namespace

void tst_UserPathGeoMulti::multiViewReadsAndWritesTheGroup()
{
    Session s;
    s.simTftp = true;
    // Both projectors show a custom warp when the program starts.
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));

    // The program starts in the multi view: the layout's two cells, each
    // with its projector's editor.
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view->editors().size() == 2, 15000);
    CustomWarpItem *left = view->findEditor(QStringLiteral("127.0.0.2"));
    CustomWarpItem *right = view->findEditor(QStringLiteral("127.0.0.3"));
    QTRY_VERIFY_WITH_TIMEOUT(left->isVisible() && right->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), right, 10000);
    // Each cell names its projector and the warp it is on, an editor as a
    // preview does.
    const auto editorCaption = [](CustomWarpItem *e) {
        QLabel *title = e->findChild<QLabel *>(QStringLiteral("label_IP"));
        return title && title->isVisible() ? title->text() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(editorCaption(left), QStringLiteral("127.0.0.2  Custom Warp"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(editorCaption(right), QStringLiteral("127.0.0.3  Custom Warp"), 10000);

    // The right projector's active warp becomes the keystone: its cell
    // shows the basic-warp preview.
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *selector = geo->findChild<QComboBox *>(QStringLiteral("comboboxActiveWarp"));
    QTRY_VERIFY_WITH_TIMEOUT(geo->cmdMode() == GeoWidget::CmdModeNone && selector->isEnabled(), 15000);
    QVERIFY(pickComboItem(selector, QStringLiteral("Keystone")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.3")).contains(QStringLiteral("op active_warp = 0")), 5000);
    DMeshWidget *rightPreview = nullptr;
    for (DMeshWidget *p : view->previews())
        if (p->mIp == QLatin1String("127.0.0.3"))
            rightPreview = p;
    QVERIFY(rightPreview);
    QTRY_VERIFY_WITH_TIMEOUT(rightPreview->isVisible() && !right->isVisible(), 10000);
    QVERIFY(left->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(rightPreview->caption(), QStringLiteral("127.0.0.3  Keystone"), 10000);
    QCOMPARE(editorCaption(left), QStringLiteral("127.0.0.2  Custom Warp"));

    // Ctrl+Shift+Left selects the left projector through the tree; Right
    // goes back.
    QTest::keyRelease(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), left, 10000);
    QTRY_COMPARE(s.w->registry()->activeIP(), QStringLiteral("127.0.0.2"));
    QTest::keyRelease(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentPreview(), rightPreview, 10000);
    QTest::keyRelease(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), left, 10000);

    // The left projector's warp goes to memory 1 (the panel's choice is kept
    // in the project).
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->projectorIP() == QLatin1String("127.0.0.2"), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    const int beforePick = s.received(QStringLiteral("127.0.0.2")).size();
    QVERIFY(pickComboItem(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op custom_warp = 1")), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(panel->pendingReply(), 0, 10000);
    // The grid command follows the memory command's answer.
    QTRY_VERIFY_WITH_TIMEOUT(!s.received(QStringLiteral("127.0.0.2"))
                                  .mid(beforePick)
                                  .filter(QRegularExpression(QStringLiteral("^op custom_warp_grid = ")))
                                  .isEmpty(),
                             10000);

    // "Write to projectors": the left projector's memory 1 is written; the
    // right one has no memory in the project, which the console says.
    const int before = s.received(QStringLiteral("127.0.0.2")).size();
    QToolButton *write = toolButtonByTip(view, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!memLines(s).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 20000);
    // Other parts' questions may fall between the write's lines: the status
    // poll's active warp, and the common settings dock's reading of the
    // projector just selected (its input, shutter and test pattern), which a
    // slow machine sends after the click. The write's own lines are its
    // network questions and what it sets.
    const QStringList written = s.received(QStringLiteral("127.0.0.2"))
                                    .mid(before)
                                    .filter(QRegularExpression(QStringLiteral("^op network_| = ")));
    // The view's build put the projector in the service mode: the write
    // finds it so and leaves it.
    QVERIFY2(written.mid(0, 3) == (QStringList{"op network_mode ?", "op network_ip_address ?", "op custom_warp = 1"})
                 && written.filter(QStringLiteral("op network_mode = ")).isEmpty(),
             qPrintable(written.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(s.consoleText().contains(QStringLiteral("127.0.0.3: no custom warp memory is stored")), 15000);

    // "Read from projectors": only the custom-warp projector is read back.
    const int rightBefore = s.received(QStringLiteral("127.0.0.3")).size();
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled() && !view->sequence()->progressDialog()->isVisible(), 15000);
    QToolButton *read = toolButtonByTip(view, QStringLiteral("Read from projectors"));
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op custom_warp_receive = 1")),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->progressDialog()->isVisible(), 20000);
    QVERIFY(!s.received(QStringLiteral("127.0.0.3")).mid(rightBefore).contains(QStringLiteral("op network_mode = 1")));
    QVERIFY(!s.consoleText().contains(QStringLiteral("<WarpMain>")));

    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("geometry-multi")));

    // Both cells side by side in a 1920 px window at every font size, with
    // the keystone panel and with the custom warp panel beside them.
    QStringList cut = cutOffAtEveryFontSize(s.w.get(), {left, rightPreview});
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<CustomWarpWidget *>()->isVisible(), 10000);
    cut += cutOffAtEveryFontSize(s.w.get(), {left, rightPreview});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_UserPathGeoMulti::theFirstVisitIsDrawnAsTheNext_data()
{
    QTest::addColumn<QStringList>("preset");
    QTest::newRow("basic warps") << QStringList();
    QTest::newRow("custom warps") << QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
}

// The geometry task's multi view of a wall with a 3840 x 2160 projector, as
// a 1920 x 1080 window at the largest font shows it on its first visit
// after a start, once it is built and read: every cell whole in the view,
// every grid over its own panel; and the next visit draws each cell alike.
void tst_UserPathGeoMulti::theFirstVisitIsDrawnAsTheNext()
{
    QFETCH(QStringList, preset);
    Session s;
    s.simExtra = preset;
    s.configLines << QStringLiteral("FontSizeLevel=2");
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    keepLookSize(s.w.get());
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    GeoMultiMain *view = nullptr;
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));

    const auto panelsQuiet = [&s] {
        return s.w->findChild<GeoWidget *>()->cmdMode() == GeoWidget::CmdModeNone
               && s.w->findChild<BasicWarpWidget *>()->cmdMode() == BasicWarpWidget::CmdModeNone;
    };

    QList<QMap<QString, QImage>> visits;
    for (int visit = 0; visit < 2; ++visit) {
        QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
        QTRY_VERIFY_WITH_TIMEOUT((view = s.w->findChild<GeoMultiMain *>()) && view->isVisible(), 10000);
        // Built: four cells, the selected one framed, the panels quiet.
        QTRY_VERIFY_WITH_TIMEOUT(shownCells(view).size() == 4
                                     && (view->currentPreview() || view->currentEditor()),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(panelsQuiet(), 15000);
        QMap<QString, QImage> pictures;
        QStringList faults;
        const auto drawnRight = [&] {
            keepLookSize(s.w.get());
            pictures.clear();
            faults.clear();
            const QMap<QString, QWidget *> cells = shownCells(view);
            for (auto it = cells.begin(); it != cells.end(); ++it) {
                const QImage shot = it.value()->grab().toImage();
                pictures.insert(it.key(), shot);
                const QString fault = cellFault(it.value(), shot);
                if (!fault.isEmpty())
                    faults << it.key() + QStringLiteral(": ") + fault;
            }
            return faults.isEmpty();
        };
        // As it is now: a grid drawn over the wrong panel size until a
        // later read (seconds on) has been seen by the user all that time.
        // The view's own layout settles within a few turns of the event
        // loop, far less than a read takes.
        settleLayout();
        QTRY_VERIFY2_WITH_TIMEOUT(
            drawnRight(), qPrintable(QStringLiteral("visit %1: %2").arg(visit + 1).arg(faults.join(QStringLiteral("; ")))),
            1000);
        // The build goes on reading each projector's active warp, one after
        // the other, and a cell shows "Not read" until its answer is in; the
        // geometry panel takes input again once it is over. The visits are
        // compared as the user finds them then.
        QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<GeoWidget *>()->isEnabled() && panelsQuiet(), 30000);
        settleLayout();
        QTRY_VERIFY2_WITH_TIMEOUT(
            drawnRight(),
            qPrintable(QStringLiteral("visit %1, read: %2").arg(visit + 1).arg(faults.join(QStringLiteral("; ")))), 1000);
        if (!shots.isEmpty())
            s.w->grab().save(QStringLiteral("%1/geometry-multi-%2-visit%3.png").arg(shots, row).arg(visit + 1));
        visits << pictures;
        // Away to another task, to come back.
        QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
        QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), 10000);
    }
    for (auto it = visits.first().begin(); it != visits.first().end(); ++it) {
        // As large on the first visit as on the next, give or take a pixel
        // the docks beside the view may leave.
        const QSize first = it.value().size(), next = visits.last().value(it.key()).size();
        QVERIFY2(qAbs(first.width() - next.width()) <= 3 && qAbs(first.height() - next.height()) <= 3,
                 qPrintable(QStringLiteral("%1: %2 x %3 px on the first visit, %4 x %5 px on the second")
                                .arg(it.key())
                                .arg(first.width())
                                .arg(first.height())
                                .arg(next.width())
                                .arg(next.height())));
        QVERIFY2(drawnAlike(visits.last().value(it.key()), it.value()),
                 qPrintable(it.key() + QStringLiteral(" drawn at %1 on the first visit, at %2 on the second")
                                           .arg(boxText(drawnBox(it.value())),
                                                boxText(drawnBox(visits.last().value(it.key()))))));
    }
}

// The multi view reads the basic warp of each projector of the group
// through the geometry panel, pointing it at one after the other. The user
// clicks "Single View" while it is at the second of three: the reads end
// there (the third projector is asked nothing more), and once the page is
// settled the panel shows the selected projector with its keystone group;
// the multi view is built again when the user comes back to it.
void tst_UserPathGeoMulti::singleViewChosenWhileTheMultiViewReads()
{
    Session s;
    const QStringList three{QStringLiteral("127.0.0.2,model=QT-4K750,state=2"),
                            QStringLiteral("127.0.0.3,model=QT-4K750,state=2"),
                            QStringLiteral("127.0.0.4,model=QT-4K750,state=2")};
    const QByteArray row = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                           "Wall,1,,,3,1\n"
                           " ,1,127.0.0.2,Left,0,0,7000,\n"
                           " ,1,127.0.0.3,Centre,1,0,7000,\n"
                           " ,1,127.0.0.4,Right,2,0,7000,\n";
    QVERIFY(s.start(three, row));
    QVERIFY(s.waitConnected(3));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view && view->isVisible(), 10000);

    // The panel is at the centre projector: the build's reads are under way
    // (on a slow build, after the first projector's answers took their time).
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(basic && basic->selectedIP() == QLatin1String("127.0.0.3"), 120000);
    const auto warpReads = [&s](const QString &ip) {
        return s.received(ip).filter(QRegularExpression(QStringLiteral("warp\\.(?!active).* \\?$")));
    };
    const int rightBefore = warpReads(QStringLiteral("127.0.0.4")).size();
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    QVERIFY(single && single->isVisible());
    QTest::mouseClick(single, Qt::LeftButton);
    auto *singleView = s.w->findChild<BasicWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(singleView && singleView->isVisible(), 10000);

    // Settled: the build over, the panel back on the selected projector, no
    // command on its way.
    auto *geo = s.w->findChild<GeoWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowTestAccess::geometryJobsRunning(*s.w)
                                 && basic->selectedIP() == QLatin1String("127.0.0.2") && !basic->busy() && !geo->busy(),
                             30000);
    QVERIFY2(warpReads(QStringLiteral("127.0.0.4")).size() == rightBefore,
             qPrintable(warpReads(QStringLiteral("127.0.0.4")).mid(rightBefore).join(QLatin1Char('\n'))));
    QCOMPARE(s.w->geoMultiView(), 0);
    auto *keystone = basic->findChild<QGroupBox *>(QStringLiteral("groupBox_Keystone"));
    QVERIFY(keystone->isVisible());
    QCOMPARE(singleView->preview()->panelWidth(), 3840);

    // Back to the multi view: built whole, every projector's preview read.
    QAbstractButton *multi = buttonByText(singleView, QStringLiteral("Multi View"));
    QVERIFY(multi);
    QTest::mouseClick(multi, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(warpReads(QStringLiteral("127.0.0.4")).size() > rightBefore, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowTestAccess::geometryJobsRunning(*s.w)
                                 && basic->selectedIP() == QLatin1String("127.0.0.2") && !basic->busy(),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentPreview() ? view->currentPreview()->mIp : QString(), QStringLiteral("127.0.0.2"),
                              10000);
    QCOMPARE(shownCells(view).size(), 3);
}

// The multi view's tool bar in the window at its least size, its docks as
// the program lays them out on a first start: the view buttons side by side,
// none over another, every caption inside its button, nothing of the bar
// cut by the view's edge.
void tst_UserPathGeoMulti::theToolBarFitsANarrowWindow()
{
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    s.w->showNormal();
    const QSize least = s.w->minimumSize();
    s.w->resize(least);
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    GeoMultiMain *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = s.w->findChild<GeoMultiMain *>()) && view->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowTestAccess::geometryJobsRunning(*s.w), 60000);
    auto *bar = view->findChild<QWidget *>(QStringLiteral("frame_Menu"));
    QVERIFY(bar);
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    for (int theme : {0, 1, 2}) {
        putThemeInForce(s.w.get(), theme);
        QStringList faults;
        const auto fits = [&] {
            if (s.w->size() != least)
                s.w->resize(least);
            settleLayout();
            faults.clear();
            faults += LookChecks::toolBarFaults(bar);
            return faults.isEmpty();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(fits(), qPrintable(QStringLiteral("theme %1, window %2 px: %3")
                                                         .arg(theme)
                                                         .arg(s.w->width())
                                                         .arg(faults.join(QStringLiteral("; ")))),
                                  5000);
        if (!shots.isEmpty())
            QVERIFY(s.w->grab().save(QStringLiteral("%1/geometry-multi-least-size-theme%2.png").arg(shots).arg(theme)));
    }
}

QTEST_MAIN(tst_UserPathGeoMulti)
#include "tst_userpath_geomulti.moc"
