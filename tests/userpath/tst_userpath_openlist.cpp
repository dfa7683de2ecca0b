// A list the user has open stays open through the refresh that comes
// meanwhile (the status check's refill of the common settings, a task
// panel's reread), keeps its entries and choice, and the pick made in it
// reaches the projector: the click meant for it never lands on the control
// underneath.
#include "UserPath.h"

#include "link/ProjectorLink.h"
#include "picture/PictureWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "status/StatusCheckCycle.h"
#include "widgets/ControlInUse.h"

#include <QAbstractItemView>
#include <QComboBox>

using namespace UserPath;

class tst_UserPathOpenList : public QObject
{
    Q_OBJECT
private slots:
    void openListSurvivesTheRefresh_data();
    void openListSurvivesTheRefresh();
};

void tst_UserPathOpenList::openListSurvivesTheRefresh_data()
{
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("key");
    // The common settings, refilled by the status check of the selected
    // projector; the picture task, reread as the window does a moment after
    // a click or a power command.
    QTest::newRow("common settings") << QStringLiteral("common") << QStringLiteral("comboboxInput")
                                     << QStringLiteral("comboboxBlanking_Info") << QStringLiteral("input.select");
    QTest::newRow("picture task") << QStringLiteral("picture") << QStringLiteral("comboboxGamma")
                                  << QStringLiteral("comboboxPictureMode") << QString();
}

void tst_UserPathOpenList::openListSurvivesTheRefresh()
{
    QFETCH(QString, panelName);
    QFETCH(QString, box);
    QFETCH(QString, other);
    QFETCH(QString, key);
    const QString ip = QStringLiteral("127.0.0.2");
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    TaskPanel *panel = nullptr;
    if (panelName == QLatin1String("common")) {
        panel = s.w->findChild<CommonSettingsWidget *>();
        QVERIFY(panel);
        const PanelReads reads(panel);
        QVERIFY(s.clickTree(ip));
        QVERIFY(reads.wait(ip));
    } else {
        QVERIFY(s.clickTree(ip));
        QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
        QVERIFY(openAdjustTask(s, QStringLiteral("Picture"), ip));
        panel = s.w->findChild<PictureWidget *>();
    }
    auto *list = panel->findChild<QComboBox *>(box);
    auto *neighbour = panel->findChild<QComboBox *>(other);
    QVERIFY(list && neighbour);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->isEnabled() && list->count() > 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(neighbour->isEnabled() && neighbour->count() > 1, 10000);
    const int chosen = list->currentIndex();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);

    // The user opens the list.
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    // The refresh comes meanwhile: it waits for the user.
    QSignalSpy rebuilt(neighbour->model(), &QAbstractItemModel::rowsInserted);
    if (panelName == QLatin1String("common"))
        s.w->statusCheck()->requestCheck(true);
    else
        s.w->refreshActiveTaskSoon();
    QTRY_VERIFY_WITH_TIMEOUT(refreshWaitsForLetGo(panel), 30000);
    // The open list is as the user opened it.
    QVERIFY(list->view()->isVisible());
    QCOMPARE(list->currentIndex(), chosen);
    QStringList after;
    for (int i = 0; i < list->count(); ++i)
        after << list->itemText(i);
    QCOMPARE(after, entries);

    // The pick lands in the list, and goes to the projector.
    const int target = chosen == 0 ? 1 : chosen - 1;
    QTest::keyClick(list->view(), target > chosen ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    const int rebuiltBefore = rebuilt.count();
    QCOMPARE(list->currentIndex(), target);
    if (!key.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op %1 = %2").arg(key).arg(target)), 10000);
    // Then the refresh runs: the panel's lists are read and filled again.
    QTRY_VERIFY_WITH_TIMEOUT(!refreshWaitsForLetGo(panel) && rebuilt.count() > rebuiltBefore, 30000);
}

QTEST_MAIN(tst_UserPathOpenList)
#include "tst_userpath_openlist.moc"
