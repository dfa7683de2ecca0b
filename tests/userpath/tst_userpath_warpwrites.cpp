// The custom warps of a six-projector wall as a user works on them: leaving
// the geometry task with "Yes" to "Save changes to projector before
// leaving ?" writes the edited projector's warp into its memory (also a
// memory the panel read from the projector) and nothing to any other
// projector; the group's "Write to projectors" writes the projectors whose
// memory the project names and sends the others nothing, neither a warp nor
// a network mode. Every simulator's printout is read for what was set.
#include "CustomWarpPath.h"
#include "WallPath.h"

#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"

#include <QProgressDialog>

using namespace UserPath;

namespace {

const QString kFirst = QStringLiteral("127.0.0.2");
const QString kEdited = QStringLiteral("127.0.0.3");
const QString kQuestion = QStringLiteral("Save changes to projector before leaving ?");

// The custom warp of `ip` in the single view with memory `text` picked.
CustomWarpItem *customWarpWithMemory(Session &s, const QString &ip, const QString &text, int slot)
{
    CustomWarpItem *editor = openCustomWarp(s, ip);
    CustomWarpWidget *panel = shownPanel(s);
    auto *memory = panel ? panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory")) : nullptr;
    const int before = s.received(ip).size();
    if (!editor || !memory || !pickFromList(memory, text)
        || !QTest::qWaitFor(
            [&] { return s.received(ip).mid(before).contains(QStringLiteral("op custom_warp = %1").arg(slot)); }, 5000))
        return nullptr;
    return editorIdle(editor) ? editor : nullptr;
}

// A node of the editor dragged: the warp is played on its projector, not
// written. Empty when so, otherwise the step that did not come.
QString editWarp(Session &s, CustomWarpItem *editor, const QString &ip)
{
    // The play goes through a file transfer: on a busy machine it may take
    // long; the waits end as soon as it is there.
    const int plays = warpLines(s, ip).filter(QStringLiteral(" play file=")).size();
    if (!dragNode(editor, 1, 1, QPoint(30, 0)))
        return QStringLiteral("the node did not move");
    if (!QTest::qWaitFor([&] { return warpLines(s, ip).filter(QStringLiteral(" play file=")).size() > plays; },
                         60000))
        return QStringLiteral("no play reached %1").arg(ip);
    if (!editorIdle(editor))
        return QStringLiteral("the editor did not come to rest");
    if (!s.w->findChild<GeoWidget *>()->needWrite(ip))
        return QStringLiteral("the panel holds no change to write to %1").arg(ip);
    return QString();
}

// The geometry views' write has ended and said so.
bool writeOver(Session &s)
{
    return QTest::qWaitFor(
        [&] {
            for (WarpSlotSequence *sequence : s.w->findChildren<WarpSlotSequence *>())
                if (sequence->running() || sequence->progressDialog()->isVisible())
                    return false;
            return true;
        },
        60000);
}

// The text of the write's box (a problem box, then closed with its "OK",
// or the notice that closes by itself).
QString saidByTheWrite()
{
    QString text;
    QPointer<QWidget> problem;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || !top->objectName().startsWith(QLatin1String("warpTransfer")))
                    continue;
                if (top->objectName() == QLatin1String("warpTransferProblem"))
                    problem = top;
                for (QLabel *l : top->findChildren<QLabel *>())
                    if (l->isVisible() && l->text().size() > text.size())
                        text = l->text();
            }
            return !text.isEmpty();
        },
        15000);
    if (problem)
        if (QAbstractButton *ok = buttonByText(problem, QStringLiteral("Ok")))
            QTest::mouseClick(ok, Qt::LeftButton);
    return text;
}

// The projector chosen in the tree and shown by the geometry task's single
// view (on its custom warp): its stored warp is loaded (the panel then asks
// the projector for its memory), the answer is in and its editor idle.
CustomWarpItem *shownEditorOf(Session &s, const QString &ip)
{
    const QString memoryAsked = QStringLiteral("op custom_warp ?");
    const int asked = s.received(ip).filter(memoryAsked).size();
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    if (view && view->isVisible() && view->currentEditor() && view->currentEditor()->data().mProjIP == ip)
        return editorIdle(view->currentEditor()) ? view->currentEditor() : nullptr;
    const bool shown = view && view->isVisible() ? s.clickTree(ip) : openCustomWarp(s, ip) != nullptr;
    view = s.w->findChild<CustomWarpSingleMain *>();
    if (!shown
        || !QTest::qWaitFor(
            [&] {
                return view->currentEditor() && view->currentEditor()->data().mProjIP == ip
                       && s.received(ip).filter(memoryAsked).size() > asked
                       && s.w->findChild<CustomWarpWidget *>()->pendingReply() == 0;
            },
            20000))
        return nullptr;
    return editorIdle(view->currentEditor()) ? view->currentEditor() : nullptr;
}

// How far the last warp the projector took bends the picture.
int lastBend(Session &s, const QString &ip)
{
    const QList<int> bends = bendsTaken(s, ip);
    return bends.isEmpty() ? 0 : bends.last();
}

