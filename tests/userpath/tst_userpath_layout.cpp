// The projector list and its layout as the user edits them: the layout
// editor, moving a projector by drag and drop, deleting a group, and the
// export of the status table.
#include "status/StatusCheckCycle.h"
#include "UserPath.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskView.h"

#include "scheduler/ScheduleStore.h"
#include "settings/GroupSettingsWidget.h"
#include "../support/TreeDrag.h"

#include "common/DesktopUrl.h"
#include "layout/LayoutWidget.h"
#include "mainwindow/StepTrace.h"
#include "ribbon/TaskSwitcher.h"
#include "widgets/MyTreeIP.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>

using namespace UserPath;

namespace {

const QByteArray kTwoGroups = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                              "Wall,1,,,2,1\n"
                              " ,1,127.0.0.2,Left,0,0,7000,\n"
                              " ,1,127.0.0.3,Right,1,0,7000,\n"
                              "Stage,1,,,1,1\n"
                              " ,1,127.0.0.4,Center,0,0,7000,\n";

QByteArray projectorList(MainWindow *w)
{
    QFile f(w->projectorTree()->projectorFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A drag of a tree line the user picked with a click, released on the lower
// edge of the target line.
void dragBelow(QTreeWidget *tree, QTreeWidgetItem *dragged, QTreeWidgetItem *target)
{
    const QPoint from = tree->visualItemRect(dragged).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, from);
    dropCurrentTreeLineAt(tree, treeLinePoint(tree, target, QStringLiteral("lower")));
}

} // namespace

// The line under the projector list, as the user sees it ("" when hidden).
QString nextStep(Session &s)
{
    auto *line = s.w->findChild<QLabel *>(QStringLiteral("label_NextStep"));
    return line && line->isVisible() ? line->text() : QString();
}

class tst_UserPathLayout : public QObject
{
    Q_OBJECT
private slots:
    void layoutEditorFromTheLayoutView();
    void dragProjectorIntoAnotherGroup();
    void deleteGroupReachesTheMaskView();
    void exportStatusTable();
    void theNextStepIsNamedUntilAdjustOpens();
    void foundProjectorsGoOntoANewGroupInOneDrag();
};

void tst_UserPathLayout::layoutEditorFromTheLayoutView()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    // One more row with the arrow key in the "H" box, then "Save & Close".
    QVERIFY(editLayout(s, [](QWidget *d) {
        if (auto *rows = d->findChild<QSpinBox *>(QStringLiteral("spinBoxRow")))
            QTest::keyClick(rows, Qt::Key_Up);
    }));
    QTRY_VERIFY(projectorList(s.w.get()).contains("\nWall,1,,,2,2\n"));
    // The placed projectors keep their cells.
    QVERIFY(projectorList(s.w.get()).contains(" ,1,127.0.0.2,Left,0,0,7000,"));
    auto *size = s.w->layoutView()->findChild<QLabel *>(QStringLiteral("label_HV"));
    QVERIFY(size);
    QTRY_COMPARE(size->text().simplified(), QStringLiteral("V:2 H:2"));
}

void tst_UserPathLayout::dragProjectorIntoAnotherGroup()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("127.0.0.3,model=QT-4K750"),
                     QStringLiteral("127.0.0.4,model=QT-4K750")},
                    kTwoGroups));
    QVERIFY(s.waitConnected(3));
    auto *tree = qobject_cast<MyTreeIP *>(s.tree());
    QVERIFY(tree);
    QVERIFY(tree->dragEnabled());

    // "Left" below "Center": it joins "Stage" after it and loses its cell.
    dragBelow(tree, s.treeItem(QStringLiteral("127.0.0.2")), s.treeItem(QStringLiteral("127.0.0.4")));
    const QRegularExpression moved(QStringLiteral("\nStage,1,,,1,1\n"
                                                  " ,1,127.0.0.4,Center,0,0,7000,[^\n]*\n"
                                                  " ,1,127.0.0.2,Left,,,7000,[^\n]*\n$"));
    QTRY_VERIFY(moved.match(QString::fromUtf8(projectorList(s.w.get()))).hasMatch());
    QVERIFY(!projectorList(s.w.get()).contains("\nWall,1,,,2,1\n ,1,127.0.0.2"));
    QTreeWidgetItem *stage = s.treeItem(QStringLiteral("Stage"));
    QCOMPARE(stage->childCount(), 2);
    QCOMPARE(stage->child(1)->text(1), QStringLiteral("127.0.0.2"));
}

