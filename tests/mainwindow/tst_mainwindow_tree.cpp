// The projector tree, the layout view and the status table inside the main
// window: what the project's projector list puts into them, and what a click
// on a projector selects.
#include "common/globals.h"
#include "../support/ProgramFolders.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "layout/LayoutWidget.h"
#include "discovery/DiscoveryHost.h"
#include "discovery/ProjectorDiscovery.h"
#include "link/ProjectorLink.h"
#include "link/ProjectorLinkHost.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "status/ErrorCodeDecoder.h"
#include "status/StatusCheckCycle.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "mainwindow/StepTrace.h"
#include "projectors/ProjectorTreeWidget.h"
#include "../support/WindowParts.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"

#include <QStackedWidget>

#include <QApplication>
#include <QPushButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {
// Two groups; every address is a loopback one nobody listens on.
const QByteArray kProjectors = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                               "Hall,1,,,2,1\n"
                               " ,1,127.0.0.2,Left,0,0,7000,\n"
                               " ,1,127.0.0.3,Right,1,0,7000,\n"
                               "Lobby,1,,,1,1\n"
                               " ,1,127.0.0.4,Door,0,0,7000,\n";
} // namespace

class tst_MainWindowTree : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;

    static QStringList columnTexts(QTableView *view, int column)
    {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out << view->model()->index(r, column).data().toString();
        return out;
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(useTemporaryProgramFolders(*mDir));
        QFile f(appDir + QStringLiteral("/Projectors.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kProjectors);
        StepTrace::clear();
    }
    void cleanup() { mDir.reset(); }

    void treeAndLayoutShowTheProjectGroups();
    void comboEntryFollowsTheClickedAddressText();
    void laterReselectYieldsToANewerClick();
    void statusTableFillsFromStatusValues();
    void errorCodeBox_data();
    void errorCodeBox();
    void columnMenuFollowsSettings();
    void repliesReachTheTreeAndTheTable();
    void settingsDockFollowsTheClick();
};

void tst_MainWindowTree::treeAndLayoutShowTheProjectGroups()
{
    MainWindow w;
    // A new untitled project is current, with its own copy of the list.
    QCOMPARE(QFileInfo(projectFile).fileName(), QStringLiteral("Untitled.bdk"));
    QVERIFY(QFile::exists(projectDir + QStringLiteral("/Projectors.csv")));

    auto *dock = w.findChild<QDockWidget *>(QStringLiteral("Projector_List"));
    QVERIFY(dock);
    auto *tree = qobject_cast<ProjectorTreeWidget *>(dock->widget());
    QVERIFY(tree);
    QCOMPARE(tree, w.projectorTree());
    QStringList groups;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        groups << tree->topLevelItem(i)->text(0);
    QCOMPARE(groups, (QStringList{"Hall", "Lobby"}));
    QCOMPARE(tree->getGroupIPs(QStringLiteral("Hall")), (QStringList{"127.0.0.2", "127.0.0.3"}));

    // The status table has one row per tree projector, in tree order.
    QCOMPARE(columnTexts(partNamed<QTableView>(&w, QStringLiteral("tableViewStatus")), 0), (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4"}));

    auto *layoutDock = w.findChild<QDockWidget *>(QStringLiteral("Layout"));
    QVERIFY(layoutDock);
    auto *layout = qobject_cast<LayoutWidget *>(layoutDock->widget());
    QVERIFY(layout);

    // A click on a group shows its grid in the layout view.
    tree->selectItem(tree->findGroupItem(QStringLiteral("Hall")), 0);
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Hall"));
    QCOMPARE(layout->columnCount(), 2);
    QCOMPARE(layout->rowCount(), 1);
    QStringList tiles;
    for (LayoutPreviewIconWidget *tile : layout->tiles())
        if (!tile->ip().isEmpty())
            tiles << tile->ip();
    tiles.sort();
    QCOMPARE(tiles, (QStringList{"127.0.0.2", "127.0.0.3"}));

    tree->selectItem(tree->findGroupItem(QStringLiteral("Lobby")), 0);
    QCOMPARE(layout->columnCount(), 1);
    QCOMPARE(w.getCurrentGroupIPs(), (QStringList{"127.0.0.4"}));
    // The command link reaches the tree's groups.
    QCOMPARE(w.commandLink()->host()->groupIPs(QStringLiteral("Hall")), (QStringList{"127.0.0.2", "127.0.0.3"}));
}

void tst_MainWindowTree::comboEntryFollowsTheClickedAddressText()
{
    MainWindow w;
    // The combo box lists the connected projectors in an order of its own.
    w.registry()->setConnected({"127.0.0.4", "127.0.0.2"});
    partNamed<QComboBox>(&w, QStringLiteral("comboboxIP"))->clear();
    partNamed<QComboBox>(&w, QStringLiteral("comboboxIP"))->addItems({"127.0.0.2", "127.0.0.4"});
    QSignalSpy selected(w.registry(), &ProjectorRegistry::activeChanged);

    ProjectorTreeWidget *tree = w.projectorTree();
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.2")), 1);
    QCOMPARE(partNamed<QComboBox>(&w, QStringLiteral("comboboxIP"))->currentText(), QStringLiteral("127.0.0.2"));
    QCOMPARE(w.registry()->activeIP(), QStringLiteral("127.0.0.2"));
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.first().first().toString(), QStringLiteral("127.0.0.2"));
    QCOMPARE(w.registry()->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Hall"));

    // A projector that is not connected clears the selection.
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.3")), 1);
    QCOMPARE(partNamed<QComboBox>(&w, QStringLiteral("comboboxIP"))->currentIndex(), -1);
    QCOMPARE(w.registry()->activeIP(), QString());

    // A group click clears it too.
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.4")), 1);
    QCOMPARE(w.registry()->activeIP(), QStringLiteral("127.0.0.4"));
    tree->selectItem(tree->findGroupItem(QStringLiteral("Lobby")), 0);
    QCOMPARE(w.registry()->activeIP(), QString());
    QCOMPARE(w.registry()->selectedIP(), QString());
}

void tst_MainWindowTree::laterReselectYieldsToANewerClick()
{
    // The window selects the current line again a little later (after a
    // search, a reload). A line the user clicks meanwhile is the newer
    // choice: it stays selected.
    MainWindow w;
    ProjectorTreeWidget *tree = w.projectorTree();
    tree->selectItem(tree->findGroupItem(QStringLiteral("Hall")), 0);
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Hall"));
    w.slotClickTreeItem();
    tree->selectItem(tree->findGroupItem(QStringLiteral("Lobby")), 0);
    QSignalSpy clicked(tree, &ProjectorTreeWidget::sigItemClicked);
    bool past = false;
    QTimer::singleShot(600, &w, [&past] { past = true; }); // after the window's own 300 ms
    QTRY_VERIFY(past);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Lobby"));

    // With no click in between the line is selected again.
    w.slotClickTreeItem();
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(tree->currentItem(), tree->findGroupItem(QStringLiteral("Lobby")));
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Lobby"));
}

void tst_MainWindowTree::statusTableFillsFromStatusValues()
{
    MainWindow w;
    w.registry()->reportState(QStringLiteral("127.0.0.3"), QStringLiteral("2"));
    w.registry()->reportState(QStringLiteral("127.0.0.4"), QStringLiteral("-1"));
    QAbstractItemModel *model = partNamed<QTableView>(&w, QStringLiteral("tableViewStatus"))->model();
    QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("2"));
    QCOMPARE(model->index(2, 4).data().toString(), QStringLiteral("-1"));
    QCOMPARE(model->index(0, 4).data().toString(), QString());
    // An address without a row changes nothing.
    w.registry()->reportState(QStringLiteral("127.0.0.9"), QStringLiteral("2"));
    QCOMPARE(model->rowCount(), 3);

    // The export holds every row, the rated life left out.
    const QStringList lines = w.statusExportLines();
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(2).startsWith(QStringLiteral("127.0.0.3,")));
    QCOMPARE(lines.at(0).count(QLatin1Char(',')), 14);
}

void tst_MainWindowTree::errorCodeBox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("noError");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("leading 00") << QStringLiteral("0012") << true;
    QTest::newRow("error") << QStringLiteral("1234") << false;
}

