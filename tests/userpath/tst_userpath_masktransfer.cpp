// Masks to and from a projector as a user does it: the ribbon's "Masking"
// button, a memory chosen in the panel's list, a mask drawn with the mouse
// and written with "Write to projector", read back with "Read from
// projector", previewed while it is edited, its nodes shown on the projector,
// aligned over the projector's warp in the alignment view (a point added
// there from its menu) before it is written again, and a second memory
// written beside the first. What the projector received is read from the
// simulator.
#include "MaskPath.h"
#include "UserPath.h"

#include "masking/MaskDocument.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskUtils.h"
#include "masking/MaskView.h"
#include "masking/MaskingWidget.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskScene.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpScene.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

using namespace UserPath;

namespace {

QToolButton *panelButton(MaskingWidget *panel, const QString &toolTip)
{
    for (QToolButton *b : panel->findChildren<QToolButton *>())
        if (b->toolTip() == toolTip)
            return b;
    return nullptr;
}

void send(QGraphicsView *g, QEvent::Type type, const QPointF &scenePos, Qt::MouseButtons buttons,
          Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = g->mapFromScene(scenePos);
    QMouseEvent e(type, QPointF(at), g->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
}

// A right click at a scene point and the entry `entry` of the menu it opens.
bool menuAt(QGraphicsView *g, const QPointF &scenePos, const QString &entry)
{
    const auto pick = whenMenuOpens(entry);
    send(g, QEvent::MouseButtonPress, scenePos, Qt::RightButton, Qt::RightButton);
    send(g, QEvent::MouseButtonRelease, scenePos, Qt::NoButton, Qt::RightButton);
    const QPoint at = g->mapFromScene(scenePos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
    QApplication::sendEvent(g->viewport(), &event);
    return pick->wait();
}

void dragScene(QGraphicsView *g, const QPointF &from, const QPointF &to)
{
    send(g, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        send(g, QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::LeftButton);
    send(g, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void clickScene(QGraphicsView *g, const QPointF &at)
{
    send(g, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(g, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void drag(MaskView *view, const QPoint &from, const QPoint &to)
{
    const QTransform t = view->scene()->panelToScene();
    dragScene(view->view(), t.map(QPointF(from)), t.map(QPointF(to)));
}

QString maskText(MaskView *view) { return MaskingJson::storeText(MaskingJson::toObject(view->document())); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of the masking box on the screen, empty while there is none.
QString maskingBoxText()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<CMsgBox *>(top);
        auto *title = box ? box->findChild<QLabel *>(QStringLiteral("label_WindowTitle")) : nullptr;
        auto *text = box ? box->findChild<QLabel *>(QStringLiteral("label_Text")) : nullptr;
        if (box && box->isVisible() && title && text && title->text() == QStringLiteral("Masking"))
            return text->text();
    }
    return QString();
}

} // namespace

class tst_UserPathMaskTransfer : public QObject
{
    Q_OBJECT
private slots:
    void writeReadPreviewNodesAlign();
    void groupWriteWithMemoryOff();
    void readsSayHowTheyEnded();
    void closingWritesTheMasksFirst();
};

void tst_UserPathMaskTransfer::writeReadPreviewNodesAlign()
{
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--tftp-dir"), s.dir.filePath(QStringLiteral("sim"))};
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    MaskLayoutWidget *grid = s.w->maskLayoutWidget();
    MaskingWidget *panel = s.w->maskingWidget();
    QTRY_VERIFY(grid->isVisible() && panel->isVisible());
    MaskView *left = grid->findMaskViewByIP(QStringLiteral("127.0.0.2"));
    QVERIFY(left);
    QTRY_VERIFY(left->isVisible() && left->scene()->isReady());
    QTRY_COMPARE(grid->currentView(), left);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    QVERIFY(memory);
    auto maskLines = [&s] {
        QStringList r;
        for (const QString &l : s.sim.lines())
            if (l.startsWith(QLatin1String("mask 127.0.0.2:")))
                r << l.section(QLatin1Char(' '), 2);
        return r;
    };

    // Memory "User 1": the projector is told.
    memory->setFocus();
    QTest::keyClick(memory, Qt::Key_Down);
    QTRY_COMPARE(left->slot(), Masking::Slot1);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().contains(QStringLiteral("slot 1")), 15000);

    // Draw the top edge down and write it.
    drag(left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    const QString drawn = maskText(left);
    QVERIFY(panel->needWrite());
    QTest::mouseClick(panelButton(panel, QStringLiteral("Write to projector")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(maskLines().filter(QStringLiteral("written slot=101 ")).size() == 1,
                              qPrintable(maskLines().join(QLatin1Char('\n'))), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->needWrite(), 15000);
    // The projector found both files made for its panel.
    const QSize panelSize = left->panelSize();
    const QString size = QStringLiteral("%1x%2").arg(panelSize.width()).arg(panelSize.height());
    const QStringList afterWrite = maskLines();
    QVERIFY2(afterWrite.contains(QStringLiteral("tmpmask1.bmp ok 1-bit ") + size), qPrintable(afterWrite.join('\n')));
    QVERIFY(afterWrite.contains(QStringLiteral("tmpmask1.json ok project ") + size));
    QVERIFY(afterWrite.filter(QStringLiteral("written slot=1 ")).size() == 1);
    const QString simRoot = s.dir.filePath(QStringLiteral("sim/127.0.0.2"));
    QCOMPARE(readAll(simRoot + QStringLiteral("/tmpmask1.json")), readAll(tempMaskJsonPath(1)));

    // Reset here, read back from the projector: the drawn mask returns.
    QTest::mouseClick(panelButton(panel, QStringLiteral("Reset masking")), Qt::LeftButton);
    QTRY_VERIFY(maskText(left) != drawn);
    QTest::mouseClick(panelButton(panel, QStringLiteral("Read from projector")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().contains(QStringLiteral("serving file=DPM1.txt bytes=%1")
                                                      .arg(readAll(simRoot + QStringLiteral("/tmpmask1.json")).size())),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(maskText(left), drawn, 15000);

    // Preview on: an edit shows at once on the projector.
    auto *preview = panel->findChild<QCheckBox *>(QStringLiteral("checkBoxMaskPreview"));
    QVERIFY(preview);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY(preview->isChecked());
    drag(left, QPoint(0, 600), QPoint(200, 600));
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().contains(QStringLiteral("play file=tmpmask1.bmp")), 30000);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY(!preview->isChecked());

    // "View node": the node colours go out, then each edit's nodes.
    auto *viewNode = panel->findChild<QCheckBox *>(QStringLiteral("checkBoxViewNode"));
    QVERIFY(viewNode);
    QTest::mouseClick(viewNode, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().filter(QRegularExpression("^color 5 #[0-9a-f]{6},#[0-9a-f]{6}$")).size() >= 1,
                             30000);
    drag(left, QPoint(panelSize.width() - 1, 1000), QPoint(panelSize.width() - 240, 1000));
    QTRY_VERIFY_WITH_TIMEOUT(!maskLines().filter(QStringLiteral("nodes applied=")).isEmpty(), 30000);
    QVERIFY2(maskLines().filter(QRegularExpression("^cmdmasknode.txt ok nodes=\\d+$")).size() >= 1,
             qPrintable(maskLines().join('\n')));
    QTest::mouseClick(viewNode, Qt::LeftButton);
    QTRY_VERIFY(!viewNode->isChecked());

    // Align over the warp: "View Warp", then "Align Warp" in the view.
    MaskScene *scene = left->scene();
    clickScene(left->view(), scene->viewWarpButton()->scenePos() + QPointF(5, 5));
    QTRY_VERIFY(scene->alignWarpButton()->isVisible());
    clickScene(left->view(), scene->alignWarpButton()->scenePos() + QPointF(5, 5));
    MaskingAlignWarpWidget *align = s.w->maskingAlignWarpWidget();
    QTRY_VERIFY(align->isVisible());
    WarpScene *warp = align->scene();
    QTRY_VERIFY(warp->isReady());
    QCOMPARE(warp->edges(), left->edges());
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-align")));
    // The top edge's outline dragged down in the alignment view moves the mask itself.
    MaskEdge *top = left->scene()->edge(Masking::Top);
    const int before = top->startPoint().y();
    const QPointF onTop = warp->sceneOf(QPointF(1500, before));
    int hitEdge = -1;
    QVERIFY(warp->edgeAt(onTop, &hitEdge, nullptr, nullptr));
    QCOMPARE(hitEdge, int(Masking::Top));
    dragScene(align->view(), onTop, onTop + QPointF(0, 20));
    QTRY_VERIFY(top->startPoint().y() > before + 20);
    // "Edit points" from the view's menu, then "Add point" on the top edge:
    // the mask gains a point where the outline was clicked. (The view's fit
    // may change while a menu is open: the place is found anew each time.)
    const int points = top->controlPointCount();
    const auto onTopAt600 = [&] { return warp->sceneOf(QPointF(600, top->startPoint().y())); };
    QVERIFY(warp->edgeAt(onTopAt600(), &hitEdge, nullptr, nullptr));
    QCOMPARE(hitEdge, int(Masking::Top));
    QVERIFY(menuAt(align->view(), onTopAt600(), QStringLiteral("Edit points")));
    QVERIFY(MaskingAlignWarpWidget::editPointsMode());
    QVERIFY(menuAt(align->view(), onTopAt600(), QStringLiteral("Add point")));
    QTRY_COMPARE(top->controlPointCount(), points + 1);
    // Within the hit distance of four view pixels, in panel pixels.
    const double reach = 4.0 * panelSize.width() / qMax(1, align->view()->width()) + 1;
    QVERIFY2(std::any_of(top->controlPoints().begin(), top->controlPoints().end(),
                         [&](const QPoint &p) { return qAbs(p.x() - 600) <= reach; }),
             qPrintable(QStringLiteral("%1").arg(top->controlPoints().value(0).x())));
    // Back to the grid through the alignment view's own button, and written.
    clickScene(align->view(), warp->alignWarpButton()->scenePos() + QPointF(5, 5));
    QTRY_VERIFY(grid->isVisible());
    QTRY_VERIFY(panel->needWrite());
    QTest::mouseClick(panelButton(panel, QStringLiteral("Write to projector")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(maskLines().filter(QStringLiteral("written slot=101 ")).size() == 2,
                              qPrintable(maskLines().join(QLatin1Char('\n'))), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->needWrite(), 15000);
    QJsonObject written;
    QVERIFY(MaskingJson::parseText(readAll(simRoot + QStringLiteral("/tmpmask1.json")), written));
    QCOMPARE(MaskingJson::storeText(written), maskText(left));

    // The second memory: its own mask, written beside the first.
    const QByteArray first = readAll(simRoot + QStringLiteral("/tmpmask1.json"));
    memory->setFocus();
    QTest::keyClick(memory, Qt::Key_Down);
    QTRY_COMPARE(left->slot(), Masking::Slot2);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().contains(QStringLiteral("slot 2")), 15000);
    drag(left, QPoint(960, panelSize.height() - 1), QPoint(960, panelSize.height() - 150));
    QTRY_VERIFY(panel->needWrite());
    QTest::mouseClick(panelButton(panel, QStringLiteral("Write to projector")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines().filter(QStringLiteral("written slot=102 ")).size() == 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->needWrite(), 15000);
    QVERIFY(maskLines().contains(QStringLiteral("tmpmask2.json ok project ") + size));
    QVERIFY(MaskingJson::parseText(readAll(simRoot + QStringLiteral("/tmpmask2.json")), written));
    QCOMPARE(MaskingJson::storeText(written), maskText(left));
    QCOMPARE(readAll(simRoot + QStringLiteral("/tmpmask1.json")), first);
}

// The grid's "Write to projectors" while a projector's memory is "Off": that
// projector is told to show no mask (it has no memory to write), and the
// program says so beside what it wrote; with every memory "Off" it says that
// nothing was written.
void tst_UserPathMaskTransfer::groupWriteWithMemoryOff()
{
    const QString a = MaskPath::kFirst, b = MaskPath::kSecond;
    Session s;
    MaskPath::Masking2 m;
    QVERIFY(MaskPath::startKeepingFiles(s, MaskPath::twoImaging()) && MaskPath::openMasking(s, m));
    DeclineLeavingWrites noQuestions;
    auto maskLines = [&s](const QString &ip) { return MaskPath::maskLines(s, ip); };
    QAbstractButton *groupWrite = buttonByToolTip(m.grid, QStringLiteral("Write to projectors"));
    QVERIFY(groupWrite);

    // The left projector on "User 1" with a mask, the right one on "Off".
    m.memory->setFocus();
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    QCOMPARE(m.right->slot(), Masking::SlotNone);
    QTest::mouseClick(groupWrite, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(a).filter(QStringLiteral("written slot=101 ")).size() == 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(b).contains(QStringLiteral("slot 0")), 30000);
    QString said;
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QStringLiteral("Written to the projectors: %1.").arg(a))
                 && said.contains(QStringLiteral("Memory \"Off\" is chosen for %1:").arg(b))
                 && !said.contains(QLatin1String("Not written")),
             qPrintable(said));
    QVERIFY(maskLines(b).filter(QStringLiteral("written")).isEmpty());
    QWidget *box = QApplication::activeModalWidget();
    QVERIFY(box);
    QTest::mouseClick(buttonByText(box, QStringLiteral("Ok")), Qt::LeftButton);
    QTRY_VERIFY(maskingBoxText().isEmpty());

    // Both on "Off": both told, nothing written, and the program says so.
    m.memory->setFocus();
    QTest::keyClick(m.memory, Qt::Key_Up);
    QTRY_COMPARE(m.left->slot(), Masking::SlotNone);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(a).contains(QStringLiteral("slot 0")), 30000);
    const int offA = maskLines(a).count(QStringLiteral("slot 0")), offB = maskLines(b).count(QStringLiteral("slot 0"));
    const int writes = maskLines(a).filter(QStringLiteral("written")).size();
    QTest::mouseClick(groupWrite, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(maskLines(a).count(QStringLiteral("slot 0")), offA + 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(maskLines(b).count(QStringLiteral("slot 0")), offB + 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QLatin1String("no mask is written")) && said.contains(a) && said.contains(b)
                 && !said.contains(QLatin1String("Written to the projectors")),
             qPrintable(said));
    QCOMPARE(maskLines(a).filter(QStringLiteral("written")).size(), writes);
    QVERIFY(maskLines(b).filter(QStringLiteral("written")).isEmpty());
    box = QApplication::activeModalWidget();
    QVERIFY(box);
    const QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("masking-write-off"), box);
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QTest::mouseClick(buttonByText(box, QStringLiteral("Ok")), Qt::LeftButton);
    QTRY_VERIFY(maskingBoxText().isEmpty());
}

// "Read from projector" and the grid's "Read from projectors" say how they
// ended: a mask read back; a memory the projector keeps nothing in (it
// refuses, the box says so and why, the mask shown stays). A group read names
// what it read, what is on memory "Off" (nothing is asked of that projector)
// and what it could not read.
void tst_UserPathMaskTransfer::readsSayHowTheyEnded()
{
    const QString a = MaskPath::kFirst, b = MaskPath::kSecond;
    Session s;
    MaskPath::Masking2 m;
    QVERIFY(MaskPath::startKeepingFiles(s, MaskPath::twoImaging()) && MaskPath::openMasking(s, m));
    DeclineLeavingWrites noQuestions;
    auto maskLines = [&s](const QString &ip) { return MaskPath::maskLines(s, ip); };
    QToolButton *read = panelButton(m.panel, QStringLiteral("Read from projector"));
    QToolButton *write = panelButton(m.panel, QStringLiteral("Write to projector"));
    QToolButton *reset = panelButton(m.panel, QStringLiteral("Reset masking"));
    QAbstractButton *groupRead = buttonByToolTip(m.grid, QStringLiteral("Read from projectors"));
    QVERIFY(read && write && reset && groupRead);
    QString said;
    auto closeBox = [] {
        QWidget *box = QApplication::activeModalWidget();
        QAbstractButton *ok = box ? buttonByText(box, QStringLiteral("Ok")) : nullptr;
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        return ok != nullptr;
    };

    // The left projector on "User 1": a mask drawn and written.
    m.memory->setFocus();
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    const QString drawn = maskText(m.left);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(a).filter(QStringLiteral("written slot=101 ")).size() == 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(maskingBoxText().contains(QLatin1String("written")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(maskingBoxText().isEmpty(), 15000);

    // Reset here, read back: the mask returns, and the program says so.
    QTest::mouseClick(reset, Qt::LeftButton);
    QTRY_VERIFY(maskText(m.left) != drawn);
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QLatin1String("read from memory 1 of the projector 127.0.0.2")), qPrintable(said));
    QCOMPARE(maskLines(a).filter(QStringLiteral("serving file=DPM1.txt ")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(maskText(m.left), drawn, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(maskingBoxText().isEmpty(), 15000);

    // "User 2" keeps nothing on the projector: it refuses, the box says so
    // and why, and the mask shown stays.
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.left->slot(), Masking::Slot2);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(a).contains(QStringLiteral("slot 2")), 15000);
    const QString empty = maskText(m.left);
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QLatin1String("could not be read from memory 2 of the projector 127.0.0.2:\nthe projector "
                                         "refused \"op custom.masking.receive = 102\" (Command Error)")),
             qPrintable(said));
    QVERIFY(maskLines(a).contains(QStringLiteral("empty slot=102")));
    QCOMPARE(maskText(m.left), empty);
    QStringList faults = lookInEveryTheme(s.w.get(), QStringLiteral("masking-read-failed"), QApplication::activeModalWidget());
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QVERIFY(closeBox());
    QTRY_VERIFY(maskingBoxText().isEmpty());

    // Memory "Off" keeps no mask: the panel offers no read.
    QTest::keyClick(m.memory, Qt::Key_Up);
    QTest::keyClick(m.memory, Qt::Key_Up);
    QTRY_COMPARE(m.left->slot(), Masking::SlotNone);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(a).contains(QStringLiteral("slot 0")), 15000);
    QTRY_VERIFY(!read->isEnabled());

    // The grid's "Read from projectors", the left projector on "User 1"
    // (reset here), the right one on "Off": one mask read, the right
    // projector asked nothing.
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    QTRY_COMPARE(maskText(m.left), drawn);
    QTest::mouseClick(reset, Qt::LeftButton);
    QTRY_VERIFY(maskText(m.left) != drawn);
    QCOMPARE(m.right->slot(), Masking::SlotNone);
    QTest::mouseClick(groupRead, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QStringLiteral("Read from the projectors: %1.").arg(a))
                 && said.contains(QStringLiteral("Memory \"Off\" is chosen for %1:").arg(b))
                 && !said.contains(QLatin1String("Not read")),
             qPrintable(said));
    QCOMPARE(maskLines(a).filter(QStringLiteral("serving file=DPM1.txt ")).size(), 2);
    QCOMPARE(maskText(m.left), drawn);
    QVERIFY2(maskLines(b).filter(QRegularExpression(QStringLiteral("send-mode|serving|empty"))).isEmpty(),
             qPrintable(maskLines(b).join(QLatin1Char('\n'))));
    QVERIFY(closeBox());
    QTRY_VERIFY(maskingBoxText().isEmpty());

    // The right one on "User 2", which keeps nothing there: the summary
    // names it with the projector's refusal.
    MaskPath::click(m.right, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QTRY_COMPARE(m.panel->projectorIP(), b);
    QTRY_COMPARE(m.memory->currentIndex(), 0);
    m.memory->setFocus();
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.right->slot(), Masking::Slot2);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(b).contains(QStringLiteral("slot 2")), 15000);
    QTest::mouseClick(groupRead, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!(said = maskingBoxText()).isEmpty(), 30000);
    QVERIFY2(said.contains(QStringLiteral("Read from the projectors: %1.").arg(a))
                 && said.contains(QStringLiteral("Not read from %1: the projector refused").arg(b))
                 && !said.contains(QLatin1String("\"Off\"")),
             qPrintable(said));
    QVERIFY(maskLines(b).contains(QStringLiteral("empty slot=102")));
    QCOMPARE(maskLines(a).filter(QStringLiteral("serving file=DPM1.txt ")).size(), 3);
    faults = lookInEveryTheme(s.w.get(), QStringLiteral("masking-read-group"), QApplication::activeModalWidget());
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QVERIFY(closeBox());
    QTRY_VERIFY(maskingBoxText().isEmpty());
}

// The window closed with a mask not yet written: the user says "Yes" to
// writing it first; it goes to the projector, and the window closes once it
// is written.
void tst_UserPathMaskTransfer::closingWritesTheMasksFirst()
{
    const QString a = MaskPath::kFirst;
    Session s;
    MaskPath::Masking2 m;
    QVERIFY(MaskPath::startKeepingFiles(s, MaskPath::twoImaging()) && MaskPath::openMasking(s, m));
    m.memory->setFocus();
    QTest::keyClick(m.memory, Qt::Key_Down);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    QTRY_VERIFY(m.panel->needWrite());

    bool asked = false;
    whenDialogOpensMatching(
        [](QWidget *d) {
            auto *text = d->findChild<QLabel *>(QStringLiteral("label_Text"));
            return text && text->text().contains(QLatin1String("Save changes to projector before leaving ?"));
        },
        [&asked](QWidget *d) {
            asked = true;
            QTest::mouseClick(buttonByText(d, QStringLiteral("Yes")), Qt::LeftButton);
        });
    QToolButton *close = nullptr;
    for (QToolButton *b : s.w->findChildren<QToolButton *>(QStringLiteral("btnCloseWin")))
        if (b->isVisible() && b->window() == s.w.get())
            close = b;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->isVisible(), 60000);
    QVERIFY(asked);
    QCOMPARE(MaskPath::maskLines(s, a).filter(QStringLiteral("written slot=101 ")).size(), 1);
}

QTEST_MAIN(tst_UserPathMaskTransfer)
#include "tst_userpath_masktransfer.moc"