void tst_UserPathLayout::deleteGroupReachesTheMaskView()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("127.0.0.3,model=QT-4K750"),
                     QStringLiteral("127.0.0.4,model=QT-4K750")},
                    kTwoGroups));
    QVERIFY(s.waitConnected(3));
    ScheduleItem task;
    task.Enable = true;
    QVERIFY(addSchedule(QStringLiteral("Wall"), task));
    // The masking grid of the group: one view per projector.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    MaskLayoutWidget *grid = s.w->maskLayoutWidget();
    QTRY_VERIFY(grid->isVisible());
    QTRY_VERIFY(grid->findMaskViewByIP(QStringLiteral("127.0.0.2")) && grid->findMaskViewByIP(QStringLiteral("127.0.0.3")));
    // Groups are edited on the management page.
    QVERIFY(s.openPage(QStringLiteral("Management")));
    StepTrace::clear();
    QString question;
    whenDialogOpens([&question](QWidget *d) {
        for (QLabel *l : d->findChildren<QLabel *>())
            question += l->text();
        QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Delete Group")));
    QTRY_VERIFY(!s.treeItem(QStringLiteral("Wall")));
    QVERIFY2(question.contains(QLatin1String("'Wall'")), qPrintable(question));
    // The group's schedules go with it; its views leave the masking grid for good.
    QVERIFY(listScheduleGroups().isEmpty());
    QVERIFY(!grid->findMaskViewByIP(QStringLiteral("127.0.0.2")));
    QVERIFY(!grid->findMaskViewByIP(QStringLiteral("127.0.0.3")));
    for (MaskView *view : grid->savedMaskViews())
        QVERIFY(view->projectorIP() != QLatin1String("127.0.0.2") && view->projectorIP() != QLatin1String("127.0.0.3"));
    QTRY_VERIFY(!projectorList(s.w.get()).contains("Wall"));
}

void tst_UserPathLayout::exportStatusTable()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QList<QUrl> opened;
    setDesktopUrlHandler([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    QAbstractButton *exportButton = buttonByText(s.w.get(), QStringLiteral("Export"));
    QVERIFY(exportButton);
    QTest::mouseClick(exportButton, Qt::LeftButton);
    setDesktopUrlHandler({});

    // A "status.csv" with a time stamp in the data folder, which is then shown.
    const QStringList files = QDir(dataDir).entryList({QStringLiteral("*_status.csv")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile f(QDir(dataDir).filePath(files.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY2(text.startsWith(QLatin1String("IP Address")), qPrintable(text));
    // Each column of the file has a name of its own: the raw state and
    // error code are named apart from the words beside them.
    const QString header = text.section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY2(header.startsWith(QLatin1String("IP Address,Name,Model Name,Serial Number,Status Code,Status,Error Code,"
                                             "Error,Light Hours 1,")),
             qPrintable(header));
    QStringList names = header.split(QLatin1Char(','));
    QCOMPARE(names.takeLast(), QString()); // every line ends with a comma
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(text.contains(QLatin1String("127.0.0.2")));
    QVERIFY(text.contains(QLatin1String("127.0.0.3")));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dataDir)});
}

// A newcomer is told the next step: drag the found projectors onto a group,
// click one of a group (the "Adjust" page opens up and the line goes), and in
// the layout editor drag the projectors without a cell into the grid.
void tst_UserPathLayout::theNextStepIsNamedUntilAdjustOpens()
{
    {
        Session s;
        QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750")}, "Group, Select, IP, Name, Col, Row, Port, Model\n"));
        QVERIFY(s.waitConnected(1));
        QTRY_VERIFY2(nextStep(s).contains(QLatin1String("drag the projectors from \"Found\" onto a group")),
                     qPrintable(nextStep(s)));
        QVERIFY(nextStep(s).contains(QLatin1String("\"Add a Group\"")));
    }
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("127.0.0.3,model=QT-4K750")},
                    "Group, Select, IP, Name, Col, Row, Port, Model\n"
                    "Wall,1,,,2,1\n"
                    " ,1,127.0.0.2,Left,0,0,7000,\n"
                    " ,1,127.0.0.3,Right,,,7000,\n"));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY2(nextStep(s).contains(QLatin1String("click a projector of a group")), qPrintable(nextStep(s)));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY(s.w->tabToolbar()->IsPageEnabled(TaskSwitcher::PageAdjust));
    QTRY_COMPARE(nextStep(s), QString());
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_VERIFY2(nextStep(s).contains(QLatin1String("click a projector of a group")), qPrintable(nextStep(s)));

    // "Right" has no cell yet: the editor says what to do with the list.
    auto *edit = s.w->layoutView()->findChild<QToolButton *>(QStringLiteral("toolButton_Edit"));
    QVERIFY(edit);
    QTRY_VERIFY(edit->isEnabled());
    QString hint;
    bool listed = false;
    whenDialogOpens([&](QWidget *d) {
        auto *label = d->findChild<QLabel *>(QStringLiteral("labelDragHint"));
        hint = label && label->isVisible() ? label->text() : QStringLiteral("<no hint>");
        auto *list = d->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        listed = list && list->topLevelItemCount() == 1 && list->topLevelItem(0)->text(1) == QLatin1String("127.0.0.3");
        QTest::mouseClick(buttonByText(d, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!hint.isEmpty(), 10000);
    QVERIFY(listed);
    QVERIFY2(hint.contains(QLatin1String("Drag each projector from the list into a cell")), qPrintable(hint));
}

// The first steps as the README tells them, from the projector list the
// program ships: four projectors found, another group from "Add a Group"
// ("Group2", beside the empty "Group1" the list starts with), "Group1" named
// "Wall" through "Rename Group", all four dragged onto the wall in one drag
// (a click and a Shift+click pick them). "Found" is left empty:
// chosen, it marks no status row, shows no layout and offers no power or
// input for projectors it no longer holds.
void tst_UserPathLayout::foundProjectorsGoOntoANewGroupInOneDrag()
{
    Session s;
    QStringList four;
    for (int i = 2; i <= 5; ++i)
        four << QStringLiteral("127.0.0.%1,model=QT-4K750,state=2").arg(i);
    QFile shipped(QStringLiteral(BEAMDESK_BIN_DIR "/Projectors.csv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(s.start(four, shipped.readAll()));
    QVERIFY(s.waitConnected(4));
    QTreeWidgetItem *found = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((found = s.treeItem(QStringLiteral("Found"))) && found->childCount() == 4, 15000);
    QTreeWidgetItem *first = s.treeItem(QStringLiteral("Group1"));
    QVERIFY(first && first->childCount() == 0);
    QVERIFY(s.treeMenu(QStringLiteral("Found"), QStringLiteral("Add a Group")));
    QTRY_VERIFY(s.treeItem(QStringLiteral("Group2")));

    whenDialogOpens([](QWidget *d) {
        QLineEdit *name = firstLineEdit(d);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Wall"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Group1"), QStringLiteral("Rename Group")));
    QTRY_VERIFY(s.treeItem(QStringLiteral("Wall")));

    auto *tree = qobject_cast<MyTreeIP *>(s.tree());
    QVERIFY(tree);
    found = s.treeItem(QStringLiteral("Found"));
    // "Found" opened (as its arrow does), its first line clicked, its last one
    // Shift+clicked.
    tree->expandItem(found);
    QTRY_VERIFY(tree->visualItemRect(found->child(0)).isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, treeLinePoint(tree, found->child(0)));
    QTRY_VERIFY(s.w->statusCheck()->clickState() == StatusCheckCycle::ClickState::Idle);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ShiftModifier, treeLinePoint(tree, found->child(3)));
    QCOMPARE(tree->selectedItems().size(), 4);
    dropSelectedTreeLinesAt(tree, treeLinePoint(tree, s.treeItem(QStringLiteral("Wall"))));

    QTreeWidgetItem *wall = s.treeItem(QStringLiteral("Wall"));
    QCOMPARE(wall->childCount(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(wall->child(i)->text(1), QStringLiteral("127.0.0.%1").arg(i + 2));
    found = s.treeItem(QStringLiteral("Found"));
    QVERIFY(found && found->childCount() == 0);
    const QRegularExpression saved(QStringLiteral("\nWall,[^\n]*\n ,1,127.0.0.2,[^\n]*\n ,1,127.0.0.3,[^\n]*\n"
                                                  " ,1,127.0.0.4,[^\n]*\n ,1,127.0.0.5,"));
    QTRY_VERIFY2(saved.match(QString::fromUtf8(projectorList(s.w.get()))).hasMatch(), projectorList(s.w.get()).constData());

    QVERIFY(s.clickTree(QStringLiteral("Found")));
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    const auto marked = [table] {
        QStringList ips;
        for (const QModelIndex &row : table->selectionModel()->selectedRows())
            ips << row.data().toString();
        return ips;
    };
    auto *group = s.w->findChild<GroupSettingsWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(group && group->isVisible(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(marked().isEmpty(), qPrintable(marked().join(QLatin1Char(' '))), 5000);
    QVERIFY(!buttonByText(group, QStringLiteral("Power On"))->isEnabled());
    QVERIFY(!buttonByText(group, QStringLiteral("Power Off"))->isEnabled());
    QVERIFY(!group->findChild<QComboBox *>(QStringLiteral("comboboxInput"))->isEnabled());
    // Its layout shows no tile, and not the size of another group.
    QVERIFY(s.w->layoutView()->tiles().isEmpty());
    QCOMPARE(s.w->layoutView()->findChild<QLabel *>(QStringLiteral("label_HV"))->text().simplified(),
             QStringLiteral("V:0 H:0"));
    // The wall holds them now: its power and input are offered.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_VERIFY_WITH_TIMEOUT(buttonByText(group, QStringLiteral("Power On"))->isEnabled(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(group->findChild<QComboBox *>(QStringLiteral("comboboxInput"))->isEnabled(), 5000);
}

QTEST_MAIN(tst_UserPathLayout)
#include "tst_userpath_layout.moc"
