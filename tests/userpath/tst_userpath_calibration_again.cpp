// A geometry calibration that fails and the one the user starts after it,
// through the real window: three tiled projectors whose pictures only touch
// (no overlap to blend in), the wizard run to its end, "Back" page by page
// to the first page, the camera chosen again and the same run once more.
// Each run asks both questions before it starts, ends in a box that names
// the two projectors and the overlap found and needed, and the program log
// holds the same line. Closing the program after the second run's box asks
// first and lights every projector again before the window goes. The
// display has no window manager (as the README's setup without a desktop):
// the box is where the user sees it, above the main window and the pattern
// windows, though the window is raised at the end of the run.
#include "CalibrationRun.h"
#include "../support/WindowStacking.h"

#include "log/QsLog.h"

#include <QMutex>
#include <QRegularExpression>

using namespace UserPath;

namespace {

// Keeps what reaches the program log while it lives.
class ProgramLogLines : public QsLogging::Destination
{
public:
    void write(const QString &message, QsLogging::Level) override
    {
        QMutexLocker lock(&mMutex);
        mLines << message;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mMutex);
        return mLines;
    }

private:
    mutable QMutex mMutex;
    QStringList mLines;
};

QStringList matching(const QStringList &lines, const QRegularExpression &text)
{
    QStringList found;
    for (const QString &l : lines)
        if (l.contains(text))
            found << l;
    return found;
}

} // namespace

class tst_UserPathCalibrationAgain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }
    void wallWithoutOverlapFailsEachTimeWithABox();
    void cleanupTestCase() { stopXvfb(); }
};

void tst_UserPathCalibrationAgain::wallWithoutOverlapFailsEachTimeWithABox()
{
    // (Kept by the log until the program ends.)
    auto log = QSharedPointer<ProgramLogLines>::create();
    QsLogging::Logger::instance().addDestination(log);
    Session s;
    QTemporaryDir dir;
    WallSetup wall;
    wall.columns = 3;
    wall.quads = WallQuads::texts(WallQuads::tiled(1, 3, 0.0, 1700, 0.0, 0.006));
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, dir.filePath(QStringLiteral("truth.json")));
    QVERIFY(panel);
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    // Either pair of neighbours, the one with the wider gap between them.
    const QRegularExpression why(QStringLiteral("127\\.0\\.0\\.(2 and 127\\.0\\.0\\.3|3 and 127\\.0\\.0\\.4) do not "
                                                "overlap \\(0 pixels, 0 %\\); a blend needs an overlap of at least 192 "
                                                "pixels \\(10\\.0 %\\)\\."));

    BoxAnswerer boxes;
    // The first run's box in every look: its lines fit. Each box is seen:
    // no window is stacked over it.
    QStringList looks;
    QStringList covered;
    boxes.beforeClosing = [&](QWidget *box) {
        const QStringList over = WindowStacking::coveringWindows(box);
        if (!over.isEmpty())
            covered << QStringLiteral("\"%1\" under %2").arg(box->windowTitle(), over.join(QLatin1String(", ")));
        if (looks.isEmpty())
            looks << QStringLiteral("looked") << lookInEveryTheme(s.w.get(), QStringLiteral("calibration-no-overlap"), box);
    };
    for (int run = 1; run <= 2; ++run) {
        qInfo("run %d", run);
        boxes.questions.clear();
        boxes.refusal.clear();
        // Both questions are asked again (startGeometryRun and
        // collectProjectors check them), and the end is a box.
        startGeometryRun(s, panel, boxes, wall);
        if (QTest::currentTestFailed())
            return;
        collectProjectors(s, panel, boxes, wall, false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.refusal.isEmpty(), 120000);
        QVERIFY2(boxes.refusal.contains(why), qPrintable(boxes.refusal));
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1String("; "))));
        QVERIFY2(looks.size() == 1, qPrintable(listFaults(looks.mid(1))));
        QTRY_COMPARE(matching(log->lines(), why).size(), run);
        QVERIFY2(matching(log->lines(), why).constLast().startsWith(QLatin1String("WARN ")),
                 qPrintable(matching(log->lines(), why).constLast()));
        QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
        boxes.refusal.clear();
        if (run == 2) {
            // The run stopped with the last projector lit alone. Closing the
            // program asks first; "Yes" leaves the run: every projector is
            // lit again before the window closes.
            QVERIFY(!darkProjectors(s, camera, wall.addresses()).isEmpty());
            const QString asked = answerLeaving(QStringLiteral("Yes"), [&s] { s.w->close(); });
            QTRY_VERIFY_WITH_TIMEOUT(!s.w->isVisible(), 30000);
            QVERIFY2(asked.contains(QLatin1String("Please make sure leaving Roruz Uviruv.")), qPrintable(asked));
            // (The camera simulator sees it at its next look.)
            QTRY_VERIFY2_WITH_TIMEOUT(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                                      qPrintable(darkProjectors(s, camera, wall.addresses())),
                                      10000);
            break;
        }

        // Back page by page to the first page, the camera chosen again.
        while (pages->currentIndex() != int(CameraMainWidget::PageEnvironment)) {
            QAbstractButton *back = buttonByText(panel, QStringLiteral(" Back "));
            QVERIFY(back);
            QTRY_VERIFY_WITH_TIMEOUT(back->isVisible() && back->isEnabled(), 20000);
            const QString before =
                QString::number(pages->currentIndex()) + shownLabel(panel, "label_FilterProjector");
            QTest::mouseClick(back, Qt::LeftButton);
            QTRY_VERIFY(QString::number(pages->currentIndex()) + shownLabel(panel, "label_FilterProjector") != before);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        }
        QVERIFY(chooseNetworkCamera(panel, camera));
        QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageEnvironment));
    }
}

int main(int argc, char *argv[])
{
    // The operator's screen and three outputs.
    if (!startXvfb(4 * 1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_UserPathCalibrationAgain t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_calibration_again.moc"
