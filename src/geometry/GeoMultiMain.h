#pragma once

#include "geometry/CustomWarpView.h"
#include "warpeditor/DMeshWidget.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace Ui {
class GeoMultiMain;
}

class QTreeWidgetItem;
class WarpModel;

// The multi-projector page of the geometry task ("Multi View"): the
// projectors of the group chosen in the projector tree as a grid of cells,
// each holding a custom warp editor and a basic-warp preview in the same
// place, one of them shown by the projector's active warp (the editor for a
// custom warp). The selected projector's cell has a coloured frame; the
// custom warp panel drives its editor (the relays of CustomWarpView), and
// the group buttons read and write the custom warps of every projector.
//
// The grid comes from the project's "/Projectors.csv" for a saved group and
// two cells per row for the discovered projectors ("Found"). It is built
// when the page is used, never before.
class GeoMultiMain : public CustomWarpView
{
    Q_OBJECT
public:
    GeoMultiMain(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent = nullptr);
    ~GeoMultiMain() override;

    CustomWarpItem *currentEditor() const override { return mCurrentEditor; }
    DMeshWidget *currentPreview() const { return mCurrentPreview; }
    QList<QPointer<DMeshWidget>> previews() const { return mPreviews; }
    QString selectedIP() const { return mSelectedIP; }
    // A project was opened while the page was hidden: its grid is built the
    // next time the page is shown (the main window asks).
    bool layoutPending() const { return mLayoutPending; }

    // Set by the main window around loadSlotsFromProject: the load then
    // sends no grid command to the projectors.
    bool loadingFromProject = false;

    // Grid builds: the selected group from the project's projector list, or
    // the given projector-tree rows (column 1 address, column 2 name) two per
    // row; clearProjectors empties the grid.
    void loadLayout();
    void createProjectorItems(const QList<QTreeWidgetItem *> &items);
    void clearProjectors();
    // The basic warp of every connected projector whose active warp is a
    // basic one, read through the geometry panel into its preview, one
    // projector after the other; returns at once, `then` runs when all are
    // read, or once `goOn` (when given) says no more before the next one.
    // The panel then shows the projector it showed before.
    void initBasicWarps(const std::function<void()> &then = {}, const std::function<bool()> &goOn = {});
    void selectProjector(QString ip);
    // The panel of a projector's preview (its resolution became known or changed).
    void setPanelSize(const QString &ip, int width, int height, int pitch);
    void refreshStatus(QString ip, QString item, QString value);
    void clearStatus();

    // Warp reads and writes of the grid (group) or of one projector; they
    // return at once and `then` runs when they are over (WarpSlotSequence).
    void downloadWarps(bool readBack, const std::function<void()> &then = {}) override;
    void downloadWarp(QString ip, const std::function<void()> &then = {}) override;
    void uploadWarps(const std::function<void()> &then = {}) override;
    void uploadWarp(QString ip, const std::function<void()> &then = {}) override;
    // Every custom-warp editor takes its stored memory and warp from the
    // project.
    void loadSlotsFromProject();

public slots:
    void slotIP_Selected(QString ip);
    void slotOpenProject_clicked();
    void slotChangeTheme(int theme);
    void slotGetSetActiveWarpCompleted(QString ip, QString activeWarp);
    void slotBuildKeystone(QString ip, WarpModel *warpModel);
    void slotBuildCorner(QString ip, WarpModel *warpModel);
    void slotBuildRotation(QString ip, WarpModel *warpModel);
    void slotBuildPinBarel(QString ip, WarpModel *warpModel);
    void slotBuildArc(QString ip, WarpModel *warpModel);
    void slotBlankingChanged(QString ip, int top, int right, int bottom, int left);
    void slotViewModeChanged();

private slots:
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();
    void on_toolButton_Fullscreen_toggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initViewButtons();
    // One cell: the projector's editor and preview, one of them shown.
    void makeCell(const QString &ip, const QString &name, int column, int row);
    void addPreview(DMeshWidget *preview, int column, int row);
    void buildModel(const QString &ip, WarpModel *warpModel, bool firstOnly);
    // One step of initBasicWarps: the preview `index` of `previews` and on.
    void readBasicWarps(const QList<QPointer<DMeshWidget>> &previews, int index, const QString &panelIP,
                        const QString &panelWarp, bool moved, const std::function<void()> &then,
                        const std::function<bool()> &goOn);
    bool storedCustomWarp(const QString &ip) const;
    void updateLayoutTip(bool show);

    Ui::GeoMultiMain *ui;
    QList<QPointer<DMeshWidget>> mPreviews;
    QPointer<CustomWarpItem> mCurrentEditor;
    QPointer<DMeshWidget> mCurrentPreview;
    QString mSelectedIP;
    bool mLayoutPending = false;
};
