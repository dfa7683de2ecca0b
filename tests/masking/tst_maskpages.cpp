// The masking views, pages and panel offscreen, on a host of their own: grids
// from "Projectors.csv" and from the found projectors, views pooled and given
// back with their mask and history, copy and paste of a view, per-view panel
// sizes, the single view following the selection, the project's "StrJson"
// and "CurrSlot" (read with xmllint), the panel's edits and the colour picker.
#include "../support/MaskingHostStandIn.h"
#include "../support/ProgramFolders.h"

#include "catalogue/commandcatalogue.h"
#include "common/globals.h"
#include "masking/ColorSelectDialog.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingHost.h"
#include "masking/MaskingWidget.h"
#include "masking/masking_parts.h"
#include "masking/MaskUtils.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskScene.h"
#include "project/Project.h"
#include "theme/Theme.h"

#include <QAction>
#include <QCheckBox>
#include <QStyleOption>
#include <QToolBox>
#include <QApplication>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QElapsedTimer>
#include <QTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidgetItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Group, theme and edited panel are plain members behind the overrides, so a test can change them
// while a page or panel exists and the next call to the host returns the new value.
class TestHost : public MaskingHostStandIn
{
public:
    QSize editedMaskPanel() override { return edited; }
    QString currentGroup() const override { return group; }
    int themeIndex() const override { return theme; }
    // Names the first group of kList, so a page built without further setup shows that group.
    QString group = QStringLiteral("Wall");
    int theme = 0;
    // The projector at ip plays the model: its panel comes from its
    // catalogue block, read through the registry's lookup (the others keep
    // the default panel).
    void playModel(const QString &ip, const QString &model)
    {
        CommandCatalogue *catalogue = panel.registry.commandCatalogue();
        // The console file is read once per host, ahead of the first model block; later calls load
        // just their block.
        if (!catalogueRead) {
            catalogue->readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), catalogue);
            catalogueRead = true;
        }
        // A failing QVERIFY leaves only this helper. The calling test is marked as failed but runs
        // on.
        QVERIFY(catalogue->loadBlock(ip, model, QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), {}));
    }
    bool catalogueRead = false;
    // The bitmap fields take their upper limits from this size, which is why the expected numbers
    // in panelEdits_data() are worked out on 1920 x 1200.
    QSize edited{1920, 1200};
};

// A group row gives the grid's columns and rows, and a projector row its zero-based position.
// "Wall" is 2 x 2 with projectors on one diagonal, plus one whose column is not a number; "Stage"
// gives the tests a second group to switch to.
const QByteArray kList = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                         "Wall,1,,,2,2\n"
                         " ,1,10.0.0.2,Left,0,0,7000,\n"
                         " ,1,10.0.0.3,Right,1,1,7000,\n"
                         " ,1,10.0.0.5,Lost,x,0,7000,\n"
                         "Stage,1,,,1,1\n"
                         " ,1,10.0.0.4,Center,0,0,7000,\n";

// The text xmllint finds at an XPath of the project file.
QString xpath(const QString &path)
{
    // Reads the file on disk, so it sees just what has been saved by then. If xmllint cannot start
    // or finds nothing, the result is an empty string and the caller's comparison fails.
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), path, projectFile});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The panel shows a bitmap at 10, 20 of 100 x 50 as selected.
void selectBitmap(MaskingWidget &panel)
{
    // The values go into the shared object first, because the slot is called without arguments and
    // shows what it finds there. They outlive the panel, so a later panel in the same process can
    // meet them again.
    MaskingCommon &c = maskingCommon();
    c.bitmapX = 10;
    c.bitmapY = 20;
    c.bitmapW = 100;
    c.bitmapH = 50;
    panel.slotFineTuneBitmapSelect();
}

} // namespace

// Each case starts with a new folder, project and host, so no stored mask carries over. The
// application's style sheet and maskingCommon() belong to the process, and a case that changes
// them can affect the ones after it.
class tst_MaskPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gridFromProjectorList();
    void gridOfFoundProjectors();
    void gridNamesItsProjectorsAndFitsItsWidth();
    void viewsArePooledWithTheirHistory();
    void copyAndPasteView();
    void undoAndRedoADrag();
    void redoStopsAtARemovedBitmap();
    void eachViewKeepsItsPanel();
    void storedTextAndSlotInTheProject();
    void uploadWritesTheSlotFilesFirst();
    void groupWriteWaitsAndSurvivesRemovals();
    void singleViewFollowsTheSelection();
    void refusedFileLeavesTheView();
    void readReportsItsEnd();
    void panelEdits_data();
    void panelEdits();
    void bitmapFieldsFollowTheEditedPanel();
    void arrowSteps();
    void colourPickerGeometry();
    void panelLooks_data();
    void panelLooks();

private:
    // Replaced for each case by init(), which also deletes the folder of the case before.
    std::unique_ptr<QTemporaryDir> mDir;
    // Pages, views and panels are given the bare pointer. They are locals of the test functions
    // and so are gone before init() replaces the host.
    std::unique_ptr<TestHost> mHost;
};

void tst_MaskPages::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    // Qt Test does not run the test function when init() fails, so the cases can count on folders,
    // project and list being there.
    QVERIFY(useTemporaryProgramFolders(*mDir));
    projectDir = mDir->filePath(QStringLiteral("proj"));
    QDir().mkpath(projectDir);
    projectFile = projectDir + QStringLiteral("/proj.bdk");
    // The Project functions used below are given an address but no path, so projectFile has to
    // name a real project before a view stores or restores anything.
    QVERIFY(Project::createProjectFile(projectFile));
    QFile list(projectDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(kList);
    list.close();
    mHost = std::make_unique<TestHost>();
}

