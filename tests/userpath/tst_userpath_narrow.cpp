// The main window made as small as it can be (a small laptop screen, or a
// window the user made narrow), its docks as the program lays them out on a first
// start, a task of the "Adjust" page shown: the window is as narrow as
// asked, the docks on the right end inside its width (their title bar buttons are
// drawn in the window's picture), and the task view's tool bar keeps its
// buttons side by side, scrolling sideways to what it does not show.
#include "UserPath.h"

#include "MainWindowTestAccess.h"
#include "../support/PixelChecks.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace UserPath;

namespace {

// The least size the window takes.
QSize narrowSize(const MainWindow *w)
{
    return w->minimumSize();
}

void makeNarrow(MainWindow *w)
{
    if (w->isMaximized() || w->isFullScreen())
        w->showNormal();
    if (w->size() != narrowSize(w))
        w->resize(narrowSize(w));
}

// What is wrong with a dock of the right column as the window draws it:
// the dock reaching past the window's right edge (its least height is
// the panel's own: a short window cuts the masking panel at the bottom), or its title bar's
// buttons not drawn in `picture` (the window's grab).
QStringList dockFaults(MainWindow *w, const QImage &picture)
{
    QStringList faults;
    for (QDockWidget *dock : w->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dock->isVisible() || dock->isFloating() || w->dockWidgetArea(dock) != Qt::RightDockWidgetArea)
            continue;
        const QRect at(dock->mapTo(w, QPoint()), dock->size());
        if (at.left() < 0 || at.right() >= w->width())
            faults << QStringLiteral("dock %1 spans x %2..%3 of a window %4 px wide")
                          .arg(dock->objectName())
                          .arg(at.left())
                          .arg(at.right())
                          .arg(w->width());
        for (QAbstractButton *button : dock->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!button->isVisible())
                continue;
            const QRect area(button->mapTo(w, QPoint()), button->size());
            const PixelChecks::Marks marks = PixelChecks::marksOnOwnGround(picture, QRegion(area) & picture.rect());
            if (!picture.rect().contains(area) || marks.contrast < 3)
                faults << QStringLiteral("dock %1: its button %2 at x %3..%4 is drawn with %5 mark pixels at %6:1")
                              .arg(dock->objectName(), button->objectName())
                              .arg(area.left())
                              .arg(area.right())
                              .arg(marks.pixels)
                              .arg(marks.contrast, 0, 'f', 1);
        }
    }
    return faults;
}

} // namespace

class tst_UserPathNarrow : public QObject
{
    Q_OBJECT
private slots:
    void aTaskFitsANarrowWindow_data();
    void aTaskFitsANarrowWindow();
};

void tst_UserPathNarrow::aTaskFitsANarrowWindow_data()
{
    // The task, its first view's tool bar; the button of another view and
    // that view's tool bar.
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("viewBar");
    QTest::newRow("geometry") << QStringLiteral("Geometry") << QStringLiteral("frame_Menu") << QString() << QString();
    QTest::newRow("geometry single view") << QStringLiteral("Geometry") << QStringLiteral("frame_Menu")
                                          << QStringLiteral("Single View") << QStringLiteral("frame_ToolBar");
    QTest::newRow("blend") << QStringLiteral("Blend") << QStringLiteral("frame_Menu") << QString() << QString();
    QTest::newRow("masking") << QStringLiteral("Masking") << QStringLiteral("frame_ToolBar") << QString() << QString();
}

void tst_UserPathNarrow::aTaskFitsANarrowWindow()
{
    QFETCH(QString, task);
    QFETCH(QString, bar);
    QFETCH(QString, view);
    QFETCH(QString, viewBar);
    Session s;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    makeNarrow(s.w.get());
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), task));
    auto *centre = s.w->centralWidget()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"),
                                                                     Qt::FindDirectChildrenOnly);
    QVERIFY(centre);
    QWidget *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(centre->currentWidget() && (row = centre->currentWidget()->findChild<QWidget *>(bar))
                                 && row->isVisible(),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowTestAccess::geometryJobsRunning(*s.w), 60000);
    if (!view.isEmpty()) {
        // Another view of the task, by its button on the view's tool bar.
        QAbstractButton *other = buttonByText(row, view);
        QVERIFY(other);
        QTest::mouseClick(other, Qt::LeftButton);
        QWidget *before = row;
        QTRY_VERIFY_WITH_TIMEOUT((row = centre->currentWidget()->findChild<QWidget *>(viewBar)) && row != before
                                     && row->isVisible(),
                                 30000);
    }
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    for (int theme : {0, 1, 2}) {
        putThemeInForce(s.w.get(), theme);
        QStringList faults;
        QImage picture;
        const auto fits = [&] {
            makeNarrow(s.w.get());
            settleLayout();
            picture = PixelChecks::readable(s.w->grab().toImage());
            faults.clear();
            if (s.w->width() != narrowSize(s.w.get()).width())
                faults << QStringLiteral("the window is %1 px wide, not %2").arg(s.w->width()).arg(narrowSize(s.w.get()).width());
            faults += dockFaults(s.w.get(), picture);
            faults += LookChecks::toolBarFaults(row);
            return faults.isEmpty();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(fits(), qPrintable(QStringLiteral("%1, theme %2: %3")
                                                         .arg(task)
                                                         .arg(theme)
                                                         .arg(faults.join(QStringLiteral("; ")))),
                                  10000);
        if (!shots.isEmpty())
            QVERIFY(picture.save(QStringLiteral("%1/narrow-%2-theme%3.png")
                                     .arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))
                                     .arg(theme)));
    }
}

QTEST_MAIN(tst_UserPathNarrow)
#include "tst_userpath_narrow.moc"
