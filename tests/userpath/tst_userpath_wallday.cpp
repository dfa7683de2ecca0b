// A working day on one projector of a six-projector wall, as a user spends
// it: every task of the "Adjust" page on its first visit and on the next,
// a click on a control right after a task opens, a warp and a mask edited
// and left with "Yes" to "Save changes to projector before leaving ?", the
// projector moved into a group of its own and that group's input changed.
// The other five simulators' printouts must show no line that sets
// something.
#include "CustomWarpPath.h"
#include "MaskPath.h"
#include "WallPath.h"
#include "../support/TreeDrag.h"

#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoWidget.h"
#include "lens/LensMainWidget.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingWidget.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskScene.h"
#include "others/OthersWidget.h"
#include "settings/GroupSettingsWidget.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

using namespace UserPath;

namespace {

const QString kEdited = QStringLiteral("127.0.0.3");
const QString kQuestion = QStringLiteral("Save changes to projector before leaving ?");
// The group the edited projector is moved into, empty at the start.
const QString kSolo = QStringLiteral("Solo");
// A model whose inputs include "DisplayPort".
const QString kOffersDisplayPort = QStringLiteral("127.0.0.4");

bool startWall(Session &s)
{
    s.simTftp = true;
    return s.start(Wall::projectors(), Wall::list() + kSolo.toLatin1() + ",1,,,1,1\n")
           && s.waitConnected(Wall::addresses().size());
}

// The task panel a task of the "Adjust" page shows, once made.
TaskPanel *panelOf(Session &s, const QString &task)
{
    if (TaskPanel *panel = adjustTaskPanel(s.w.get(), task))
        return panel;
    if (task == QLatin1String("Blend"))
        return s.w->findChild<EdgeWidget *>();
    if (task == QLatin1String("Geometry"))
        return s.w->findChild<GeoWidget *>();
    if (task == QLatin1String("Common"))
        return s.w->findChild<OthersWidget *>();
    return nullptr;
}

// The widgets of type T in the docks a task's panels show in.
template<typename T>
QList<T *> inTaskDocks(Session &s)
{
    QList<T *> found;
    for (const QString &dock : {QStringLiteral("Settings"), QStringLiteral("CommonSettings")})
        if (auto *d = s.w->findChild<QDockWidget *>(dock))
            found += d->findChildren<T *>();
    return found;
}

// A click on the up arrow of the first spin box the task dock shows, as a
// user clicks it; false when none shows.
bool clickFirstSpinArrow(Session &s)
{
    for (QAbstractSpinBox *spin : inTaskDocks<QAbstractSpinBox>(s)) {
        if (!spin->isVisible() || spin->visibleRegion().isEmpty())
            continue;
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.buttonSymbols = spin->buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        QTest::mouseClick(spin, Qt::LeftButton, {}, up.isValid() ? up.center() : QPoint(spin->width() - 4, 4));
        return true;
    }
    return false;
}

// A click on the up arrow of `spin`, where the user clicks it.
void clickUp(QSpinBox *spin)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    QTest::mouseClick(spin, Qt::LeftButton, {},
                      spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center());
}

// With BEAMDESK_SCREENSHOT_DIR set, pictures of the window as it is now in
// the three themes, named `name`-theme<N>.png; the window is left in the
// theme it had. Only posted events are taken in meanwhile: no answer, no
// timer moves the panel on between the pictures.
void shootThemes(Session &s, const QString &name)
{
    const QString dir = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    const int was = s.w->settings().theme();
    for (int theme = 0; theme < 3; ++theme) {
        putThemeInForce(s.w.get(), theme);
        QCoreApplication::sendPostedEvents();
        s.w->grab().save(QStringLiteral("%1/%2-theme%3.png").arg(dir, name).arg(theme));
    }
    putThemeInForce(s.w.get(), was);
    QCoreApplication::sendPostedEvents();
}

