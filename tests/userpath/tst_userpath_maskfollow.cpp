// The Masking task with two projectors, as a user switches between them:
// masks drawn on one projector in the grid, the single view following the
// projector chosen in the tree, a bitmap deleted with the Delete key, the
// grid again, and the masks written on leaving the task. What the simulated
// projectors received and what the project keeps are what was shown for each
// projector. Also: the panel's switches after another projector is chosen, a
// mask drawn on memory "Off", a written mask confirmed, and the alignment of
// a projector that is deleted meanwhile.
#include "MaskPath.h"
#include "UserPath.h"

#include "masking/MaskDocument.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskUtils.h"
#include "masking/MaskView.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingState.h"
#include "masking/MaskingWidget.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskBitmapItem.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskScene.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpScene.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QToolButton>

using namespace UserPath;
using namespace MaskPath;

namespace {

const QString kA = kFirst;
const QString kB = kSecond;

QString gOpenAnswer;
QString openDialog(QWidget *, const QString &, const QString &, const QString &) { return gOpenAnswer; }
bool pickColour(Masking::ColorEnum &out, Masking::ColorEnum)
{
    out = Masking::ColorEnum(7);
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString boxText(QWidget *box)
{
    auto *text = box ? box->findChild<QLabel *>(QStringLiteral("label_Text")) : nullptr;
    return text ? text->text() : QString();
}

// Answers the program's questions whose text holds `part` with the button
// `answer` while it lives; the texts asked are kept.
class Answer
{
public:
    Answer(const QString &part, const QString &answer)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, part, answer] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || !boxText(m).contains(part))
                return;
            if (QAbstractButton *b = buttonByText(m, answer)) {
                asked << boxText(m);
                QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        mTimer.start(50);
    }
    QStringList asked;

private:
    QTimer mTimer;
};

// A 1-bit picture for the bitmap masks.
QString monoPicture(const QTemporaryDir &dir)
{
    QImage picture(240, 160, QImage::Format_Mono);
    picture.fill(0);
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    return picture.save(path, "BMP") ? path : QString();
}

// The panel's page `page` opened and its button with the tool tip `tip`
// shown there; null when there is none.
QAbstractButton *panelTool(MaskingWidget *panel, const QString &page, const QString &tip)
{
    QAbstractButton *pageButton = buttonByText(panel, page);
    if (!pageButton)
        return nullptr;
    QTest::mouseClick(pageButton, Qt::LeftButton);
    QAbstractButton *tool = nullptr;
    (void)QTest::qWaitFor([&] { return (tool = buttonByToolTip(panel, tip)) != nullptr; }, 5000);
    return tool;
}

// The left projector on memory "User 1", the right one on "User 2" with its
// left edge drawn in, then the left one current again: the right one's mask
// as shown (empty when a step did not come about).
QString leftOnUser1RightWithMask(Masking2 &m)
{
    chooseSlot(m.memory, 1);
    if (!QTest::qWaitFor([&] { return m.left->slot() == Masking::Slot1; }))
        return QString();
    click(m.right, QPoint(900, 900));
    if (!QTest::qWaitFor([&] { return m.grid->currentView() == m.right; }))
        return QString();
    chooseSlot(m.memory, 2);
    if (!QTest::qWaitFor([&] { return m.right->slot() == Masking::Slot2; }))
        return QString();
    drag(m.right, QPoint(0, 600), QPoint(200, 600));
    const QString mask = maskText(m.right);
    click(m.left, QPoint(900, 900));
    const bool done = QTest::qWaitFor([&] { return stored(kB, 2) == mask && m.grid->currentView() == m.left; });
    return done ? mask : QString();
}

// "Single View" clicked in the grid: the single page's view once shown and
// ready; null when it did not come.
MaskView *showSingleView(Masking2 &m, MaskSingleWidget *single)
{
    QTest::mouseClick(m.grid->singleButton(), Qt::LeftButton);
    MaskView *view = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        view = single->isVisible() ? single->currentView() : nullptr;
        return view && view->scene()->isReady();
    });
    return shown ? view : nullptr;
}

bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_UserPathMaskFollow : public QObject
{
    Q_OBJECT
private slots:
    void editsStayWithTheirProjector();
    void panelFollowsOffAndWrite();
    void alignedProjectorDeleted();
    void lineSwitchIsOneStateOfTheProjector();
    void singleViewAfterItsProjectorIsDeleted();
};

