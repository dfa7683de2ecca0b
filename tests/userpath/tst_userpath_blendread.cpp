// The blend task's read of the whole group as a user meets it, on an X
// server without a window manager: a wall of three where one projector
// answers everything but one of the blend settings, or is not there at all
// (never connected). Opening "Blend" on the "Adjust" page reads the group;
// the box "Read from projectors" names that projector alone, with the
// command it left unanswered or as not connected, opens above the main
// window, and the read writes nothing to any projector.
#include "UserPath.h"
#include "../support/VirtualDisplay.h"
#include "../support/WindowStacking.h"

#include "edgeblend/EdgeWidget.h"

#include <QDialog>

using namespace UserPath;

namespace {

const QString kLeft = QStringLiteral("127.0.0.2");
const QString kMiddle = QStringLiteral("127.0.0.3");
const QString kRight = QStringLiteral("127.0.0.4");

QByteArray threeList()
{
    return "Group, Select, IP, Name, Col, Row, Port, Model\n"
           "Wall,1,,,3,1\n"
           " ,1,127.0.0.2,Left,0,0,7000,\n"
           " ,1,127.0.0.3,Middle,1,0,7000,\n"
           " ,1,127.0.0.4,Right,2,0,7000,\n";
}

// The command lines an address received; those that change something.
QStringList linesOf(SimProcess &sim, const QString &ip)
{
    QStringList out;
    for (const QByteArray &b : sim.received(ip))
        out << QString::fromLatin1(b).trimmed();
    return out;
}
QStringList writesOf(SimProcess &sim, const QString &ip)
{
    QStringList out;
    for (const QString &line : linesOf(sim, ip))
        if (!line.endsWith(QLatin1Char('?')))
            out << line;
    return out;
}

QString labelsOf(QWidget *box)
{
    QString text;
    for (QLabel *l : box->findChildren<QLabel *>())
        if (l->isVisible())
            text += l->text() + QLatin1Char('\n');
    return text;
}

} // namespace

class tst_UserPathBlendRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }
    void theBoxNamesTheProjectorNotRead_data();
    void theBoxNamesTheProjectorNotRead();
};

void tst_UserPathBlendRead::theBoxNamesTheProjectorNotRead_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("look");
    QTest::newRow("one setting unanswered")
        << true << kRight + QStringLiteral(": no answer to \"op edgeblend.alignpattern ?\"")
        << QStringLiteral("blend-group-read-unread");
    QTest::newRow("not connected") << false << kRight + QStringLiteral(": not connected")
                                   << QStringLiteral("blend-group-read-unconnected");
}

void tst_UserPathBlendRead::theBoxNamesTheProjectorNotRead()
{
    QFETCH(bool, present);
    QFETCH(QString, line);
    QFETCH(QString, look);
    // The right projector, a simulator of its own, never answers its
    // alignment pattern: the one setting of the blend read that nothing
    // else asks. Or no projector answers at its address.
    SimProcess deaf;
    // It answers the start-up search as the others do.
    if (present)
        QVERIFY2(deaf.startNoTftp({QStringLiteral("--projector"), kRight + QStringLiteral(",model=QT-4K750,state=2"),
                                   QStringLiteral("--silent-key"), QStringLiteral("edgeblend.alignpattern")}),
                 qPrintable(deaf.failure()));
    Session s;
    QVERIFY(s.start({kLeft + QStringLiteral(",model=QT-4K750,state=2"), kMiddle + QStringLiteral(",model=QT-4K750,state=2")},
                    threeList()));
    if (present)
        QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->connectedIPs().contains(kRight), 30000);
    QVERIFY(s.waitConnected(present ? 3 : 2));
    WindowStacking::CoveredDialogs watch;
    QStringList shownBoxes;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        QStringList now;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(top) && top->isVisible())
                now << top->objectName() + QLatin1Char('/') + (top->parentWidget() ? top->parentWidget()->objectName() : QString());
        const QString line = now.join(QLatin1Char(','));
        if (shownBoxes.isEmpty() || shownBoxes.last() != line)
            shownBoxes << line;
    });
    boxes.start(5);

    // "Blend" shows the wall's multi view and reads the whole group.
    QPointer<QWidget> box;
    EdgeWidget *panel = nullptr;
    const bool shown = whenWindowShows(
        [](QWidget *top) { return top->objectName() == QLatin1String("groupReadUnreadBox"); },
        [&box](QWidget *top) { box = top; }, [&s, &panel] { panel = openBlendTask(s, kLeft); }, 90000);
    QVERIFY2(panel, "the blend task did not settle");
    QVERIFY2(shown && box, "no box named the projectors not read");

    // The box names the right projector alone, with the command it left
    // unanswered.
    QCOMPARE(box->windowTitle(), QStringLiteral("Read from projectors"));
    const QString said = labelsOf(box);
    QVERIFY2(said.contains(QStringLiteral("These projectors were not read:")), qPrintable(said));
    QVERIFY2(said.contains(line), qPrintable(said));
    QVERIFY2(!said.contains(kLeft) && !said.contains(kMiddle), qPrintable(said));
    // The others were read: each answered its alignment pattern.
    for (const QString &ip : {kLeft, kMiddle})
        QVERIFY2(s.received(ip).contains(QStringLiteral("op edgeblend.alignpattern ?")), qPrintable(ip));
    if (present)
        QVERIFY(linesOf(deaf, kRight).contains(QStringLiteral("op edgeblend.alignpattern ?")));

    // Above the main window, whole, also without a window manager.
    QTRY_VERIFY_WITH_TIMEOUT(WindowStacking::coveringWindows(s.w.get())
                                 .contains(WindowStacking::nameOf(xcb_window_t(box->internalWinId()))),
                             10000);
    QVERIFY2(WindowStacking::coveringWindows(box).isEmpty(),
             qPrintable(WindowStacking::coveringWindows(box).join(QLatin1String(", "))));
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QLatin1String("; ")) + QLatin1String(" | ") + shownBoxes.join(QLatin1String(" > "))));
    const QStringList looks = lookInEveryTheme(s.w.get(), look, box);
    QVERIFY2(looks.isEmpty(), qPrintable(listFaults(looks)));
    QVERIFY2(box && box->isVisible(), "the box closed before it was answered");
    QAbstractButton *ok = buttonByText(box, QStringLiteral("Ok"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!box || !box->isVisible());

    // A read writes nothing, to any projector.
    QVERIFY2(s.writes(kLeft).isEmpty(), qPrintable(s.writes(kLeft).join(QLatin1Char('|'))));
    QVERIFY2(s.writes(kMiddle).isEmpty(), qPrintable(s.writes(kMiddle).join(QLatin1Char('|'))));
    QVERIFY2(writesOf(deaf, kRight).isEmpty(), qPrintable(writesOf(deaf, kRight).join(QLatin1Char('|'))));
}

int main(int argc, char *argv[])
{
    // A display of its own, without a window manager.
    if (!startXvfb(1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_UserPathBlendRead t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_blendread.moc"
