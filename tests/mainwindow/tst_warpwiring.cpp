// The custom warp panel wired to the geometry views and the main window:
// editing requests reach the editor of the view that is shown and no other,
// a chosen editor's projector reaches the panel before the projector tree,
// the panel's read-back goes to the selected projector, group buttons run
// once, and the editor's reports reach the panel and the geometry page.
#include "../catalogue/testsupport.h"
#include "../support/ProgramFolders.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "mainwindow/StepTrace.h"
#include "../support/WindowParts.h"
#include "MainWindowTestAccess.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpWidget.h"
#include "geometry/GeoWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"
#include "projectors/ProjectorTreeWidget.h"
#include "widgets/MyTreeIP.h"
#include "picture/PictureWidget.h"
#include "ui_CustomWarpWidget.h"
#include "warpeditor/MeshScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

class tst_WarpWiring : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void relaysReachOnlyTheShownEditor_data();
    void relaysReachOnlyTheShownEditor();
    void chosenEditorReachesPanelBeforeTree_data();
    void chosenEditorReachesPanelBeforeTree();
    void readBackUsesTheSelectedProjector();
    void groupButtonsRunOnceThroughTheShownView();
    void editorReportsReachPanelAndGeometryPage();
    void smoothPictureRebuildsTheMultiView();

private:
    std::unique_ptr<QTemporaryDir> mDir;
    static QStringList linesWith(const MainWindow &w, const QString &text)
    {
        return w.consoleLog()->recentLines().filter(text);
    }
};

namespace {
// Counts how often a widget is shown.
class ShowCounter : public QObject
{
public:
    ShowCounter(QWidget *watched, int *shows) : mShows(shows) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++*mShows;
        return false;
    }

private:
    int *mShows;
};

// A projector list with two projectors, so that the tree can select them.
void writeProjectorList()
{
    QFile list(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
               "Wall,1,,,2,1\n"
               " ,1,127.0.0.2,Left,0,0,7000,\n"
               " ,1,127.0.0.3,Right,1,0,7000,\n");
}
} // namespace

void tst_WarpWiring::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
    writeProjectorList();
}

void tst_WarpWiring::cleanup()
{
    mDir.reset();
}

void tst_WarpWiring::relaysReachOnlyTheShownEditor_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("custom single view") << "custom" << true;
    QTest::newRow("basic single view") << "basic" << false;
    QTest::newRow("multi view") << "multi" << false;
}

void tst_WarpWiring::relaysReachOnlyTheShownEditor()
{
    QFETCH(QString, page);
    QFETCH(bool, reaches);
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    CustomWarpSingleMain *single = onlyPart<CustomWarpSingleMain>(&w);
    single->setProjectorIP(QStringLiteral("127.0.0.2"));
    CustomWarpItem *editor = single->currentEditor();
    QVERIFY(editor);
    QWidget *shown = page == QLatin1String("custom")  ? static_cast<QWidget *>(single)
                     : page == QLatin1String("basic") ? static_cast<QWidget *>(onlyPart<BasicWarpSingleMain>(&w))
                                                      : static_cast<QWidget *>(onlyPart<GeoMultiMain>(&w));
    centralPages(&w)->setCurrentWidget(shown);
    QVERIFY(shown->isVisible());

    const CustomWarpData before = editor->data();
    const QColor lineBefore = editor->meshScene()->lineColor();
    CustomWarpWidget *panel = w.customWarpWidget();
    const int columns = before.mMeshColumns == 5 ? 6 : 5;
    const int rows = before.mMeshRows == 4 ? 3 : 4;
    const ScreenType otherType = before.mScreenType == ScreenType::Flat ? ScreenType::Curved : ScreenType::Flat;
    emit panel->sigGridX_valueChanged(columns);
    emit panel->sigGridY_valueChanged(rows);
    emit panel->sigScreenType_currentIndexChanged(int(otherType));
    emit panel->sigLineColor(QColor(12, 34, 56));
    emit panel->sigWarpSlotChanged(CustomWarp::SlotUser2, QStringLiteral("comboboxWarpMemory"), false, false);
    emit panel->sigDistanceChanged(2.5);

    const CustomWarpData &after = editor->data();
    if (reaches) {
        QCOMPARE(after.mMeshColumns, columns);
        QCOMPARE(after.mMeshRows, rows);
        QCOMPARE(after.mScreenType, otherType);
        QCOMPARE(editor->meshScene()->lineColor(), QColor(12, 34, 56));
        QCOMPARE(after.mWarpSlot, int(CustomWarp::SlotUser2));
    } else {
        QCOMPARE(after.mMeshColumns, before.mMeshColumns);
        QCOMPARE(after.mMeshRows, before.mMeshRows);
        QCOMPARE(after.mScreenType, before.mScreenType);
        QCOMPARE(editor->meshScene()->lineColor(), lineBefore);
        QCOMPARE(after.mWarpSlot, before.mWarpSlot);
    }
    // The move distances are kept by both views, shown or not, for later editors.
    QCOMPARE(single->distance1(), 2.5);
    QCOMPARE(onlyPart<GeoMultiMain>(&w)->distance1(), 2.5);
}

