// The calibration panel on its own: its form, the entry into the task, the
// look of the wizard pages, the method, the theme, retranslation, groups,
// display outputs, messages and the region of interest.
#include "../support/CalibrationTestHost.h"
#include "../support/CameraMainWidgetTestAccess.h"
#include "../support/Settle.h"
#include "FakeLayoutTool.h"

#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraMaskingDialog.h"
#include "theme/Theme.h"
#include "widgets/CMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <opencv2/imgproc.hpp>

using Access = CameraMainWidgetTestAccess;

// Drives a real CameraMainWidget through its public calls and its child widgets, found by object
// name, and checks what the widgets show against the run state behind p.run(). The tests build
// their own panel on the stack, and many then call initRoruzUviruv() to enter the task before they
// move between pages with setPage(). The panels share one fake host, mHost, and get its address,
// so a tool, output list or group set there later in a test is seen at the panel's next read.
// init() gives every test and every data row a fresh host and no projector list. Dialogs are
// answered by callbacks that have to be armed with whenModal() before the step that opens them.
class tst_CalibrationPanel : public QObject
{
    Q_OBJECT

    template <typename T = QWidget>
    static T *child(QWidget *panel, const char *name)
    {
        // The search goes through all levels below the panel and needs both the object name and
        // the type T to match. With the default T a control of any kind is found by its name
        // alone.
        T *w = panel->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no %s", name);
        // Null comes back when nothing matches. Callers use the result at once, so the warning
        // above is what names the control if a test then stops on it.
        return w;
    }
    // The texts come in list order, so one comparison checks the entries, their number and their
    // order.
    static QStringList items(QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    static int page(QWidget *panel) { return child<QStackedWidget>(panel, "stackedWidget_Calibration")->currentIndex(); }
    static void setPage(CameraMainWidget &p, int index)
    {
        // Goes straight to the page without the Next and Back buttons. updateStepUi() then brings
        // captions, buttons and title in line, and it is called even if the index is the one
        // already shown, which setCurrentIndex() alone would treat as no change.
        child<QStackedWidget>(&p, "stackedWidget_Calibration")->setCurrentIndex(index);
        p.updateStepUi();
    }
    // A press on a list, as the user opens it; the list is closed again.
    static void pressLeft(QComboBox *box)
    {
        // The press opens the list as a real click would, and it is the event on which the panel
        // reads the projector file. A popup left open would keep grabbing the mouse, so it is
        // hidden right after.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        box->hidePopup();
    }

    // One folder for the whole run of the test object, deleted with it; init() clears the list
    // file inside it between tests.
    QTemporaryDir mDir;
    // Panels keep a pointer to this object. init() assigns into it instead of replacing it, so its
    // address stays the same throughout.
    CalibrationTestHost mHost;

    // Replaces the whole projector list. The file is closed when f leaves scope, so the bytes are
    // on disk before the caller makes the panel read them. A failed open ends this helper, not the
    // test that called it.
    void writeList(const QByteArray &bytes)
    {
        QFile f(mHost.listPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void init();
    void formAfterSetup();
    void formRanges_data();
    void formRanges();
    void entryPreparesPageZeroOnce();
    void pageLooks_data();
    void pageLooks();
    void startToCalibrateOnTheLastProjector();
    void methodChoice();
    void themePicturesAndButtons();
    void retranslationKeepsChoices();
    void groupsFollowTheLayout();
    void groupChoiceAndFileProblems();
    void selectedProjector();
    void displayOutputsFromTheTool();
    void displayOutputsWithoutTheTool();
    void messagesNeverStack();
    void closedWarningsLeaveNoBoxes();
    void regionOfInterest();
    void pictures();
    void settingPairs_data();
    void settingPairs();
};

// Qt Test calls this before each test function and before each row of a data-driven one.
void tst_CalibrationPanel::init()
{
    // Resets the recorded console lines, the tool path, the outputs and the shown group, so
    // nothing a former test set is carried over.
    mHost = CalibrationTestHost();
    // Set after the assignment above, which would otherwise overwrite the path again.
    mHost.listPath = mDir.filePath(QStringLiteral("Projectors.csv"));
    QFile::remove(mHost.listPath);
}

// Looks at the panel as its constructor leaves it, before initRoruzUviruv(): the geometry filter
// page is in front, Next is disabled, and the camera, group and display lists are empty.
void tst_CalibrationPanel::formAfterSetup()
{
    CameraMainWidget p(&mHost, mHost.parts());
    // The enumerator is cast because QCOMPARE needs the same type on both sides.
    QCOMPARE(page(&p), int(CameraMainWidget::PageGeometryFilter));
    QCOMPARE(child<QStackedWidget>(&p, "stackedWidget_Calibration")->count(), 7);
    // Pages are addressed by index throughout, so their order is part of the contract: inserting
    // or moving one shifts every setPage() number. The object names are compared letter by letter,
    // in the spelling the form uses.
    const QStringList pages = {"page_EnvironmentSetts", "page_Control",   "page_SmartPhoneControl",
                               "page_GoemetryFilter",   "page_Runing",    "page_CalibrationResultControl",
                               "page_ColorAdjustment"};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(child<QStackedWidget>(&p, "stackedWidget_Calibration")->widget(i)->objectName(), pages.at(i));
    QVERIFY(!child(&p, "pushButton_Next")->isEnabled());
    // The blanks are part of the caption. This is the form's wide text; once updateStepUi() has
    // run the button reads " Next " with one blank on each side.
    QCOMPARE(child<QPushButton>(&p, "pushButton_Next")->text(), QStringLiteral("      Next      "));
    QCOMPARE(child<QPushButton>(&p, "pushButton_Back")->text(), QStringLiteral(" Back "));
    QCOMPARE(child<QLabel>(&p, "label_CalibrationStep1")->text(), QStringLiteral("       Initial       "));
    QCOMPARE(child<QLabel>(&p, "label_CalibrationStep2")->text(), QStringLiteral("Prj  Lens Control  "));
    QCOMPARE(child<QLabel>(&p, "label_CalibrationStep3")->text(), QStringLiteral("        Camera Filtering    "));
    QCOMPARE(child<QLabel>(&p, "label_CalibrationStep5")->text(), QStringLiteral("   Fine Tune    "));

    // Lists and selections after set-up.
    const struct
    {
        // The object name, the full list in order, and the entry chosen after set-up. The order
        // matters because other tests choose entries by index, such as 1 for Screen Alignment.
        const char *name;
        QStringList items;
        QString current;
    } lists[] = {
        {"comboBox_Method", {"Please select the function", "Screen Alignment", "Image Matching", "Stacking"},
         "Please select the function"},
        {"comboBox_Subfunction", {"Warp + Blending Area", "Warp", "Blending Area"}, "Warp + Blending Area"},
        {"comboBox_LensStep", {"1", "2", "3"}, "1"},
        // The network camera's settings, fastest and most sensitive first.
        {"comboBox_ISO", {"500", "450", "400", "350", "300", "250", "200", "150", "100", "80", "50", "40"}, "350"},
        {"comboBox_DISO", {"500", "450", "400", "350", "300", "250", "200", "150", "100", "80", "50", "40"}, "500"},
        {"comboBox_Exposure",
         {"500 Hz", "250 Hz", "180 Hz", "125 Hz", "60 Hz", "30 Hz", "20 Hz", "15 Hz", "8 Hz"}, "500 Hz"},
        {"comboBox_DExposure",
         {"500 Hz", "250 Hz", "180 Hz", "125 Hz", "60 Hz", "30 Hz", "20 Hz", "15 Hz", "8 Hz"}, "500 Hz"},
        {"comboBox_AdjustMode", {"All"}, "All"},
        {"comboBox_Node", {"None", "Left Top", "Right Top", "Left Bottom", "Right Bottom", "Mid Top", "Mid Bottom"},
         "None"},
        {"comboBox_FineTuneTSP", {"Default", "Geometry Pattern", "Pure Color Pattern"}, "Default"},
        {"comboBox_TargetColorModel", {"5400K", "6500K", "7500K", "9300K", "Native"}, "Native"},
        {"comboBox_TestPattern", {"White", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"}, "White"},
    };
    for (const auto &l : lists) {
        auto *box = child<QComboBox>(&p, l.name);
        // The whole list is compared before the current entry, so a wrong selection is not blamed
        // on a list that differs.
        QCOMPARE(items(box), l.items);
        QCOMPARE(box->currentText(), l.current);
    }
    // The expected distances are built by rule: infinity, then 700 down to 50 cm in steps of 50,
    // which is 14 entries, then four close ones. That makes 19, with 500 cm at index 5.
    auto *focus = child<QComboBox>(&p, "comboBox_GeoFocus");
    QStringList distances{QStringLiteral("infinity")};
    for (int cm = 700; cm >= 50; cm -= 50)
        distances << QStringLiteral("%1 cm").arg(cm);
    distances << QStringLiteral("40 cm") << QStringLiteral("30 cm") << QStringLiteral("20 cm") << QStringLiteral("15 cm");
    QCOMPARE(items(focus), distances);
    QCOMPARE(focus->currentText(), QStringLiteral("infinity"));
    // The second focus list has to offer the same distances as the first, so it is compared with
    // that list rather than with the literal texts.
    QCOMPARE(items(child<QComboBox>(&p, "comboBox_CFocus")), items(focus));
    QCOMPARE(child<QComboBox>(&p, "comboBox_CFocus")->currentText(), QStringLiteral("infinity"));
    for (int i = 0; i < 7; ++i)
        QVERIFY(!child<QComboBox>(&p, "comboBox_TestPattern")->itemIcon(i).isNull());
    // Both lists stay empty until something fills them: cameras on entry into the task, groups
    // when the user presses on the list.
    QVERIFY(child<QComboBox>(&p, "comboBox_Cam")->count() == 0);
    QVERIFY(child<QComboBox>(&p, "comboBox_ProjectorGroup")->count() == 0);

    auto *tree = child<QTreeWidget>(&p, "treeWidget_Display");
    // Column 0 holds the tick box of a row. The five texts of a display listing row therefore
    // start at column 1, which is why later tests read the name from text(1) and the x position
    // from text(2).
    QCOMPARE(tree->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < 6; ++c)
        headers << tree->headerItem()->text(c);
    QCOMPARE(headers, (QStringList{"Item", "Display", "Position X", "Position Y", "Width", "Height"}));
    QCOMPARE(tree->topLevelItemCount(), 0);

    // The colour fine-tuning controls wait for their frame.
    QVERIFY(!child(&p, "frame_FinetuenTool")->isEnabled());
    QVERIFY(!child(&p, "sliderHSG_TargetA")->isEnabled());
    QCOMPARE(child<QSlider>(&p, "sliderHSG_TargetA")->value(), 100);
    // Styling hooks.
    QCOMPARE(child(&p, "checkBox_ShowBlendingArea")->accessibleName(), QStringLiteral("checkbox_switch"));
    for (const char *name : {"Slider_Threshold", "Slider_BlendingH", "Slider_BlendingV", "Slider_LightPower",
                             "sliderHSG_TargetC", "Slider_ColorThreshold"})
        QCOMPARE(child(&p, name)->accessibleName(), QStringLiteral("slider"));
    for (const char *name : {"pushbuttonUp_2", "pushbuttonDown_2", "pushbuttonLeft_2", "pushbuttonRight_2",
                             "pushbuttonZoomIn", "pushbuttonFocusFar"}) {
        // Equal minimum and maximum sizes pin the button, so a layout can neither stretch nor
        // squeeze it.
        QCOMPARE(child(&p, name)->minimumSize(), QSize(45, 45));
        QCOMPARE(child(&p, name)->maximumSize(), QSize(45, 45));
    }
    // With auto-repeat a held button keeps sending clicks. The first set of arrows wants that; the
    // button with the suffix _2 must send one click per press.
    QVERIFY(child<QPushButton>(&p, "pushbuttonUp")->autoRepeat());
    QVERIFY(!child<QPushButton>(&p, "pushbuttonUp_2")->autoRepeat());
}

// One table for four kinds of control. Limits and values are doubles so that whole-number controls
// and decimal boxes can share the columns.
void tst_CalibrationPanel::formRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals"); // -1 for whole-number controls
    // A decimal box with 0 decimals: it stores a double but shows whole numbers, and it starts at
    // 200 like its slider three rows down.
    QTest::newRow("image threshold") << "doubleSpinBox_Threshold" << 0.0 << 255.0 << 200.0 << 0;
    QTest::newRow("radius") << "doubleSpinBox_radius" << 1.0 << 10.0 << 3.0 << 1;
    // One decimal and a minimum of 0.1 fit the partner slider, which counts in tenths: the
    // smallest margin is slider step 1.
    QTest::newRow("circle margin") << "doubleSpinBox_CM" << 0.1 << 10.0 << 2.0 << 1;
    QTest::newRow("threshold slider") << "Slider_Threshold" << 0.0 << 255.0 << 200.0 << -1;
    QTest::newRow("shutter") << "Slider_Shutter" << -10.0 << 10.0 << 0.0 << -1;
    QTest::newRow("shutter box") << "spinBox_Shutter" << -10.0 << 10.0 << 0.0 << -1;
    QTest::newRow("brightness") << "spinBox_Brightness" << 0.0 << 800.0 << 100.0 << -1;
    QTest::newRow("colour threshold") << "Slider_ColorThreshold" << 0.0 << 255.0 << 150.0 << -1;
    // The blending controls start at their minimum, so any first change by the user can only widen
    // the area.
    QTest::newRow("blend width") << "spinBox_BlendingH" << 192.0 << 672.0 << 192.0 << -1;
    QTest::newRow("blend height") << "Slider_BlendingV" << 120.0 << 420.0 << 120.0 << -1;
    QTest::newRow("step") << "spinBox_step" << 1.0 << 30.0 << 1.0 << -1;
    QTest::newRow("light power") << "spinBox_LightPower" << 30.0 << 100.0 << 100.0 << -1;
    QTest::newRow("gain") << "spinboxHSG_TargetB" << 0.0 << 200.0 << 100.0 << -1;
    QTest::newRow("progress") << "CameraAsistProgressBar" << 0.0 << 100.0 << 0.0 << -1;
}

// Finds the control without knowing its kind, then tries the casts in turn. The four classes are
// not derived from one another, so at most one branch fits and the order of the casts does not
// matter.
void tst_CalibrationPanel::formRanges()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, decimals);
    CameraMainWidget p(&mHost, mHost.parts());
    QWidget *w = p.findChild<QWidget *>(name);
    QVERIFY(w);
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
        QCOMPARE(d->minimum(), minimum);
        QCOMPARE(d->maximum(), maximum);
        QCOMPARE(d->value(), value);
        QCOMPARE(d->decimals(), decimals);
    } else if (auto *s = qobject_cast<QAbstractSlider *>(w)) {
        // Converted to double to match the column type. Whole numbers of this size are exact in a
        // double, so the comparison loses nothing.
        QCOMPARE(double(s->minimum()), minimum);
        QCOMPARE(double(s->maximum()), maximum);
        QCOMPARE(double(s->value()), value);
    } else if (auto *b = qobject_cast<QSpinBox *>(w)) {
        QCOMPARE(double(b->minimum()), minimum);
        QCOMPARE(double(b->maximum()), maximum);
        QCOMPARE(double(b->value()), value);
    } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
        QCOMPARE(double(bar->maximum()), maximum);
        QCOMPARE(double(bar->value()), value);
    } else {
        // Without this a row naming some other kind of control would pass with nothing compared.
        QFAIL("unexpected control");
    }
}