void tst_MaskPages::cleanup()
{
    // These globals outlive the case. Cleared, they no longer name a folder that the next init()
    // deletes.
    projectDir.clear();
    projectFile.clear();
}

void tst_MaskPages::gridFromProjectorList()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    // Every projector of the group has a view; the one without a column
    // number waits outside the grid.
    QCOMPARE(page.maskViews().size(), 3);
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    MaskView *right = page.findMaskViewByIP(QStringLiteral("10.0.0.3"));
    MaskView *lost = page.findMaskViewByIP(QStringLiteral("10.0.0.5"));
    QVERIFY(left && right && lost);
    QCOMPARE(page.gridLayout()->itemAtPosition(0, 0)->widget(), left);
    QCOMPARE(page.gridLayout()->itemAtPosition(1, 1)->widget(), right);
    // The list gives "Lost" the row 0, but with "x" as its column the position as a whole is
    // dropped, so the row reads -1 as well.
    QCOMPARE(lost->row(), -1);
    // The two positions without a projector hold placeholders.
    QCOMPARE(page.usedEmptyViews().size(), 2);
    QVERIFY(page.gridLayout()->itemAtPosition(0, 1) && page.gridLayout()->itemAtPosition(1, 0));
    QCOMPARE(page.projectorLayout().mRows, 2);
    QCOMPARE(page.projectorLayout().mCols, 2);
    QVERIFY(!page.findMaskViewByIP(QStringLiteral("10.0.0.4")));
    // A click into a view makes it the current one.
    page.show();
    // The click below needs a viewport that has been laid out, hence the wait.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy clicked(&page, &MaskPage::sigMaskViewClicked);
    // The click goes to the viewport of the graphics view, not to the MaskView around it, as a
    // real click into the picture would.
    QTest::mouseClick(right->view()->viewport(), Qt::LeftButton, {}, right->view()->viewport()->rect().center());
    QCOMPARE(page.currentView(), right);
    QVERIFY(right->isHighlighted() && !left->isHighlighted());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("10.0.0.3"));
}

void tst_MaskPages::gridOfFoundProjectors()
{
    MaskLayoutWidget page(mHost.get());
    QList<QTreeWidgetItem *> items;
    for (const char *ip : {"10.0.0.7", "10.0.0.8", "10.0.0.9"}) {
        auto *item = new QTreeWidgetItem;
        // The address is taken from column 1 of a tree item, so the items need nothing else.
        item->setText(1, QLatin1String(ip));
        items << item;
    }
    // This overload builds the grid from the number of items. Three of them give 2 x 2, filled row
    // by row: index 1 lands at row 0, column 1, and index 2 at row 1, column 0.
    page.createProjectors(items);
    QCOMPARE(page.projectorLayout().mRows, 2);
    QCOMPARE(page.projectorLayout().mCols, 2);
    QCOMPARE(page.gridLayout()->itemAtPosition(0, 1)->widget(), page.findMaskViewByIP(QStringLiteral("10.0.0.8")));
    QCOMPARE(page.gridLayout()->itemAtPosition(1, 0)->widget(), page.findMaskViewByIP(QStringLiteral("10.0.0.9")));
    // Found projectors get no placeholders: the last row's right cell stays empty.
    QVERIFY(!page.gridLayout()->itemAtPosition(1, 1));
    // The items were never put into a tree, so no parent deletes them.
    qDeleteAll(items);
}

