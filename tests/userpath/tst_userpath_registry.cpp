// What the program knows of a projector follows the projector, as a user
// meets it: another model at the same address, a projector deleted and found
// again, and one selection for the highlighted line, the views and the
// target of edits.
#include "UserPath.h"
#include "ProjectPath.h"
#include "../support/TreeDrag.h"

#include "discovery/ProjectorDiscovery.h"
#include "geometry/GeoMultiMain.h"
#include "link/MyTcpSocket.h"
#include "masking/MaskLayoutWidget.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "project/Project.h"
#include "projectors/ProjectorStatusCode.h"
#include "projectors/ProjectorTreeWidget.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusColumns.h"

#include <QComboBox>
#include <QTableView>

using namespace UserPath;

namespace {

// The tile text of a projector in the layout view ("1920 x 1080").
QString tileOf(Session &s, const QString &ip)
{
    for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
        if (t->ip() == ip)
            return t->resolution();
    return QString();
}

// A cell of a projector's status row.
QString statusCell(Session &s, const QString &ip, int column)
{
    auto *table = s.w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, StatusColumns::IpAddress).data().toString() == ip)
            return table->model()->index(row, column).data().toString();
    return QString();
}

// The address lines a search of the wall's range finds again, from the
// list's "Discover" entry.
bool discoverWall(Session &s, const QString &group)
{
    if (!s.openPage(QStringLiteral("Management")))
        return false;
    whenDialogOpens([](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton); });
    return s.treeMenu(group, QStringLiteral("Discover"));
}

// Where a projector's state shows, each view's word or code: the status
// table's state word, its tile, its line's icon in the list, the registry.
QStringList shownStates(Session &s, const QString &ip)
{
    QStringList shown{QStringLiteral("table ") + statusCell(s, ip, StatusColumns::StatusWord)};
    for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
        if (t->ip() == ip)
            shown << QStringLiteral("tile %1").arg(t->status());
    const int theme = s.w->settings().theme();
    if (QTreeWidgetItem *line = s.w->projectorTree()->findProjectorItem(ip)) {
        int icon = -1;
        for (int code : {StateStandby, StateWarmUp, StateImaging, StateCooling, StateError, StateOther})
            if (line->icon(0).pixmap(16).toImage() == ProjectorTreeWidget::statusIcon(code, theme).pixmap(16).toImage())
                icon = code;
        shown << QStringLiteral("list %1").arg(icon);
    }
    shown << QStringLiteral("code %1").arg(s.w->registry()->statusCode(ip));
    return shown;
}

QStringList shownAsError()
{
    return {QStringLiteral("table Error"), QStringLiteral("tile 4"), QStringLiteral("list 4"),
            QStringLiteral("code 4")};
}

// Every state the registry took in for `ip` while it lives, as the code it
// gives then.
class StateLog : public QObject
{
public:
    StateLog(ProjectorRegistry *registry, const QString &ip)
    {
        connect(registry, &ProjectorRegistry::stateChanged, this, [this, registry, ip](const QString &a) {
            if (a == ip)
                codes << registry->statusCode(ip);
        });
    }
    QList<int> codes;
};

// The address of the list's highlighted line ("" for a group or none).
QString highlighted(Session &s)
{
    const QList<QTreeWidgetItem *> lines = s.tree()->selectedItems();
    QTreeWidgetItem *current = s.tree()->currentItem();
    if (lines.size() != 1 || lines.first() != current)
        return QStringLiteral("<%1 lines>").arg(lines.size());
    return current->text(1);
}

} // namespace

class tst_UserPathRegistry : public QObject
{
    Q_OBJECT
private slots:
    void anotherModelIsFollowedAtOnce();
    void deletedProjectorFoundAgainStartsAfresh();
    void viewsFollowTheSelectionAtOnce();
    void rightClickLeavesTheSelection();
    void deletedProjectorLeavesTheListsAndCommands();
    void errorStaysErrorThroughSearches();
    void serialsAndHoursStayShownAfterOpen();
    void listShowsTheSerialOfEitherReply();
};