// Enters the task twice. The first entry must set up page 0, the camera list and the status icon;
// the second must come back to page 0 without making a second set of timers, connections or
// command client.
void tst_CalibrationPanel::entryPreparesPageZeroOnce()
{
    // The source is static and so holds for every panel made from now on. It keeps the camera list
    // independent of the devices on the machine, and it is taken away again at the end of the
    // test.
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{{"Desk Camera", "/dev/video7"}}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.resize(1266, 1125);
    p.show();
    // Widgets get their real sizes only when the window is laid out and shown, and the icon check
    // below depends on the height of the camera list.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.initRoruzUviruv();
    QCOMPARE(page(&p), 0);
    // isHidden() asks about the button's own state. isVisible() would also turn false for a hidden
    // parent and could not tell the two cases apart.
    QVERIFY(child(&p, "pushButton_Back")->isHidden() && !child(&p, "pushButton_Back")->isEnabled());
    QVERIFY(child(&p, "pushButton_Export")->isHidden());
    QVERIFY(child(&p, "pushButton_Edit")->isHidden());
    QVERIFY(child(&p, "pushButton_Next")->isEnabled());
    QVERIFY(child(&p, "label_CamView")->isHidden());
    // The first two console lines show the order of the entry and the last line shows where it
    // ended. The lines between are left open, so adding one there does not break the test.
    QCOMPARE(mHost.console.lines.mid(0, 2), (QStringList{"$S00000 - initial Roruz Uviruv", "$S00001 - initial Retrieve Hdmi"}));
    QCOMPARE(mHost.console.lines.last(), QStringLiteral("$S00144 - Set Default"));
    // The one device from the source stands between two fixed entries, "None" in front and
    // "Orbicam" behind. "None" stays selected, so entry alone chooses no camera.
    QCOMPARE(items(child<QComboBox>(&p, "comboBox_Cam")), (QStringList{"None", "Desk Camera", "Orbicam"}));
    QCOMPARE(child<QComboBox>(&p, "comboBox_Cam")->currentIndex(), 0);
    // The grey status icon, two thirds of the camera list's height (taken
    // while page 0 is being laid out, so within a pixel).
    auto *status = child<QLabel>(&p, "label_CamStatus");
    // A pixmap cannot be asked which file it came from, so the label's property is compared
    // instead.
    QCOMPARE(status->property("statusIcon").toString(), QStringLiteral(":/images/Icon_pj_status_grey_WB_113.png"));
    const auto iconFits = [&] {
        // Whole-number division: a list 30 px high wants an icon of 20 px, and the check accepts
        // 19 to 21.
        const int side = 2 * child(&p, "comboBox_Cam")->height() / 3;
        return std::abs(status->pixmap(Qt::ReturnByValue).width() - side) <= 1;
    };
    // Retried while events run, because the icon may have been scaled before the list got its
    // final height.
    QTRY_VERIFY2(iconFits(), qPrintable(QStringLiteral("icon %1 px, list %2 px high")
                                            .arg(status->pixmap(Qt::ReturnByValue).width())
                                            .arg(child(&p, "comboBox_Cam")->height())));

    // A second entry finds one command client, one set of timers and one
    // connection of each signal.
    const int timers = p.findChildren<QTimer *>().size();
    // Leaves page 0 first, so that finding page 0 after the second entry proves the entry put it
    // there.
    setPage(p, 3);
    p.initRoruzUviruv();
    QCOMPARE(page(&p), 0);
    // A timer made again on each entry would raise this count.
    QCOMPARE(p.findChildren<QTimer *>().size(), timers);
    // A second connection would give 2 here, and one activation would then run the camera slot
    // twice.
    QCOMPARE(Access::receivers(p, SIGNAL(sig_activateCam(bool, QString))), 1);
    QCOMPARE(p.findChildren<CameraCommandLink *>().size(), 1);
    // Hands the static source back, so later panels do not list the invented camera.
    CameraMainWidget::setCameraDeviceSource(nullptr);
}