// As the blend and geometry grids do, each cell names its projector, and
// the cells fit side by side in the view (no sideways scroll bar), also
// after the view narrows.
void tst_MaskPages::gridNamesItsProjectorsAndFitsItsWidth()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    page.resize(1100, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Pairs of an address and the title expected for it: the address, then the list's name in
    // brackets.
    for (const auto &named : {qMakePair(QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.2 (Left)")),
                              qMakePair(QStringLiteral("10.0.0.3"), QStringLiteral("10.0.0.3 (Right)"))}) {
        MaskView *view = page.findMaskViewByIP(named.first);
        // A missing view gives a null title here, so the check below reports the address instead
        // of crashing.
        auto *title = view ? view->findChild<QLabel *>(QStringLiteral("label_Title")) : nullptr;
        QVERIFY2(title && title->isVisible(), qPrintable(named.first));
        QCOMPARE(title->text(), named.second);
    }
    auto *area = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(area);
    // The narrower width comes second, so cells sized for 1100 have to shrink to pass at 800.
    for (int width : {1100, 800}) {
        page.resize(width, 800);
        QTRY_VERIFY2(!area->horizontalScrollBar()->isVisible()
                         && page.findMaskViewByIP(QStringLiteral("10.0.0.3"))->geometry().right() < area->widget()->width(),
                     qPrintable(QStringLiteral("cells %1 px in a view %2 px wide").arg(page.itemSize().width()).arg(width)));
    }
}

void tst_MaskPages::viewsArePooledWithTheirHistory()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    // The mask is changed directly in the scene and not by a drag, so the history gets its step by
    // hand through pushUndo() below.
    left->scene()->edges().at(Masking::Top)->setControlPoints({QPoint(960, 40)});
    auto *memento = new MaskMemento;
    memento->kind = MaskMemento::PointsMoved;
    left->pushUndo(memento);
    // The stored text stands for the whole mask, which makes a later comparison of two strings
    // enough.
    const QString mask = MaskingJson::storeText(MaskingJson::toObject(left->document()));

    mHost->group = QStringLiteral("Stage");
    // The order matters: clearing gives the views of the old group back to the pool, and building
    // then asks the host for the group, which is already the new one.
    page.clearProjectors();
    page.createProjectors();
    QCOMPARE(page.maskViews().size(), 1);
    // The view is kept as an object and merely hidden. Its mask and history live on with it,
    // without a trip through the project file.
    QVERIFY(page.savedMaskViews().contains(left));
    QVERIFY(left->isHidden());

    mHost->group = QStringLiteral("Wall");
    page.clearProjectors();
    page.createProjectors();
    // A comparison of pointers: the very same view has to come back, not a new one filled with
    // equal data.
    QCOMPARE(page.findMaskViewByIP(QStringLiteral("10.0.0.2")), left);
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(left->document())), mask);
    QVERIFY(left->editHistory()->canUndo());
    // Placeholders come back from their pool too.
    QCOMPARE(page.usedEmptyViews().size() + page.freeEmptyViews().size(), 2);

    // A removed projector's view is gone for good, and everyone who knew it
    // hears of it (a style sheet applied afterwards touches no freed view).
    qApp->setStyleSheet(QStringLiteral("QGraphicsView { border: 1px solid gray; }"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A QPointer turns null when its object is deleted, so the end of the view can be seen without
    // touching it.
    QPointer<MaskView> gone(left);
    page.removeProjector(QStringLiteral("Left"), QStringLiteral("10.0.0.2"));
    QVERIFY(!page.findMaskViewByIP(QStringLiteral("10.0.0.2")));
    QVERIFY(!page.savedMaskViews().contains(left));
    // The deletion may wait for the event loop, so the check is repeated until the pointer is
    // null.
    QTRY_VERIFY(!gone);
    qApp->setStyleSheet(QStringLiteral("QGraphicsView { border: 0px; }"));
    // The style sheet belongs to the application and would otherwise reach the cases that follow.
    qApp->setStyleSheet(QString());
}

void tst_MaskPages::copyAndPasteView()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    MaskView *right = page.findMaskViewByIP(QStringLiteral("10.0.0.3"));
    // Nothing has been copied yet, so there is nothing to paste.
    QVERIFY(!right->action(QStringLiteral("Paste view"))->isEnabled());
    left->scene()->edges().at(Masking::Left)->setControlPoints({QPoint(100, 600)});
    // Taken before the second edit: this is the text that the paste has to bring back.
    const QString copied = MaskingJson::storeText(MaskingJson::toObject(left->document()));
    left->action(QStringLiteral("Copy view"))->trigger();
    // The view that was copied is not offered its own copy; the other view is.
    QVERIFY(!left->action(QStringLiteral("Paste view"))->isEnabled());
    QVERIFY(right->action(QStringLiteral("Paste view"))->isEnabled());
    // Edited after the copy, then removed: the copy stays as it was.
    left->scene()->edges().at(Masking::Left)->setControlPoints({QPoint(300, 600)});
    // The source is removed before the paste, so the copy has to hold data of its own and must not
    // lean on that view.
    page.removeProjector(QStringLiteral("Left"), QStringLiteral("10.0.0.2"));
    right->action(QStringLiteral("Paste view"))->trigger();
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(right->document())), copied);
}

void tst_MaskPages::undoAndRedoADrag()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    page.resize(1400, 1000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    // The drag is given in panel pixels, and their mapping to the scene is asked for once the
    // scene reports ready.
    QTRY_VERIFY(left->scene()->isReady());
    const QString before = MaskingJson::storeText(MaskingJson::toObject(left->document()));
    QVERIFY(!left->action(QStringLiteral("Undo"))->isEnabled());
    // The top edge dragged down with the mouse.
    QGraphicsView *g = left->view();
    // Two mappings in a row: panel pixels to the scene, then the scene to the viewport. The drag
    // therefore hits the same panel points whatever size the cell has.
    const auto local = [left, g](const QPoint &p) {
        return g->mapFromScene(left->scene()->panelToScene().map(QPointF(p)));
    };
    // Events go straight to the viewport. The buttons argument is the state held during the event,
    // so the release passes none while the press and moves pass the left one.
    const auto send = [g](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), g->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, local(QPoint(960, 0)), Qt::LeftButton);
    // Four moves of 40 panel pixels each, from y 0 to 160.
    for (int y : {40, 80, 120, 160})
        send(QEvent::MouseMove, local(QPoint(960, y)), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, local(QPoint(960, 160)), Qt::NoButton);
    const QString after = MaskingJson::storeText(MaskingJson::toObject(left->document()));
    QVERIFY(after != before);
    QVERIFY(left->action(QStringLiteral("Undo"))->isEnabled());
    left->action(QStringLiteral("Undo"))->trigger();
    // One undo has to bring back the state before the press, so the four moves count as a single
    // step.
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(left->document())), before);
    QVERIFY(left->action(QStringLiteral("Redo"))->isEnabled());
    left->action(QStringLiteral("Redo"))->trigger();
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(left->document())), after);
    // The other view's history is its own.
    QVERIFY(!page.findMaskViewByIP(QStringLiteral("10.0.0.3"))->editHistory()->canUndo());
}

