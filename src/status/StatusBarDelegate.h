#pragma once

#include <QStyledItemDelegate>

// Item delegate of the status table: draws the two light-hour columns as
// progress bars against the rated life (column 11), with the hours written
// over the bar; every other column is painted by the base class. The bar of
// light source 2 is drawn only when the projector has two or more light
// sources (column 12).
class StatusBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StatusBarDelegate(QObject *parent = nullptr);
    ~StatusBarDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Pixel size of the number drawn over a bar (11, 13 or 15 by font size level).
    int mFontPixelSize = 13;
    // Colour of the number drawn over a bar in the current theme.
    QColor numberColour() const;

public slots:
    void slotChangeTheme(int theme);

private:
    int mTheme = 0;
};
