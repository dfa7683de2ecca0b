// Task pages, tree clicks and the settings dialogs as the user reaches them.
#include "discovery/ProjectorDiscovery.h"
#include "registry/ProjectorRegistry.h"
#include "UserPath.h"

#include "layout/LayoutWidget.h"
#include "colour/ColorWidget.h"
#include "colour/ColorMainWidget.h"

using namespace UserPath;

class tst_UserPathTasks : public QObject
{
    Q_OBJECT

    static QWidget *layoutEdit(MainWindow *w)
    {
        return w->layoutView()->findChild<QWidget *>(QStringLiteral("toolButton_Edit"));
    }
    static QString cornerText(MainWindow *w)
    {
        for (QWidget *c : w->tabToolbar()->CornerWidgets())
            if (auto *b = qobject_cast<QToolButton *>(c))
                if (b->text().startsWith(QLatin1String("Local IP Interface")))
                    return b->text();
        return {};
    }

private slots:
    void treeClicksAndTaskPages();
    void settingsDialogsSearchAgain();
    void themesKeepTheFoundGroupReadable();
    void colourTaskOnFirstUse();
};

void tst_UserPathTasks::treeClicksAndTaskPages()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    tt::TabToolbar *ribbon = s.w->tabToolbar();

    // A group line turns the "Adjust" page off, a projector line on again.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_VERIFY(!ribbon->IsPageEnabled(1));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(ribbon->IsPageEnabled(1), 10000);

    // On a task page the tree neither drags nor selects groups.
    QVERIFY(s.tree()->dragEnabled());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
    QTRY_VERIFY(!s.tree()->dragEnabled());
    QTreeWidgetItem *wall = s.treeItem(QStringLiteral("Wall"));
    QVERIFY(wall);
    QVERIFY(!(wall->flags() & Qt::ItemIsSelectable));

    // Back on "Management" the monitor view returns.
    QVERIFY(s.openPage(QStringLiteral("Management")));
    QTRY_VERIFY(s.tree()->dragEnabled());

    // Calibration lets the layout be edited, also after a later tree click.
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    QTRY_VERIFY(layoutEdit(s.w.get())->isEnabled());
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QVERIFY(layoutEdit(s.w.get())->isEnabled());
}

void tst_UserPathTasks::settingsDialogsSearchAgain()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    // The start-up search has ended: what follows comes from the dialogs.
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching(), 20000);

    // Users, "Save & Close": a new search probes the network again.
    int before = s.probes();
    whenDialogOpens([](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Save & Close")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("Users")));
    QTRY_VERIFY_WITH_TIMEOUT(s.probes() > before, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->connectedIPs().size() == 2, 10000);

    // Network, "Save & Close": a new search from the configured interface,
    // which the ribbon corner names.
    before = s.probes();
    whenDialogOpens([](QWidget *d) {
        QTest::mouseClick(buttonByText(d, QStringLiteral("Save & Close")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Config"), QStringLiteral("Network")));
    QTRY_VERIFY_WITH_TIMEOUT(s.probes() > before, 10000);
    QCOMPARE(cornerText(s.w.get()), QStringLiteral("Local IP Interface : 127.0.0.1"));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->connectedIPs().size() == 2, 10000);
}

void tst_UserPathTasks::themesKeepTheFoundGroupReadable()
{
    Session s;
    // 127.0.0.4 is not in the projector list: it goes to "Found".
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750"),
                     QStringLiteral("127.0.0.4,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(3));
    QTRY_VERIFY_WITH_TIMEOUT(s.treeItem(QStringLiteral("Found")), 10000);
    QToolButton *themeButton = nullptr;
    for (QWidget *c : s.w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->defaultAction() && b->defaultAction()->toolTip() == QLatin1String("Theme"))
                themeButton = b;
    QVERIFY(themeButton);
    // Through every theme: the group name differs from the tree's background.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(themeButton, Qt::LeftButton);
        QTreeWidgetItem *found = s.treeItem(QStringLiteral("Found"));
        QVERIFY(found);
        const QColor text = found->foreground(0).color();
        const QColor base = s.tree()->palette().color(QPalette::Base);
        QVERIFY2(qAbs(text.lightness() - base.lightness()) > 80,
                 qPrintable(QStringLiteral("theme %1: text %2 on %3")
                                .arg(s.w->settings().theme())
                                .arg(text.name(), base.name())));
    }
}

QTEST_MAIN(tst_UserPathTasks)
#include "tst_userpath_tasks.moc"

// The colour task's panel and view are built when the task is first
// opened: they show and read the projector chosen before.
void tst_UserPathTasks::colourTaskOnFirstUse()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2"); // the powered one
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(!s.w->findChild<ColorWidget *>());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Color")));
    QTRY_VERIFY(s.w->findChild<ColorWidget *>() && s.w->findChild<ColorWidget *>()->isVisible());
    QTRY_VERIFY(s.w->findChild<ColorMainWidget *>() && s.w->findChild<ColorMainWidget *>()->isVisible());
    const auto readColour = [&s](const QString &address) {
        return s.received(address).contains(QStringLiteral("op color.mcgd.rx ?"));
    };
    // The panel's read queues behind the status queries of the start: on a
    // busy machine that takes well over ten seconds.
    QTRY_VERIFY2_WITH_TIMEOUT(readColour(ip), qPrintable(s.received(ip).join(QLatin1Char('|')).right(400)), 40000);
    QVERIFY(!readColour(QStringLiteral("127.0.0.3")));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("colour-task")));

    // A combo box used: the panel stays whole in its dock (it neither widens
    // nor scrolls sideways, so no caption loses its start).
    auto *panel = s.w->findChild<ColorWidget *>();
    QComboBox *used = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((used = [panel]() -> QComboBox * {
                                 for (QComboBox *c : panel->findChildren<QComboBox *>())
                                     if (c->isVisible() && c->isEnabled() && c->count() > 1)
                                         return c;
                                 return nullptr;
                             }()),
                             10000);
    const int before = used->currentIndex();
    used->setFocus();
    QTest::keyClick(used, before + 1 < used->count() ? Qt::Key_Down : Qt::Key_Up);
    QTRY_VERIFY(used->currentIndex() != before);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("colour-task-combo-used")));
}