// Redo as the user gives it (the context menu's Redo, Ctrl+Y): a bitmap
// taken out again ends the redo chain, and the action goes grey.
void tst_MaskPages::redoStopsAtARemovedBitmap()
{
    MaskView view(mHost.get());
    view.setProjectorIP(QStringLiteral("10.0.0.2"));
    // This view is made without a page, so the test hands it a history itself.
    view.setEditHistory(new EditHistory());
    const QString picture = mDir->filePath(QStringLiteral("half.bmp"));
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(picture));
    view.slotImportBitmap(picture);
    QCOMPARE(view.scene()->bitmaps().size(), 1);
    // Import, remove and import again make three steps, with 1, 0 and 1 bitmaps after them.
    view.slotRemoveBitmap();
    view.slotImportBitmap(picture);
    QCOMPARE(view.scene()->bitmaps().size(), 1);
    // Takes back the second import, which leaves no bitmap.
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(view.scene()->bitmaps().isEmpty());
    // Takes back the removal: the first bitmap is there again, and two steps now wait for redo,
    // the removal and the second import.
    view.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(view.scene()->bitmaps().size(), 1);
    QCOMPARE(view.editHistory()->redoCount(), 2);
    QVERIFY(view.action(QStringLiteral("Redo"))->isEnabled());
    // Redoes the removal. The second import was still waiting, but the chain ends here, so
    // canRedo() is false below although one of two steps was redone.
    view.action(QStringLiteral("Redo"))->trigger();
    QVERIFY(view.scene()->bitmaps().isEmpty());
    QVERIFY(!view.editHistory()->canRedo());
    QVERIFY(!view.action(QStringLiteral("Redo"))->isEnabled());
    // The key has to respect the end of the chain just as the grey menu action does: no bitmap may
    // appear.
    QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(view.scene()->bitmaps().isEmpty());
    // Ending the redo chain must not empty the undo side.
    QVERIFY(view.editHistory()->canUndo());
}

void tst_MaskPages::eachViewKeepsItsPanel()
{
    mHost->playModel(QStringLiteral("10.0.0.3"), QStringLiteral("QT-4K750"));
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    MaskView *right = page.findMaskViewByIP(QStringLiteral("10.0.0.3"));
    QCOMPARE(left->panelSize(), QSize(1920, 1200));
    QCOMPARE(right->panelSize(), QSize(3840, 2160));
    // The rendered picture is checked as well, since it must have the pixels of the view's own
    // panel and not those of a size common to the page.
    QCOMPARE(left->renderMaskedImage().size(), QSize(1920, 1200));
    QCOMPARE(right->renderMaskedImage().size(), QSize(3840, 2160));
    // Re-bound to another projector, the view takes that one's panel.
    page.changeProjectorIP(QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3"));
    QCOMPARE(left->panelSize(), QSize(3840, 2160));
}

void tst_MaskPages::storedTextAndSlotInTheProject()
{
    // The project is read with a separate tool, so the check does not depend on the program's own
    // reader. Without that tool the case is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    QSignalSpy needWrite(left, &MaskView::sigSetNeedWrite);
    // Slot 0 keeps nothing.
    left->slotSaveJsonStrToBDK();
    QCOMPARE(needWrite.count(), 0);
    // From here on the view has a real slot, and a store goes to that slot's entry in the project.
    left->slotMaskingSlotChanged1(Masking::Slot2, QStringLiteral("comboboxMaskingMemory"));
    left->scene()->edges().at(Masking::Bottom)->setControlPoints({QPoint(960, 1100)});
    left->slotSaveJsonStrToBDK();
    QCOMPARE(needWrite.count(), 1);
    // True means that the mask still has to be written to the projector; storing it in the project
    // does not settle that.
    QCOMPARE(needWrite.last().at(0).toBool(), true);
    // An entry is picked by address and slot together, so each projector can hold one text per
    // slot.
    const QString text = xpath(QStringLiteral("string(//MaskingSlot[@ip='10.0.0.2' and @slot='2']/StrJson)"));
    QVERIFY2(text.contains(QLatin1String(R"("controls":[{"x":960,"y":1100}])")), qPrintable(text));
    // The text must survive its way through XML unchanged, quotes and brackets included.
    QCOMPARE(text, MaskingJson::storeText(MaskingJson::toObject(left->document())));
    // The slot in use is saved apart from the slot's mask. The new page below needs both: this
    // value to choose the slot, and the stored text to fill the view.
    QVERIFY(Project::saveMaskingProject(QStringLiteral("10.0.0.2"), {{QStringLiteral("CurrSlot"), QStringLiteral("2")}}));
    QCOMPARE(xpath(QStringLiteral("string(//MaskingProj[@ip='10.0.0.2']/CurrSlot)")), QStringLiteral("2"));

    // A new page restores the slot and the mask from the project.
    MaskLayoutWidget again(mHost.get());
    // A second page has a pool of its own, so it cannot pick up the first page's views and must
    // read the project.
    again.createProjectors();
    MaskView *back = again.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    QCOMPARE(back->slot(), Masking::Slot2);
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(back->document())), text);
}

void tst_MaskPages::uploadWritesTheSlotFilesFirst()
{
    MaskView view(mHost.get());
    view.setProjectorIP(QStringLiteral("10.0.0.2"));
    // The command object used here keeps a list of the calls made to it, so the test can check
    // their order without a projector.
    MaskingCommand *cmd = view.maskingCommand();
    QSignalSpy needWrite(&view, &MaskView::sigSetNeedWrite);
    // Slot 0: the projector only selects it; nothing is written.
    view.slotUploadMaskedImage(Masking::SlotNone, QStringLiteral("comboboxMaskingMemory"));
    QCOMPARE(cmd->calls().last(), QStringLiteral("setSlot(0,comboboxMaskingMemory)"));
    QVERIFY(!QFile::exists(tempMaskBitmapPath(0)));
    // Slot 2: the image and the project are written before the upload is queued.
    QFile old(tempMaskJsonPath(2));
    // A file with other content is already there, so the checks below fail unless the upload
    // replaces it.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    cmd->clearCalls();
    view.slotUploadMaskedImage(Masking::Slot2, QStringLiteral("comboboxMaskingMemory"));
    // The service address is looked up before the transfer is queued. The list was cleared above,
    // so the earlier setSlot call does not show up in it.
    QCOMPARE(cmd->calls(), (QStringList{"exploreServiceIP", "uploadSlot(2,comboboxMaskingMemory)"}));
    // Read back from disk: both files have to be complete when uploadSlot is called, because
    // nothing runs between that call and these checks.
    QImage image(tempMaskBitmapPath(2));
    QCOMPARE(image.size(), view.panelSize());
    QFile json(tempMaskJsonPath(2));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonObject root;
    QVERIFY(MaskingJson::parseText(json.readAll(), root));
    QCOMPARE(MaskingJson::storeText(root), MaskingJson::storeText(MaskingJson::toObject(view.document())));
    // Queued is not written: the flag clears when the transfer says so.
    QCOMPARE(needWrite.count(), 0);
    // A failed transfer must leave the mask marked as still to be written, so no signal may come.
    emit cmd->sigUploadSlotFinished(2, false);
    QCOMPARE(needWrite.count(), 0);
    emit cmd->sigUploadSlotFinished(2, true);
    QCOMPARE(needWrite.count(), 1);
    // False clears the mark, and it comes once, for the transfer that succeeded.
    QCOMPARE(needWrite.first().at(0).toBool(), false);
}

