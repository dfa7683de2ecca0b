// The calibration task entered, left and entered again, and a run started,
// as the user does it: the method's description, the camera chosen before
// and its whole address are still there; the blend guide on the pattern
// windows shows the catalogue's limits, and the windows are gone once the
// wizard steps back; a run that cannot start says so before it asks to
// reset all settings; a layout edited meanwhile counts as it is; the camera
// chosen again runs on until its new address is confirmed.
#include "CalibrationPath.h"

#include "calibration/CameraMainWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

#include "projectors/ProjectorTreeWidget.h"

using namespace UserPath;

namespace {

const QStringList kWall{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};

// The pattern windows the calibration made that are still alive (shown or
// not), and those shown.
QList<QLabel *> patternWindows(bool shownOnly)
{
    QList<QLabel *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(top);
        // Only plain labels: a tool tip is a label of a class of its own.
        if (label && QLatin1String(label->metaObject()->className()) == QLatin1String("QLabel")
            && (!shownOnly || label->isVisible()))
            windows << label;
    }
    return windows;
}

bool isGreen(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 255, 0);
}

} // namespace

class tst_UserPathCalibEntry : public QObject
{
    Q_OBJECT

    // The wall of two projectors of `models`, imaging, on two outputs; the
    // camera looking at them; the task open on the wall with the outputs
    // ticked, the network camera chosen and Screen Alignment as the method.
    static CameraMainWidget *openTask(Session &s, CameraSimProcess &camera, const QStringList &models)
    {
        s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
        if (!s.start({QStringLiteral("127.0.0.2,model=%1,state=2").arg(models.at(0)),
                      QStringLiteral("127.0.0.3,model=%1,state=2").arg(models.at(1))})
            || !s.waitConnected(2))
            return nullptr;
        // The checks of Next read the models (a run, also the panels).
        for (int i = 0; i < 2; ++i)
            if (!QTest::qWaitFor([&] { return s.w->getModelNameByIP(kWall.at(i)) == models.at(i); }, 20000))
                return nullptr;
        if (!startWallCamera(camera) || !s.clickTree(QStringLiteral("Wall"))
            || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
            return nullptr;
        auto *panel = s.w->findChild<CameraMainWidget *>();
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 10000) || !tickAllOutputs(panel, 2)
            || !chooseNetworkCamera(panel, camera) || !chooseMethod(panel, QStringLiteral("Screen Alignment")))
            return nullptr;
        return panel;
    }

    static int page(CameraMainWidget *panel)
    {
        return panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"))->currentIndex();
    }

    static bool describes(CameraMainWidget *panel, const char *label)
    {
        return panel->findChild<QWidget *>(QStringLiteral("frame_Description"))->isVisible()
               && panel->findChild<QWidget *>(QLatin1String(label))->isVisible();
    }

    static int connects(CameraSimProcess &camera)
    {
        return int(camera.lines().filter(QStringLiteral("\"Connect\"")).size());
    }

    static QString projectorList(Session &s)
    {
        QFile f(s.w->projectorTree()->projectorFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<unreadable>");
    }

    // Next on the first page; what its refusal box said.
    static QString refusalOfNext(CameraMainWidget *panel)
    {
        BoxAnswerer boxes;
        QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
        // Every box of the click is answered once no modal window is left.
        if (!QTest::qWaitFor([&boxes] { return !boxes.refusal.isEmpty() && !QApplication::activeModalWidget(); },
                             20000))
            return QStringLiteral("(no refusal; asked: ") + boxes.questions + QLatin1Char(')');
        return boxes.questions.isEmpty() ? boxes.refusal : QStringLiteral("(asked first: ") + boxes.questions + QLatin1Char(')');
    }

private slots:
    void enteringAgainKeepsTheTask();
    void refusalBeforeTheQuestion_data();
    void refusalBeforeTheQuestion();
    void aLayoutEditedOnThePageCounts();
    void theCameraChosenAgainRunsOn();
};

