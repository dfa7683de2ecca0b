#pragma once

#include "geometry/CustomWarpView.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace Ui {
class CustomWarpSingleMain;
}

class CustomWarpItem;
class CustomWarpViewHost;

// The single-projector custom-warp page of the geometry task: one custom
// warp editor for the selected projector under a tool bar with the view-mode
// buttons, the full-screen switch and the keyboard help. The custom warp
// panel drives the editor through the relays of CustomWarpView; the main
// window binds the editor to a projector, asks for its transfer address
// (startWarpSlotQuery), loads its stored warp and routes warp reads and
// writes here while the page is shown.
//
// Beside the shown editor the page keeps a hidden grid with one editor per
// projector of the group selected in the projector tree, each holding the
// warp the project stores for it; the group read and write walk it. The
// selected projector is always read and written through the shown editor.
//
// The editor and the grid are built when the page is used, so that the page
// costs nothing until the custom warp is used; they are made as the multi
// view makes its editors, so that both views show one warp per projector.
class CustomWarpSingleMain : public CustomWarpView
{
    Q_OBJECT
public:
    CustomWarpSingleMain(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent = nullptr);
    ~CustomWarpSingleMain() override;

    CustomWarpItem *currentEditor() const override { return mEditor; }
    // The shown editor for its own projector, then the grid's editors.
    CustomWarpItem *findEditor(const QString &ip) const override;
    QString projectorIP() const;
    QString selectedIP() const { return mSelectedIP; }
    int queryStep() const;

    // Set by the main window around loadSlotFromProject: the load then sends
    // no grid command to the projector.
    bool loadingFromProject = false;

    // Binds the editor to the projector (building the editor on first use).
    void setProjectorIP(QString ip);
    // Switches the selected projector to its network service mode and asks
    // for its transfer address (the editor's file transfers go there);
    // returns at once (queryStep() is 0 again when it is done).
    void startWarpSlotQuery();
    // The projector's stored warp memory becomes the editor's, and its stored
    // mesh is loaded into the editor.
    void loadSlotFromProject();
    // The group grid rebuilt and the editor given what the project keeps for
    // its projector (loadingFromProject set meanwhile). Called once no edit
    // is on its way to the project (CustomWarpView::whenEditsStored):
    // loaded before, the project's older warp would replace the edit, and
    // the edit's play would then store that older warp when it ends.
    void reloadFromProject();
    // The group grid from the project's projector list (the editors take
    // their stored warps); clearProjectors empties it.
    void loadLayout();
    void clearProjectors();

    // Warp reads and writes: of every editor (group) or of one projector;
    // they return at once and `then` runs when they are over
    // (WarpSlotSequence).
    void downloadWarps(bool readBack, const std::function<void()> &then = {}) override;
    void downloadWarp(QString ip, const std::function<void()> &then = {}) override;
    void uploadWarps(const std::function<void()> &then = {}) override;
    void uploadWarp(QString ip, const std::function<void()> &then = {}) override;
    void uploadWarpsOf(const QStringList &ips, const std::function<void()> &then = {}) override;

public slots:
    void slotIP_Selected(QString ip);
    void slotOpenProject_clicked();
    void slotChangeTheme(int theme);

private slots:
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();
    void on_toolButton_Fullscreen_toggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initViewButtons();
    // The shown editor bound to `ip` (made on first use).
    CustomWarpItem *bindEditor(const QString &ip);
    // The grid of a project opened while the page was unused is built now.
    void ensureGroupGrid();
    // The editor takes its stored memory and warp from the project.
    void loadStoredWarp(CustomWarpItem *editor, bool quiet);

    Ui::CustomWarpSingleMain *ui;
    CustomWarpItem *mEditor = nullptr; // child of the page, built on first use
    QString mSelectedIP;
    bool mLayoutPending = false;
};