void tst_UserPathMaskFollow::editsStayWithTheirProjector()
{
    Session s;
    QVERIFY(startKeepingFiles(s));
    MaskingWidget::setFileDialogs(openDialog, nullptr);
    MaskingWidget::setColorPicker(pickColour);
    gOpenAnswer = monoPicture(s.dir);
    QVERIFY(!gOpenAnswer.isEmpty());
    Masking2 m;
    QVERIFY(openMasking(s, m));
    auto *add = m.panel->findChild<QToolButton *>(QStringLiteral("toolButton_BitmapAdd"));
    QVERIFY(add);
    auto declineWrites = std::make_unique<Answer>(QStringLiteral("Save changes to projector"), QStringLiteral("No"));

    // The left projector, memory "User 1": a bitmap, the top edge down.
    chooseSlot(m.memory, 1);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(m.left->bitmaps().size(), 1);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_COMPARE(stored(kA, 1), maskText(m.left));
    // The right one, memory "User 2": a bitmap, the left edge in.
    click(m.right, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QTRY_COMPARE(m.panel->projectorIP(), kB);
    chooseSlot(m.memory, 2);
    QTRY_COMPARE(m.right->slot(), Masking::Slot2);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(m.right->bitmaps().size(), 1);
    drag(m.right, QPoint(0, 600), QPoint(200, 600));
    QTRY_COMPARE(stored(kB, 2), maskText(m.right));

    // The single view shows the selected projector; the tree chooses another.
    MaskSingleWidget *single = s.w->maskSingleWidget();
    MaskView *one = showSingleView(m, single);
    QVERIFY(one);
    QCOMPARE(one->projectorIP(), kB);
    QVERIFY(s.clickTree(kA));
    QTRY_COMPARE(one->projectorIP(), kA);
    QTRY_COMPARE(maskText(one), stored(kA, 1));
    QCOMPARE(one->slot(), Masking::Slot1);
    QTRY_COMPARE(m.memory->currentIndex(), 1);
    const QString storedB = stored(kB, 2);
    const QSize panel = one->panelSize();
    drag(one, QPoint(panel.width() / 4, panel.height() - 1), QPoint(panel.width() / 4, panel.height() - 201));
    QTRY_VERIFY(one->scene()->edge(Masking::Bottom)->startPoint().y() < panel.height() - 100);
    QTRY_COMPARE(stored(kA, 1), maskText(one));
    QCOMPARE(stored(kB, 2), storedB);

    // Back on the right one: its own mask; its right edge in, its top edge's colour changed.
    QVERIFY(s.clickTree(kB));
    QTRY_COMPARE(one->projectorIP(), kB);
    QTRY_COMPARE(maskText(one), storedB);
    QTRY_COMPARE(m.memory->currentIndex(), 2);
    drag(one, QPoint(panel.width() - 1, 600), QPoint(panel.width() - 201, 600));
    QAbstractButton *linePage = buttonByText(m.panel, QStringLiteral("Line Mask"));
    QVERIFY(linePage);
    QTest::mouseClick(linePage, Qt::LeftButton);
    QWidget *topSwatch = m.panel->findChild<QWidget *>(QStringLiteral("widget_TopColor"));
    QTRY_VERIFY(topSwatch && topSwatch->isVisible() && topSwatch->isEnabled());
    // The line mask page in every theme: swatches in their colours, switches.
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-linemask")));
    QTest::mouseClick(m.panel, Qt::LeftButton, {}, topSwatch->mapTo(m.panel, topSwatch->rect().center()));
    QTRY_COMPARE(one->scene()->edge(Masking::Top)->colorIndex(), 7);
    const QString shownB = maskText(one);
    QTRY_COMPARE(stored(kB, 2), shownB);

    // The left one again: its bitmap selected and deleted with the Delete key.
    QVERIFY(s.clickTree(kA));
    QTRY_COMPARE(one->projectorIP(), kA);
    QTRY_COMPARE(one->bitmaps().size(), 1);
    const QRect bitmap = one->bitmaps().first()->geometry();
    click(one, bitmap.center());
    QTRY_VERIFY(one->scene()->hasSelectedBitmap());
    // The panel shows the selected bitmap and offers its tools ...
    QList<QLineEdit *> bitmapFields;
    for (const char *name : {"lineEdit_BitmapX", "lineEdit_BitmapY", "lineEdit_BitmapW", "lineEdit_BitmapH"})
        bitmapFields << m.panel->findChild<QLineEdit *>(QLatin1String(name));
    auto *trash = m.panel->findChild<QToolButton *>(QStringLiteral("toolButton_BitmapDel"));
    QVERIFY(trash && !bitmapFields.contains(nullptr));
    QTRY_VERIFY(trash->isEnabled() && bitmapFields.first()->isEnabled());
    QCOMPARE(bitmapFields.at(2)->text(), QString::number(bitmap.width()));
    QCOMPARE(bitmapFields.at(3)->text(), QString::number(bitmap.height()));
    QTest::keyClick(one, Qt::Key_Delete);
    QTRY_VERIFY(one->bitmaps().isEmpty());
    // ... and once it is deleted, nothing of it.
    QTRY_VERIFY(!trash->isEnabled());
    for (QLineEdit *field : bitmapFields)
        QVERIFY2(!field->isEnabled() && field->text().isEmpty(), qPrintable(field->objectName() + ": " + field->text()));
    QVERIFY(!one->action(QStringLiteral("Cut"))->isVisible());
    QAbstractButton *bitmapPage = buttonByText(m.panel, QStringLiteral("Bitmap Mask"));
    QVERIFY(bitmapPage);
    QTest::mouseClick(bitmapPage, Qt::LeftButton);
    QTRY_VERIFY(trash->isVisible());
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-bitmap-deleted")));
    const QString shownA = maskText(one);
    QTRY_COMPARE(stored(kA, 1), shownA);

    // The grid: each view shows what the single view showed, and the panel
    // speaks of the current view (the left one, chosen in the tree).
    QTest::mouseClick(single->multiButton(), Qt::LeftButton);
    QTRY_VERIFY(m.grid->isVisible());
    QTRY_COMPARE(m.grid->currentView(), m.left);
    QTRY_COMPARE(maskText(m.left), shownA);
    QTRY_COMPARE(maskText(m.right), shownB);
    QCOMPARE(maskingCommon().edgeColor[Masking::Top], m.left->settings().edgeColor[Masking::Top]);
    QCOMPARE(m.panel->swatchColor(Masking::Top), maskEdgeColor(Masking::ColorEnum(m.left->settings().edgeColor[Masking::Top])));
    QVERIFY(m.left->settings().edgeColor[Masking::Top] != 7);

    // Leaving the task: "Yes", the masks go to the projectors.
    declineWrites.reset();
    Answer write(QStringLiteral("Save changes to projector"), QStringLiteral("Yes"));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QTRY_COMPARE_WITH_TIMEOUT(write.asked.size(), 1, 15000);
    QTRY_VERIFY2_WITH_TIMEOUT(maskLines(s, kA).filter(QStringLiteral("written slot=101 ")).size() == 1,
                              qPrintable(maskLines(s, kA).join('\n')), 60000);
    QTRY_VERIFY2_WITH_TIMEOUT(maskLines(s, kB).filter(QStringLiteral("written slot=102 ")).size() == 1,
                              qPrintable(maskLines(s, kB).join('\n')), 60000);
    const QString simA = s.dir.filePath(QStringLiteral("sim/127.0.0.2")), simB = s.dir.filePath(QStringLiteral("sim/127.0.0.3"));
    QJsonObject written;
    QVERIFY(MaskingJson::parseText(readAll(simA + QStringLiteral("/tmpmask1.json")), written));
    QCOMPARE(MaskingJson::storeText(written), shownA);
    QVERIFY(MaskingJson::parseText(readAll(simB + QStringLiteral("/tmpmask2.json")), written));
    QCOMPARE(MaskingJson::storeText(written), shownB);
    QVERIFY(sameImage(QImage(simA + QStringLiteral("/tmpmask1.bmp")), m.left->renderMaskedImage()));
    QVERIFY(sameImage(QImage(simB + QStringLiteral("/tmpmask2.bmp")), m.right->renderMaskedImage()));
    // Where the deleted bitmap was, the left projector shows its picture.
    QCOMPARE(QImage(simA + QStringLiteral("/tmpmask1.bmp")).pixelColor(bitmap.center()), QColor(Qt::white));
    QCOMPARE(stored(kA, 1), shownA);
    QCOMPARE(stored(kB, 2), shownB);
    MaskingWidget::setFileDialogs(nullptr, nullptr);
    MaskingWidget::setColorPicker(nullptr);
}

void tst_UserPathMaskFollow::panelFollowsOffAndWrite()
{
    Session s;
    QVERIFY(startKeepingFiles(s));
    Masking2 m;
    QVERIFY(openMasking(s, m));
    auto *lineActive = m.panel->findChild<QCheckBox *>(QStringLiteral("checkBox_LineActive"));
    auto *leftOn = m.panel->findChild<QCheckBox *>(QStringLiteral("checkBox_LeftOn"));
    auto *topType = m.panel->findChild<QComboBox *>(QStringLiteral("comboBox_TopEdgeType"));
    QVERIFY(lineActive && leftOn && topType);
    QAbstractButton *linePage = buttonByText(m.panel, QStringLiteral("Line Mask"));
    QVERIFY(linePage);
    QTest::mouseClick(linePage, Qt::LeftButton);
    QTRY_VERIFY(lineActive->isVisible());

    // "Line Active" off on the right projector, then the left one chosen:
    // its switches are on and its edges can be edited.
    click(m.right, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QTest::mouseClick(lineActive, Qt::LeftButton);
    QTRY_VERIFY(!lineActive->isChecked());
    QVERIFY(!leftOn->isEnabled() && !topType->isEnabled());
    QVERIFY(!m.right->settings().lineActive);
    click(m.left, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.left);
    QTRY_VERIFY(lineActive->isChecked());
    QVERIFY(leftOn->isEnabled() && leftOn->isChecked());
    QVERIFY(topType->isEnabled());

    // A mask drawn on memory "Off": choosing "User 1" asks first. "Cancel"
    // keeps "Off" and the mask; "Yes" keeps the mask as the memory's.
    Answer noWrites(QStringLiteral("Save changes to projector"), QStringLiteral("No"));
    QCOMPARE(m.memory->currentIndex(), 0);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    const QString drawn = maskText(m.left);
    {
        Answer cancel(QStringLiteral("Off"), QStringLiteral("Cancel"));
        m.memory->setFocus();
        QTest::keyClick(m.memory, Qt::Key_Down);
        QTRY_COMPARE(cancel.asked.size(), 1);
        QVERIFY2(cancel.asked.first().contains(QLatin1String("User 1")), qPrintable(cancel.asked.first()));
    }
    QTRY_COMPARE(m.memory->currentIndex(), 0);
    QCOMPARE(m.left->slot(), Masking::SlotNone);
    QCOMPARE(maskText(m.left), drawn);
    {
        Answer keep(QStringLiteral("Off"), QStringLiteral("Yes"));
        chooseSlot(m.memory, 1);
        QTRY_COMPARE(keep.asked.size(), 1);
        QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    }
    QCOMPARE(maskText(m.left), drawn);
    QTRY_COMPARE(stored(kA, 1), drawn);

    // "Write to projector": progress while it writes, then the program says it is done.
    bool progressShown = false;
    QProgressDialog *progress = m.left->progressDialog();
    QVERIFY(progress);
    struct ShowSpy : QObject
    {
        bool *seen;
        explicit ShowSpy(bool *s) : seen(s) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                *seen = true;
            return false;
        }
    } spy(&progressShown);
    progress->installEventFilter(&spy);
    QAbstractButton *write = panelTool(m.panel, QStringLiteral("Masking Control"), QStringLiteral("Write to projector"));
    QVERIFY(write && write->isEnabled());
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(s, kA).filter(QStringLiteral("written slot=101 ")).size() == 1, 60000);
    QString said;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (qobject_cast<CMsgBox *>(top) && top->isVisible() && boxText(top).contains(QLatin1String("written")))
                    said = boxText(top);
            return !said.isEmpty();
        }(),
        15000);
    QVERIFY2(said.contains(kA) && said.contains(QLatin1String("1")), qPrintable(said));
    QVERIFY(progressShown);
    progress->removeEventFilter(&spy);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
}

