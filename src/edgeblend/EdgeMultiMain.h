#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "EdgeBlendRelay.h"

namespace Ui {
class EdgeMultiMain;
}

class CellGridFit;
class NextTurn;
class EdgeBlendHost;
class EdgeMainItem;
class QTreeWidgetItem;

// The multi-projector edge-blend view: a scrollable grid with one preview
// item per projector of the current group, at the cells the saved layout
// gives (or two per row for the discovered projectors). The panel's values
// go to the selected item (EdgeBlendRelay); the items' blend widths, levels
// and gains can be restored from the project.
class EdgeMultiMain : public QWidget, public EdgeBlendRelay
{
    Q_OBJECT
public:
    EdgeMultiMain(EdgeBlendHost *host, QWidget *parent = nullptr);
    ~EdgeMultiMain() override;

    // One item per projector of the current group in the current project's
    // "Projectors.csv"; empty cells fill the rest of the group's grid.
    void loadLayout();
    // One item per tree row (column 1 the address, column 2 the name), two per row.
    void createProjectorItems(const QList<QTreeWidgetItem *> &items);
    void clearProjectors();
    void selectProjector(const QString &ip);
    void refreshStatus(const QString &ip, const QString &key, const QString &value);
    void clearStatus();
    void updateGUI_FromProject();
    // The selected item for an empty address, else the first item of it.
    EdgeMainItem *getItemByIP(const QString &ip) const;
    EdgeMainItem *selectedItem() const { return mSelected; }
    const QList<EdgeMainItem *> &items() const { return mItems; }
    // The projector of an address has a new name: its items' titles show it.
    void renameProjector(const QString &ip, const QString &name);
    // Every item gets its blend gain (bias) picture from the record.
    void updateDbfGainGraphic();
    void updateDbfBiasGraphic();

    int columnCount() const { return mColumns; }
    int rowCount() const { return mRows; }
    // The size of every item and empty cell: 640 x 420, or less as long as
    // the grid's columns would not fit side by side in the view (until the
    // user zooms with Ctrl and the wheel), but never less than an item's
    // title and preview need (the grid then scrolls).
    QSize itemSize() const { return mCellSize; }
    // The widget in a grid cell (item or empty cell), or null.
    QWidget *cellWidget(int row, int column) const;

    static QString selectedColour(int theme);
    static QString normalColour() { return QStringLiteral("#4c545f"); }

public slots:
    void slotOpenProject_clicked();
    // The panel size of a projector: its preview takes it, and so does a
    // preview of it built later (a rebuild of the grid), whichever is selected.
    void slotChangeDimensions(const QString &ip, QSize dimensions);
    void slotUIServable_checked(QString sIP, int status, int ebMode, int DBFSetupMode, int curTaskPage);
    void slotEdgeBlendEnable_changed(QString sIP, bool enabled, int pjStatus, int ebMode, int DBFSetupMode,
                                     int curTaskPage);
    void slotChangeTheme(int theme);

signals:
    void sigEdgeItemSelected(QString ip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    EdgeMainItem *newItem(const QString &ip, const QString &name);
    void addItem(EdgeMainItem *item, int row, int column);
    void addEmptyCells();
    void applySize();
    // The least size every item needs (the largest of their minimum size hints).
    QSize contentsMinimum() const;
    // The values the project keeps for the item's projector, all of them or
    // the blend widths alone.
    void applyStoredValues(EdgeMainItem *item, bool widthsOnly);
    // The stored blend switch ("1" on) as the projector's state lets it show.
    void applyBlendSwitch(EdgeMainItem *item, const QString &stored);
    // Shrinks (or grows back) the cells so that the grid fits the view's width.
    void fitToView();
    QVector<EdgeMainItem *> relayTargets() const override;

    Ui::EdgeMultiMain *ui;
    EdgeBlendHost *mHost;
    QList<EdgeMainItem *> mItems;
    QPointer<EdgeMainItem> mSelected;
    QHash<QString, QSize> mPanelSizes;
    int mColumns = 0;
    int mRows = 0;
    QSize mItemSize{640, 420}; // fitted to the view, or zoomed
    QSize mCellSize{640, 420}; // that, grown to what the items need
    NextTurn *mResizeCells = nullptr;
    CellGridFit *mFit = nullptr; // fits the cells to the view's width
    int mTheme = 0;
};