// Whether a widget became enabled (true) or disabled (false), each time
// its state (or a parent's) changed.
class EnabledLog : public QObject
{
public:
    explicit EnabledLog(QWidget *widget) : mWidget(widget) { widget->installEventFilter(this); }
    QList<bool> states() const { return mStates; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mWidget && event->type() == QEvent::EnabledChange)
            mStates << mWidget->isEnabled();
        return false;
    }

private:
    QWidget *mWidget;
    QList<bool> mStates;
};

// The next entry of the task dock's first drop-down list a user can
// reach, chosen with the keyboard; false when none shows. Lists of the
// network's settings are left alone (they move the projector elsewhere).
bool chooseInFirstList(Session &s)
{
    for (QComboBox *box : inTaskDocks<QComboBox>(s)) {
        const QString name = box->objectName();
        if (!name.startsWith(QLatin1String("combobox")) || name.contains(QLatin1String("Network"))
            || name.contains(QLatin1String("DHCP")) || !box->isVisible() || !box->isEnabled()
            || box->visibleRegion().isEmpty() || box->count() < 2)
            continue;
        box->setFocus();
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        return true;
    }
    return false;
}

// The first control of task `task` a user clicks: the lens nudged up and
// stopped, the blend switched, else the up arrow of the task dock's first
// spin box or its first list's next entry. False when none shows.
bool clickControl(Session &s, const QString &task)
{
    if (task == QLatin1String("Lens")) {
        auto *view = s.w->findChild<LensMainWidget *>();
        auto *up = view ? view->findChild<QPushButton *>(QStringLiteral("pushbuttonUpNudge")) : nullptr;
        auto *stop = view ? view->findChild<QPushButton *>(QStringLiteral("pushbuttonNudgeStop")) : nullptr;
        if (!up || !stop || !up->isVisible())
            return false;
        QTest::mouseClick(up, Qt::LeftButton);
        if (QTest::qWaitFor([stop] { return stop->isEnabled(); }, 3000))
            QTest::mouseClick(stop, Qt::LeftButton);
        return true;
    }
    if (task == QLatin1String("Common"))
        return chooseInFirstList(s);
    if (clickFirstSpinArrow(s))
        return true;
    if (task != QLatin1String("Blend"))
        return chooseInFirstList(s);
    // The blend's levels show once it is on: the switch clicked.
    auto *blend = s.w->findChild<EdgeWidget *>();
    auto *on = blend ? blend->findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend")) : nullptr;
    if (!on || !on->isVisible())
        return false;
    // The switch is drawn by its indicator, where the user clicks.
    QStyleOptionButton option;
    option.initFrom(on);
    QTest::mouseClick(on, Qt::LeftButton, {}, on->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, on).center());
    return true;
}

// Task `task` opened for the edited projector: a click right away on the
// first control it shows (taken or refused while the panel reads), then,
// once the panel has read the projector, another. What did not come, or
// empty.
QString openWithQuickClicks(Session &s, const QString &task, bool quick = true)
{
    std::unique_ptr<PanelReads> reads;
    if (TaskPanel *panel = panelOf(s, task))
        reads = std::make_unique<PanelReads>(panel);
    if (!s.clickRibbon(QStringLiteral("Adjust"), task))
        return task + QStringLiteral(": no ribbon button");
    // A panel made by the click is followed from then on.
    TaskPanel *panel = panelOf(s, task);
    if (!reads && panel)
        reads = std::make_unique<PanelReads>(panel);
    if (quick)
        clickControl(s, task);
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 15000))
        return task + QStringLiteral(": the panel did not show");
    if (!reads->wait(kEdited))
        return task + QStringLiteral(": the panel did not read ") + kEdited;
    if (auto *blend = qobject_cast<EdgeWidget *>(panel))
        if (!QTest::qWaitFor([blend] { return blendSettled(blend); }, 30000))
            return task + QStringLiteral(": the panel did not settle");
    if (auto *geo = qobject_cast<GeoWidget *>(panel))
        if (!QTest::qWaitFor([geo] { return geo->cmdMode() == GeoWidget::CmdModeNone; }, 15000))
            return task + QStringLiteral(": the panel did not settle");
    if (!clickControl(s, task))
        return task + QStringLiteral(": no control shows");
    if (!QTest::qWaitFor([panel] { return panel->cycle()->openBatchCount() == 0; }, 15000))
        return task + QStringLiteral(": the click's command did not end");
    return QString();
}