void tst_MaskPages::groupWriteWaitsAndSurvivesRemovals()
{
    MaskLayoutWidget page(mHost.get());
    page.createProjectors();
    // Short waits, so that the walk gives up on a busy view well within the five seconds allowed
    // below.
    page.setTransferWait(20, 5);
    MaskView *left = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
    MaskView *right = page.findMaskViewByIP(QStringLiteral("10.0.0.3"));
    // Both views get a real slot, since memory "Off" has no files to transfer.
    left->slotMaskingSlotChanged1(Masking::Slot1, QStringLiteral("comboboxMaskingMemory"));
    right->slotMaskingSlotChanged1(Masking::Slot2, QStringLiteral("comboboxMaskingMemory"));
    // The left transfer never ends; while the page waits for it, the right
    // projector is removed: the walk goes on without it.
    left->maskingCommand()->setBusy(true);
    // The timer can fire only when events are processed, so the removal falls into the walk and
    // not before it. With the page as its context, the call is dropped if the page is gone.
    QTimer::singleShot(30, &page, [&page] { page.removeProjector(QStringLiteral("Right"), QStringLiteral("10.0.0.3")); });
    QElapsedTimer clock;
    clock.start();
    // Connected before the walk starts, so an early end would be counted too.
    QSignalSpy ended(&page, &MaskPage::groupTransferEnded);
    page.uploadMasks();
    // Checked right after the call: the first view is served at once, and waiting begins after
    // that.
    QVERIFY(left->maskingCommand()->calls().contains(QStringLiteral("uploadSlot(1,comboboxMaskingMemory)")));
    // One end is expected although one view stayed busy and the other vanished. A walk that still
    // waited for the removed view would run into the timeout here.
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!page.groupTransferRunning());
    // A walk with nothing busy reads every remaining view at once.
    left->maskingCommand()->setBusy(false);
    left->maskingCommand()->clearCalls();
    // No waiting is allowed this time, so the read has to be in the call list as soon as
    // downloadMasks() returns.
    page.downloadMasks();
    QVERIFY(left->maskingCommand()->calls().contains(QStringLiteral("downloadSlot(1,comboboxMaskingMemory)")));
}

void tst_MaskPages::singleViewFollowsTheSelection()
{
    // 10.0.0.2 keeps a mask in slot 1; 10.0.0.3 has nothing stored.
    {
        // The page lives in a block of its own and is gone before the single view is made. What
        // the single view shows must therefore come from the project file.
        MaskLayoutWidget page(mHost.get());
        page.createProjectors();
        MaskView *v = page.findMaskViewByIP(QStringLiteral("10.0.0.2"));
        v->slotMaskingSlotChanged1(Masking::Slot1, QStringLiteral("comboboxMaskingMemory"));
        v->scene()->edges().at(Masking::Top)->setControlPoints({QPoint(500, 60)});
        v->slotSaveJsonStrToBDK();
        // Without the saved slot number the single view would have the mask in the project but no
        // word that slot 1 is the one in use.
        QVERIFY(Project::saveMaskingProject(QStringLiteral("10.0.0.2"),
                                            {{QStringLiteral("CurrSlot"), QStringLiteral("1")}}));
    }
    MaskSingleWidget single(mHost.get());
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    single.selectProjector(QStringLiteral("10.0.0.2"));
    MaskView *view = single.getCurMaskView();
    QCOMPARE(view->projectorIP(), QStringLiteral("10.0.0.2"));
    QCOMPARE(view->slot(), Masking::Slot1);
    QCOMPARE(view->scene()->edges().at(Masking::Top)->controlPoints(), QList<QPoint>{QPoint(500, 60)});
    // Re-pointed at a projector without a stored mask: slot 0, empty mask,
    // and a later store does not land under the new address.
    single.selectProjector(QStringLiteral("10.0.0.3"));
    // The view is asked for again after the switch, so the test does not rely on the old pointer
    // still being the current one.
    view = single.getCurMaskView();
    QCOMPARE(view->projectorIP(), QStringLiteral("10.0.0.3"));
    QCOMPARE(view->slot(), Masking::SlotNone);
    QVERIFY(view->scene()->edges().at(Masking::Top)->controlPoints().isEmpty());
    view->slotSaveJsonStrToBDK();
    QVERIFY(Project::loadMaskingSlotJson(QStringLiteral("10.0.0.3"), QStringLiteral("1"), QStringLiteral("StrJson"))
                .isEmpty());
}