// What each page has to show after entry under theme 1. The caption turns to " Finish " on pages 5
// and 6, and Export is offered on page 5 alone of the pages listed.
void tst_CalibrationPanel::pageLooks_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<bool>("exportShown");
    QTest::addColumn<QString>("title"); // light theme picture
    QTest::newRow("0") << 0 << " Next " << true << false << "CalibSteps_01.png";
    QTest::newRow("1") << 1 << " Next " << true << false << "CalibSteps_02.png";
    QTest::newRow("3") << 3 << " Next " << false << false << "CalibSteps_03.png";
    // Page 4 sets no title of its own. The test goes to page 3 first, and the picture from there
    // must still be in place.
    QTest::newRow("4 keeps the title of 3") << 4 << " Next " << false << false << "CalibSteps_03.png";
    QTest::newRow("5") << 5 << " Finish " << true << true << "CalibSteps_04.png";
    QTest::newRow("6") << 6 << " Finish " << true << false << "CalibSteps_04.png";
}

// Enters the task, goes to the page of the row and compares buttons, title, strip height and the
// layout-edit signal.
void tst_CalibrationPanel::pageLooks()
{
    QFETCH(int, pageIndex);
    CameraMainWidget p(&mHost, mHost.parts());
    // The theme decides the names of the title pictures, and the table holds those of the light
    // theme.
    p.slotChangeTheme(1);
    p.show();
    p.initRoruzUviruv();
    // Created after the entry, so it records only the signals caused by the page changes below.
    QSignalSpy layoutEdit(&p, &CameraMainWidget::SwitchLayoutEditState);
    if (pageIndex == 4)
        setPage(p, 3);
    if (pageIndex == 6)
        setPage(p, 1);
    setPage(p, pageIndex);
    // QTEST compares with the column of that name in the current row, so no separate QFETCH is
    // needed.
    QTEST(child<QPushButton>(&p, "pushButton_Next")->text(), "next");
    QTEST(child(&p, "pushButton_Next")->isEnabled(), "nextEnabled");
    QTEST(!child(&p, "pushButton_Export")->isHidden(), "exportShown");
    QFETCH(QString, title);
    // The title picture is set through the frame's style sheet. The whole sheet is printed on
    // failure to show which picture is there instead.
    QVERIFY2(child(&p, "frame_Title")->styleSheet().contains(title), qPrintable(child(&p, "frame_Title")->styleSheet()));
    // Page 0 fills the panel; every later step is a strip under the camera
    // view, as high as the rows of its page.
    QWidget *strip = child(&p, "frame_Calibration");
    // On page 0 the strip may take all the height. On the other pages it is fixed, so the room
    // that is left goes to the camera view.
    QCOMPARE(strip->sizePolicy().verticalPolicy(), pageIndex == 0 ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    if (pageIndex != 0) {
        QWidget *shown = child<QStackedWidget>(&p, "stackedWidget_Calibration")->currentWidget();
        // Both the strip and the page inside it must be at least as high as the page's rows want,
        // or controls would be cut off. It is retried because the layout settles only while events
        // run.
        QTRY_VERIFY2(strip->height() >= shown->sizeHint().height() && shown->height() >= shown->sizeHint().height(),
                     qPrintable(QStringLiteral("strip %1 px, page %2 px, its rows %3 px")
                                    .arg(strip->height())
                                    .arg(shown->height())
                                    .arg(shown->sizeHint().height())));
    }
    if (pageIndex == 0) {
        // The panel was on page 0 already, so this relies on updateStepUi() sending the signal
        // even when the page did not change. With no signal at all, last() would have nothing to
        // return.
        QCOMPARE(layoutEdit.last().at(0).toBool(), true);
    } else if (pageIndex == 1) {
        // Leaving page 0 ends layout editing. From here on the camera view is shown and there is a
        // page to go back to.
        QCOMPARE(layoutEdit.last().at(0).toBool(), false);
        QVERIFY(!child(&p, "label_CamView")->isHidden());
        QVERIFY(!child(&p, "pushButton_Back")->isHidden() && child(&p, "pushButton_Back")->isEnabled());
    }
}

// On page 3 the Next button moves from projector to projector, and only for the last one does it
// announce the calibration itself. With three addresses that is index 2.
void tst_CalibrationPanel::startToCalibrateOnTheLastProjector()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.run().setup().calibIPs = QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3"};
    for (int i = 0; i < 3; ++i) {
        // The page stays the same between rounds; the caption follows because setPage() calls
        // updateStepUi() each time.
        p.run().geometry().setCurrentProjector(i);
        setPage(p, 3);
        QCOMPARE(child<QPushButton>(&p, "pushButton_Next")->text(),
                 i == 2 ? QStringLiteral(" Start to calibrate ") : QStringLiteral(" Next "));
    }
}

