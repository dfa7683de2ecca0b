#pragma once

// The multi-view masking page: one mask view per projector of the current
// group, each at its column and row of the project's "Projectors.csv" (the
// discovered projectors two per row), placeholders in the positions without
// a projector, all cells of one size (Ctrl+wheel). One view is current: it
// carries the highlighted border and receives the panel's operations.
//
// Views outlive grid changes: the views of projectors that leave the grid
// wait in a pool with their mask, history and memory slot and come back when
// their projector does; placeholders are pooled the same way. A view waiting
// in the pool is hidden and in no layout.

#include "masking/MaskPage.h"

class CellGridFit;
class EmptyView;
class QGridLayout;
class QTreeWidgetItem;

namespace Ui {
class MaskLayoutWidget;
}

class MaskLayoutWidget : public MaskPage
{
    Q_OBJECT
public:
    explicit MaskLayoutWidget(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskLayoutWidget() override;

    // Every view goes to the pool and the grid is emptied.
    void clearProjectors();
    // The grid of the current group from the project's "Projectors.csv".
    void createProjectors();
    // The grid of the discovered projectors (tree items: address in column 1), two per row.
    void createProjectors(const QList<QTreeWidgetItem *> &items);
    // The view of the address becomes current (visible page only).
    void selectProjector(const QString &sIP);
    // The grid from the window's layout record, which then is the page's.
    void updateMaskLayout(ProjectorLayout &layout);
    void init(const QString &sIP);
    void onTaskShown() {}
    void updateLayout();
    void renameProjector(const QString &ip, const QString &newName);
    void changeProjectorIP(const QString &oldIP, const QString &newIP);
    void removeProjector(const QString &name, const QString &ip);
    void removeProjectors(const QStringList &names, const QStringList &ips);

    // The first view of the grid, row by row; null when it has none.
    MaskView *firstView();
    // A click on the first view of the grid; false when it has none.
    bool selectFirstView();

    const QList<MaskView *> &savedMaskViews() const { return mSaveMaskViews; }
    const QList<EmptyView *> &usedEmptyViews() const { return mUsedEmptyViews; }
    const QList<EmptyView *> &freeEmptyViews() const { return mFreeEmptyViews; }
    QGridLayout *gridLayout() const;
    class QAbstractButton *singleButton() const;
    class QAbstractButton *multiButton() const;

signals:
    // The view of a projector removed from the projector list is gone.
    void sigProjectorRemoved(QString ip);

public slots:
    void slotOpenProject_clicked() override;
    void slotSingleEditPoint_triggered(bool checked);
    void slotChangeTheme(int theme) override;
    void slotViewModeChanged();
    void on_toolButton_GroupRead_clicked();
    void on_toolButton_GroupWrite_clicked();
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();

protected:
    const char *pageName() const override { return "MaskLayoutWidget"; }
    bool singlePage() const override { return false; }
    QGridLayout *grid() const override;
    QScrollArea *scroll() const override;
    void applyItemSize() override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    MaskView *createGridView(const QString &objectName, const QString &ip);
    MaskView *viewFor(const QString &name, const QString &ip);
    // The first view of the address, pooled views first.
    MaskView *anyViewOf(const QString &ip) const;
    void place(QWidget *widget, int row, int col);
    void park(QWidget *widget);
    void applyToolBarStyle();
    void applyGroupButtonIcons();
    void addEmptyItem(int row, int col);
    EmptyView *newEmptyView();
    void clearGridLayout();
    bool existMaskViewInLayoutProj(const LayoutProj &cell) const;
    bool isInSaveMaskViews(const QString &name, const QString &ip) const;
    MaskView *pullFromSaveMaskView(const QString &name, const QString &ip);
    void logCellSize(MaskView *view);

    Ui::MaskLayoutWidget *ui = nullptr;
    // Fits the cells to the view's width (until the user sizes them).
    CellGridFit *mFit = nullptr;
    QList<MaskView *> mSaveMaskViews;
    QList<EmptyView *> mFreeEmptyViews;
    QList<EmptyView *> mUsedEmptyViews;
};
