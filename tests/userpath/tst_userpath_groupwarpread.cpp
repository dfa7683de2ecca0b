// "Read from projectors" in the multi view of a wall whose projectors keep
// custom warps the project does not know of: a new project, made after the
// warps were written. Every projector on the custom warp is asked which
// memory it uses and read from it, the new project keeps each warp under its
// memory, and a box names the projectors read.
#include "CustomWarpPath.h"
#include "../support/TestHelpers.h"

#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

#include <QProgressDialog>

using namespace UserPath;

namespace {

const QString kLeft = QStringLiteral("127.0.0.2");
const QString kRight = QStringLiteral("127.0.0.3");

bool servedFrom(Session &s, const QString &ip, int slot)
{
    return !warpLines(s, ip).filter(QStringLiteral(" serving file=CWF%1.txt ").arg(slot)).isEmpty();
}

} // namespace

class tst_UserPathGroupWarpRead : public QObject
{
    Q_OBJECT
private slots:
    void readsWarpsTheProjectDoesNotKnow();
};

void tst_UserPathGroupWarpRead::readsWarpsTheProjectDoesNotKnow()
{
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    QVERIFY(s.start({kLeft + QStringLiteral(",model=QL-1080,state=2"), kRight + QStringLiteral(",model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2) && s.clickTree(kLeft));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->editors().size() == 2, 15000);

    // Each projector gets a warp in a memory of its own.
    QVERIFY(pickMemoryOf(s, kRight, QStringLiteral("User 2"), 2));
    QVERIFY(pickMemoryOf(s, kLeft, QStringLiteral("User 1"), 1));
    QToolButton *write = toolButtonByTip(view, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!warpLines(s, kLeft).filter(QStringLiteral(" written slot=1 ")).isEmpty()
                                 && !warpLines(s, kRight).filter(QStringLiteral(" written slot=2 ")).isEmpty(),
                             40000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->progressDialog()->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);

    // A new project: it knows no warp memory of these projectors.
    const auto asksName = [](QWidget *d) { return firstLineEdit(d) != nullptr; };
    whenDialogOpensMatching(asksName, [](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), QStringLiteral("Fresh"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QSignalSpy opened(s.w.get(), &MainWindow::sigOpenProject_clicked);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("New")));
    const QString fresh = dataDir + QStringLiteral("/Project/Fresh/Fresh.bdk");
    QTRY_COMPARE_WITH_TIMEOUT(projectFile, fresh, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
    QCOMPARE(Project::loadCustomWarpSlot(kLeft), 0);
    QCOMPARE(Project::loadCustomWarpSlot(kRight), 0);

    // Back in the multi view, "Read from projectors".
    QVERIFY(s.clickTree(kLeft));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->editors().size() == 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->running(), 30000);
    QToolButton *read = toolButtonByTip(view, QStringLiteral("Read from projectors"));
    QVERIFY(read);
    QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 15000);
    const int leftBefore = s.received(kLeft).size();
    QTest::mouseClick(read, Qt::LeftButton);

    // Both are read, each from its own memory, one after the other.
    QTRY_VERIFY2_WITH_TIMEOUT(servedFrom(s, kLeft, 1) && servedFrom(s, kRight, 2),
                              qPrintable((warpLines(s, kLeft) + warpLines(s, kRight)).join('\n')), 40000);
    QVERIFY2(s.received(kLeft).mid(leftBefore).contains(QStringLiteral("op custom_warp ?")),
             qPrintable(s.received(kLeft).mid(leftBefore).join('\n')));
    const QString said = shownBoxText(QStringLiteral("warpTransfer"), 40000);
    QVERIFY2(said.contains(QStringLiteral("Read from the projectors: %1, %2.").arg(kLeft, kRight)), qPrintable(said));
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!shots.isEmpty() && top->isVisible() && top->objectName() == QLatin1String("warpTransferDone"))
            top->grab().save(shots + QStringLiteral("/warp-group-read-done.png"));
    // The new project keeps each warp under its memory.
    QCOMPARE(Project::loadCustomWarpSlot(kLeft), 1);
    QCOMPARE(Project::loadCustomWarpSlot(kRight), 2);
    QCOMPARE(view->findEditor(kLeft)->data().mWarpSlot, 1);
    QCOMPARE(view->findEditor(kRight)->data().mWarpSlot, 2);

    // The look of the box that stays: a read of projectors that are gone.
    if (!qEnvironmentVariableIsSet("BEAMDESK_SCREENSHOT_DIR"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->running(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 15000);
    s.sim.stop();
    QTest::mouseClick(read, Qt::LeftButton);
    QWidget *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QLatin1String("warpTransferProblem"))
                    box = top;
            return box != nullptr;
        }(),
        120000);
    QVERIFY2(lookInEveryTheme(s.w.get(), QStringLiteral("warp-group-read-failed"), box).isEmpty(), "box looks");
}

QTEST_MAIN(tst_UserPathGroupWarpRead)
#include "tst_userpath_groupwarpread.moc"