// Walks through the method list. The stored code is the list index plus one, so indexes 1, 2 and 3
// give codes 2, 3 and 4, while index 0 gives 0 for no method. Code 1 cannot be chosen from the
// list.
void tst_CalibrationPanel::methodChoice()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *method = child<QComboBox>(&p, "comboBox_Method");
    auto *src = child<QLabel>(&p, "label_src");
    auto *arrow = child<QLabel>(&p, "label_arrowColor");
    method->setCurrentIndex(1);
    QCOMPARE(p.run().setup().method, 2);
    QCOMPARE(p.run().setup().methodName, QStringLiteral("ScreenAlignment"));
    // Sub-function and blending settings belong to Screen Alignment alone; the loop below checks
    // that the other two methods hide them.
    QVERIFY(!child(&p, "comboBox_Subfunction")->isHidden() && !child(&p, "frame_Blending")->isHidden());
    QVERIFY(!src->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child(&p, "label_ScreenAlignments")->isHidden());
    // List index, stored code, stored name and the description label expected to show. The stored
    // name is not the list text: "Image Matching" is kept as "Color".
    for (auto [index, code, name, label] :
         {std::tuple{2, 3, "Color", "label_ImageMatchings"}, {3, 4, "Stacking", "label_Stackings"}}) {
        method->setCurrentIndex(index);
        QCOMPARE(p.run().setup().method, code);
        QCOMPARE(p.run().setup().methodName, QLatin1String(name));
        QVERIFY(child(&p, "comboBox_Subfunction")->isHidden() && child(&p, "frame_Blending")->isHidden());
        QVERIFY(!child(&p, label)->isHidden());
        QVERIFY(child(&p, "label_ScreenAlignments")->isHidden());
        // Entering the task again keeps the chosen method's description.
        p.initRoruzUviruv();
        QVERIFY(!child(&p, "frame_Description")->isHidden());
        QVERIFY(!child(&p, label)->isHidden());
    }
    // "Please select the function": no method, no pictures, Next still enabled.
    child(&p, "pushButton_Next")->setEnabled(false);
    // Next was switched off by hand just before, so finding it enabled below shows that the list's
    // change slot did it.
    method->setCurrentIndex(0);
    QCOMPARE(p.run().setup().method, 0);
    QVERIFY(p.run().setup().methodName.isEmpty());
    QVERIFY(src->pixmap(Qt::ReturnByValue).isNull() && arrow->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(child(&p, "pushButton_Next")->isEnabled());
    // Code 1 shows the arrow between two empty pictures.
    p.updateMethodImages(1);
    QVERIFY(src->pixmap(Qt::ReturnByValue).isNull() && !arrow->pixmap(Qt::ReturnByValue).isNull());
}