// "Geometry" (the projector on its keystone): once the panel has read the
// projector, its horizontal keystone clicked up; what did not come, or empty.
QString openGeometryClickingKeystone(Session &s)
{
    const int before = s.received(kEdited).size();
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")))
        return QStringLiteral("Geometry: no ribbon button");
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    auto *spin = basic ? basic->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneH")) : nullptr;
    if (!geo || !spin
        || !QTest::qWaitFor(
            [&] {
                return spin->isVisible() && spin->isEnabled()
                       && !s.received(kEdited).mid(before).filter(QStringLiteral("keystoneh ?")).isEmpty()
                       && basic->cmdMode() == BasicWarpWidget::CmdModeNone && geo->cmdMode() == GeoWidget::CmdModeNone;
            },
            20000))
        return QStringLiteral("Geometry: the keystone was not read; the projector was sent:\n")
               + s.received(kEdited).mid(before).join(QLatin1Char('\n'));
    const int sent = s.received(kEdited).size();
    clickUp(spin);
    if (!QTest::qWaitFor([&] { return !Wall::writes(s, kEdited, sent).isEmpty(); }, 10000))
        return QStringLiteral("Geometry: the keystone click sent nothing");
    return QTest::qWaitFor([&] { return basic->cmdMode() == BasicWarpWidget::CmdModeNone; }, 10000)
               ? QString()
               : QStringLiteral("Geometry: the keystone's command did not end");
}

// The masking task with the edited projector's view ready; its view.
MaskView *openMasking(Session &s)
{
    return s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")) ? MaskPath::shownViewOf(s, kEdited)
                                                                             : nullptr;
}

// The edited projector's mask in memory "User 1", its top edge drawn down
// by `by` of its height; the mask is to be written.
bool drawMask(Session &s, MaskView *view, int by)
{
    auto *memory = s.w->maskingWidget()->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    if (!memory)
        return false;
    if (view->slot() != Masking::Slot1) {
        MaskPath::chooseSlot(memory, 1);
        if (!QTest::qWaitFor([view] { return view->slot() == Masking::Slot1 && !view->isBusy(); }, 10000))
            return false;
    }
    const QSize size = view->panelSize();
    const qreal before = view->scene()->edge(Masking::Top)->startPoint().y();
    MaskPath::drag(view, QPoint(size.width() / 2, int(before)), QPoint(size.width() / 2, size.height() / by));
    return QTest::qWaitFor([&] { return view->scene()->edge(Masking::Top)->startPoint().y() != before; }, 5000)
           && QTest::qWaitFor([&] { return s.w->maskingWidget()->needWrite(); }, 5000);
}

// The custom warp of the edited projector in memory "User 1", a node
// dragged: played on the projector, to be written.
bool editWarp(Session &s)
{
    CustomWarpItem *editor = openCustomWarp(s, kEdited);
    CustomWarpWidget *panel = shownPanel(s);
    if (!editor || !panel || !editorIdle(editor))
        return false;
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    if (memory->currentText() != QLatin1String("User 1")
        && !pickMemory(s, panel, QStringLiteral("User 1"), 1, kEdited))
        return false;
    if (!editorIdle(editor))
        return false;
    const int plays = warpLines(s, kEdited).filter(QStringLiteral(" play file=")).size();
    return dragNode(editor, 1, 1, QPoint(25, 0))
           && QTest::qWaitFor([&] { return warpLines(s, kEdited).filter(QStringLiteral(" play file=")).size() > plays; },
                              15000)
           && editorIdle(editor) && s.w->findChild<GeoWidget *>()->needWrite(kEdited);
}

