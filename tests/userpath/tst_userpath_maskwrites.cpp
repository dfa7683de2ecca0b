// The masks of a six-projector wall as a user works on one of them: leaving
// the Masking task (or its memory) with "Yes" to "Save changes to projector
// before leaving ?" writes the edited projector's mask, into the memory it
// was drawn in, and nothing to any other projector (one of which keeps an
// active mask the program never read), and building
// the task's views, at the first visit after a start, tells no projector
// anything. Every simulator's printout is read for what was set.
#include "MaskPath.h"
#include "WallPath.h"

#include "masking/MaskLayoutWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingWidget.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskScene.h"

using namespace UserPath;
using namespace MaskPath;

namespace {

const QString kEdited = QStringLiteral("127.0.0.3");
// Keeps memory 1 active, which the program never asks for.
const QString kActiveMask = QStringLiteral("127.0.0.5");

// Projector `ip` chosen in the tree, then "Masking": the grid with every
// view ready and idle, the projector's view current; null when it did not
// come so far.
MaskView *openMasking(Session &s, const QString &ip)
{
    if (!s.clickTree(ip) || !QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000)
        || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")))
        return nullptr;
    return shownViewOf(s, ip, Wall::addresses().size());
}

} // namespace

class tst_UserPathMaskWrites : public QObject
{
    Q_OBJECT
private slots:
    void leavingWritesOnlyTheEditedMask();
    void anotherMemoryWritesTheOneTheMaskWasDrawnIn();
    void buildingTheViewsSendsNothing();
};

void tst_UserPathMaskWrites::leavingWritesOnlyTheEditedMask()
{
    Session s;
    QVERIFY(Wall::start(s, {{kActiveMask, QStringLiteral(",preset=custom.masking=1")}}));
    MaskView *view = openMasking(s, kEdited);
    QVERIFY(view);
    MaskingWidget *panel = s.w->maskingWidget();
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    QVERIFY(memory);

    // The edited projector's memory "User 1", its top edge drawn down.
    Wall::Writes writes;
    writes.mark(s);
    chooseSlot(memory, 1);
    QTRY_COMPARE(view->slot(), Masking::Slot1);
    const QSize size = view->panelSize();
    drag(view, QPoint(size.width() / 2, 0), QPoint(size.width() / 2, size.height() / 5));
    QTRY_VERIFY(view->scene()->edge(Masking::Top)->startPoint().y() > size.height() / 10);
    QTRY_VERIFY(panel->needWrite());

    // "Color", and "Yes" to the question: the mask is written to its own
    // projector, and the notice names that projector alone.
    AnswerBoxes yes(boxSays(QStringLiteral("Save changes to projector before leaving ?")), QStringLiteral("Yes"));
    UnansweredBoxes unanswered(30000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Color"), kEdited));
    QCOMPARE(yes.texts().size(), 1);
    QTRY_VERIFY2_WITH_TIMEOUT(maskLines(s, kEdited).filter(QStringLiteral("written slot=101 ")).size() == 1,
                              qPrintable(maskLines(s, kEdited).join('\n')), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->maskLayoutWidget()->groupTransferRunning(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->needWrite(), 10000);
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));

    // No other projector was told anything: the active mask stays on.
    const QStringList others = writes.byOthersThan(s, {kEdited});
    QVERIFY2(others.isEmpty(), qPrintable(listFaults(others)));
    QVERIFY2(maskLines(s, kActiveMask).isEmpty(), qPrintable(maskLines(s, kActiveMask).join('\n')));
}