// The projector at an address is replaced by one of another model: once it
// reports its model, its catalogue, its tile and the status check's queries
// are the new model's.
void tst_UserPathRegistry::anotherModelIsFollowedAtOnce()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"),
                     QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QTRY_COMPARE_WITH_TIMEOUT(tileOf(s, ip), QStringLiteral("3840 x 2160"), 15000);

    // The projector at 127.0.0.2 is now a QL-1080 (its lamp keys are
    // written with "_" where the QT-4K750's have ".").
    s.sim.stop();
    SimProcess other;
    QVERIFY2(other.startNoTftp({QStringLiteral("--projector"), QStringLiteral("127.0.0.2,model=QL-1080,state=2"),
                                QStringLiteral("--projector"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}),
             qPrintable(other.failure()));
    const auto received = [&other, &ip] {
        QStringList out;
        for (const QByteArray &b : other.received(ip))
            out << QString::fromLatin1(b).trimmed();
        return out;
    };
    // "Refresh status" (no new search): the projector's answer to the model
    // question names the new model.
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    QTRY_COMPARE_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::ModelName), QStringLiteral("QL-1080"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(tileOf(s, ip), QStringLiteral("1920 x 1080"), 15000);

    // "Refresh status" again: the projector is asked with its own model's keys.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    const int before = received().size();
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    QTRY_VERIFY2_WITH_TIMEOUT(received().mid(before).contains(QStringLiteral("op total_hours ?")),
                              qPrintable(received().mid(before).join(QLatin1Char('|'))), 20000);
    QVERIFY2(received().mid(before).filter(QStringLiteral("total.hours")).isEmpty(),
             qPrintable(received().mid(before).join(QLatin1Char('|'))));
    QTRY_COMPARE_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::LightHours1), QStringLiteral("300"), 15000);
}

// A projector deleted from the list, its simulator restarted and found
// again: nothing kept for the deleted one reaches it, and it shows what it
// reports.
void tst_UserPathRegistry::deletedProjectorFoundAgainStartsAfresh()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"),
                     QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    // The project keeps masking memory 1 for it.
    Project::saveMaskingProject(ip, {qMakePair(QStringLiteral("CurrSlot"), QStringLiteral("1"))});
    // Masking has been used on the other projector: its grid exists.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->maskLayoutWidget()->isVisible(), 10000);

    QVERIFY(s.openPage(QStringLiteral("Management")));
    // The delete question (not a progress box still open from Masking).
    whenDialogOpensMatching([](QWidget *d) { return buttonByText(d, QStringLiteral("Ok")) != nullptr; },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton); });
    QVERIFY(s.treeMenu(ip, QStringLiteral("Delete Projector")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->projectorTree()->findProjectorItem(ip), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::IpAddress).isEmpty(), 10000);

    // Its simulator starts afresh (masking off) and answers a new search.
    s.sim.stop();
    SimProcess again;
    QVERIFY2(again.startNoTftp({QStringLiteral("--projector"), QStringLiteral("127.0.0.2,model=QL-1080,state=2"),
                                QStringLiteral("--projector"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}),
             qPrintable(again.failure()));
    QVERIFY(discoverWall(s, QStringLiteral("Wall")));
    QTRY_VERIFY_WITH_TIMEOUT(s.treeItem(QStringLiteral("Found")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->projectorTree()->findProjectorItem(ip), 30000);

    // It shows what it reports (its status round comes after the search's
    // probes, late on a busy machine).
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::SerialNumber).startsWith(QLatin1String("QL1080S")),
                             60000);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    QTRY_COMPARE_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::LightHours1), QStringLiteral("300"), 20000);

    // Choosing "Found" or the wall sends it nothing the user did not ask for.
    QVERIFY(s.clickTree(QStringLiteral("Found")));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickTree(QStringLiteral("Found")));
    QTest::qWait(0); // a turn of the event loop for the clicks' posted work; the waits below are for the rest
    const auto sent = [&again, &ip] {
        QStringList out;
        for (const QByteArray &b : again.received(ip))
            out << QString::fromLatin1(b).trimmed();
        return out.filter(QRegularExpression(QStringLiteral("^op custom_masking")));
    };
    // Whatever a click sets off has gone out once the list's re-selection has.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->statusCheck()->clickState() == StatusCheckCycle::ClickState::Idle, 15000);
    // ... and answered, once no connection of the window is left.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    QVERIFY2(sent().isEmpty(), qPrintable(sent().join(QLatin1Char('|'))));
}