void tst_MaskPages::refusedFileLeavesTheView()
{
    MaskView view(mHost.get());
    view.setProjectorIP(QStringLiteral("10.0.0.2"));
    // The mask is made different from an empty one, so a refused file that reset the view would
    // show up in the final comparison.
    view.scene()->edges().at(Masking::Left)->setControlPoints({QPoint(50, 500)});
    const QString before = MaskingJson::storeText(MaskingJson::toObject(view.document()));
    // Each message box is read and closed.
    QStringList warnings;
    QTimer closer;
    // A message box runs its own event loop inside the call that opens it. This timer fires within
    // that loop and closes the box; without it the test would hang.
    connect(&closer, &QTimer::timeout, [&warnings] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        QString text;
        // The labels' texts are joined without the heading, so the list holds just the message.
        for (QLabel *l : box->findChildren<QLabel *>())
            if (!l->text().isEmpty() && l->text() != QLatin1String("Mask Edit"))
                text += l->text();
        warnings << text;
        box->close();
    });
    closer.start(20);
    const QString path = mDir->filePath(QStringLiteral("other.json"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Valid JSON for a 3840 x 2160 panel, while the view has 1920 x 1200: the size alone is the
    // reason to refuse it.
    f.write(R"({"Resolution":{"width":3840,"height":2160}})");
    f.close();
    QVERIFY(!view.slotLoadProjectFile(path));
    QVERIFY(!view.slotLoadProjectFile(mDir->filePath(QStringLiteral("missing.json"))));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not json");
    f.close();
    QVERIFY(!view.slotLoadProjectFile(path));
    // One warning for each refused load, in the order of the calls: wrong size, missing file, no
    // JSON.
    QCOMPARE(warnings.size(), 3);
    QVERIFY2(warnings.at(0).contains(QLatin1String("another panel size")), qPrintable(warnings.at(0)));
    QCOMPARE(warnings.at(1), QStringLiteral("Can not open project file."));
    QCOMPARE(warnings.at(2), QStringLiteral("Invalid file for masking project."));
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(view.document())), before);
    // A save into a folder that does not exist is reported.
    QVERIFY(!view.slotSaveProjectFile(mDir->filePath(QStringLiteral("no/such/dir/a.json"))));
    // The failed save adds the fourth box, and the call returns false as well.
    QCOMPARE(warnings.size(), 4);
}

// A read ends with one report: the projector's file taken as the mask, or
// refused with the reason (no box of its own meanwhile: the page says it
// with the read's end), or the transfer's failure; memory "Off" asks the
// projector nothing.
void tst_MaskPages::readReportsItsEnd()
{
    MaskView view(mHost.get());
    view.setProjectorIP(QStringLiteral("10.0.0.2"));
    view.slotMaskingSlotChanged1(Masking::Slot1, QStringLiteral("comboboxMaskingMemory"));
    MaskingCommand *cmd = view.maskingCommand();
    cmd->setBusy(true); // what the projector does is played below
    QSignalSpy ended(&view, &MaskView::sigReadEnded);
    QSignalSpy needWrite(&view, &MaskView::sigSetNeedWrite);
    // Boxes are closed so that the test cannot hang, and counted so that it can demand at the end
    // that none appeared.
    int boxes = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&boxes] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    closer.start(20);
    view.scene()->edges().at(Masking::Left)->setControlPoints({QPoint(50, 500)});
    const QString shown = MaskingJson::storeText(MaskingJson::toObject(view.document()));
    // A second view serves just to produce the text of a different mask, which plays the
    // projector's file below.
    MaskView other(mHost.get());
    other.scene()->edges().at(Masking::Top)->setControlPoints({QPoint(900, 80)});
    const QString read = MaskingJson::storeText(MaskingJson::toObject(other.document()));
    // Returns an empty path when the file could not be written in full, which is checked before
    // use. The file is closed on return, so its content is on disk when the view opens it.
    auto file = [this](const QString &name, const QByteArray &text) {
        const QString path = mDir->filePath(name);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() ? path : QString();
    };
    const QString otherPanel = file(QStringLiteral("other.json"), R"({"Resolution":{"width":3840,"height":2160}})");
    const QString good = file(QStringLiteral("good.json"), MaskingJson::fileText(MaskingJson::toObject(other.document())));
    QVERIFY(!otherPanel.isEmpty() && !good.isEmpty());
    // Plays one read in the order of the command's signals: the file arrives, the store is asked
    // for, the procedure ends. An empty path leaves out the first two.
    auto readOnce = [&](const QString &arrived, bool done) {
        ended.clear();
        view.slotDownloadMaskProject(Masking::Slot1, QStringLiteral("comboboxMaskingMemory"));
        if (!arrived.isEmpty()) {
            emit cmd->sigLoadProject(arrived);
            emit cmd->sigSaveJsonStrToBDK();
        }
        emit cmd->sigProcedureFinished(MaskingCommand::TypeDownload, 1, done);
    };

    // A file made for another panel: refused, said with the read's end; the mask stays.
    readOnce(otherPanel, true);
    QCOMPARE(ended.size(), 1);
    // The report carries the slot, the success flag and the reason, in this order.
    QCOMPARE(ended.first().at(0).toInt(), 1);
    // The transfer itself was reported as done, so the failure has to come from the view, which
    // remembers until the end that it refused the file.
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY2(ended.first().at(2).toString().contains(QLatin1String("another panel size")),
             qPrintable(ended.first().at(2).toString()));
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(view.document())), shown);
    // readOnce() asks for a store even after the refused file. A store for slot 1 would have
    // raised this signal, so its absence shows that nothing was saved.
    QVERIFY(needWrite.isEmpty());
    // The transfer failed: its error is the reason.
    ended.clear();
    view.slotDownloadMaskProject(Masking::Slot1, QStringLiteral("comboboxMaskingMemory"));
    // The error comes ahead of the end, and no report may go out for it alone: the view keeps the
    // text and passes it on with the finished procedure.
    emit cmd->sigError(QStringLiteral("Operation timed out"));
    emit cmd->sigProcedureFinished(MaskingCommand::TypeDownload, 1, false);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QCOMPARE(ended.first().at(2).toString(), QStringLiteral("Operation timed out"));
    // A good file: shown, kept, and nothing left to write.
    readOnce(good, true);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(1).toBool(), true);
    QCOMPARE(MaskingJson::storeText(MaskingJson::toObject(view.document())), read);
    // The mask now equals the projector's own, so the last word must be false, whatever the store
    // signalled before.
    QVERIFY(!needWrite.isEmpty() && !needWrite.last().at(0).toBool());
    // Memory "Off": ended at once, nothing asked of the projector.
    cmd->clearCalls();
    ended.clear();
    view.slotDownloadMaskProject(Masking::SlotNone, QStringLiteral("comboboxMaskingMemory"));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toInt(), int(Masking::SlotNone));
    QVERIFY(cmd->calls().isEmpty());
    QCOMPARE(boxes, 0);
}