void tst_UserPathMaskWrites::anotherMemoryWritesTheOneTheMaskWasDrawnIn()
{
    Session s;
    QVERIFY(Wall::start(s));
    MaskView *view = openMasking(s, kEdited);
    QVERIFY(view);
    MaskingWidget *panel = s.w->maskingWidget();
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    const QSize size = view->panelSize();
    const auto written = [&] { return maskLines(s, kEdited).filter(QStringLiteral("written slot=101 ")).size(); };
    AnswerBoxes save(boxSays(QStringLiteral("Save changes to projector before leaving ?")), QStringLiteral("Yes"));
    UnansweredBoxes unanswered(30000);
    Wall::Writes writes;
    writes.mark(s);

    // "User 1" and back to "Off": the project names "Off". A mask drawn
    // there, then "User 1": "Yes", it is kept as that memory's; "Yes", it is
    // written there.
    chooseSlot(memory, 1);
    QTRY_COMPARE(view->slot(), Masking::Slot1);
    chooseSlot(memory, 0);
    QTRY_COMPARE(view->slot(), Masking::SlotNone);
    drag(view, QPoint(0, size.height() / 2), QPoint(size.width() / 5, size.height() / 2));
    QTRY_VERIFY(view->scene()->edge(Masking::Left)->startPoint().x() > size.width() / 10);
    const QString drawnOnOff = maskText(view);
    {
        AnswerBoxes keep(boxSays(QStringLiteral("no memory keeps it")), QStringLiteral("Yes"));
        chooseSlot(memory, 1);
        QTRY_COMPARE(keep.texts().size(), 1);
    }
    QTRY_COMPARE(save.texts().size(), 1);
    QTRY_VERIFY2_WITH_TIMEOUT(written() == 1, qPrintable(maskLines(s, kEdited).join('\n')), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->maskLayoutWidget()->groupTransferRunning(), 30000);
    QTRY_COMPARE(view->slot(), Masking::Slot1);
    QCOMPARE(maskText(view), drawnOnOff);

    // Edited on "User 1", then "User 2" with "Yes" to the question: the
    // mask goes into memory 1, where it was drawn; then the view shows
    // memory 2 (empty).
    drag(view, QPoint(size.width() / 2, 0), QPoint(size.width() / 2, size.height() / 5));
    QTRY_VERIFY(view->scene()->edge(Masking::Top)->startPoint().y() > size.height() / 10);
    const QString drawn = maskText(view);
    QTRY_VERIFY(panel->needWrite());
    chooseSlot(memory, 2);
    QTRY_COMPARE(save.texts().size(), 2);
    QTRY_VERIFY2_WITH_TIMEOUT(written() == 2, qPrintable(maskLines(s, kEdited).join('\n')), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->maskLayoutWidget()->groupTransferRunning(), 30000);
    QVERIFY2(maskLines(s, kEdited).filter(QStringLiteral("written slot=2")).isEmpty(),
             qPrintable(maskLines(s, kEdited).join('\n')));
    QTRY_COMPARE(view->slot(), Masking::Slot2);
    QCOMPARE(stored(kEdited, 1), drawn);
    QVERIFY(maskText(view) != drawn);
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
    const QStringList others = writes.byOthersThan(s, {kEdited});
    QVERIFY2(others.isEmpty(), qPrintable(listFaults(others)));
}

void tst_UserPathMaskWrites::buildingTheViewsSendsNothing()
{
    Session s;
    QVERIFY(Wall::start(s));
    // Two projectors' memories chosen: the project keeps them.
    for (const QString &ip : {QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5")}) {
        MaskView *view = openMasking(s, ip);
        QVERIFY2(view, qPrintable(ip));
        chooseSlot(s.w->maskingWidget()->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory")), 1);
        QTRY_COMPARE(view->slot(), Masking::Slot1);
        QTRY_VERIFY(!view->isBusy());
    }

    // The program starts anew on the same project: the first visit builds
    // a view for every projector, each showing the memory the project
    // keeps, and tells none of them anything.
    s.w.reset();
    s.w = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QVERIFY(s.waitConnected(Wall::addresses().size()));
    Wall::Writes writes;
    writes.mark(s);
    QVERIFY(openMasking(s, kEdited));
    MaskLayoutWidget *grid = s.w->maskLayoutWidget();
    QCOMPARE(grid->findMaskViewByIP(QStringLiteral("127.0.0.4"))->slot(), Masking::Slot1);
    QCOMPARE(grid->findMaskViewByIP(QStringLiteral("127.0.0.5"))->slot(), Masking::Slot1);
    const QStringList wrote = writes.byOthersThan(s, {});
    QVERIFY2(wrote.isEmpty(), qPrintable(listFaults(wrote)));
}

QTEST_MAIN(tst_UserPathMaskWrites)
#include "tst_userpath_maskwrites.moc"