void tst_WarpWiring::chosenEditorReachesPanelBeforeTree_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("multi view") << "multi";
    QTest::newRow("custom single view") << "custom";
}

void tst_WarpWiring::chosenEditorReachesPanelBeforeTree()
{
    QFETCH(QString, view);
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    // The tree follows a chosen editor while the multi view is shown.
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    CustomWarpWidget *panel = w.customWarpWidget();
    panel->slotIP_Selected(QStringLiteral("127.0.0.2"));
    QTreeWidget *tree = w.projectorTree()->treeView();
    QStringList panelTargetWhenTreeMoved;
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [&] { panelTargetWhenTreeMoved << panel->projectorIP(); });

    CustomWarpView *sender = view == QLatin1String("multi") ? static_cast<CustomWarpView *>(onlyPart<GeoMultiMain>(&w))
                                                            : static_cast<CustomWarpView *>(onlyPart<CustomWarpSingleMain>(&w));
    emit sender->sigCustWarpItemSelected(QStringLiteral("127.0.0.3"));

    QVERIFY(!panelTargetWhenTreeMoved.isEmpty());
    QCOMPARE(panelTargetWhenTreeMoved.first(), QStringLiteral("127.0.0.3"));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("127.0.0.3"));
    QCOMPARE(w.registry()->selectedIP(), QStringLiteral("127.0.0.3"));
}

void tst_WarpWiring::readBackUsesTheSelectedProjector()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    centralPages(&w)->setCurrentWidget(onlyPart<CustomWarpSingleMain>(&w));
    // The selected projector, one of the connected ones; the panel names
    // another memory.
    w.registry()->setConnected({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    w.registry()->setActiveIP(QStringLiteral("127.0.0.3"));
    QCOMPARE(w.registry()->activeIP(), QStringLiteral("127.0.0.3"));
    // (Its catalogue has no warp memory here, which the read reports.)
    const QString read = QStringLiteral("127.0.0.3: the projector has no custom warp memory, nothing was read.");
    w.consoleLog()->clearRecentLines();
    emit w.customWarpWidget()->sigDownloadWarpProject(CustomWarp::SlotUser2);
    QCOMPARE(linesWith(w, QStringLiteral("custom warp memory")), QStringList{read});

    // The multi view reads the same projector.
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    w.consoleLog()->clearRecentLines();
    emit w.customWarpWidget()->sigDownloadWarpProject(CustomWarp::SlotUser1);
    QCOMPARE(linesWith(w, QStringLiteral("custom warp memory")), QStringList{read});
}

void tst_WarpWiring::groupButtonsRunOnceThroughTheShownView()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    onlyPart<CustomWarpSingleMain>(&w)->setProjectorIP(QStringLiteral("127.0.0.2"));
    centralPages(&w)->setCurrentWidget(onlyPart<CustomWarpSingleMain>(&w));
    // Each group operation shows its view's progress dialog once.
    int singleShows = 0;
    int multiShows = 0;
    ShowCounter singleCounter(onlyPart<CustomWarpSingleMain>(&w)->sequence()->progressDialog(), &singleShows);
    ShowCounter multiCounter(onlyPart<GeoMultiMain>(&w)->sequence()->progressDialog(), &multiShows);
    QTest::mouseClick(w.customWarpWidget()->form()->toolButton_GroupRead, Qt::LeftButton);
    QTest::mouseClick(w.customWarpWidget()->form()->toolButton_GroupWrite, Qt::LeftButton);
    QCOMPARE(singleShows, 2);
    QCOMPARE(multiShows, 0);

    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    QTest::mouseClick(w.customWarpWidget()->form()->toolButton_GroupRead, Qt::LeftButton);
    QTest::mouseClick(w.customWarpWidget()->form()->toolButton_GroupWrite, Qt::LeftButton);
    QCOMPARE(singleShows, 2);
    QCOMPARE(multiShows, 2);
}

