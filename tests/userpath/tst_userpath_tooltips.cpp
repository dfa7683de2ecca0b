// Every button that shows a picture only says what it does in a tool tip,
// in the language in force (German here): on the monitor page, on every
// task of the "Adjust" page in both its views, on the docks' title bars,
// the console and the calibration page.
#include "RibbonTour.h"

#include <QCheckBox>
#include <QDockWidget>

using namespace UserPath;

namespace {

// The shown buttons of `root` without a caption and without a tool tip
// (switches and check boxes have their captions beside them), by their
// object path.
QStringList untipped(QWidget *root)
{
    QStringList found;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->text().trimmed().isEmpty() || !b->toolTip().trimmed().isEmpty()
            || qobject_cast<QCheckBox *>(b) || b->inherits("QToolBoxButton"))
            continue;
        QString path;
        for (QObject *o = b; o && o != root; o = o->parent())
            if (!o->objectName().isEmpty())
                path = o->objectName() + (path.isEmpty() ? QString() : QStringLiteral("/") + path);
        found << path;
    }
    return found;
}

} // namespace

class tst_UserPathToolTips : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureButtonSaysWhatItDoes();
};

void tst_UserPathToolTips::everyPictureButtonSaysWhatItDoes()
{
    Session s;
    s.configLines << QStringLiteral("Language=de_DE");
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    RibbonTour tour(s);
    QStringList faults;
    QSet<QString> seen;
    const auto look = [&](const QString &where) {
        settleLayout();
        for (const QString &path : untipped(s.w.get()))
            if (!seen.contains(path)) {
                seen.insert(path);
                faults << where + QStringLiteral(": ") + path;
            }
    };
    look(QStringLiteral("monitor"));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    for (const char *task : {"actionPicture", "actionLens", "actionEdgeBlend", "actionGeometry2", "actionMasking",
                             "actionColor", "actionOthers"}) {
        QVERIFY(tour.clickRibbon(1, task));
        QTRY_VERIFY_WITH_TIMEOUT(s.w->ribbonAction(QLatin1String(task))->isChecked(), 10000);
        look(QLatin1String(task));
        // The task's other view, where it has one.
        for (QAbstractButton *b : s.w->centralWidget()->findChildren<QAbstractButton *>(QStringLiteral("pushButton_Single")))
            if (b->isVisible() && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                look(QLatin1String(task) + QStringLiteral(" single"));
                break;
            }
    }
    QVERIFY(tour.clickRibbon(3, "actionViewConsole"));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<QDockWidget *>(QStringLiteral("Console"))->isVisible(), 5000);
    look(QStringLiteral("console"));
    QVERIFY(tour.clickRibbon(0, "actionCamera"));
    look(QStringLiteral("calibration"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // In the language in force: a lens nudge and a dock's close button.
    auto *nudge = s.w->findChild<QAbstractButton *>(QStringLiteral("pushbuttonZoomInNudge"));
    QVERIFY(nudge);
    QCOMPARE(nudge->toolTip(), QCoreApplication::translate("LensMainWidget", "Nudge the zoom in"));
    QVERIFY(nudge->toolTip() != QLatin1String("Nudge the zoom in"));
    auto *close = s.w->findChild<QDockWidget *>(QStringLiteral("Layout"))->findChild<QAbstractButton *>(
        QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(close);
    QVERIFY(close->toolTip() != QLatin1String("Close"));
    QCOMPARE(close->toolTip(), QCoreApplication::translate("MainWindow", "Close"));
}

QTEST_MAIN(tst_UserPathToolTips)
#include "tst_userpath_tooltips.moc"