// After a projector of "Found", one of the wall: the geometry multi view
// shows the wall at once, not the projector chosen before.
void tst_UserPathRegistry::viewsFollowTheSelectionAtOnce()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2"),
                     QStringLiteral("127.0.0.8,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(3));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->projectorTree()->findProjectorItem(QStringLiteral("127.0.0.8")), 30000);
    // The start-up search has ended: the list takes clicks again.
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.8")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<GeoMultiMain *>();
    const auto cells = [view] {
        QStringList ips;
        for (CustomWarpItem *e : view->editors())
            ips << e->data().mProjIP;
        ips.sort();
        return ips;
    };
    QTRY_VERIFY_WITH_TIMEOUT(view && view->isVisible(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(cells() == QStringList{QStringLiteral("127.0.0.8")},
                              qPrintable(cells().join(' ') + QLatin1String(" / ") + s.w->registry()->currentGroup()
                                         + QLatin1Char(' ') + s.w->registry()->selectedIP()),
                              15000);

    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2"), false));
    // At once: well before the click's status query would have ended.
    QTRY_VERIFY2_WITH_TIMEOUT(cells() == (QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}),
                              qPrintable(cells().join(' ')), 1500);
    QTRY_COMPARE_WITH_TIMEOUT(view->selectedIP(), QStringLiteral("127.0.0.2"), 1500);
}

// A right click on another line opens its menu and changes no selection:
// the highlighted line, the status table, the layout and the task panel
// stay on the projector chosen before.
void tst_UserPathRegistry::rightClickLeavesTheSelection()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"),
                     QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    EdgeWidget *panel = openBlendTask(s, QStringLiteral("127.0.0.2"));
    QVERIFY(panel);
    QCOMPARE(highlighted(s), QStringLiteral("127.0.0.2"));
    // The list's page, where a right click opens a line's menu.
    QVERIFY(s.openPage(QStringLiteral("Management")));
    QCOMPARE(highlighted(s), QStringLiteral("127.0.0.2"));

    // The right button on 127.0.0.3, its menu opened and closed unused.
    QTreeWidgetItem *other = s.treeItem(QStringLiteral("127.0.0.3"));
    const QPoint pos = s.tree()->visualItemRect(other).center();
    QTest::mousePress(s.tree()->viewport(), Qt::RightButton, {}, pos);
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, s.tree()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(s.tree()->viewport(), &event);
    QTest::mouseRelease(s.tree()->viewport(), Qt::RightButton, {}, pos);
    QTest::qWait(0); // a turn of the event loop: the menu's zero-time close runs

    QCOMPARE(highlighted(s), QStringLiteral("127.0.0.2"));
    QCOMPARE(s.w->registry()->activeIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(s.w->statusRowIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(panel->currentIP(), QStringLiteral("127.0.0.2"));
    bool tileSelected = false;
    for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
        if (t->ip() == QLatin1String("127.0.0.2"))
            tileSelected = t->isSelected();
    QVERIFY(tileSelected);
}

// A projector deleted from the list while it still answers: its line, its
// status row and its place in the address box go, and a command for all
// projectors ("Refresh status") no longer reaches it.
void tst_UserPathRegistry::deletedProjectorLeavesTheListsAndCommands()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2")}));
    QVERIFY(s.waitConnected(2));
    const QString gone = QStringLiteral("127.0.0.2");
    const QString kept = QStringLiteral("127.0.0.3");
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);

    QVERIFY(s.openPage(QStringLiteral("Management")));
    whenDialogOpensMatching([](QWidget *d) { return buttonByText(d, QStringLiteral("Ok")) != nullptr; },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton); });
    QVERIFY(s.treeMenu(gone, QStringLiteral("Delete Projector")));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->projectorTree()->findProjectorItem(gone), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, gone, StatusColumns::IpAddress).isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->connectedIPs(), QStringList{kept}, 10000);
    auto *box = s.w->findChild<QComboBox *>(QStringLiteral("comboboxIP"));
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    QCOMPARE(listed, QStringList{kept});

    // Every command under way has ended; then the check of all projectors.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    const int goneBefore = s.received(gone).size();
    const int keptBefore = s.received(kept).size();
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    QTRY_VERIFY_WITH_TIMEOUT(s.received(kept).mid(keptBefore).contains(QStringLiteral("op model ?")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->findChildren<MyTcpSocket *>().isEmpty(), 20000);
    QVERIFY2(s.received(gone).size() == goneBefore, qPrintable(s.received(gone).mid(goneBefore).join(QLatin1Char('|'))));
}