// Each theme's pictures: the title of every page and the icon of every
// themed button, all of which the resources hold.
void tst_CalibrationPanel::themePicturesAndButtons()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.initRoruzUviruv();
    // Group 1 is the path between the brackets: "url(:/images/a.png)" gives ":/images/a.png".
    // QFile::exists() accepts such resource paths as well as files on disk.
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    for (int theme : {0, 1, 2}) {
        p.slotChangeTheme(theme);
        // Theme 0 uses the "bb" pictures, themes 1 and 2 share the "wb" ones. The lens pictures
        // carry the tag in small letters and the other icons in capitals, hence the toUpper()
        // calls below.
        const QString set = theme == 0 ? QStringLiteral("bb") : QStringLiteral("wb");
        QVERIFY(child(&p, "pushbuttonUp")->styleSheet().contains("lens_up_" + set + ".png"));
        QVERIFY(child(&p, "pushbuttonZoomIn")->styleSheet().contains("Icon_add_s_" + set.toUpper() + ".png"));
        QVERIFY(child(&p, "Refresh")->styleSheet().contains("RoruzUviruvIcon/Icon_Refresh_" + set.toUpper() + "_hover.png"));
        QVERIFY(child(&p, "label_CalibrationStep3")->styleSheet().contains("#FFFFFF"));
        // Page 4 is left out because it brings no title picture of its own.
        for (int pg : {0, 1, 2, 3, 5, 6}) {
            setPage(p, pg);
            // Applied again after the page change, so the pictures checked are those the theme
            // sets for this page.
            p.slotChangeTheme(theme);
            // Goes through every widget below the panel and every url() in its own style sheet, so
            // a newly themed button is covered without being added here.
            for (QWidget *w : p.findChildren<QWidget *>()) {
                auto it = url.globalMatch(w->styleSheet());
                while (it.hasNext()) {
                    const QString file = it.next().captured(1);
                    QVERIFY2(QFile::exists(file), qPrintable(w->objectName() + ": " + file));
                }
            }
        }
        // The fourth title picture of the theme on page 5.
        setPage(p, 5);
        p.slotChangeTheme(theme);
        // The two picture sets also differ in how the title files are named, not only in the tag,
        // so the names cannot be built from one pattern.
        QVERIFY(child(&p, "frame_Title")->styleSheet().contains(theme == 0 ? "Calib_Steps_04_BB.png" : "CalibSteps_04.png"));
    }
}

// A language change makes the form set its texts again, which by itself would reset lists,
// captions and pictures. The test gives many controls a state different from the form's, sends the
// event and expects everything but the translated captions to be as before.
void tst_CalibrationPanel::retranslationKeepsChoices()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *method = child<QComboBox>(&p, "comboBox_Method");
    method->setCurrentIndex(2);
    child<QComboBox>(&p, "comboBox_CFocus")->setCurrentIndex(5);
    child<QComboBox>(&p, "comboBox_Subfunction")->setCurrentIndex(2);
    // Lists whose texts the form sets again: the camera's ISO, the lens
    // step, the test pattern of the fine-tuning keep their entries.
    const char *const refilled[] = {"comboBox_ISO", "comboBox_LensStep", "comboBox_FineTuneTSP"};
    for (const char *name : refilled)
        child<QComboBox>(&p, name)->setCurrentIndex(2);
    // Lists the calibration fills at run time: the nodes of a projector and
    // the projector's colour temperatures.
    auto *node = child<QComboBox>(&p, "comboBox_Node");
    node->clear();
    // "None" plus Node 1 to Node 81 makes 82 entries, against 7 in the form. Index 40 can survive
    // only if the entries themselves are kept or put back.
    for (int i = 0; i < 82; ++i)
        node->addItem(i ? QStringLiteral("Node %1").arg(i) : QStringLiteral("None"));
    node->setCurrentIndex(40);
    auto *temperature = child<QComboBox>(&p, "comboBox_TargetColorModel");
    temperature->clear();
    // In the form's own list index 1 is 6500K, here it is 9300K. Restoring the index alone into
    // the form's list would therefore show the wrong temperature.
    temperature->addItems({"6500K", "9300K", "Native"});
    temperature->setCurrentIndex(1);
    // A colour chosen on the colour page: its controls are hue, saturation
    // and gain.
    child<QComboBox>(&p, "comboBox_TestPattern")->setCurrentIndex(4);
    // Entry 4 is Cyan. The caption differs from the form's text for White, so it shows later
    // whether the form's text came back.
    QCOMPARE(child<QLabel>(&p, "label_HSGA")->text(), QStringLiteral("Hue : "));
    auto *step = child<QLabel>(&p, "label_CalibrationStep1");
    // A marker no translation contains: as long as it stands, the captions were not set again.
    step->setText(QStringLiteral("x"));
    // A second marker. The method list's change slot enables Next, so the button stays disabled
    // only if the slot does not run during the retranslation.
    child(&p, "pushButton_Next")->setEnabled(false);
    // Created after the list was filled, so its count covers the retranslation alone. The
    // signature is written out because the signal also exists with a text argument.
    QSignalSpy nodeChanges(node, SIGNAL(currentIndexChanged(int)));

    // Before the catalogue's caption table is built the change is not for
    // the panel.
    const QMap<QString, QString> table = mHost.registry->captions();
    mHost.registry->captions().clear();
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the panel has handled the event, so the result can be checked at
    // once.
    QCoreApplication::sendEvent(&p, &change);
    QCOMPARE(step->text(), QStringLiteral("x"));

    mHost.registry->captions() = table;
    QCoreApplication::sendEvent(&p, &change);
    QCOMPARE(step->text(), QStringLiteral("       Initial       "));
    QCOMPARE(method->currentIndex(), 2);
    // Index 2 still means code 3: the run state has to agree with the list after the change, not
    // just the list look right.
    QCOMPARE(p.run().setup().method, 3);
    QCOMPARE(child<QComboBox>(&p, "comboBox_CFocus")->currentIndex(), 5);
    QCOMPARE(child<QComboBox>(&p, "comboBox_Subfunction")->currentIndex(), 2);
    for (const char *name : refilled)
        QVERIFY2(child<QComboBox>(&p, name)->currentIndex() == 2, name);
    QCOMPARE(node->count(), 82);
    QCOMPARE(node->itemText(3), QStringLiteral("Node 3"));
    QCOMPARE(node->currentIndex(), 40);
    QCOMPARE(items(temperature), (QStringList{"6500K", "9300K", "Native"}));
    QCOMPARE(temperature->currentText(), QStringLiteral("9300K"));
    // Refilling a list normally makes it report index changes. None may get out here, or the slots
    // would take the refill for a choice by the user.
    QCOMPARE(nodeChanges.count(), 0);
    // The colour's captions stay (the form has the channel gains of White).
    QCOMPARE(child<QComboBox>(&p, "comboBox_TestPattern")->currentIndex(), 4);
    // With a colour chosen the three captions are hue, saturation and gain, and they must not fall
    // back to the form's texts.
    const QStringList captions = {child<QLabel>(&p, "label_HSGA")->text(), child<QLabel>(&p, "label_HSGB")->text(),
                                  child<QLabel>(&p, "label_HSGC")->text()};
    QCOMPARE(captions, (QStringList{"Hue : ", "Sat : ", "Gain : "}));
    // No change slot ran (the method's would enable Next).
    QVERIFY(!child(&p, "pushButton_Next")->isEnabled());
    // The pictures the texts cleared are shown again.
    QVERIFY(!child<QLabel>(&p, "label_src")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child<QLabel>(&p, "label_CamStatus")->pixmap(Qt::ReturnByValue).isNull());
}