// The group "Solo" chosen in the tree, its input set to the first entry
// starting with `input` other than the one shown: the edited projector, the
// group's only one, is told so. What did not come, or empty.
QString setSoloInput(Session &s, const QString &input, const QString &ip = kEdited)
{
    // Groups are worked on from the management page.
    if (!s.openPage(QStringLiteral("Management")) || !s.clickTree(kSolo))
        return QStringLiteral("the group's line was not clicked");
    auto *group = s.w->findChild<GroupSettingsWidget *>();
    auto *box = group ? group->findChild<QComboBox *>(QStringLiteral("comboboxInput")) : nullptr;
    if (!box || !QTest::qWaitFor([box] { return box->isVisible() && box->isEnabled(); }, 10000))
        return QStringLiteral("the group's input is not offered");
    QStringList items;
    int index = -1;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
        if (index < 0 && box->itemText(i).startsWith(input) && i != box->currentIndex())
            index = i;
    }
    const int before = s.received(ip).size();
    if (index < 0 || !pickFromList(box, box->itemText(index)))
        return QStringLiteral("not picked from: ") + items.join(QStringLiteral(", "));
    const QString picked = box->itemText(index);
    if (!QTest::qWaitFor([&] { return !Wall::writes(s, ip, before).isEmpty(); }, 15000))
        return QStringLiteral("\"%1\" sent nothing to %2").arg(picked, ip);
    return QString();
}

// Projector `ip` dragged from the wall onto "Solo".
bool moveToSolo(Session &s, const QString &ip = kEdited)
{
    QTreeWidget *tree = s.tree();
    QTreeWidgetItem *item = s.treeItem(ip);
    QTreeWidgetItem *solo = s.treeItem(kSolo);
    if (!item || !solo)
        return false;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    if (!s.clickSettled())
        return false;
    dropCurrentTreeLineAt(tree, treeLinePoint(tree, s.treeItem(kSolo)));
    return QTest::qWaitFor([&] { return s.treeItem(ip) && s.treeItem(ip)->parent() == s.treeItem(kSolo); },
                           10000);
}

} // namespace

class tst_UserPathWallDay : public QObject
{
    Q_OBJECT
private slots:
    void aDayOnOneProjectorWritesNoOther();
    void geometryClickedRightAfterItOpens();
    void groupInputDisplayPort();
};