// A projector in Error says it is off in its discovery reply: a search (the
// list's "Discover", a projector dragged into a group, an opened project)
// leaves it shown as Error in the status table, its tile and its line, and
// its Error column names the fault.
void tst_UserPathRegistry::errorStaysErrorThroughSearches()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=4"),
                     QStringLiteral("127.0.0.4,model=QL-1080,state=2")},
                    "Group, Select, IP, Name, Col, Row, Port, Model\n"
                    "Wall,1,,,2,1\n"
                    " ,1,127.0.0.2,Left,0,0,7000,\n"
                    " ,1,127.0.0.3,Right,1,0,7000,\n"
                    "Spare,1,,,1,1\n"
                    " ,1,127.0.0.4,Single,0,0,7000,\n"));
    QVERIFY(s.waitConnected(3));
    const QString ip = QStringLiteral("127.0.0.3");
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    // The wall's tiles show.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QTRY_COMPARE_WITH_TIMEOUT(shownStates(s, ip), shownAsError(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::ErrorDesc).startsWith(QLatin1String("System FAN")), 20000);
    QVERIFY(s.openPage(QStringLiteral("Management")));

    // Each step: once it is taken in (a search: every projector has answered
    // it), the Error is what every view shows, and all the while it was the
    // only state the registry knew.
    const auto through = [&s, &ip](const std::function<bool()> &start, const std::function<bool()> &takenIn) -> QString {
        StateLog log(s.w->registry(), ip);
        if (!start())
            return QStringLiteral("not started");
        if (!QTest::qWaitFor(takenIn, 30000))
            return QStringLiteral("not taken in");
        if (shownStates(s, ip) != shownAsError())
            return shownStates(s, ip).join(QLatin1Char(','));
        for (int code : qAsConst(log.codes))
            if (code != StateError)
                return QStringLiteral("the registry said %1").arg(code);
        return QString();
    };
    const auto answered = [&s](int replies) {
        return [&s, replies] {
            return s.w->registry()->discoveryReplies() >= replies + 3 && !s.w->discovery()->isSearching();
        };
    };
    QString fault = through([&s] { return discoverWall(s, QStringLiteral("Wall")); },
                            answered(s.w->registry()->discoveryReplies()));
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Discover: ") + fault));

    // The single projector dragged into the wall: the list is saved and the
    // wall's tiles are made anew.
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    const auto errorTile = [&s, &ip]() -> LayoutPreviewIconWidget * {
        for (LayoutPreviewIconWidget *t : s.w->layoutView()->tiles())
            if (t->ip() == ip)
                return t;
        return nullptr;
    };
    QPointer<LayoutPreviewIconWidget> tileBefore = errorTile();
    QVERIFY(tileBefore);
    fault = through(
        [&s] {
            QTreeWidget *tree = s.tree();
            QTreeWidgetItem *single = s.treeItem(QStringLiteral("127.0.0.4"));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, treeLinePoint(tree, single));
            dropCurrentTreeLineAt(tree, treeLinePoint(tree, s.treeItem(QStringLiteral("Wall"))));
            QTreeWidgetItem *moved = s.w->projectorTree()->findProjectorItem(QStringLiteral("127.0.0.4"));
            return moved && moved->parent()->text(0) == QLatin1String("Wall");
        },
        [&s, &tileBefore, &errorTile] {
            // Saved: the single projector's line is in the wall's part of the file.
            QFile list(projectDir + QStringLiteral("/Projectors.csv"));
            const QByteArray saved = list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
            return !tileBefore && errorTile() && s.clickSettled()
                   && saved.indexOf("127.0.0.4") < saved.indexOf("Spare");
        });
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Drag: ") + fault));

    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    fault = through([&s] { return ProjectPath::openProject(s, QStringLiteral("Untitled.bdk"), false); },
                    answered(s.w->registry()->discoveryReplies()));
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Open: ") + fault));
    QTRY_VERIFY_WITH_TIMEOUT(statusCell(s, ip, StatusColumns::ErrorDesc).startsWith(QLatin1String("System FAN")), 20000);
    // Nothing was written to any projector.
    for (const QString &a : {QStringLiteral("127.0.0.2"), ip, QStringLiteral("127.0.0.4")})
        QVERIFY2(s.writes(a).isEmpty(), qPrintable(a + QLatin1Char(' ') + s.writes(a).join(QLatin1Char('|'))));
}

