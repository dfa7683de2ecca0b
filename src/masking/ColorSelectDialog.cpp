/*
 * Shows a grid of colour swatches and hands back the one clicked. ColorSelectDialog::exec() runs a
 * dialog on the stack; a click in the view emits sigConfirmColorIndex, whose slot stores the index
 * in the static sChosen and ends the dialog with 1, upon which exec() copies it out. In the view,
 * mCurrent names the framed swatch, and a swatch and its frame sit at the same index of their two
 * lists.
 */
#include "masking/ColorSelectDialog.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>

#include "masking/MaskUtils.h"
#include "ui_ColorSelectDialog.h"

// ---- the swatch grid -----------------------------------------------------------------------

ColorSelectWidget::ColorSelectWidget(QWidget *parent) : QGraphicsView(parent)
{
    mScene = new QGraphicsScene(this);
    mScene->setSceneRect(0, 0, geometry().width(), geometry().height());
    setScene(mScene);
    for (int i = 0; i < Masking::colorCount; ++i) {
        auto *swatch = mScene->addRect(QRectF(), Qt::NoPen, QBrush(maskEdgeColor(i)));
        // Swatch and frame carry the same index, so indexAt() gets the right answer whichever of
        // the two lies on top.
        swatch->setData(0, i);
        mSwatches << swatch;
        auto *frame = mScene->addRect(QRectF(), QPen(QColor(QStringLiteral("#9A9A9A")), 2), Qt::NoBrush);
        frame->setData(0, i);
        frame->setVisible(i == mCurrent);
        mFrames << frame;
    }
}

// Deleting the scene here also takes it out of the view's children, so it isn't freed twice.
ColorSelectWidget::~ColorSelectWidget() { delete mScene; }

QRectF ColorSelectWidget::swatchRect(int index) const
{
    return index >= 0 && index < mSwatches.size() ? mSwatches[index]->rect() : QRectF();
}

QRectF ColorSelectWidget::frameRect(int index) const
{
    return index >= 0 && index < mFrames.size() ? mFrames[index]->rect() : QRectF();
}

bool ColorSelectWidget::frameVisible(int index) const
{
    return index >= 0 && index < mFrames.size() && mFrames[index]->isVisible();
}

void ColorSelectWidget::layoutSwatches()
{
    const QRect area = contentsRect();
    mScene->setSceneRect(area);
    // The columns share what 10 pixels of margin per side and four gaps leave: a width of 400
    // gives (400 - 20 - 100) / 3 = 93, with columns starting at 35, 153 and 271.
    const int width = int((area.width() - 20 - 4 * gap) / 3);
    const int height = int((area.height() - 20 - 5 * gap) * 0.25);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int i = 3 * r + c;
            const QRectF rect(gap + 10 + c * (gap + width), gap + 10 + r * (gap + height), width, height);
            mSwatches[i]->setRect(rect);
            mFrames[i]->setRect(QRectF(rect.x() - 4, rect.y() - 4, width + 7, height + 7));
            mFrames[i]->setVisible(i == mCurrent);
        }
    }
}

void ColorSelectWidget::resizeEvent(QResizeEvent *event)
{
    layoutSwatches();
    QGraphicsView::resizeEvent(event);
}

int ColorSelectWidget::indexAt(const QPoint &viewportPos) const
{
    // The viewport point is used as a scene point without mapping, which relies on
    // layoutSwatches() fitting the scene to the view's contents.
    const QList<QGraphicsItem *> hits = mScene->items(QPointF(viewportPos));
    return hits.isEmpty() ? -1 : hits.first()->data(0).toInt();
}

void ColorSelectWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int i = indexAt(event->pos());
    // Over a gap between swatches the last frame stays where it is.
    if (i < 0 || i >= mFrames.size())
        return;
    mFrames[mCurrent]->hide();
    mFrames[i]->show();
    mCurrent = Masking::ColorEnum(i);
    viewport()->update();
}

void ColorSelectWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int i = indexAt(event->pos());
    if (i < 0 || i >= mFrames.size())
        return;
    mCurrent = Masking::ColorEnum(i);
    emit sigConfirmColorIndex(mCurrent);
}

// ---- the dialog ----------------------------------------------------------------------------

Masking::ColorEnum ColorSelectDialog::sChosen = Masking::Red;

ColorSelectDialog::ColorSelectDialog(Masking::ColorEnum initial, QWidget *parent)
    : QDialog(parent), ui(new Ui::ColorSelectDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select color"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    ui->graphicsView->setBackgroundBrush(QColor(QStringLiteral("#CBCBCB")));
    // Without tracking, move events arrive only while a button is held, and the frame wouldn't
    // follow a hovering pointer.
    ui->graphicsView->setMouseTracking(true);
    ui->graphicsView->viewport()->setMouseTracking(true);
    ui->graphicsView->setCurrentIndex(initial);
    connect(ui->graphicsView, &ColorSelectWidget::sigConfirmColorIndex, this,
            &ColorSelectDialog::slotConfigrmColorIndex);
}

ColorSelectDialog::~ColorSelectDialog() { delete ui; }

ColorSelectWidget *ColorSelectDialog::selector() const { return ui->graphicsView; }

void ColorSelectDialog::slotConfigrmColorIndex(Masking::ColorEnum colorIndex)
{
    sChosen = colorIndex;
    done(1);
}

bool ColorSelectDialog::exec(Masking::ColorEnum &out, Masking::ColorEnum initial)
{
    ColorSelectDialog dialog(initial);
    if (dialog.QDialog::exec() != 1)
        return false;
    out = sChosen;
    return true;
}
