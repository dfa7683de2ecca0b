// Closing the window with its title bar's close button, in every page and
// selection state a user leaves it in, ends the program cleanly. Each case
// runs in a process of its own with glibc's MALLOC_PERTURB_ set, so that a
// slot that runs on a half-destroyed widget (reading a freed form, say)
// reads filled memory and crashes instead of passing by luck; the case
// passes when its process ends normally. Under the address sanitizer the
// same runs report the access itself.
#include "UserPath.h"

#include "calibration/CameraMainWidget.h"

#include <QProcess>

#include <cstdio>

#include <sys/types.h>

using namespace UserPath;

namespace {

const char *const kChildVariable = "BEAMDESK_CLOSE_CASE_CHILD";

QStringList threeProjectors()
{
    // 127.0.0.4 is in no group: discovery puts it under "Found".
    return {QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2"),
            QStringLiteral("127.0.0.4,model=QW-5300,state=2")};
}

bool foundListed(Session &s)
{
    QTreeWidgetItem *found = s.treeItem(QStringLiteral("Found"));
    return found && found->childCount() > 0;
}

// Clicks the task's ribbon button on the "Adjust" page with projector
// 127.0.0.2 selected, and waits until the task's button shows it open.
bool openTask(Session &s, const QString &task)
{
    if (!s.clickTree(QStringLiteral("127.0.0.2"))
        || !QTest::qWaitFor([&s] { return s.w->tabToolbar()->IsPageEnabled(1); }, 15000)
        || !s.clickRibbon(QStringLiteral("Adjust"), task))
        return false;
    return QTest::qWaitFor(
        [&s, task] {
            QToolButton *b = s.ribbonButton(task);
            return b && b->isChecked();
        },
        15000);
}

} // namespace

class tst_UserPathClose : public QObject
{
    Q_OBJECT
private slots:
    void closeWithTitleBarButton_data();
    void closeWithTitleBarButton();
};

void tst_UserPathClose::closeWithTitleBarButton_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("task");
    // At once: before discovery has filled the tree.
    QTest::newRow("at once") << QString() << QString() << QString();
    QTest::newRow("nothing selected") << QString() << QStringLiteral("-") << QString();
    QTest::newRow("group") << QString() << QStringLiteral("Wall") << QString();
    QTest::newRow("found") << QString() << QStringLiteral("Found") << QString();
    QTest::newRow("projector") << QString() << QStringLiteral("127.0.0.2") << QString();
    for (const char *page : {"Config", "View", "Help"})
        QTest::newRow(page) << QString::fromLatin1(page) << QStringLiteral("-") << QString();
    for (const char *task : {"Picture", "Lens", "Blend", "Geometry", "Masking", "Color", "Common"})
        QTest::newRow(task) << QStringLiteral("Adjust") << QStringLiteral("127.0.0.2") << QString::fromLatin1(task);
    QTest::newRow("calibration") << QStringLiteral("Management") << QStringLiteral("Wall")
                                 << QStringLiteral("Roruz Uviruv");
}

void tst_UserPathClose::closeWithTitleBarButton()
{
    QFETCH(QString, page);
    QFETCH(QString, select);
    QFETCH(QString, task);

    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        // This case again, in a process of its own with freed memory filled.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
        // A crash is reported at once, without a debugger's stack dump.
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString function = QStringLiteral("closeWithTitleBarButton:") + QString::fromLatin1(QTest::currentDataTag());
        child.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY(child.waitForStarted(10000));
        const bool ended = child.waitForFinished(240000);
        const QByteArray said = child.readAll();
        if (!ended) {
            child.kill();
            child.waitForFinished(5000);
        }
        const bool clean = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        // A case that crashed took its simulator with it (a simulator ends
        // with the process that started it).
        if (!clean)
            std::fprintf(stderr, "%s\n", said.right(6000).constData());
        QVERIFY2(ended, "the case did not end in time");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program crashed on close");
        QVERIFY2(child.exitCode() == 0, "the case failed");
        return;
    }

    Session s;
    QVERIFY(s.start(threeProjectors()));
    // A question nobody answers (there should be none) closes after a while.
    UnansweredBoxes boxes(5000);
    if (!select.isEmpty()) {
        QVERIFY(s.waitConnected(3));
        QTRY_VERIFY_WITH_TIMEOUT(foundListed(s), 30000);
    }
    if (!task.isEmpty()) {
        if (task == QLatin1String("Roruz Uviruv")) {
            QVERIFY(s.clickTree(select));
            QVERIFY(s.clickRibbon(page, task));
            QTRY_VERIFY_WITH_TIMEOUT(s.w->findChild<CameraMainWidget *>()
                                         && s.w->findChild<CameraMainWidget *>()->isVisible(),
                                     15000);
        } else {
            QVERIFY(openTask(s, task));
        }
    } else {
        if (select != QLatin1String("-") && !select.isEmpty())
            QVERIFY(s.clickTree(select));
        if (!page.isEmpty())
            QVERIFY(s.openPage(page));
    }

    // The title bar's close button, as the user clicks it.
    QToolButton *close = nullptr;
    for (QToolButton *b : s.w->findChildren<QToolButton *>(QStringLiteral("btnCloseWin")))
        if (b->isVisible() && b->window() == s.w.get())
            close = b;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->isVisible(), 15000);
    // The program destroys its window once its event loop has ended.
    s.w.reset();
    QVERIFY2(boxes.none(), qPrintable(boxes.texts()));
}

QTEST_MAIN(tst_UserPathClose)
#include "tst_userpath_close.moc"