// "Picture", with "Yes" to the question: the leave's write ends, it wrote
// the edited projector's memory `slot`, its box names that projector alone
// and no other projector was sent anything since `writes` was marked. What
// went otherwise, a line each.
QStringList leaveWritingEdits(Session &s, int slot, const Wall::Writes &writes)
{
    AnswerBoxes yes(boxSays(kQuestion), QStringLiteral("Yes"));
    UnansweredBoxes unanswered(30000);
    const int writtenBefore = warpLines(s, kEdited).filter(QStringLiteral(" written slot=%1 ").arg(slot)).size();
    if (!openAdjustTask(s, QStringLiteral("Picture"), QString()))
        return {QStringLiteral("the picture task was not reached")};
    QStringList faults;
    if (yes.texts().size() != 1)
        faults << QStringLiteral("asked %1 times").arg(yes.texts().size());
    if (!writeOver(s))
        faults << QStringLiteral("the write did not end");
    const QString said = saidByTheWrite();
    if (warpLines(s, kEdited).filter(QStringLiteral(" written slot=%1 ").arg(slot)).size() != writtenBefore + 1)
        faults << QStringLiteral("memory %1 not written once:").arg(slot) << warpLines(s, kEdited);
    if (!said.startsWith(QStringLiteral("Written to the projectors: %1.").arg(kEdited)) || said.contains('\n'))
        faults << QStringLiteral("the write said: ") + said;
    if (s.w->findChild<GeoWidget *>()->needWrite())
        faults << QStringLiteral("changes still unwritten");
    if (!unanswered.none())
        faults << unanswered.texts();
    return faults + writes.byOthersThan(s, {kEdited});
}

} // namespace

class tst_UserPathWarpWrites : public QObject
{
    Q_OBJECT
private slots:
    void leavingWritesOnlyTheEditedWarp();
    void leavingWritesTheMemoryReadFromTheProjector();
    void groupWriteSendsNothingToProjectorsItLeavesOut();
};

void tst_UserPathWarpWrites::leavingWritesOnlyTheEditedWarp()
{
    Session s;
    QVERIFY(Wall::start(s));
    // The first projector's memory "User 1" is in the project, its warp as it is.
    QVERIFY(customWarpWithMemory(s, kFirst, QStringLiteral("User 1"), 1));
    QVERIFY(customWarpWithMemory(s, kEdited, QStringLiteral("User 1"), 1));
    // Two visits of the task: each time the warp is edited, the first
    // projector is shown again (the view's editor is its own then), and the
    // task is left with "Yes".
    int bendBefore = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        CustomWarpItem *editor = shownEditorOf(s, kEdited);
        QVERIFY(editor);
        {
            const QString why = editWarp(s, editor, kEdited);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        const int bend = lastBend(s, kEdited);
        QVERIFY2(bend > 0 && bend != bendBefore, qPrintable(QStringLiteral("bend %1, before %2").arg(bend).arg(bendBefore)));
        bendBefore = bend;
        QVERIFY(shownEditorOf(s, kFirst));
        Wall::Writes writes;
        writes.mark(s);

        // The edited projector's warp, as it was edited, goes into its
        // memory; nothing goes to any other projector: not the first one's
        // warp, not a network mode.
        const QStringList faults = leaveWritingEdits(s, 1, writes);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("visit %1:\n").arg(visit) + listFaults(faults)));
        QCOMPARE(lastBend(s, kEdited), bend);
    }
}

void tst_UserPathWarpWrites::leavingWritesTheMemoryReadFromTheProjector()
{
    // The edited projector is on its custom warp in memory 2: the panel reads
    // that from it; the project names no memory for it.
    Session s;
    QVERIFY(Wall::start(s, {{kEdited, QStringLiteral(",preset=active_warp=5,preset=custom_warp=2")}}));
    CustomWarpItem *editor = openCustomWarp(s, kEdited);
    QVERIFY(editor);
    CustomWarpWidget *panel = shownPanel(s);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QTRY_COMPARE(memory->currentText(), QStringLiteral("User 2"));
    QTRY_COMPARE(editor->data().mWarpSlot, 2);
    QVERIFY(editorIdle(editor));
    Wall::Writes writes;
    writes.mark(s);
    {
        const QString why = editWarp(s, editor, kEdited);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // The edit is written into the memory the user saw.
    const QStringList faults = leaveWritingEdits(s, 2, writes);
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

void tst_UserPathWarpWrites::groupWriteSendsNothingToProjectorsItLeavesOut()
{
    // Three projectors on their custom warps, the one in standby among them;
    // the user picks the memory of one of them in the multi view.
    Session s;
    const QString standby = QStringLiteral("127.0.0.6");
    QVERIFY(Wall::start(s, {{kFirst, QStringLiteral(",preset=active_warp=5")},
                            {kEdited, QStringLiteral(",preset=active_warp=5")},
                            {standby, QStringLiteral(",preset=active_warp=5")}}));
    QVERIFY(s.clickTree(kEdited));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view && view->isVisible() && view->editors().size() == Wall::addresses().size()
                                 && view->findEditor(kEdited)->isVisible(),
                             30000);
    QVERIFY(pickMemoryOf(s, kEdited, QStringLiteral("User 2"), 2));
    Wall::Writes writes;
    writes.mark(s);

    // The view's "Write to projectors": the projector whose memory the
    // project names is written; the other five (on the custom warp or not,
    // in standby, in error) are left out and hear nothing.
    UnansweredBoxes unanswered(30000);
    QToolButton *write = toolButtonByTip(view, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(warpLines(s, kEdited).filter(QStringLiteral(" written slot=2 ")).size() == 1, 60000);
    QVERIFY(writeOver(s));
    const QString said = saidByTheWrite();
    QVERIFY2(said.contains(QStringLiteral("Written to the projectors: %1.").arg(kEdited)), qPrintable(said));
    for (const QString &ip : Wall::addresses())
        QVERIFY2(ip == kEdited
                     || said.contains(QStringLiteral("Left out %1: No custom warp memory is chosen for it in the project.").arg(ip)),
                 qPrintable(said));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
    const QStringList others = writes.byOthersThan(s, {kEdited});
    QVERIFY2(others.isEmpty(), qPrintable(listFaults(others)));
}

QTEST_MAIN(tst_UserPathWarpWrites)
#include "tst_userpath_warpwrites.moc"