void tst_UserPathWallDay::aDayOnOneProjectorWritesNoOther()
{
    Session s;
    QVERIFY(startWall(s));
    Wall::Writes writes;
    writes.mark(s);
    AnswerBoxes yes(boxSays(kQuestion), QStringLiteral("Yes"));
    UnansweredBoxes unanswered(30000);
    const auto others = [&](const QString &step) {
        const QStringList wrote = writes.byOthersThan(s, {kEdited});
        return wrote.isEmpty() ? QString() : step + QStringLiteral(":\n") + listFaults(wrote);
    };
    QVERIFY(s.clickTree(kEdited));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);

    const QStringList tasks{QStringLiteral("Picture"), QStringLiteral("Lens"),    QStringLiteral("Blend"),
                            QStringLiteral("Color"),   QStringLiteral("Common")};
    int asked = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        for (const QString &task : tasks) {
            const QString step = QStringLiteral("visit %1, %2").arg(visit).arg(task);
            const QString fault = openWithQuickClicks(s, task);
            QVERIFY2(fault.isEmpty(), qPrintable(step + QStringLiteral(": ") + fault));
            const QString wrote = others(step);
            QVERIFY2(wrote.isEmpty(), qPrintable(wrote));
        }

        // Geometry: on the first visit the panel's keystone, read, clicked;
        // then the custom warp edited, and the next task answered "Yes": the
        // warp is written.
        if (visit == 1) {
            const QString fault = openGeometryClickingKeystone(s);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QVERIFY2(editWarp(s), qPrintable(QString::number(visit)));
        QString fault;
        const int warpsWritten = warpLines(s, kEdited).filter(QStringLiteral(" written slot=1 ")).size();
        fault = openWithQuickClicks(s, QStringLiteral("Picture"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++asked;
        QTRY_COMPARE(yes.texts().size(), asked);
        QTRY_VERIFY_WITH_TIMEOUT(warpLines(s, kEdited).filter(QStringLiteral(" written slot=1 ")).size()
                                     == warpsWritten + 1,
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.w->findChild<GeoWidget *>()->needWrite(), 30000);
        QString wrote = others(QStringLiteral("visit %1, the geometry left with Yes").arg(visit));
        QVERIFY2(wrote.isEmpty(), qPrintable(wrote));

        // Masking: a mask drawn, "Color" answered "Yes": it is written.
        MaskView *view = openMasking(s);
        QVERIFY2(view, qPrintable(QString::number(visit)));
        QVERIFY(drawMask(s, view, visit == 1 ? 5 : 4));
        const int masksWritten = MaskPath::maskLines(s, kEdited).filter(QStringLiteral("written slot=101 ")).size();
        fault = openWithQuickClicks(s, QStringLiteral("Color"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++asked;
        QTRY_COMPARE(yes.texts().size(), asked);
        QTRY_VERIFY_WITH_TIMEOUT(MaskPath::maskLines(s, kEdited).filter(QStringLiteral("written slot=101 ")).size()
                                     == masksWritten + 1,
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.w->maskLayoutWidget()->groupTransferRunning(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.w->maskingWidget()->needWrite(), 10000);
        wrote = others(QStringLiteral("visit %1, the masking left with Yes").arg(visit));
        QVERIFY2(wrote.isEmpty(), qPrintable(wrote));
    }

    // The projector moved into a group of its own while the masking task
    // shows: the views made again send nothing, to it either.
    QVERIFY(s.clickTree(kEdited));
    QVERIFY(openMasking(s));
    Wall::Writes moved;
    moved.mark(s);
    QVERIFY(moveToSolo(s));
    QVERIFY(s.clickTree(kEdited));
    QVERIFY(openMasking(s));
    const QStringList byMove = moved.byOthersThan(s, {});
    QVERIFY2(byMove.isEmpty(), qPrintable(listFaults(byMove)));

    // The group's input: its one projector is told, no other.
    const QString input = setSoloInput(s, QStringLiteral("HDMI"));
    QVERIFY2(input.isEmpty(), qPrintable(input));
    const QString wrote = others(QStringLiteral("the group's input"));
    QVERIFY2(wrote.isEmpty(), qPrintable(wrote));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

// Geometry opened on a fresh start, its horizontal keystone clicked at once,
// at a user's pace. While the panel reads (the multi view's build points it
// at each projector of the group in turn) it shows busy: its arrow disabled
// under a busy cursor, and the clicks send nothing to anyone. Once it has
// read the chosen projector it takes input and stays so: eight clicks are
// written to that projector alone, in order, up to the value they make.
// Fails while such clicks reach the projectors shown before (.4 and .6 were
// sent "*warp.keystoneh = 1" and "op blanking.top = 1"), or while the panel
// looks ready and drops them.
void tst_UserPathWallDay::geometryClickedRightAfterItOpens()
{
    Session s;
    QVERIFY(startWall(s));
    QVERIFY(s.clickTree(kEdited));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    for (const QString &task : {QStringLiteral("Lens"), QStringLiteral("Blend")})
        QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), task));
    Wall::Writes writes;
    writes.mark(s);
    const int asked = s.received(kEdited).size();
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *geo = s.w->findChild<GeoWidget *>();
    auto *basic = s.w->findChild<BasicWarpWidget *>();
    QSpinBox *spin = basic ? basic->findChild<QSpinBox *>(QStringLiteral("spinboxKeystoneH")) : nullptr;
    QVERIFY(geo && spin);
    EnabledLog shown(spin);
    auto *busyNote = geo->findChild<QLabel *>(QStringLiteral("labelBusy"));

    // The arrow the user sees disabled: the clicks reach no projector.
    int busyClicks = 0;
    for (; busyClicks < 8 && !spin->isEnabled(); ++busyClicks) {
        QVERIFY2(geo->cursor().shape() == Qt::BusyCursor, "the panel ignores input without a busy cursor");
        QVERIFY2(busyNote && busyNote->isVisible(), "the panel ignores input without saying it is busy");
        if (busyClicks == 0)
            shootThemes(s, QStringLiteral("geometry-busy"));
        clickUp(spin);
        QTest::qWait(100); // the pace of a user's clicks, not a wait for anything
    }
    QVERIFY2(busyClicks > 0, "the panel took input before it had read its projector");
    QStringList wrote = writes.byOthersThan(s, {});
    QVERIFY2(wrote.isEmpty(), qPrintable(listFaults(wrote)));

    // It takes input once it has read the chosen projector, not before.
    QTRY_VERIFY_WITH_TIMEOUT(spin->isEnabled(), 30000);
    QVERIFY2(!s.received(kEdited).mid(asked).filter(QStringLiteral("keystoneh ?")).isEmpty(),
             "the panel took input before it read the chosen projector");
    QTRY_VERIFY_WITH_TIMEOUT(spin->isVisible() && spin->isEnabled() && geo->cursor().shape() != Qt::BusyCursor
                                 && !busyNote->isVisible()
                                 && basic->selectedIP() == kEdited
                                 && basic->cmdMode() == BasicWarpWidget::CmdModeNone
                                 && geo->cmdMode() == GeoWidget::CmdModeNone,
                             30000);
    wrote = writes.byOthersThan(s, {});
    QVERIFY2(wrote.isEmpty(), qPrintable(listFaults(wrote)));
    shootThemes(s, QStringLiteral("geometry-ready"));
    const int start = spin->value();
    for (int click = 0; click < 8; ++click) {
        QVERIFY2(spin->isEnabled(), qPrintable(QStringLiteral("the panel went busy again before click %1").arg(click + 1)));
        clickUp(spin);
        QTest::qWait(100); // the pace of a user's clicks
    }
    QCOMPARE(spin->value(), start + 8);
    const QString last = QStringLiteral("op warp_keystoneh = %1").arg(start + 8);
    QTRY_VERIFY_WITH_TIMEOUT(writes.by(s, kEdited).contains(last), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(basic->cmdMode() == BasicWarpWidget::CmdModeNone, 10000);
    // In order, each a step up, the last the value eight clicks make.
    int previous = start;
    for (const QString &line : writes.by(s, kEdited)) {
        QVERIFY2(line.startsWith(QLatin1String("op warp_keystoneh = ")), qPrintable(line));
        const int value = line.section(QLatin1Char('='), 1).trimmed().toInt();
        QVERIFY2(value > previous && value <= start + 8, qPrintable(line));
        previous = value;
    }
    QCOMPARE(previous, start + 8);
    wrote = writes.byOthersThan(s, {kEdited});
    QVERIFY2(wrote.isEmpty(), qPrintable(listFaults(wrote)));
    // Ready once, it stayed ready: no click could fall into a busy gap.
    QVERIFY2(!shown.states().mid(shown.states().indexOf(true)).contains(false),
             "the panel went busy again after it took input");
}

// The edited projector in a group of its own, the group's input set to
// "DisplayPort": the projector is told, no other. Fails while the group's
// "DisplayPort" choice sends nothing.
void tst_UserPathWallDay::groupInputDisplayPort()
{
    Session s;
    QVERIFY(startWall(s));
    QVERIFY(moveToSolo(s, kOffersDisplayPort));
    Wall::Writes writes;
    writes.mark(s);
    const QString input = setSoloInput(s, QStringLiteral("DisplayPort"), kOffersDisplayPort);
    QVERIFY2(input.isEmpty(), qPrintable(input));
    const QStringList wrote = writes.byOthersThan(s, {kOffersDisplayPort});
    QVERIFY2(wrote.isEmpty(), qPrintable(listFaults(wrote)));
}

QTEST_MAIN(tst_UserPathWallDay)
#include "tst_userpath_wallday.moc"