void tst_WarpWiring::editorReportsReachPanelAndGeometryPage()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    onlyPart<CustomWarpSingleMain>(&w)->setProjectorIP(QStringLiteral("127.0.0.2"));
    CustomWarpItem *editor = onlyPart<CustomWarpSingleMain>(&w)->currentEditor();
    QAbstractButton *upload = w.customWarpWidget()->form()->toolButton_UploadToProjector;

    emit editor->sigEnableWarpControls(false);
    QVERIFY(!upload->isEnabled());
    emit editor->sigEnableWarpControls(true);
    QVERIFY(upload->isEnabled());

    // A played warp is not written yet: the geometry page knows, and the
    // panel's memory change offers to write it first.
    emit editor->sigSetNeedWrite(true);
    QVERIFY(w.geoWidget()->needWrite());
    QString question;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel *label : box->findChildren<QLabel *>())
            if (label->text().contains(QLatin1String("before leaving")))
                question = label->text();
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String("No"))
                b->click();
    });
    poll.start(50);
    emit w.customWarpWidget()->sigVerifyWriteWarps();
    poll.stop();
    QCOMPARE(question, QStringLiteral("Save changes to projector before leaving ?"));

    emit editor->sigSetNeedWrite(false);
    QVERIFY(!w.geoWidget()->needWrite());

    // The editor's grid size and modes, as a click on the editor reports
    // them, reach the panel's boxes.
    editor->setGridSize(17, 17);
    editor->ChgScreenType(0);
    editor->ChgSymmetricBy(1);
    editor->ChgSnapMode(2);
    editor->ChgSpreadMode(3);
    editor->updateControlPanel();
    auto *form = w.customWarpWidget()->form();
    QCOMPARE(form->comboBoxWarpGrid->currentText(), QStringLiteral("17 x 17"));
    QCOMPARE(form->comboBoxScreenType->currentIndex(), 0);
    QCOMPARE(form->comboBoxSymmetric->currentIndex(), 1);
    QCOMPARE(form->comboBoxSnapMode->currentIndex(), 2);
    QCOMPARE(form->comboBoxSpreadMode->currentIndex(), 3);
}

void tst_WarpWiring::smoothPictureRebuildsTheMultiView()
{
    MainWindow w;
    w.geoMultiMain(); // the geometry views, built on first use
    w.show();
    MainWindowTestAccess::setGeometryViewMode(w, 1);
    centralPages(&w)->setCurrentWidget(onlyPart<GeoMultiMain>(&w));
    LogCapture &log = LogCapture::install();
    auto rebuilds = [&log, seen = QStringList()]() mutable {
        seen += log.take();
        return seen.filter(QStringLiteral("[GeoMultiMain::clearProjectors()]")).size();
    };
    rebuilds();
    emit w.pictureWidget()->sigRefreshSP();
    // One rebuild per change.
    QTRY_COMPARE(rebuilds(), 1);
    // A second rebuild would follow the first through posted events: a
    // bounded look that none does.
    QTest::qWait(200);
    QCOMPARE(rebuilds(), 1);
}

QTEST_MAIN(tst_WarpWiring)
#include "tst_warpwiring.moc"