void tst_UserPathMaskFollow::alignedProjectorDeleted()
{
    Session s;
    Masking2 m;
    QVERIFY(s.start(twoImaging()) && s.waitConnected(2) && openMasking(s, m));
    Answer noWrites(QStringLiteral("Save changes to projector"), QStringLiteral("No"));
    const QString rightMask = leftOnUser1RightWithMask(m);
    QVERIFY(!rightMask.isEmpty());

    // "View Warp", then "Align Warp" in the left view; a cross point dragged there.
    MaskScene *scene = m.left->scene();
    send(m.left->view(), QEvent::MouseButtonPress, scene->viewWarpButton()->scenePos() + QPointF(5, 5), Qt::LeftButton);
    send(m.left->view(), QEvent::MouseButtonRelease, scene->viewWarpButton()->scenePos() + QPointF(5, 5), Qt::NoButton);
    QTRY_VERIFY(scene->alignWarpButton()->isVisible());
    send(m.left->view(), QEvent::MouseButtonPress, scene->alignWarpButton()->scenePos() + QPointF(5, 5), Qt::LeftButton);
    send(m.left->view(), QEvent::MouseButtonRelease, scene->alignWarpButton()->scenePos() + QPointF(5, 5), Qt::NoButton);
    MaskingAlignWarpWidget *align = s.w->maskingAlignWarpWidget();
    QTRY_VERIFY(align->isVisible());
    WarpScene *warp = align->scene();
    QTRY_VERIFY(warp->isReady());
    QCOMPARE(warp->edges(), m.left->edges());
    const QPointF onTop = warp->sceneOf(QPointF(1500, 0));
    dragScene(align->view(), onTop, onTop + QPointF(0, 30));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 0);
    QTRY_COMPARE(stored(kA, 1), maskText(m.left));

    // The left projector deleted from the tree (on the management page)
    // while it is aligned; then the Masking task again.
    QVERIFY(deleteProjector(s, kA));
    QTRY_VERIFY(!m.grid->findMaskViewByIP(kA));
    QVERIFY(!s.w->maskingState().alignWarpOn);
    QVERIFY(warp->edges().isEmpty());
    settleLayout();
    // Masking again, nothing chosen in the tree since: no question on the
    // way in; the remaining projector is the one shown, in the grid and in
    // the panel, with its own memory.
    const int askedBefore = noWrites.asked.size();
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    QTRY_VERIFY(m.grid->isVisible());
    QCOMPARE(noWrites.asked.size(), askedBefore);
    QVERIFY(!align->isVisible());
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QVERIFY(m.right->isHighlighted());
    QTRY_COMPARE(m.panel->projectorIP(), kB);
    QTRY_COMPARE(m.memory->currentIndex(), 2);
    QTRY_VERIFY(m.panel->isEnabled());
    // The mouse over the masking views and the alignment view, Ctrl+Z:
    // nothing breaks, nothing changes.
    for (QGraphicsView *g : {m.right->view(), static_cast<QGraphicsView *>(align->view())}) {
        const QRectF r = g->sceneRect();
        for (int i = 0; i <= 20; ++i)
            send(g, QEvent::MouseMove, r.topLeft() + QPointF(r.width() * i / 20, r.height() * i / 20), Qt::NoButton);
    }
    const QRectF area = warp->sceneRect();
    for (int i = 0; i <= 20; ++i)
        send(align->view(), QEvent::MouseMove, area.topLeft() + QPointF(area.width() * i / 20, area.height() * i / 20),
             Qt::NoButton);
    QTest::keyClick(align, Qt::Key_Z, Qt::ControlModifier);
    QWidget *front = QApplication::focusWidget();
    if (front)
        QTest::keyClick(front, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(maskText(m.right), rightMask);
    QCOMPARE(stored(kB, 2), rightMask);
}