// The serial numbers and light hours the status table shows stay shown
// after the project is opened again (its list read anew), for every row.
void tst_UserPathRegistry::serialsAndHoursStayShownAfterOpen()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    const auto shown = [&s] {
        QStringList out;
        for (const QString &ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")})
            out << statusCell(s, ip, StatusColumns::SerialNumber) + QLatin1Char('/')
                       + statusCell(s, ip, StatusColumns::LightHours1);
        return out;
    };
    const auto complete = [&shown] {
        for (const QString &row : shown())
            if (row.startsWith(QLatin1Char('/')) || row.endsWith(QLatin1Char('/')))
                return false;
        return true;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(complete(), qPrintable(shown().join(QLatin1Char(' '))), 30000);
    const QStringList before = shown();

    QVERIFY(ProjectPath::openProject(s, QStringLiteral("Untitled.bdk"), false));
    // The list is read anew and its projectors searched again (the search
    // starts with the open); their rows come back with what is known of them.
    const auto rowsBack = [&s] {
        return !s.w->discovery()->isSearching() && !statusCell(s, QStringLiteral("127.0.0.2"), StatusColumns::IpAddress).isEmpty()
               && !statusCell(s, QStringLiteral("127.0.0.3"), StatusColumns::IpAddress).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowsBack(), 30000);
    QCOMPARE(shown(), before);
}

// Beside a projector that answers discovery stands one that does not: the
// program knows it from its status replies alone, its serial number from the
// reply to its catalogue's query ("OP SERIAL = ..."). After "Refresh status"
// each line of the list holds its projector's serial number, the same the
// status table shows, whichever reply told it.
void tst_UserPathRegistry::listShowsTheSerialOfEitherReply()
{
    SimProcess quiet;
    QVERIFY2(quiet.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--projector"),
                                QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}),
             qPrintable(quiet.failure()));
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2")},
                    "Group, Select, IP, Name, Col, Row, Port, Model\n"
                    "Wall,1,,,2,1\n"
                    " ,1,127.0.0.2,Left,0,0,7000,\n"
                    " ,1,127.0.0.3,Right,1,0,7000,QT-4K750\n"));
    QVERIFY(s.waitConnected(2));
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->discovery()->isSearching() && s.tree()->isEnabled(), 30000);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Refresh status")));
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    // Each projector's serial number: the model's sample number and the last
    // part of its address.
    const QStringList serials{QStringLiteral("QL1080S000789002"), QStringLiteral("QT750K1000123003")};
    const auto shown = [&s, &ips] {
        QStringList out;
        for (const QString &ip : ips) {
            QTreeWidgetItem *line = s.w->projectorTree()->findProjectorItem(ip);
            out << (line ? line->text(4) : QStringLiteral("<no line>")) + QLatin1Char('/')
                       + statusCell(s, ip, StatusColumns::SerialNumber);
        }
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{serials.at(0) + QLatin1Char('/') + serials.at(0),
                                                    serials.at(1) + QLatin1Char('/') + serials.at(1)}),
                              30000);
    // The quiet one never answered discovery: its serial number came from
    // its reply to the catalogue's query.
    QVERIFY(s.w->registry()->discovered(ips.at(1)).ip.isEmpty());
    QVERIFY2(quiet.receivedText(ips.at(1)).contains(QStringLiteral("\"op serial ?\\r\\n\"")),
             qPrintable(quiet.receivedText(ips.at(1)).join(QLatin1Char('|'))));
    // Questions only, to both.
    QVERIFY2(s.writes(ips.at(0)).isEmpty(), qPrintable(s.writes(ips.at(0)).join(QLatin1Char('|'))));
    for (const QByteArray &line : quiet.received(ips.at(1)))
        QVERIFY2(line.trimmed().endsWith('?'), line.constData());
}

QTEST_MAIN(tst_UserPathRegistry)
#include "tst_userpath_registry.moc"
