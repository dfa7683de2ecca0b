// The Masking task as a user reaches it: the ribbon's "Masking" button, masks
// drawn with the mouse in the grid and in the single view, memory slots
// chosen in the panel's list, a masking project saved, opened and exported
// through the panel's buttons (found by their tool tips), and the masks found
// again after the program starts anew on the same project.
#include "widgets/CMsgBox.h"
#include "MaskPath.h"
#include "UserPath.h"

#include "masking/MaskDocument.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingWidget.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskScene.h"
#include "project/Project.h"

#include <QLabel>
#include <QComboBox>
#include <QGraphicsView>
#include <QImageReader>
#include <QToolButton>

using namespace UserPath;
using namespace MaskPath;

namespace {

QString gOpenAnswer;
QString gSaveAnswer;
QString openDialog(QWidget *, const QString &, const QString &, const QString &) { return gOpenAnswer; }
QString saveDialog(QWidget *, const QString &, const QString &, const QString &) { return gSaveAnswer; }

QToolButton *panelButton(MaskingWidget *panel, const QString &toolTip)
{
    for (QToolButton *b : panel->findChildren<QToolButton *>())
        if (b->toolTip() == toolTip)
            return b;
    return nullptr;
}

} // namespace

class tst_UserPathMasking : public QObject
{
    Q_OBJECT
private slots:
    void drawSlotsSaveOpenExportReopen();
};

