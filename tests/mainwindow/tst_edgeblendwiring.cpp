// The main window's edge-blend task: the panel and page built on first use
// and wired to each other, the forwarders of levels and gains, and the
// rebuild of the page's multi view for the current group.
#include "../support/ProgramFolders.h"
#include "common/globals.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "projectors/ProjectorTreeWidget.h"
#include "widgets/MyTreeIP.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class tst_EdgeBlendWiring : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void panelValuesReachBothViews();
    void rebuildInSingleViewDoesNothing();
    void rebuildFoundGroupInTreeOrder();

private:
    // Adds a top-level "Found" group with these projectors to the tree.
    void addFoundGroup(MainWindow &w, const QStringList &ips);
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_EdgeBlendWiring::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
}

void tst_EdgeBlendWiring::cleanup()
{
    mDir.reset();
}

void tst_EdgeBlendWiring::addFoundGroup(MainWindow &w, const QStringList &ips)
{
    QTreeWidget *tree = w.projectorTree()->treeView();
    auto *group = new QTreeWidgetItem(QStringList{QStringLiteral("Found")});
    tree->addTopLevelItem(group);
    for (const QString &ip : ips)
        new QTreeWidgetItem(group, QStringList{QString(), ip, QStringLiteral("P") + ip.section('.', 3)});
}

void tst_EdgeBlendWiring::panelValuesReachBothViews()
{
    MainWindow w;
    EdgeWidget *panel = w.edgeWidget();
    EdgeMainWidget *page = w.edgeMainWidget();
    QVERIFY(panel && page);
    QCOMPARE(w.edgeWidget(), panel);
    addFoundGroup(w, {QStringLiteral("10.0.0.21")});
    w.registry()->select(QStringLiteral("10.0.0.21"), QStringLiteral("Found"));
    w.slotBuildEdgeLayout();
    EdgeMainItem *item = page->multiView()->selectedItem();
    QVERIFY(item);

    // A width (connection), a black level and a corner (forwarders), a start.
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_WhiteRight"))->setValue(130);
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackBottom"))->setValue(6);
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_BlackBottomRightY"))->setValue(9);
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_TopStart"))->setValue(25);
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxEB_GainGreen"))->setValue(44);
    for (EdgeMainItem *view : {item, page->singleItem()}) {
        QCOMPARE(view->geometry().blend[EdgeBlend::Right], 130);
        QCOMPARE(view->geometry().level[EdgeBlend::Bottom], 6);
        QCOMPARE(view->geometry().cornerBottomRight, QPointF(0, 9));
        QCOMPARE(view->geometry().start[EdgeBlend::Top], 25);
        QCOMPARE(view->geometry().gainGreen, 44);
    }
    // The item's click selects the projector in the panel first.
    emit item->sigEdgeItemSelected(QStringLiteral("10.0.0.21"));
    QCOMPARE(panel->currentIP(), QStringLiteral("10.0.0.21"));
}

void tst_EdgeBlendWiring::rebuildInSingleViewDoesNothing()
{
    MainWindow w;
    EdgeMainWidget *page = w.edgeMainWidget();
    page->findChild<QPushButton *>(QStringLiteral("pushButton_Single"))->click();
    QCOMPARE(page->viewMode(), 0);
    addFoundGroup(w, {QStringLiteral("10.0.0.31")});
    w.registry()->select(QString(), QStringLiteral("Found"));
    QSignalSpy read(w.edgeWidget(), &EdgeWidget::groupReadFinished);
    w.slotBuildEdgeLayout();
    QVERIFY(page->multiView()->items().isEmpty());
    // The group read would start from the build itself or a zero-time timer
    // after it: a bounded look that none does.
    QTest::qWait(50);
    QCOMPARE(read.size(), 0);
}

void tst_EdgeBlendWiring::rebuildFoundGroupInTreeOrder()
{
    MainWindow w;
    EdgeMainWidget *page = w.edgeMainWidget();
    w.registry()->select(QString(), QStringLiteral("Found"));
    // Without a "Found" group: no items, the group read is still asked.
    QSignalSpy read(w.edgeWidget(), &EdgeWidget::groupReadFinished);
    w.slotBuildEdgeLayout();
    QVERIFY(page->multiView()->items().isEmpty());

    addFoundGroup(w, {QStringLiteral("10.0.0.43"), QStringLiteral("10.0.0.41"), QStringLiteral("10.0.0.42")});
    w.registry()->select(QStringLiteral("10.0.0.41"), QStringLiteral("Found"));
    w.slotBuildEdgeLayout();
    QTest::qWait(0); // the items of the first build go
    QStringList ips;
    for (EdgeMainItem *item : page->multiView()->items())
        ips << item->ip() + QLatin1Char('@') + QString::number(item->gridRow()) + QLatin1Char(',')
                   + QString::number(item->gridColumn());
    QCOMPARE(ips, (QStringList{"10.0.0.43@0,0", "10.0.0.41@0,1", "10.0.0.42@1,0"}));
    QCOMPARE(page->multiView()->selectedItem()->ip(), QStringLiteral("10.0.0.41"));
    QCOMPARE(page->multiView()->selectedItem()->title(), QStringLiteral("10.0.0.41 (P41)"));
}

QTEST_MAIN(tst_EdgeBlendWiring)
#include "tst_edgeblendwiring.moc"
