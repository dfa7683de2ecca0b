// "Write to projectors" on two projectors that keep their custom warps in
// different memories, in the multi and the single view: each projector gets
// its own warp in its own memory, and the projector the user works on keeps
// its memory and its file address afterwards: the panel's "Preview" plays
// its warp on it, and the project keeps each warp under its own memory.
#include "CustomWarpPath.h"

#include "geometry/GeoMultiMain.h"
#include "geometry/WarpSlotSequence.h"
#include "warpeditor/MeshScene.h"

#include <QGraphicsView>
#include <QProgressDialog>

using namespace UserPath;

namespace {

const QString kLeft = QStringLiteral("127.0.0.2");
const QString kRight = QStringLiteral("127.0.0.3");

// The (address, memory) of every custom warp a project file holds.
QStringList storedMeshes(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable ") + file};
    const QString text = QString::fromUtf8(f.readAll());
    QStringList out;
    const QRegularExpression element(QStringLiteral("<SurfaceMesh\\b[^>]*>"));
    const QRegularExpression ip(QStringLiteral("\\bip=\"([^\"]*)\""));
    const QRegularExpression slot(QStringLiteral("\\bslot=\"([^\"]*)\""));
    for (auto it = element.globalMatch(text); it.hasNext();) {
        const QString tag = it.next().captured();
        out << ip.match(tag).captured(1) + QLatin1Char(' ') + slot.match(tag).captured(1);
    }
    return out;
}

} // namespace

class tst_UserPathGroupWarp : public QObject
{
    Q_OBJECT
private slots:
    void multiView();
    void singleView();

private:
    // Two projectors on the custom warp; the geometry task open.
    bool open(Session &s);
    // Each projector's memory written by a group write.
    bool waitWritten(Session &s, CustomWarpView *view);
    // "Preview" in the panel; the lines the left projector heard meanwhile.
    QStringList preview(Session &s, CustomWarpItem *editor);
};

bool tst_UserPathGroupWarp::open(Session &s)
{
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    if (!s.start({kLeft + QStringLiteral(",model=QL-1080,state=2"), kRight + QStringLiteral(",model=QL-1080,state=2")})
        || !s.waitConnected(2) || !s.clickTree(kLeft))
        return false;
    return QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000)
           && s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry"));
}

bool tst_UserPathGroupWarp::waitWritten(Session &s, CustomWarpView *view)
{
    return QTest::qWaitFor(
               [&] {
                   return !warpLines(s, kLeft).filter(QStringLiteral(" written slot=1 ")).isEmpty()
                          && !warpLines(s, kRight).filter(QStringLiteral(" written slot=2 ")).isEmpty();
               },
               40000)
           && QTest::qWaitFor([view] { return !view->sequence()->progressDialog()->isVisible(); }, 30000);
}

QStringList tst_UserPathGroupWarp::preview(Session &s, CustomWarpItem *editor)
{
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    QAbstractButton *button = buttonByText(panel, QStringLiteral("Preview"));
    if (!button
        || !QTest::qWaitFor(
            [&] {
                return button->isEnabled() && editor->link()->longCmdState() == 0 && editor->link()->playState() == 0
                       && editor->link()->uploadState() == 0;
            },
            15000))
        return {QStringLiteral("Preview not ready")};
    const int plays = warpLines(s, kLeft).filter(QStringLiteral(" play file=")).size();
    const int before = s.received(kLeft).size();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return warpLines(s, kLeft).filter(QStringLiteral(" play file=")).size() > plays; },
                         20000))
        return QStringList{QStringLiteral("no play on the left projector:")} + warpLines(s, kLeft) + warpLines(s, kRight);
    QTest::qWaitFor([&] { return editor->link()->playState() == 0; }, 15000);
    return s.received(kLeft).mid(before);
}