void tst_UserPathCalibEntry::enteringAgainKeepsTheTask()
{
    UnansweredBoxes unanswered;
    Session s;
    CameraSimProcess camera;
    CameraMainWidget *panel = openTask(s, camera, {QStringLiteral("QW-5300"), QStringLiteral("QW-5300")});
    QVERIFY(panel);
    QVERIFY(describes(panel, "label_ScreenAlignments"));

    // Next opens a pattern window on each output with the blend guide: its
    // green limits where the QW-5300's catalogue puts the largest white
    // levels (420 at the top and bottom, 672 at the sides). Back closes the
    // windows, and they go.
    for (int round = 0; round < 2; ++round) {
        {
            BoxAnswerer boxes;
            QVERIFY(modelsRead(s, kWall, QStringLiteral("QW-5300")));
            QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
            QTRY_VERIFY2_WITH_TIMEOUT(page(panel) == int(CameraMainWidget::PageControl) || !boxes.refusal.isEmpty(),
                                      qPrintable(boxes.questions), 40000);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        }
        QTRY_COMPARE(patternWindows(true).size(), 2);
        QCOMPARE(patternWindows(false).size(), 2);
        const QImage guide = patternWindows(true).first()->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(guide.size(), QSize(1920, 1200));
        QVERIFY(isGreen(guide, 500, 420 - 1));     // top
        QVERIFY(isGreen(guide, 672 - 1, 500));     // left
        QVERIFY(isGreen(guide, 1920 - 672, 500));  // right
        QVERIFY(isGreen(guide, 500, 1200 - 420));  // bottom
        QTRY_VERIFY(buttonByText(panel, QStringLiteral(" Back ")) && buttonByText(panel, QStringLiteral(" Back "))->isEnabled());
        QTest::mouseClick(buttonByText(panel, QStringLiteral(" Back ")), Qt::LeftButton);
        QTRY_COMPARE(page(panel), int(CameraMainWidget::PageEnvironment));
        QTRY_COMPARE(patternWindows(false).size(), 0);
    }

    // Leaving the task (asked first) stops the camera.
    whenDialogOpensMatching(
        [](QWidget *m) { return buttonByText(m, QStringLiteral("Yes")) != nullptr; },
        [](QWidget *m) { QTest::mouseClick(buttonByText(m, QStringLiteral("Yes")), Qt::LeftButton); });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    QTRY_VERIFY_WITH_TIMEOUT(camera.said(QStringLiteral("stream off")), 10000);
    QTRY_VERIFY(!panel->isVisible());

    // Entering again: the description of the method, and the camera chosen
    // before, connected again at its address.
    const int connected = connects(camera);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(describes(panel, "label_ScreenAlignments"));
    auto *cameras = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Cam"));
    QCOMPARE(cameras->currentText(), QStringLiteral("Orbicam"));
    QTRY_COMPARE_WITH_TIMEOUT(connects(camera), connected + 1, 10000);
    auto *status = panel->findChild<QLabel *>(QStringLiteral("label_CamStatus"));
    QTRY_VERIFY_WITH_TIMEOUT(status->property("statusIcon").toString().contains(QLatin1String("green")), 15000);
    QVERIFY(panel->isCameraRunning());

    // Choosing the camera again: its whole address is in the dialog.
    QString shownAddress;
    whenDialogOpensMatching([](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")); },
                            [&shownAddress](QWidget *d) {
                                QStringList parts;
                                for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"})
                                    parts << QString::number(d->findChild<QSpinBox *>(QLatin1String(name))->value());
                                shownAddress = parts.join(QLatin1Char('.'));
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    cameras->setFocus();
    QTest::keyClick(cameras, Qt::Key_Home);
    QTest::keyClick(cameras, Qt::Key_End);
    QTRY_COMPARE_WITH_TIMEOUT(shownAddress, camera.address, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(connects(camera), connected + 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(status->property("statusIcon").toString().contains(QLatin1String("green")), 15000);

    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
    s.w->close();
    QTRY_COMPARE(patternWindows(false).size(), 0);
}

// A run the group cannot take is refused with the check's box, and nobody
// was asked first whether all settings may be reset: projectors of two
// families, and projectors of the older family, which the geometry methods
// do not serve.
void tst_UserPathCalibEntry::refusalBeforeTheQuestion_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("two families") << QStringList{QStringLiteral("QW-5300"), QStringLiteral("QL-1080")}
                                  << QStringList{QStringLiteral("#S00036 - Please use the same model of projectors."),
                                                 QStringLiteral("#S00030 - Projectors do not support this function.")};
    QTest::newRow("the older family, Screen Alignment")
        << QStringList{QStringLiteral("QX-W9000"), QStringLiteral("QX-W9000")}
        << QStringList{QStringLiteral("#S00038 - Projectors do not support this function.")};
}

void tst_UserPathCalibEntry::refusalBeforeTheQuestion()
{
    QFETCH(QStringList, models);
    QFETCH(QStringList, said);
    UnansweredBoxes unanswered;
    Session s;
    CameraSimProcess camera;
    CameraMainWidget *panel = openTask(s, camera, models);
    QVERIFY(panel);
    const QString refusal = refusalOfNext(panel);
    for (const QString &text : said)
        QVERIFY2(refusal.contains(text), qPrintable(refusal));
    QCOMPARE(page(panel), int(CameraMainWidget::PageEnvironment));
    QVERIFY(patternWindows(false).isEmpty());
    // The wizard stays usable for another try.
    QVERIFY(buttonByText(panel, QStringLiteral(" Next "))->isEnabled());
    QVERIFY(panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"))->isEnabled());
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

// The group's layout edited in the layout view while the calibration page
// is open: Next checks the layout as it now is.
void tst_UserPathCalibEntry::aLayoutEditedOnThePageCounts()
{
    UnansweredBoxes unanswered;
    Session s;
    s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
    const QByteArray threeCells = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                                  "Wall,1,,,3,1\n"
                                  " ,1,127.0.0.2,Left,0,0,7000,\n"
                                  " ,1,127.0.0.3,Right,1,0,7000,\n";
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"), QStringLiteral("127.0.0.3,model=QW-5300,state=2")},
                    threeCells));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(tickAllOutputs(panel, 2));
    QVERIFY(chooseMethod(panel, QStringLiteral("Screen Alignment")));
    // Three cells, two projectors.
    QString refusal = refusalOfNext(panel);
    QVERIFY2(refusal.contains(QLatin1String("#S00024 - Please fill all layout with projector.")), qPrintable(refusal));

    // The layout editor from the layout view: one column less, "Save & Close".
    QVERIFY(editLayout(s, [](QWidget *d) {
        if (auto *columns = d->findChild<QSpinBox *>(QStringLiteral("spinBoxCol")))
            QTest::keyClick(columns, Qt::Key_Down);
    }));
    QTRY_VERIFY(projectorList(s).contains(QLatin1String("\nWall,1,,,2,1\n")));

    // Next again: the layout is full now; the next check is the camera's.
    refusal = refusalOfNext(panel);
    QVERIFY2(refusal.contains(QLatin1String("#S00027 - Please select an available camera.")), qPrintable(refusal));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

// The running camera's entry chosen again in the list: while its address
// is asked it runs on; Cancel keeps it running (Next goes past the camera
// check), OK connects it anew and it streams on.
void tst_UserPathCalibEntry::theCameraChosenAgainRunsOn()
{
    UnansweredBoxes unanswered;
    Session s;
    CameraSimProcess camera;
    // Two families: Next stops at the model check, right after the camera's.
    CameraMainWidget *panel = openTask(s, camera, {QStringLiteral("QW-5300"), QStringLiteral("QL-1080")});
    QVERIFY(panel);
    auto *cameras = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Cam"));
    auto *status = panel->findChild<QLabel *>(QStringLiteral("label_CamStatus"));
    const auto green = [status] { return status->property("statusIcon").toString().contains(QLatin1String("green")); };
    const auto streaming = [panel] {
        panel->requireFreshPicture();
        return QTest::qWaitFor([panel] { return panel->hasFreshPicture(); }, 15000);
    };
    const auto stops = [&camera] { return int(camera.lines().filter(QStringLiteral("\"stop\"")).size()); };
    QVERIFY(streaming());
    const int stopped = stops();
    const int connected = connects(camera);

    // The list opened with a click and its entry taken again with Return.
    const auto chooseAgain = [cameras] {
        QTest::mouseClick(cameras, Qt::LeftButton);
        QAbstractItemView *list = cameras->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, 5000))
            return false;
        if (list->currentIndex().data().toString() != QLatin1String("Orbicam"))
            return false;
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    };
    bool runningWhileAsked = false;
    whenDialogOpensMatching([](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")); },
                            [&](QWidget *d) {
                                runningWhileAsked = panel->isCameraRunning() && green() && stops() == stopped;
                                QTest::mouseClick(buttonByText(d, QStringLiteral("Cancel")), Qt::LeftButton);
                            });
    QVERIFY(chooseAgain());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(runningWhileAsked);
    QCOMPARE(cameras->currentText(), QStringLiteral("Orbicam"));
    QVERIFY(panel->isCameraRunning() && green());
    QVERIFY(streaming());
    QCOMPARE(stops(), stopped);
    const QString refusal = refusalOfNext(panel);
    QVERIFY2(refusal.contains(QLatin1String("#S00030")) && !refusal.contains(QLatin1String("#S00027")),
             qPrintable(refusal));

    // Chosen again with OK: the camera is stopped and connected anew, and
    // streams on.
    whenDialogOpensMatching([](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")); },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton); });
    QVERIFY(chooseAgain());
    QTRY_COMPARE_WITH_TIMEOUT(connects(camera), connected + 1, 15000);
    QCOMPARE(stops(), stopped + 1);
    QTRY_VERIFY_WITH_TIMEOUT(green(), 15000);
    QVERIFY(streaming());
    QCOMPARE(camera.lines().filter(QStringLiteral("stream ")).last().left(9), QStringLiteral("stream on"));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

QTEST_MAIN(tst_UserPathCalibEntry)
#include "tst_userpath_calibentry.moc"