void tst_MainWindowTree::errorCodeBox()
{
    QFETCH(QString, code);
    QFETCH(bool, noError);
    MainWindow w;
    partNamed<QLineEdit>(&w, QStringLiteral("lineEditErrCode"))->setText(QStringLiteral("ffff"));
    partNamed<QLineEdit>(&w, QStringLiteral("lineEditErrCode"))->setText(code);
    QLabel *label = partNamed<QLabel>(&w, QStringLiteral("labelErrCodeText"));
    if (noError) {
        QCOMPARE(label->text(), QStringLiteral("- - -"));
        QVERIFY(label->styleSheet().contains(QStringLiteral("#A3E357")));
    } else {
        QCOMPARE(label->text(), ErrorCodeDecoder::decode(code));
        QVERIFY(label->styleSheet().contains(QStringLiteral("#FF2D2D")));
    }
}

void tst_MainWindowTree::columnMenuFollowsSettings()
{
    {
        QSettings ini(configDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Default/Status_Model"), false);
        ini.setValue(QStringLiteral("Default/Status_Signal"), true);
    }
    MainWindow w;
    QTableView *view = partNamed<QTableView>(&w, QStringLiteral("tableViewStatus"));
    QVERIFY(!partNamed<QAction>(&w, QStringLiteral("actionStatus_Model"))->isChecked());
    QVERIFY(view->isColumnHidden(2));
    QVERIFY(!view->isColumnHidden(14));
    // The column menu, as a right click in the table opens it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(view->viewport(), &rightClick);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QList<QAction *> entries = menu->actions();
    menu->close();
    QCOMPARE(entries,
             (QList<QAction *>{partNamed<QAction>(&w, QStringLiteral("actionStatus_Model")),
                               partNamed<QAction>(&w, QStringLiteral("actionStatus_Serial")),
                               partNamed<QAction>(&w, QStringLiteral("actionStatus_Light1")),
                               partNamed<QAction>(&w, QStringLiteral("actionStatus_Signal"))}));
    partNamed<QAction>(&w, QStringLiteral("actionStatus_Model"))->setChecked(true);
    QVERIFY(!view->isColumnHidden(2));
    partNamed<QAction>(&w, QStringLiteral("actionStatus_Signal"))->setChecked(false);
    QVERIFY(view->isColumnHidden(14));
}

void tst_MainWindowTree::repliesReachTheTreeAndTheTable()
{
    MainWindow w;
    ProjectorTreeWidget *tree = w.projectorTree();
    // A reply's model and serial number, as the registry hears them, go
    // into the projector's item.
    w.registry()->reportValue(QStringLiteral("127.0.0.3"), QStringLiteral("OP MODEL"), QStringLiteral("QT-4K750"));
    w.registry()->reportValue(QStringLiteral("127.0.0.3"), QStringLiteral("OP SER.NO"), QStringLiteral("SN-7"));
    QCOMPARE(tree->findProjectorItem(QStringLiteral("127.0.0.3"))->text(3), QStringLiteral("QT-4K750"));
    QCOMPARE(tree->findProjectorItem(QStringLiteral("127.0.0.3"))->text(4), QStringLiteral("SN-7"));
    QCOMPARE(w.discovery()->host()->listedModel(QStringLiteral("127.0.0.3")), QStringLiteral("QT-4K750"));

    // A newly discovered address gets a status row once, named after its model.
    emit w.discovery()->sigNewAddress(QStringLiteral("127.0.0.9"), QStringLiteral("Found one"));
    emit w.discovery()->sigNewAddress(QStringLiteral("127.0.0.9"), QStringLiteral("Found one"));
    QCOMPARE(columnTexts(partNamed<QTableView>(&w, QStringLiteral("tableViewStatus")), 0),
             (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.9"}));
    QCOMPARE(columnTexts(partNamed<QTableView>(&w, QStringLiteral("tableViewStatus")), 1).last(), QStringLiteral("Found one"));

    // Names come from the tree at the deferred start step.
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(partNamed<QTableView>(&w, QStringLiteral("tableViewStatus")), 1).first(), QStringLiteral("Left"), 5000);
    // The "Found" group of discovered projectors is built from the connected list.
    emit w.discovery()->sigFoundGroup({QStringLiteral("127.0.0.9")});
    QTreeWidgetItem *found = tree->findGroupItem(QStringLiteral("Found"));
    QVERIFY(found);
    tree->selectItem(found, 0);
    QCOMPARE(w.registry()->selectedIP(), QStringLiteral("(temporary)"));
    QCOMPARE(w.registry()->currentGroup(), QStringLiteral("Found"));
}

void tst_MainWindowTree::settingsDockFollowsTheClick()
{
    MainWindow w;
    ProjectorTreeWidget *tree = w.projectorTree();
    tree->selectItem(tree->findGroupItem(QStringLiteral("Hall")), 0);
    QVERIFY(partNamed<QDockWidget>(&w, QStringLiteral("Settings"))->isHidden());
    QCOMPARE(partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetCommonSettings"))->currentWidget(), static_cast<QWidget *>(onlyPart<GroupSettingsWidget>(&w)));

    // A projector click with a task page open brings the task panel back.
    // (The ribbon makes the task actions checkable.)
    partNamed<QAction>(&w, QStringLiteral("actionPicture"))->setCheckable(true);
    partNamed<QAction>(&w, QStringLiteral("actionPicture"))->setChecked(true);
    tree->selectItem(tree->findProjectorItem(QStringLiteral("127.0.0.2")), 1);
    QVERIFY(!partNamed<QDockWidget>(&w, QStringLiteral("Settings"))->isHidden());
    QCOMPARE(partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetCommonSettings"))->currentWidget(), static_cast<QWidget *>(onlyPart<CommonSettingsWidget>(&w)));
    // Not connected: the task panels are off.
    QVERIFY(!partNamed<QStackedWidget>(&w, QStringLiteral("stackedWidgetSettings"))->isEnabled());
}

QTEST_MAIN(tst_MainWindowTree)
#include "tst_mainwindow_tree.moc"