void tst_MaskPages::panelEdits_data()
{
    // The X and Y fields start at 5 with ranges of 0 to 1919 and 0 to 1199. A number outside its
    // range is moved to the nearest limit, while text that is refused brings back the value from
    // before.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("emitted"); // -1: no change signal
    QTest::newRow("negative to the lower limit") << "lineEdit_X" << "-12" << "0" << 0;
    // Refused as a whole, so the 5 comes back. A plain number that is merely too large, such as
    // 5000 below, is set to the limit instead.
    QTest::newRow("eight digits refused") << "lineEdit_X" << "12345678" << "5" << -1;
    QTest::newRow("leading zeros") << "lineEdit_X" << "0019" << "19" << 19;
    QTest::newRow("beyond the panel") << "lineEdit_Y" << "5000" << "1199" << 1199;
    QTest::newRow("letters refused") << "lineEdit_Y" << "1e3" << "5" << -1;
    // Finishing an edit without a change must not be passed on as one.
    QTest::newRow("unchanged value") << "lineEdit_Y" << "5" << "5" << -1;
    // Bitmap 100 x 50 at (10, 20) on 1920 x 1200.
    QTest::newRow("bitmap x within panel - width") << "lineEdit_BitmapX" << "1900" << "1820" << 1820;
    // The limit leaves room for the bitmap: 1200 - 50 = 1150, just as 1920 - 100 = 1820 in the row
    // above.
    QTest::newRow("bitmap y within panel - height") << "lineEdit_BitmapY" << "1199" << "1150" << 1150;
    QTest::newRow("bitmap width at least 1") << "lineEdit_BitmapW" << "0" << "1" << 1;
    // The width may reach from the bitmap's left side to the panel's edge: 1920 - 10 = 1910. For
    // the height below it is 1200 - 20 = 1180.
    QTest::newRow("bitmap width to the right edge") << "lineEdit_BitmapW" << "99999" << "1910" << 1910;
    QTest::newRow("bitmap height to the bottom") << "lineEdit_BitmapH" << "1200" << "1180" << 1180;
}

void tst_MaskPages::panelEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, emitted);
    MaskingWidget panel(mHost.get());
    // Selecting a point gives the X and Y fields their value of 5 and their limits; the next call
    // does the same for the bitmap fields.
    panel.slotFineTuneSelect(QPoint(5, 5), Masking::MarkerMoveRange{0, 1919, 0, 1199});
    selectBitmap(panel);
    QLineEdit *line = panel.findChild<QLineEdit *>(edit);
    QVERIFY(line && line->isEnabled());
    QSignalSpy x(&panel, &MaskingWidget::sigFineTuneXEditChanged);
    QSignalSpy y(&panel, &MaskingWidget::sigFineTuneYEditChanged);
    QSignalSpy bx(&panel, &MaskingWidget::sigBitmapXEditChanged);
    QSignalSpy by(&panel, &MaskingWidget::sigBitmapYEditChanged);
    QSignalSpy bw(&panel, &MaskingWidget::sigBitmapWEditChanged);
    QSignalSpy bh(&panel, &MaskingWidget::sigBitmapHEditChanged);
    // setText() does not consult a validator and does not report the end of editing, so the signal
    // is emitted by hand and the panel's own check has to deal with the raw text.
    line->setText(typed);
    emit line->editingFinished();
    QCOMPARE(line->text(), shown);
    // The values of all six signals go into one list. A match with a single number also shows that
    // no other field reported a change.
    QList<QVariant> all;
    for (QSignalSpy *s : {&x, &y, &bx, &by, &bw, &bh})
        for (const QList<QVariant> &args : *s)
            all << args.at(0);
    if (emitted < 0)
        QVERIFY(all.isEmpty());
    else
        QCOMPARE(all, QList<QVariant>{emitted});
}

// The bitmap fields are bounded by the panel of the mask being edited, as it
// is when the user types, not by one seen earlier.
void tst_MaskPages::bitmapFieldsFollowTheEditedPanel()
{
    MaskingWidget panel(mHost.get());
    selectBitmap(panel);
    auto *width = panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_BitmapW"));
    auto *y = panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_BitmapY"));
    QVERIFY(width && y);
    // Types a text, ends the edit and returns what the field shows after the panel has corrected
    // it.
    const auto type = [](QLineEdit *line, const QString &text) {
        line->setText(text);
        emit line->editingFinished();
        return line->text();
    };
    // The size changes after the panel was built and the bitmap selected, so a limit stored at
    // either time would give the wrong number.
    mHost->edited = QSize(3840, 2160);
    // 3840 - 10 = 3830 for the width, and 2160 - 50 = 2110 for the y position in the next line.
    QCOMPARE(type(width, QStringLiteral("99999")), QStringLiteral("3830"));
    QCOMPARE(type(y, QStringLiteral("99999")), QStringLiteral("2110"));
    mHost->edited = QSize(1280, 800);
    // Back to a smaller panel: 1280 - 10 = 1270. The limit has to shrink as readily as it grew.
    QCOMPARE(type(width, QStringLiteral("99999")), QStringLiteral("1270"));
    // Resets the shared values, so the bitmap chosen here does not reach the next case.
    maskingCommon() = MaskingCommon();
}