// The group selected in the panel follows the one the window shows, together with its addresses,
// grid and tag, but only on page 0.
void tst_CalibrationPanel::groupsFollowTheLayout()
{
    writeList("Group, Select, IP, Name, Col, Row, Port, Model\n"
              "Hall,1,,,1,1\n"
              " ,1,10.0.0.5,One,0,0,7000,\n"
              "Wall,1,,,2,1\n"
              " ,1,192.168.0.11,Left,0,0,7000,\n"
              " ,1,192.168.0.12,Right,1,0,7000,");
    // Makes the fake window report this group as the one on display.
    mHost.showGroup(QStringLiteral("Wall"));
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *groups = child<QComboBox>(&p, "comboBox_ProjectorGroup");
    QSignalSpy changed(&p, &CameraMainWidget::sig_ChangeGroup);
    // The list is read when the user presses on it.
    pressLeft(groups);
    // "None" comes first and then the groups in file order. The last line of the file has no line
    // break, and its projector must still be read.
    QCOMPARE(items(groups), (QStringList{"None", "Hall", "Wall"}));
    // The group on display is selected, not the first one of the file.
    QCOMPARE(groups->currentText(), QStringLiteral("Wall"));
    QCOMPARE(p.run().setup().projectorIPs, (QStringList{"192.168.0.11", "192.168.0.12"}));
    QCOMPARE(p.run().setup().layoutCols, 2);
    QCOMPARE(p.run().setup().layoutRows, 1);
    QCOMPARE(p.run().setup().layoutProjectorCount, 2);
    // The tag joins the last numbers of the addresses with a dash: .11 and .12 give "11-12".
    QCOMPARE(p.run().setup().groupTag, QStringLiteral("11-12"));
    // Filling the list and selecting the shown group is no choice by the user. A signal here would
    // ask the window to show what it shows already.
    QCOMPARE(changed.count(), 0);
    QVERIFY(mHost.console.lines.contains(QStringLiteral("$S00362 - Read Projectors file")));

    // The layout view shows another group.
    mHost.showGroup(QStringLiteral("Hall"));
    // The slot takes over addresses and tag without a new press on the list.
    p.slot_SetProjectorIP(QStringLiteral("Hall"));
    QCOMPARE(groups->currentText(), QStringLiteral("Hall"));
    QCOMPARE(p.run().setup().projectorIPs, QStringList{"10.0.0.5"});
    QCOMPARE(p.run().setup().groupTag, QStringLiteral("5"));

    // During a run (page 1 and on) the group stays.
    setPage(p, 1);
    mHost.showGroup(QStringLiteral("Wall"));
    // Neither the slot nor a press on the list may change the group now, because the later pages
    // work with the addresses taken over on page 0.
    p.slot_SetProjectorIP(QStringLiteral("Wall"));
    QCOMPARE(p.run().setup().projectorIPs, QStringList{"10.0.0.5"});
    pressLeft(groups);
    QCOMPARE(groups->currentText(), QStringLiteral("Hall"));
}

// A choice in the list only asks the window for another group. The panel's own addresses change
// when the window shows that group, so here they stay those of "Hall" through every step.
void tst_CalibrationPanel::groupChoiceAndFileProblems()
{
    writeList("Group, Select, IP, Name, Col, Row, Port, Model\n"
              "Hall,1,,,1,1\n"
              " ,1,10.0.0.5,One,0,0,7000,\n"
              "Wall,1,,,2,1\n"
              " ,1,10.0.0.11,Left,0,0,7000,\n");
    mHost.showGroup(QStringLiteral("Hall"));
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *groups = child<QComboBox>(&p, "comboBox_ProjectorGroup");
    // Fills the list with None, Hall and Wall at indexes 0, 1 and 2, and takes over the address of
    // the shown group, Hall.
    pressLeft(groups);
    QSignalSpy changed(&p, &CameraMainWidget::sig_ChangeGroup);
    // The user picks a group: the window is asked to show it.
    groups->setCurrentIndex(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Wall"));
    // "None" asks nothing and reads nothing.
    const int logged = mHost.console.lines.size();
    groups->setCurrentIndex(0);
    QCOMPARE(changed.count(), 1);
    // Reading the projector file writes a console line, so an unchanged number of lines shows that
    // the file was not read.
    QCOMPARE(mHost.console.lines.size(), logged);

    // The file is gone: only "None" is left, the projectors stay.
    QFile::remove(mHost.listPath);
    pressLeft(groups);
    QCOMPARE(items(groups), QStringList{"None"});
    // "Wall" was chosen above, yet the address is still that of "Hall", since the window never
    // changed. A file that cannot be read does not clear it either.
    QCOMPARE(p.run().setup().projectorIPs, QStringList{"10.0.0.5"});
    // The window's group is not in the file: nothing is taken over.
    writeList("Group, Select, IP, Name, Col, Row, Port, Model\nOther,1,,,1,1\n ,1,10.0.0.9,X,0,0,7000,\n");
    // The file now holds only "Other" while the window still shows "Hall". With no match the list
    // falls back to "None" and the former address is kept.
    pressLeft(groups);
    QCOMPARE(groups->currentText(), QStringLiteral("None"));
    QCOMPARE(p.run().setup().projectorIPs, QStringList{"10.0.0.5"});
}

// Selecting a projector by address sets the target address and its index among the projectors
// being calibrated.
void tst_CalibrationPanel::selectedProjector()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.initRoruzUviruv();
    // The first address appears twice on purpose, at index 0 and index 2.
    p.run().setup().calibIPs = QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.1"};
    p.slot_SetSelectedIP(QStringLiteral("10.0.0.2"));
    QVERIFY(p.run().setup().targetIP.isEmpty()); // page 0 takes no selection
    setPage(p, 1);
    p.slot_SetSelectedIP(QStringLiteral("10.0.0.1"));
    QCOMPARE(p.run().setup().targetIP, QStringLiteral("10.0.0.1"));
    // With a repeated address the last match counts, so the index is 2 and not 0.
    QCOMPARE(p.run().setup().targetIndex, 2);
    p.slot_SetSelectedIP(QStringLiteral("10.0.0.9"));
    // An address outside the list changes nothing: both address and index keep their former
    // values.
    QCOMPARE(p.run().setup().targetIP, QStringLiteral("10.0.0.1"));
    QCOMPARE(p.run().setup().targetIndex, 2);
}

// With a working tool the display list shows one row per grid, and the run state takes over the
// size of the grid and the number of displays.
void tst_CalibrationPanel::displayOutputsFromTheTool()
{
    QTemporaryDir dir;
    // Set before the panel enters the task, because the entry already fills the display list.
    mHost.tool = FakeLayoutTool::write(dir, "tool", FakeLayoutTool::twoGrids());
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *tree = child<QTreeWidget>(&p, "treeWidget_Display");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("DISPLAY3"));
    QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("3840"));
    QVERIFY(p.run().setup().mosaicAvailable && p.run().setup().mosaicSpanning);
    QCOMPARE(p.run().setup().mosaicGridSize, 2);
    QCOMPARE(p.run().setup().mosaicDisplayCount, 3);
    // The tick box is a widget laid over column 0, not a state of the item. It is looked up on
    // each call because a refresh may replace the rows and their boxes.
    const auto box = [tree](int row) { return qobject_cast<QCheckBox *>(tree->itemWidget(tree->topLevelItem(row), 0)); };
    QVERIFY(box(0) && box(1));
    QVERIFY(!box(0)->isChecked());
    box(1)->setChecked(true);
    // An unchanged set of outputs keeps the tick.
    QTest::mouseClick(child(&p, "Refresh"), Qt::LeftButton);
    // Looked up again after the refresh, so the tick is checked on whatever box is in the row now.
    QVERIFY(!box(0)->isChecked() && box(1)->isChecked());
    // One grid fewer: every tick is cleared.
    mHost.tool = FakeLayoutTool::write(dir, "tool2",
                                       "configureMosaic.exe set rows=1 cols=2 width=1,920 height=1,200 rate=60 out=0,0 ");
    p.refreshDisplayList();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(!box(0)->isChecked());
    // One row is left, yet size and count are both 2: the single grid is 1 row by 2 columns and so
    // spans two displays. Neither figure is the number of rows in the list.
    QCOMPARE(p.run().setup().mosaicGridSize, 2);
    QCOMPARE(p.run().setup().mosaicDisplayCount, 2);
}

