#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right in rows as wide as the layout, a new
// row where the next widget would not fit; each at its size hint. As tall
// as its rows need for its width (height for width), so that a box holding
// it grows a row rather than cut a widget off or scroll sideways. Rows may
// be centred.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    void setRowsCentred(bool centred) { mCentred = centred; }
    bool rowsCentred() const { return mCentred; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (or only measures, with `apply` false);
    // returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> mItems;
    bool mCentred = false;
};