void tst_MaskPages::arrowSteps()
{
    int count = 0;
    QList<int> steps;
    // The counter is passed by reference and carries the state between calls. False stands for a
    // fresh press, true for a repeat while the key is held.
    steps << MaskView::arrowStep(false, count);
    // One press and 52 repeats fill the indices 0 to 52, which goes past the last change of step
    // at index 50.
    for (int i = 0; i < 52; ++i)
        steps << MaskView::arrowStep(true, count);
    // A press moves one pixel; held, the step grows 1, 5, 10, 20, then 50.
    QCOMPARE(steps.mid(0, 5), (QList<int>{1, 1, 1, 1, 5}));
    QCOMPARE(steps.at(10), 5);
    QCOMPARE(steps.at(11), 10);
    QCOMPARE(steps.at(30), 10);
    QCOMPARE(steps.at(31), 20);
    QCOMPARE(steps.at(49), 20);
    QCOMPARE(steps.at(50), 50);
    QCOMPARE(steps.last(), 50);
    // A new press after a long hold starts again at one pixel.
    QCOMPARE(MaskView::arrowStep(false, count), 1);
}

void tst_MaskPages::colourPickerGeometry()
{
    ColorSelectDialog dialog(Masking::ColorEnum(7));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *widget = dialog.findChild<ColorSelectWidget *>(QStringLiteral("graphicsView"));
    QVERIFY(widget);
    // The borders are added to the fixed size so that the area inside them is exactly 340 x 320,
    // whatever frame the style draws. The rectangles below hold for that area.
    widget->setFixedSize(340 + widget->width() - widget->contentsRect().width(),
                         320 + widget->height() - widget->contentsRect().height());
    QTRY_COMPARE(widget->contentsRect().size(), QSize(340, 320));
    QTRY_COMPARE(widget->swatchRect(0), QRectF(35, 35, 73, 43));
    // The frame begins 4 pixels left of and above the swatch and ends 3 pixels beyond it on the
    // right and at the bottom: 31 + 80 = 111 against 35 + 73 = 108.
    QCOMPARE(widget->frameRect(0), QRectF(31, 31, 80, 50));
    // Columns are 98 apart (35 to 133) and rows 68 (35 to 103). Swatch 3 begins the second row, so
    // there are three to a row.
    QCOMPARE(widget->swatchRect(1).x(), 133.0);
    QCOMPARE(widget->swatchRect(3).y(), 103.0);
    // The frame marks the colour the dialog was opened with, and no other swatch may show one.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(widget->frameVisible(i), i == 7);
    // A click on the swatch at row 3, column 2 picks colour 11.
    QSignalSpy picked(widget, &ColorSelectWidget::sigConfirmColorIndex);
    const QPoint at = widget->mapFromScene(widget->swatchRect(11).center());
    // The right button comes first and must pick nothing, so the single signal counted later
    // belongs to the left click.
    QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(picked.count(), 0);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().at(0).value<Masking::ColorEnum>(), Masking::ColorEnum(11));
}

void tst_MaskPages::panelLooks_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

// Under each theme's style sheet the edge swatches show their colours and the
// six on/off boxes are drawn as switches (wider than a check box's square)
// from the panel's first show.
void tst_MaskPages::panelLooks()
{
    QFETCH(int, theme);
    // Set before the panel is built, so the looks are tested from the first show and not after a
    // change of theme.
    qApp->setStyleSheet(Theme::readStyleSheet(theme));
    mHost->theme = theme;
    {
        QWidget window;
        window.resize(420, 900);
        auto *panel = new MaskingWidget(mHost.get(), &window);
        panel->resize(420, 900);
        // The swatches must be on the open page of the tool box, or the visibility check below
        // would fail.
        panel->findChild<QToolBox *>()->setCurrentIndex(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Indexed by side, so the names have to stay in the order left, top, right, bottom that
        // the loop runs through.
        const char *swatches[4] = {"widget_LeftColor", "widget_TopColor", "widget_RightColor", "widget_BottomColor"};
        for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
            QWidget *swatch = panel->findChild<QWidget *>(QLatin1String(swatches[side]));
            QVERIFY(swatch && swatch->isVisible() && swatch->isEnabled());
            const QImage shown = swatch->grab().toImage();
            // The wanted colour is looked up from the shared edge colours, so the test holds for
            // whatever colours are set. The middle pixel is compared, away from any border.
            const QColor want = maskEdgeColor(Masking::ColorEnum(maskingCommon().edgeColor[side]));
            QCOMPARE(shown.pixelColor(shown.rect().center()).name(), want.name());
        }
        for (const char *name : {"checkBox_LineActive", "checkBox_LineInvert", "checkBox_BitmapActive",
                                 "checkBox_BitmapInvert", "checkBoxMaskPreview", "checkBoxViewNode"}) {
            auto *box = panel->findChild<QCheckBox *>(QLatin1String(name));
            QVERIFY(box);
            QStyleOptionButton option;
            // The option takes over the box's state and size, and the style is then asked for the
            // rectangle it would use for the indicator.
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QVERIFY2(indicator.width() >= 30, qPrintable(QStringLiteral("%1: %2").arg(name).arg(indicator.width())));
        }
    }
    // The window is destroyed at the end of the block above, so the sheet is taken back with no
    // panel left to restyle.
    qApp->setStyleSheet(QString());
    mHost->theme = 0;
}

// Widgets need a QApplication, which this macro creates before it runs the cases. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_MaskPages)
#include "tst_maskpages.moc"
