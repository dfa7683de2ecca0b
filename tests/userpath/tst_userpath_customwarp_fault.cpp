// A projector that refuses to write its warp memory: "Write to projector" in
// the custom warp panel ends as a failure the user sees, the projector's send
// mode is closed, nothing is written and the controls come back.
#include "CustomWarpPath.h"

#include <QStatusBar>

using namespace UserPath;

class tst_UserPathCustomWarpFault : public QObject
{
    Q_OBJECT
private slots:
    void refusedWriteIsShownAsFailure();
};

void tst_UserPathCustomWarpFault::refusedWriteIsShownAsFailure()
{
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--warp-fault"), QStringLiteral("Custom Warp Write=nack")};
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QVERIFY(pickComboItem(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("op custom_warp = 1")), 5000);

    // Every message the status bar shows from here on.
    QStringList shownMessages;
    QVERIFY(collectStatusMessages(s, &shownMessages));

    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("op custom_warp_write = 1")), 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(shownMessages.contains(QStringLiteral("Error: Writing the custom warp failed.")),
                              qPrintable(shownMessages.join(QLatin1Char('\n'))), 20000);
    QVERIFY(s.consoleText().contains(QStringLiteral("<WarpItem>")));
    QCOMPARE(editor->link()->uploadState(), 0);
    QVERIFY(memLines(s).filter(QStringLiteral(" written slot=1 ")).isEmpty());
    // The send mode is closed and the controls come back.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kProjector).contains(QStringLiteral("op custom_warp_send = 0")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 5000);
}

QTEST_MAIN(tst_UserPathCustomWarpFault)
#include "tst_userpath_customwarp_fault.moc"
