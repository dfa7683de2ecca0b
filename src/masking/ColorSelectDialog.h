#pragma once

// The modal picker of one mask edge's colour: the twelve edge colours as a
// grid of 3 columns by 4 rows of swatches, a grey frame around the current
// one that follows the pointer, and a left click that picks.

#include <QDialog>
#include <QGraphicsView>
#include <QVector>

#include "masking/MaskingTypes.h"

class QGraphicsRectItem;

namespace Ui {
class ColorSelectDialog;
}

class ColorSelectWidget : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int gap = 25;

    explicit ColorSelectWidget(QWidget *parent = nullptr);
    ~ColorSelectWidget() override;

    Masking::ColorEnum currentIndex() const { return mCurrent; }
    // The frames follow at the next layout.
    void setCurrentIndex(Masking::ColorEnum index) { mCurrent = index; }
    // Scene rectangles of a swatch and of its frame (as last laid out).
    QRectF swatchRect(int index) const;
    QRectF frameRect(int index) const;
    bool frameVisible(int index) const;
    // Places the swatches for the view's current size.
    void layoutSwatches();

signals:
    void sigConfirmColorIndex(Masking::ColorEnum colorIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The colour index of the item under a viewport point, or -1.
    int indexAt(const QPoint &viewportPos) const;

    Masking::ColorEnum mCurrent = Masking::Red;
    QGraphicsScene *mScene = nullptr;
    QVector<QGraphicsRectItem *> mSwatches;
    QVector<QGraphicsRectItem *> mFrames;
};

class ColorSelectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ColorSelectDialog(Masking::ColorEnum initial, QWidget *parent = nullptr);
    ~ColorSelectDialog() override;

    ColorSelectWidget *selector() const;
    // Runs the picker modally; true with the picked index, false (index
    // untouched) when it was closed without a pick.
    static bool exec(Masking::ColorEnum &out, Masking::ColorEnum initial);
    using QDialog::exec;

public slots:
    void slotConfigrmColorIndex(Masking::ColorEnum colorIndex);

private:
    Ui::ColorSelectDialog *ui = nullptr;
    static Masking::ColorEnum sChosen;
};