void tst_UserPathGroupWarp::multiView()
{
    Session s;
    QVERIFY(open(s));
    auto *view = s.w->findChild<GeoMultiMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->editors().size() == 2, 15000);
    CustomWarpItem *left = view->findEditor(kLeft);
    CustomWarpItem *right = view->findEditor(kRight);
    QTRY_VERIFY_WITH_TIMEOUT(left->isVisible() && right->isVisible(), 15000);

    QVERIFY(pickMemoryOf(s, kRight, QStringLiteral("User 2"), 2));
    QVERIFY(pickMemoryOf(s, kLeft, QStringLiteral("User 1"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(view->currentEditor(), left, 10000);

    // "Write to projectors" on the view's tool bar.
    QToolButton *write = toolButtonByTip(view, QStringLiteral("Write to projectors"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QVERIFY2(waitWritten(s, view), qPrintable((warpLines(s, kLeft) + warpLines(s, kRight)).join('\n')));
    // The editor the user works on keeps its projector's memory and address.
    QCOMPARE(view->currentEditor(), left);
    QCOMPARE(left->data().mWarpSlot, 1);
    QCOMPARE(left->data().mTransferIP, kLeft);
    QCOMPARE(right->data().mWarpSlot, 2);
    auto *memory = s.w->findChild<CustomWarpWidget *>()->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));

    // "Preview" plays memory 1 on the left projector.
    const QStringList heard = preview(s, left);
    QVERIFY2(heard.contains(QStringLiteral("op custom_warp_send = 1")) && !heard.contains(QStringLiteral("op custom_warp_send = 2")),
             qPrintable(heard.join('\n')));
    const QStringList all = warpLines(s, kLeft) + warpLines(s, kRight);
    QVERIFY2(all.filter(QStringLiteral(" bad file=")).isEmpty() && all.filter(QStringLiteral("refused")).isEmpty(),
             qPrintable(all.join('\n')));

    // "Save as": the new project keeps each projector's warp under its own
    // memory, and none of the left projector's under the right one's.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
    // Leaving the page asks whether to write the previewed warp: "No". The
    // reading of the projectors that follows the save is cancelled (the
    // notice that the project is saved closes by itself).
    whenDialogOpensMatching([](QWidget *d) { return firstLineEdit(d) != nullptr; }, [](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), QStringLiteral("Wall"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    }, 40000);
    QTimer decline;
    QObject::connect(&decline, &QTimer::timeout, &decline, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || firstLineEdit(m))
            return;
        for (const QString &text : {QStringLiteral("No"), QStringLiteral("Cancel")})
            if (QAbstractButton *b = buttonByText(m, text)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    });
    decline.start(100);
    UnansweredBoxes unanswered(30000);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Save as")));
    const QString saved = dataDir + QStringLiteral("/Project/Wall/Wall.bdk");
    QTRY_VERIFY2_WITH_TIMEOUT(storedMeshes(saved).contains(kLeft + QStringLiteral(" 1")),
                              qPrintable(saved + QLatin1Char('\n') + storedMeshes(saved).join('\n') + QLatin1Char('\n')
                                         + storedMeshes(projectFile).join('\n')),
                              20000);
    const QStringList meshes = storedMeshes(saved);
    QVERIFY2(meshes.contains(kRight + QStringLiteral(" 2")) && !meshes.contains(kLeft + QStringLiteral(" 2")),
             qPrintable(meshes.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
}

void tst_UserPathGroupWarp::singleView()
{
    Session s;
    QVERIFY(open(s));
    auto *geo = s.w->findChild<GeoWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(geo->isVisible() && geo->cmdMode() == GeoWidget::CmdModeNone, 15000);
    QAbstractButton *single = buttonByText(s.w.get(), QStringLiteral("Single View"));
    QVERIFY(single);
    QTest::mouseClick(single, Qt::LeftButton);
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && view->currentEditor(), 15000);

    QVERIFY(pickMemoryOf(s, kRight, QStringLiteral("User 2"), 2));
    QVERIFY(pickMemoryOf(s, kLeft, QStringLiteral("User 1"), 1));
    CustomWarpItem *editor = view->currentEditor();
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mProjIP, kLeft, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->data().mWarpSlot, 1, 10000);

    // A node moved in the editor plays the warp without writing it.
    auto *graphics = editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    QTRY_VERIFY_WITH_TIMEOUT(editor->meshScene()->isActive(), 10000);
    const QPointF node = editor->meshScene()->mapPanel(editor->data().mControlPoints[1][1]);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(node));
    QCOMPARE(editor->meshScene()->selectedGrids(), QVector<int>{4});
    graphics->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(editor->playWarpState(), 0, 15000);
    QTest::keyClick(graphics, Qt::Key_Right, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(geo->needWrite(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(editor->link()->playState() == 0 && editor->link()->longCmdState() == 0, 15000);

    // Choosing the memory again asks first whether to write the changes to
    // the projectors: "Yes" writes the edited one alone. The right projector
    // heard its own selection above (its memory, and the service mode with
    // its file address for the view's editor); from here on it hears nothing
    // of the write, not even the question for its network mode.
    const int rightHeard = s.received(kRight).size();
    whenDialogOpensMatching([](QWidget *d) { return buttonByText(d, QStringLiteral("Yes")) != nullptr; },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Yes")), Qt::LeftButton); });
    UnansweredBoxes unanswered;
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboBoxWarpMemory"));
    QVERIFY(pickFromList(memory, QStringLiteral("User 1")));
    QTRY_VERIFY_WITH_TIMEOUT(!warpLines(s, kLeft).filter(QStringLiteral(" written slot=1 ")).isEmpty(), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->sequence()->running() && !view->sequence()->progressDialog()->isVisible(), 30000);
    const QStringList rightLater = s.received(kRight).mid(rightHeard);
    QVERIFY2(warpLines(s, kRight).filter(QStringLiteral(" received file=")).isEmpty()
                 && rightLater.filter(QStringLiteral("network_mode")).isEmpty()
                 && rightLater.filter(QStringLiteral("custom_warp")).isEmpty(),
             qPrintable((rightLater + warpLines(s, kRight)).join('\n')));
    QCOMPARE(view->currentEditor(), editor);
    QCOMPARE(editor->data().mWarpSlot, 1);
    QCOMPARE(editor->data().mTransferIP, kLeft);

    // "Preview" sends the shown warp to its own projector, into memory 1;
    // the other projector hears nothing of it.
    const int rightBefore = warpLines(s, kRight).size();
    const QStringList heard = preview(s, editor);
    QVERIFY2(heard.contains(QStringLiteral("op custom_warp_send = 1")), qPrintable(heard.join('\n')));
    const QStringList all = warpLines(s, kLeft) + warpLines(s, kRight);
    QVERIFY2(all.filter(QStringLiteral(" bad file=")).isEmpty() && all.filter(QStringLiteral("refused")).isEmpty(),
             qPrintable(all.join('\n')));
    QVERIFY2(warpLines(s, kRight).mid(rightBefore).filter(QStringLiteral(" received file=")).isEmpty(),
             qPrintable(warpLines(s, kRight).join('\n')));
    // The played warp is kept in the project under the left projector's memory 1.
    const QStringList meshes = storedMeshes(projectFile);
    QVERIFY2(meshes.contains(kLeft + QStringLiteral(" 1")) && !meshes.contains(kLeft + QStringLiteral(" 2")),
             qPrintable(meshes.join('\n')));
}

QTEST_MAIN(tst_UserPathGroupWarp)
#include "tst_userpath_groupwarp.moc"