// All the ways in which the tool can fail must lead to the same fallback listing and the same
// reset of the run state.
void tst_CalibrationPanel::displayOutputsWithoutTheTool()
{
    QTemporaryDir dir;
    CameraMainWidget p(&mHost, mHost.parts());
    auto *tree = child<QTreeWidget>(&p, "treeWidget_Display");
    // The tool answers with an error, exits with a fault, or is missing: the
    // outputs of the settings (or the platform's screens) are listed.
    mHost.outputs = QStringLiteral("1920x1200+0+0 1920x1200+1920+0");
    // Three failures that are found in different ways: an error text with exit code 0, a good
    // listing with exit code 1, and a program that does not exist.
    for (const QString &tool : {FakeLayoutTool::write(dir, "err", "ERROR: no grid"),
                                FakeLayoutTool::write(dir, "code", FakeLayoutTool::twoGrids(), {}, 1),
                                dir.filePath("missing")}) {
        mHost.tool = tool;
        // A leftover from an earlier listing. The fallback must put it back to 1 and not merely
        // leave it alone.
        p.run().setup().mosaicGridSize = 4;
        p.refreshDisplayList();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("DISPLAY2"));
        QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("1920"));
        // Compared as a whole set: the rows are enabled and can be ticked, but cannot be selected,
        // edited or dragged.
        QCOMPARE(tree->topLevelItem(1)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QVERIFY(!p.run().setup().mosaicAvailable);
        QCOMPARE(p.run().setup().mosaicGridSize, 1);
        QCOMPARE(p.run().setup().mosaicDisplayCount, 1);
    }
    mHost.outputs.clear();
    p.refreshDisplayList();
    // With no outputs in the settings the screens of the platform are listed. Their number depends
    // on the machine, so it is asked for rather than written down.
    QCOMPARE(tree->topLevelItemCount(), QGuiApplication::screens().size());
    QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("DISPLAY1"));
}

// A message opened while one is shown is dropped; the box is made when
// none exists yet.
void tst_CalibrationPanel::messagesNeverStack()
{
    CameraMainWidget p(&mHost, mHost.parts());
    int shown = 0;
    QString text;
    // Armed before the message is opened, because the callback has to act while the box is up.
    whenModal([&](QWidget *m) {
        ++shown;
        // Read before the second message is sent, so it is the text of the first box.
        text = m->findChild<QLabel *>(QStringLiteral("label_Text"))->text();
        p.showMessage(QStringLiteral("Second"), QStringLiteral("dropped"));
        // Closes the box a little later, so that the second message meets one that is still open.
        // Naming the box as context drops the timer if the box goes away first.
        QTimer::singleShot(200, m, [m] { static_cast<QDialog *>(m)->accept(); });
    });
    p.showMessage(QStringLiteral("First"), QStringLiteral("shown"));
    QTRY_COMPARE(shown, 1);
    QCOMPARE(text, QStringLiteral("shown"));
    QVERIFY(Access::msgBox(p));
    QCOMPARE(Access::msgBox(p)->size(), QSize(400, 200));
    // Closed: the next one shows again.
    QTRY_VERIFY(!Access::msgBox(p)->isVisible());
    QCOMPARE(shown, 1);
    whenModal([&](QWidget *m) { ++shown; static_cast<QDialog *>(m)->accept(); });
    p.showMessage(QStringLiteral("Third"), QStringLiteral("shown"));
    // A closed box must not block later messages: the third one is shown and counted.
    QTRY_COMPARE(shown, 2);
}

// A warning's box goes once it is closed: warnings shown again and again
// (a camera that keeps failing) leave no hidden boxes behind in the panel.
void tst_CalibrationPanel::closedWarningsLeaveNoBoxes()
{
    CameraMainWidget p(&mHost, mHost.parts());
    // The panel may own boxes already, so the end is compared with this number and not with zero.
    const int before = p.findChildren<CMsgBox *>().size();
    int shown = 0;
    // Each call arms one answer for one box, so it is called again before every warning.
    const auto closeNext = [&] { whenModal([&](QWidget *m) { ++shown; static_cast<QDialog *>(m)->accept(); }); };
    closeNext();
    Access::showNetworkErrors(p);
    closeNext();
    Access::showNetworkErrors(p);
    closeNext();
    Access::cameraWarning(p, QStringLiteral("Warning"), QStringLiteral("#S00036"), QSize(287, 140));
    QTRY_COMPARE(shown, 3);
    // Retried because the boxes may be deleted only after control is back in the event loop.
    QTRY_COMPARE(p.findChildren<CMsgBox *>().size(), before);
}

// Draws a region in the dialog with the mouse and follows it from the picture on screen to camera
// pixels, into the live view, through a cancelled second visit and to its removal on page 0.
void tst_CalibrationPanel::regionOfInterest()
{
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    setPage(p, 1);
    // Stands in for a frame from the camera. Its size, 1920 by 1080, sets the scale in which the
    // region is stored.
    Access::cameraFrame(p) = cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(30, 30, 30));
    auto *roi = child<QPushButton>(&p, "pushButton_Mask");
    QCOMPARE(roi->text(), QStringLiteral("ROI"));
    whenModal([](QWidget *m) {
        auto *picture = m->findChild<QLabel *>(QStringLiteral("labelImage"));
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 50));
        // Built by hand so that the event carries the left button as held down, which makes the
        // move a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(700, 400), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(picture, &move);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(700, 400));
        QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
    });
    QTest::mouseClick(roi, Qt::LeftButton);
    // The dialog shows the frame at half size, so positions are doubled: the drag from (100, 50)
    // to (700, 400) becomes (200, 100) to (1400, 800). The corners are stored from the top right,
    // by way of the top left and bottom left, to the bottom right.
    QTRY_COMPARE(p.run().setup().roiPoints, (std::vector<cv::Point>{{1400, 100}, {200, 100}, {200, 800}, {1400, 800}}));
    // The same four corners in another order, starting at the top left and going round by the top
    // right.
    QCOMPARE(p.run().setup().roiPolygon, QPolygon({{200, 100}, {1400, 100}, {1400, 800}, {200, 800}}));
    // The live view draws it while the set-up pages are shown.
    Access::displayFrame(p) = cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
    p.processFrame();
    // at() takes the row first: this is x 800, y 100, a point on the upper edge of the region.
    // Colours are in BGR order, so the value is cyan on the black frame.
    QCOMPARE(Access::displayFrame(p).at<cv::Vec3b>(100, 800), cv::Vec3b(255, 255, 0));

    // Cancel keeps it.
    whenModal([](QWidget *m) {
        QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
    });
    QTest::mouseClick(roi, Qt::LeftButton);
    // Waits until the dialog has gone, so that the points are compared after the cancel has been
    // handled.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(p.run().setup().roiPoints.size(), size_t(4));
    // Back on page 0 the region is forgotten.
    setPage(p, 0);
    QVERIFY(p.run().setup().roiPoints.empty() && p.run().setup().roiPolygon.isEmpty());
}