// "Line Active" off for a projector in the grid: its single view, the panel,
// the project, what the projector receives and what is read back from it
// after the program starts anew all say off.
void tst_UserPathMaskFollow::lineSwitchIsOneStateOfTheProjector()
{
    Session s;
    QVERIFY(startKeepingFiles(s));
    Masking2 m;
    QVERIFY(openMasking(s, m));
    Answer noWrites(QStringLiteral("Save changes to projector"), QStringLiteral("No"));
    auto *lineActive = m.panel->findChild<QCheckBox *>(QStringLiteral("checkBox_LineActive"));
    QVERIFY(lineActive);

    // Memory "User 1", the top edge drawn down: the line mask hides the top.
    chooseSlot(m.memory, 1);
    QTRY_COMPARE(m.left->slot(), Masking::Slot1);
    drag(m.left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(m.left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    const QPoint above(960, 40);
    QCOMPARE(m.left->renderMaskedImage().pixelColor(above), QColor(Qt::black));

    // "Line Active" off in the grid.
    QAbstractButton *linePage = buttonByText(m.panel, QStringLiteral("Line Mask"));
    QVERIFY(linePage);
    QTest::mouseClick(linePage, Qt::LeftButton);
    QTRY_VERIFY(lineActive->isVisible());
    QTest::mouseClick(lineActive, Qt::LeftButton);
    QTRY_VERIFY(!m.left->settings().lineActive);
    QCOMPARE(m.left->renderMaskedImage().pixelColor(above), QColor(Qt::white));
    QTRY_COMPARE(stored(kA, 1), maskText(m.left));
    const QString shown = maskText(m.left);
    // The right projector, on memory "Off" (no memory keeps its mask): its
    // line mask inverted.
    auto *lineInvert = m.panel->findChild<QCheckBox *>(QStringLiteral("checkBox_LineInvert"));
    QVERIFY(lineInvert);
    click(m.right, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QTRY_VERIFY(lineActive->isChecked());
    QCOMPARE(m.right->slot(), Masking::SlotNone);
    QTest::mouseClick(lineInvert, Qt::LeftButton);
    QTRY_VERIFY(m.right->settings().lineInvert);
    click(m.left, QPoint(900, 900));
    QTRY_COMPARE(m.grid->currentView(), m.left);
    QTRY_VERIFY(!lineActive->isChecked());
    QVERIFY(!lineInvert->isChecked());

    // The single view of the same projector: off, no line mask drawn.
    MaskSingleWidget *single = s.w->maskSingleWidget();
    MaskView *one = showSingleView(m, single);
    QVERIFY(one);
    QCOMPARE(one->projectorIP(), kA);
    QTRY_COMPARE(maskText(one), shown);
    QVERIFY(!one->settings().lineActive);
    QTRY_VERIFY(!lineActive->isChecked());
    for (const MaskEdge *e : one->edges())
        QVERIFY(!e->isEnabled());
    QCOMPARE(one->renderMaskedImage().pixelColor(above), QColor(Qt::white));
    // The right projector chosen in the tree: its own switches, then the left one's again.
    QVERIFY(s.clickTree(kB));
    QTRY_COMPARE(one->projectorIP(), kB);
    QTRY_VERIFY(lineInvert->isChecked());
    QVERIFY(lineActive->isChecked());
    QVERIFY(one->settings().lineInvert && one->settings().lineActive);
    QCOMPARE(maskText(one), maskText(m.right));
    QVERIFY(s.clickTree(kA));
    QTRY_COMPARE(one->projectorIP(), kA);
    QTRY_VERIFY(!lineActive->isChecked());
    QVERIFY(!lineInvert->isChecked());
    QCOMPARE(maskText(one), shown);

    // Back in the grid, written: the projector gets the picture without the
    // line mask and a project that says so.
    QTest::mouseClick(single->multiButton(), Qt::LeftButton);
    QTRY_VERIFY(m.grid->isVisible());
    QTRY_COMPARE(m.grid->currentView(), m.left);
    QVERIFY(!lineActive->isChecked());
    QAbstractButton *write = panelTool(m.panel, QStringLiteral("Masking Control"), QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(s, kA).filter(QStringLiteral("written slot=101 ")).size() == 1, 60000);
    const QString simA = s.dir.filePath(QStringLiteral("sim/127.0.0.2"));
    const QImage sent(simA + QStringLiteral("/tmpmask1.bmp"));
    QCOMPARE(sent.pixelColor(above), QColor(Qt::white));
    QVERIFY(sameImage(sent, m.left->renderMaskedImage()));
    QJsonObject written;
    QVERIFY(MaskingJson::parseText(readAll(simA + QStringLiteral("/tmpmask1.json")), written));
    QCOMPARE(MaskingJson::storeText(written), shown);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 15000);

    // The program starts anew: the project's mask has the line mask off.
    s.w.reset();
    s.w = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QVERIFY(s.waitConnected(2));
    QVERIFY(openMasking(s, m));
    lineActive = m.panel->findChild<QCheckBox *>(QStringLiteral("checkBox_LineActive"));
    QTRY_COMPARE(maskText(m.left), shown);
    QTRY_VERIFY(!lineActive->isChecked());
    // Reset here (the line mask on again), then read back from the
    // projector: off again, the projector's very picture.
    QAbstractButton *reset = panelTool(m.panel, QStringLiteral("Masking File"), QStringLiteral("Reset masking"));
    QVERIFY(reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    QTRY_VERIFY(m.left->settings().lineActive);
    QTRY_VERIFY(lineActive->isChecked());
    QAbstractButton *read = panelTool(m.panel, QStringLiteral("Masking Control"), QStringLiteral("Read from projector"));
    QVERIFY(read && read->isEnabled());
    QTest::mouseClick(read, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(s, kA).contains(QStringLiteral("serving file=DPM1.txt bytes=%1")
                                                            .arg(readAll(simA + QStringLiteral("/tmpmask1.json")).size())),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(maskText(m.left), shown, 15000);
    QVERIFY(!m.left->settings().lineActive);
    QTRY_VERIFY(!lineActive->isChecked());
    QVERIFY(sameImage(m.left->renderMaskedImage(), sent));
}

// The projector the single view shows is deleted from the projector list:
// back in Masking, nothing is asked, and the single view shows the projector
// the grid takes (its first one), with its memory and mask; the panel and the
// tree speak of it, and what is drawn and written there goes to it.
void tst_UserPathMaskFollow::singleViewAfterItsProjectorIsDeleted()
{
    Session s;
    Masking2 m;
    QVERIFY(startKeepingFiles(s, twoImaging()) && openMasking(s, m));
    Answer noWrites(QStringLiteral("Save changes to projector"), QStringLiteral("No"));
    const QString rightMask = leftOnUser1RightWithMask(m);
    QVERIFY(!rightMask.isEmpty());

    // The single view of the left projector.
    MaskSingleWidget *single = s.w->maskSingleWidget();
    MaskView *one = showSingleView(m, single);
    QVERIFY(one);
    QCOMPARE(one->projectorIP(), kA);

    // The left projector deleted from the list (on the management page).
    QVERIFY(deleteProjector(s, kA));
    QTRY_VERIFY(!m.grid->findMaskViewByIP(kA));
    settleLayout();
    const int linesA = maskLines(s, kA).size();

    // Masking again, in the single view: no question; the right projector
    // is shown, in the view, the grid, the panel and the tree.
    const int askedBefore = noWrites.asked.size();
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    QTRY_VERIFY(single->isVisible());
    QTRY_COMPARE(one->projectorIP(), kB);
    QTRY_COMPARE(maskText(one), rightMask);
    QCOMPARE(one->slot(), Masking::Slot2);
    QTRY_COMPARE(m.grid->currentView(), m.right);
    QTRY_COMPARE(m.panel->projectorIP(), kB);
    QTRY_COMPARE(m.memory->currentIndex(), 2);
    QTRY_VERIFY(m.panel->isEnabled());
    QTRY_VERIFY(s.tree()->currentItem() && s.tree()->currentItem()->text(1) == kB);
    QCOMPARE(noWrites.asked.size(), askedBefore);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-single-after-delete")));

    // Drawn and written in the single view: the right projector's mask.
    const QSize panel = one->panelSize();
    drag(one, QPoint(panel.width() / 4, panel.height() - 1), QPoint(panel.width() / 4, panel.height() - 201));
    QTRY_VERIFY(one->scene()->edge(Masking::Bottom)->startPoint().y() < panel.height() - 100);
    const QString drawn = maskText(one);
    QTRY_COMPARE(stored(kB, 2), drawn);
    QAbstractButton *write = panelTool(m.panel, QStringLiteral("Masking Control"), QStringLiteral("Write to projector"));
    QVERIFY(write && write->isEnabled());
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(maskLines(s, kB).filter(QStringLiteral("written slot=102 ")).size() == 1, 60000);
    QJsonObject written;
    QVERIFY(MaskingJson::parseText(readAll(s.dir.filePath(QStringLiteral("sim/127.0.0.3/tmpmask2.json"))), written));
    QCOMPARE(MaskingJson::storeText(written), drawn);
    QCOMPARE(maskLines(s, kA).size(), linesA);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 15000);
    QCOMPARE(noWrites.asked.size(), askedBefore);
}

QTEST_MAIN(tst_UserPathMaskFollow)
#include "tst_userpath_maskfollow.moc"