void tst_UserPathMasking::drawSlotsSaveOpenExportReopen()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    MaskingWidget::setFileDialogs(openDialog, saveDialog);
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    MaskLayoutWidget *grid = s.w->maskLayoutWidget();
    MaskingWidget *panel = s.w->maskingWidget();
    QTRY_VERIFY(grid->isVisible() && panel->isVisible());
    MaskView *left = grid->findMaskViewByIP(QStringLiteral("127.0.0.2"));
    MaskView *right = grid->findMaskViewByIP(QStringLiteral("127.0.0.3"));
    QVERIFY(left && right);
    QTRY_VERIFY(left->isVisible() && right->isVisible() && left->scene()->isReady() && right->scene()->isReady());
    QTRY_COMPARE(grid->currentView(), left);
    auto *memory = panel->findChild<QComboBox *>(QStringLiteral("comboboxMaskingMemory"));
    QVERIFY(memory);
    DeclineLeavingWrites noUploads;

    // Left projector, memory "User 1": the top edge drawn down.
    chooseSlot(memory, 1);
    QTRY_COMPARE(left->slot(), Masking::Slot1);
    drag(left, QPoint(960, 0), QPoint(960, 150));
    QTRY_VERIFY(left->scene()->edge(Masking::Top)->startPoint().y() > 100);
    const QString leftMask = maskText(left);
    QTRY_COMPARE(stored(QStringLiteral("127.0.0.2"), 1), leftMask);
    QVERIFY(panel->needWrite());
    // "User 2" holds nothing yet: an empty mask; back on "User 1" the drawn one.
    chooseSlot(memory, 2);
    QTRY_COMPARE(left->slot(), Masking::Slot2);
    QCOMPARE(left->scene()->edge(Masking::Top)->startPoint().y(), 0);
    chooseSlot(memory, 1);
    QTRY_COMPARE(maskText(left), leftMask);

    // Right projector: a click makes its view current, "User 2", the left edge drawn in.
    click(right, QPoint(900, 600));
    QTRY_COMPARE(grid->currentView(), right);
    QTRY_COMPARE(panel->projectorIP(), QStringLiteral("127.0.0.3"));
    chooseSlot(memory, 2);
    QTRY_COMPARE(right->slot(), Masking::Slot2);
    drag(right, QPoint(0, 600), QPoint(200, 600));
    QTRY_VERIFY(right->scene()->edge(Masking::Left)->startPoint().x() > 100);
    QTRY_COMPARE(stored(QStringLiteral("127.0.0.3"), 2), maskText(right));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-grid")));

    // The single view shows the selected projector's mask; an edit there
    // reaches the grid's view when the grid comes back.
    QTest::mouseClick(grid->singleButton(), Qt::LeftButton);
    MaskSingleWidget *single = s.w->maskSingleWidget();
    QTRY_VERIFY(single->isVisible());
    MaskView *one = single->currentView();
    QVERIFY(one);
    QTRY_VERIFY(one->scene()->isReady());
    QCOMPARE(one->projectorIP(), QStringLiteral("127.0.0.3"));
    QCOMPARE(maskText(one), maskText(right));
    const QSize panelSize = one->panelSize();
    const int bottom = panelSize.height() - 1;
    drag(one, QPoint(panelSize.width() / 4, bottom), QPoint(panelSize.width() / 4, bottom - 200));
    QTRY_VERIFY(one->scene()->edge(Masking::Bottom)->startPoint().y() < bottom - 100);
    const QString rightMask = maskText(one);
    QTRY_COMPARE(stored(QStringLiteral("127.0.0.3"), 2), rightMask);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("masking-single")));
    QTest::mouseClick(single->multiButton(), Qt::LeftButton);
    QTRY_VERIFY(grid->isVisible());
    QTRY_COMPARE(maskText(right), rightMask);

    // Save as, reset, open: the saved mask comes back. Export without a
    // suffix writes a 1-bit BMP of the panel.
    QTRY_COMPARE(grid->currentView(), right);
    gSaveAnswer = s.dir.filePath(QStringLiteral("right.json"));
    QTest::mouseClick(panelButton(panel, QStringLiteral("Save project as")), Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(gSaveAnswer));
    // The program's own notice says so, and closes by itself.
    QTRY_VERIFY([] {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        auto *title = box ? box->findChild<QLabel *>(QStringLiteral("label_WindowTitle")) : nullptr;
        auto *text = box ? box->findChild<QLabel *>(QStringLiteral("label_Text")) : nullptr;
        return title && text && title->text() == QStringLiteral("Mask Edit")
               && text->text() == QStringLiteral("Save project finish.");
    }());
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    {
        QFile f(gSaveAnswer);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonObject root;
        QVERIFY(MaskingJson::parseText(f.readAll(), root));
        QCOMPARE(MaskingJson::storeText(root), rightMask);
    }
    QTest::mouseClick(panelButton(panel, QStringLiteral("Reset masking")), Qt::LeftButton);
    QTRY_VERIFY(maskText(right) != rightMask);
    gOpenAnswer = gSaveAnswer;
    QTest::mouseClick(panelButton(panel, QStringLiteral("Open project")), Qt::LeftButton);
    QTRY_COMPARE(maskText(right), rightMask);
    gSaveAnswer = s.dir.filePath(QStringLiteral("right-mask"));
    QTest::mouseClick(panelButton(panel, QStringLiteral("Export to external bitmap")), Qt::LeftButton);
    const QString bmp = gSaveAnswer + QStringLiteral(".bmp");
    QTRY_VERIFY(QFile::exists(bmp));
    QImageReader reader(bmp);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage exported = reader.read();
    QCOMPARE(exported.size(), panelSize);
    QCOMPARE(exported.depth(), 1);
    // Masked below the drawn-up bottom edge and left of the drawn-in left
    // edge, shown in the middle.
    QCOMPARE(exported.pixelColor(panelSize.width() / 2, bottom - 20), QColor(Qt::black));
    QCOMPARE(exported.pixelColor(20, panelSize.height() / 2), QColor(Qt::black));
    QCOMPARE(exported.pixelColor(panelSize.width() / 2, panelSize.height() / 2), QColor(Qt::white));
    // The open brought its mask into the project too.
    QTRY_COMPARE(stored(QStringLiteral("127.0.0.3"), 2), rightMask);

    // The program starts again on the same project: both masks and slots are there.
    s.w.reset();
    s.w = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Masking")));
    grid = s.w->maskLayoutWidget();
    QTRY_VERIFY(grid->isVisible());
    left = grid->findMaskViewByIP(QStringLiteral("127.0.0.2"));
    right = grid->findMaskViewByIP(QStringLiteral("127.0.0.3"));
    QVERIFY(left && right);
    QTRY_COMPARE(left->slot(), Masking::Slot1);
    QTRY_COMPARE(right->slot(), Masking::Slot2);
    QTRY_COMPARE(maskText(left), leftMask);
    QTRY_COMPARE(maskText(right), rightMask);
    MaskingWidget::setFileDialogs(nullptr, nullptr);
}

QTEST_MAIN(tst_UserPathMasking)
#include "tst_userpath_masking.moc"
