// A projector that does not confirm "Write to projector" in the custom warp
// panel: it refuses the write, never answers it, or is gone right after it
// took the warp file. The write ends as a failure the user sees in a box
// naming the projector and the step, the projector's send mode is closed
// when it can be, nothing is reported as written and the controls come back.
#include "CustomWarpPath.h"
#include "../support/TestHelpers.h"

#include "widgets/CMsgBox.h"

#include <QStatusBar>

using namespace UserPath;

class tst_UserPathCustomWarpFault : public QObject
{
    Q_OBJECT
private slots:
    void refusedWriteIsShownAsFailure();
    void unconfirmedWriteEndsInABox_data();
    void unconfirmedWriteEndsInABox();
    void refusedPreviewEndsInABox();
};

namespace {

// Opens the custom warp on projector `ip` with memory 1 picked; the
// panel's "Write to projector" button, once it can be clicked.
QToolButton *readyToWrite(Session &s, const QString &ip)
{
    CustomWarpItem *editor = openCustomWarp(s, ip);
    if (!editor)
        return nullptr;
    CustomWarpWidget *panel = shownPanel(s);
    if (!panel || !pickMemory(s, panel, QStringLiteral("User 1"), 1, ip))
        return nullptr;
    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    if (!write || !QTest::qWaitFor([write] { return write->isEnabled(); }, 15000))
        return nullptr;
    return write;
}

} // namespace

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
    // The box names the projector and the step it refused.
    const QString said = shownBoxText(QStringLiteral("warpTransferProblem"), 10000);
    QVERIFY2(said.contains(QStringLiteral("Writing the custom warp to %1 failed.").arg(kProjector))
                 && said.contains(QStringLiteral("refused the \"Custom Warp Write\" command")),
             qPrintable(said));
}

void tst_UserPathCustomWarpFault::unconfirmedWriteEndsInABox_data()
{
    QTest::addColumn<bool>("killed");
    // Each session has projectors of its own: the program keeps what it
    // last sent to an address for the life of the process.
    QTest::addColumn<QString>("ip");
    // The projector never answers the write of its memory.
    QTest::newRow("write never answered") << false << QStringLiteral("127.0.0.4");
    // The projector is gone right after it took the warp file.
    QTest::newRow("projector gone after the file") << true << QStringLiteral("127.0.0.6");
}

void tst_UserPathCustomWarpFault::unconfirmedWriteEndsInABox()
{
    QFETCH(bool, killed);
    QFETCH(QString, ip);
    Session s;
    s.simTftp = true;
    if (!killed)
        s.simExtra = QStringList{QStringLiteral("--silent-key"), QStringLiteral("custom_warp_write")};
    const QString other = ip.section(QLatin1Char('.'), 0, 2) + QLatin1Char('.') + QString::number(ip.section(QLatin1Char('.'), 3).toInt() + 1);
    QVERIFY(s.start({ip + QStringLiteral(",model=QL-1080,state=2"), other + QStringLiteral(",model=QL-1080")},
                    QByteArray("Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,,2,1\n ,1,")
                        + ip.toLatin1() + ",Left,0,0,7000,\n ,1," + other.toLatin1() + ",Right,1,0,7000,\n"));
    QToolButton *write = readyToWrite(s, ip);
    QVERIFY(write);
    QStringList shownMessages;
    QVERIFY(collectStatusMessages(s, &shownMessages));

    // The moment the projector has the warp file, it goes away.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (memLines(s, ip).filter(QStringLiteral(" received file=tmpwarp1.txt ")).isEmpty())
            return;
        watch.stop();
        s.sim.stop();
    });
    if (killed)
        watch.start(5);
    QTest::mouseClick(write, Qt::LeftButton);

    // The box names the projector and the step: the write of the memory,
    // or (gone before it confirmed the file's last block) the file.
    const QString said = shownBoxText(QStringLiteral("warpTransferProblem"), 60000);
    const bool step = said.contains(QStringLiteral("did not answer the \"Custom Warp Write\" command"))
                      || (killed && said.contains(QStringLiteral("Sending the file tmpwarp1.txt to the projector failed")));
    QVERIFY2(said.contains(QStringLiteral("Writing the custom warp to %1 failed.").arg(ip)) && step,
             qPrintable(said + QLatin1Char('\n') + shownMessages.join(QLatin1Char('\n'))));
    // Not reported as written anywhere.
    QVERIFY2(!shownMessages.contains(QStringLiteral("Custom warp written to the projector.")),
             qPrintable(shownMessages.join(QLatin1Char('\n'))));
    QVERIFY(shownMessages.contains(QStringLiteral("Error: Writing the custom warp failed.")));
    if (!killed)
        QVERIFY(memLines(s, ip).filter(QStringLiteral(" written slot=1 ")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 30000);
    if (qEnvironmentVariableIsSet("BEAMDESK_SCREENSHOT_DIR") && !killed) {
        QWidget *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String("warpTransferProblem"))
                box = top;
        QVERIFY(box);
        QVERIFY2(lookInEveryTheme(s.w.get(), QStringLiteral("warp-write-failed"), box).isEmpty(), "box looks");
    }
}

void tst_UserPathCustomWarpFault::refusedPreviewEndsInABox()
{
    // Projectors of its own (see unconfirmedWriteEndsInABox).
    const QString ip = QStringLiteral("127.0.0.8");
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--warp-fault"), QStringLiteral("Custom Warp Play=nack")};
    QVERIFY(s.start({ip + QStringLiteral(",model=QL-1080,state=2"), QStringLiteral("127.0.0.9,model=QL-1080")},
                    QByteArray("Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,,2,1\n ,1,") + ip.toLatin1()
                        + ",Left,0,0,7000,\n ,1,127.0.0.9,Right,1,0,7000,\n"));
    QVERIFY(readyToWrite(s, ip));
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    CustomWarpItem *editor = s.w->findChild<CustomWarpSingleMain *>()->currentEditor();
    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview && editor);
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled() && editor->link()->playState() == 0, 15000);
    QTest::mouseClick(preview, Qt::LeftButton);
    // Said in a box, not only on the hidden status bar: which projector, which step.
    const QString said = shownBoxText(QStringLiteral("warpTransferProblem"), 20000);
    QVERIFY2(said.contains(QStringLiteral("Showing the custom warp on %1 failed.").arg(ip))
                 && said.contains(QStringLiteral("refused the \"Custom Warp Play\" command")),
             qPrintable(said));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(ip).contains(QStringLiteral("op custom_warp_send = 0")), 5000);
}

QTEST_MAIN(tst_UserPathCustomWarpFault)
#include "tst_userpath_customwarp_fault.moc"