// Pictures of every page in the three themes, for a look by eye, when
// BEAMDESK_SCREENSHOT_DIR names a folder.
void tst_CalibrationPanel::pictures()
{
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (shots.isEmpty())
        QSKIP("no picture folder");
    QTemporaryDir dir;
    // With the tool in place the display list on page 0 has rows in the pictures.
    mHost.tool = FakeLayoutTool::write(dir, "tool", FakeLayoutTool::twoGrids());
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{{"Desk Camera", "/dev/video7"}}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.resize(1500, 1000);
    p.show();
    p.initRoruzUviruv();
    child<QComboBox>(&p, "comboBox_Method")->setCurrentIndex(1);
    for (int theme = 0; theme < 3; ++theme) {
        // The application's style sheet and the panel's own theme are separate, and a true picture
        // needs both set to the same theme.
        qApp->setStyleSheet(Theme::readStyleSheet(theme));
        p.slotChangeTheme(theme);
        for (int pg = 0; pg < 7; ++pg) {
            setPage(p, pg);
            // A dim room with two lit projections; every page draws on a
            // fresh copy (the threshold page replaces the picture it draws).
            Access::displayFrame(p) = cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(60, 60, 60));
            // This covers x 200 to 1000 and the next one starts at 920, so the two overlap by 80
            // pixels, like neighbouring projections.
            cv::rectangle(Access::displayFrame(p), cv::Rect(200, 250, 800, 500), cv::Scalar(230, 230, 230), cv::FILLED);
            cv::rectangle(Access::displayFrame(p), cv::Rect(920, 270, 800, 500), cv::Scalar(210, 225, 235), cv::FILLED);
            p.processFrame();
            // The strip changes its height with the page, so the layout has to come to rest before
            // the panel is grabbed.
            settleLayout();
            QVERIFY(p.grab().save(QStringLiteral("%1/calibration-page%2-theme%3.png").arg(shots).arg(pg).arg(theme)));
        }
        setPage(p, 0);
    }
    // The style sheet belongs to the whole application and would otherwise stay in force for the
    // tests that follow.
    qApp->setStyleSheet(QString());
    CameraMainWidget::setCameraDeviceSource(nullptr);
}


// Moving one control of a pair moves the other once, converted, and the
// partner's own slots do not run.
void tst_CalibrationPanel::settingPairs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("shown");
    // The slider counts in tenths, so 2.5 in the box is 25 on the slider; the next row goes the
    // other way, from 37 to 3.7.
    QTest::newRow("circle margin typed") << "doubleSpinBox_CM" << 2.5 << "Slider_CM" << 25.0;
    QTest::newRow("circle margin slider") << "Slider_CM" << 37.0 << "doubleSpinBox_CM" << 3.7;
    QTest::newRow("radius typed") << "doubleSpinBox_radius" << 2.5 << "Slider_Radius" << 25.0;
    // Slider step 5 would be 0.5, but the box begins at 1.0 and stops there. The slider is not
    // pushed back to 10, since the source may report only one change.
    QTest::newRow("radius below range") << "Slider_Radius" << 5.0 << "doubleSpinBox_radius" << 1.0;
    QTest::newRow("threshold slider") << "Slider_Threshold" << 180.0 << "doubleSpinBox_Threshold" << 180.0;
    QTest::newRow("threshold typed") << "doubleSpinBox_Threshold" << 123.0 << "Slider_Threshold" << 123.0;
    QTest::newRow("colour threshold") << "Slider_ColorThreshold" << 99.0 << "spinBox_Threshold" << 99.0;
    QTest::newRow("blend width") << "spinBox_BlendingH" << 500.0 << "Slider_BlendingH" << 500.0;
    QTest::newRow("blend height") << "Slider_BlendingV" << 300.0 << "spinBox_BlendingV" << 300.0;
    QTest::newRow("colour target") << "sliderHSG_TargetB" << 120.0 << "spinboxHSG_TargetB" << 120.0;
    QTest::newRow("light power") << "Slider_LightPower" << 55.0 << "spinBox_LightPower" << 55.0;
}

// Sets one control and counts the signals on both sides: the source reports its change once, the
// partner takes the new value without reporting any.
void tst_CalibrationPanel::settingPairs()
{
    QFETCH(QString, source);
    QFETCH(double, value);
    QFETCH(QString, target);
    QFETCH(double, shown);
    CameraMainWidget p(&mHost, mHost.parts());
    Access::createRunObjects(p); // the first entry ties the pairs
    QWidget *from = p.findChild<QWidget *>(source);
    QWidget *to = p.findChild<QWidget *>(target);
    QVERIFY(from && to);
    // Decimal boxes report a double, sliders and whole-number boxes an int. A spy on a signature
    // the control lacks would record nothing, and the zero expected below would then prove
    // nothing.
    const char *signal = qobject_cast<QDoubleSpinBox *>(to) ? SIGNAL(valueChanged(double)) : SIGNAL(valueChanged(int));
    QSignalSpy targetSignals(to, signal);
    const char *sourceSignal =
        qobject_cast<QDoubleSpinBox *>(from) ? SIGNAL(valueChanged(double)) : SIGNAL(valueChanged(int));
    QSignalSpy sourceSignals(from, sourceSignal);
    // setValue() reports only a real change, so a row needs a value other than the one the control
    // starts with, such as 180 for the threshold that starts at 200.
    if (auto *d = qobject_cast<QDoubleSpinBox *>(from))
        d->setValue(value);
    else if (auto *s = qobject_cast<QAbstractSlider *>(from))
        s->setValue(int(value));
    else
        qobject_cast<QSpinBox *>(from)->setValue(int(value));
    QCOMPARE(sourceSignals.count(), 1); // no echo back
    QCOMPARE(targetSignals.count(), 0); // the partner's slots stay quiet
    double got = 0;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(to))
        got = d->value();
    else if (auto *s = qobject_cast<QAbstractSlider *>(to))
        got = s->value();
    else
        got = qobject_cast<QSpinBox *>(to)->value();
    // QCOMPARE allows a tiny rounding difference between doubles, which values such as 3.7 need
    // after a conversion from tenths.
    QCOMPARE(got, shown);
}
// Starts a full QApplication, which widgets cannot do without.
QTEST_MAIN(tst_CalibrationPanel)
#include "tst_calibrationpanel.moc"
