// Leaving the geometry task asks "Save changes to projector before leaving ?"
// only while the custom warp has edits its projector's memory lacks: after
// a node was moved (played, not written), but not after the warp was
// written and only the grid was switched on and the warp previewed.
#include "CustomWarpPath.h"

#include "picture/PictureWidget.h"

using namespace UserPath;

class tst_UserPathWarpLeave : public QObject
{
    Q_OBJECT
private slots:
    void asksOnlyForUnwrittenEdits();
};

namespace {

const QString kQuestion = QStringLiteral("Save changes to projector before leaving ?");

// Whether a box that asks the question is open; answers it with `answer`.
bool answerQuestion(QWidget *box, const QString &answer)
{
    for (QLabel *l : box->findChildren<QLabel *>()) {
        if (l->isVisible() && l->text() == kQuestion) {
            if (QAbstractButton *b = buttonByText(box, answer))
                QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// Goes from the geometry task to the picture task; true when the question
// was asked on the way (it is answered "No").
bool leaveGeometry(Session &s, bool *asked)
{
    *asked = false;
    auto *timer = new QTimer(s.w.get());
    QObject::connect(timer, &QTimer::timeout, timer, [asked] {
        if (QWidget *m = QApplication::activeModalWidget())
            if (m->isVisible() && answerQuestion(m, QStringLiteral("No")))
                *asked = true;
    });
    timer->start(pickPollMs());
    // The question comes in the click, before the other task is shown.
    const bool left = s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture"))
                      && QTest::qWaitFor([&] {
                             auto *picture = s.w->findChild<PictureWidget *>();
                             return picture && picture->isVisible();
                         },
                                         15000);
    delete timer;
    return left;
}

// Back to the geometry task's custom warp (single view) on the first projector.
CustomWarpItem *backToCustomWarp(Session &s)
{
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")))
        return nullptr;
    auto *view = s.w->findChild<CustomWarpSingleMain *>();
    auto *panel = s.w->findChild<CustomWarpWidget *>();
    if (!QTest::qWaitFor([&] { return view->isVisible() && view->currentEditor() && panel->isVisible(); }, 20000))
        return nullptr;
    CustomWarpItem *editor = view->currentEditor();
    return QTest::qWaitFor([&] { return editor->data().mWarpSlot == 1 && panel->pendingReply() == 0; }, 15000)
               ? editor
               : nullptr;
}

int plays(Session &s)
{
    return memLines(s).filter(QStringLiteral(" play file=")).size();
}

} // namespace

void tst_UserPathWarpLeave::asksOnlyForUnwrittenEdits()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    CustomWarpWidget *panel = shownPanel(s);
    QVERIFY(panel && pickMemory(s, panel, QStringLiteral("User 1"), 1));
    auto *geo = s.w->findChild<GeoWidget *>();

    // A node moved: the warp is played, not written.
    const int before = plays(s);
    QVERIFY(dragNode(editor, 1, 1, QPoint(30, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(plays(s) > before, 15000);
    QVERIFY(editorIdle(editor));
    QVERIFY(geo->needWrite());
    bool asked = false;
    QVERIFY(leaveGeometry(s, &asked));
    QVERIFY2(asked, "an unwritten edit was left without the question");

    // Written, then only the grid switched on and the warp previewed.
    editor = backToCustomWarp(s);
    QVERIFY(editor);
    QVERIFY(editorIdle(editor));
    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" written slot=1 ")).size() == 1, 20000);
    QVERIFY(editorIdle(editor));
    QVERIFY(!geo->needWrite());

    QAbstractButton *gridOn = buttonByText(panel, QStringLiteral("On"));
    QVERIFY(gridOn);
    QTRY_VERIFY_WITH_TIMEOUT(gridOn->isEnabled(), 15000);
    int played = plays(s);
    QTest::mouseClick(gridOn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(plays(s) > played, 15000);
    QVERIFY(editorIdle(editor));

    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview);
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), 15000);
    played = plays(s);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(plays(s) > played, 15000);
    QVERIFY(editorIdle(editor));
    QVERIFY(!geo->needWrite());

    QVERIFY(leaveGeometry(s, &asked));
    QVERIFY2(!asked, "the question came though everything was written");
}

QTEST_MAIN(tst_UserPathWarpLeave)
#include "tst_userpath_warpleave.moc"
