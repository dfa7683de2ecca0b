#pragma once

#include "geometry/CustomWarpView.h"

#include <QPointer>
#include <QString>

namespace Ui {
class CustomWarpSingleMain;
}

class CustomWarpItem;
class CustomWarpViewHost;

// The single-projector custom-warp page of the geometry task: one custom
// warp editor for the selected projector under a tool bar with the view-mode
// buttons and the full-screen switch. The custom warp panel drives the editor
// through the relays of CustomWarpView; the main window binds the editor to a
// projector, loads its stored warp and routes warp reads and writes here
// while the page is shown.
//
// The editor is built the first time a projector is bound, so that the page
// costs nothing until the custom warp is used.
class CustomWarpSingleMain : public CustomWarpView
{
    Q_OBJECT
public:
    CustomWarpSingleMain(CustomWarpViewHost *host, int theme, QWidget *parent = nullptr);
    ~CustomWarpSingleMain() override;

    CustomWarpItem *currentEditor() const override { return mEditor; }
    QString projectorIP() const;
    QString selectedIP() const { return mSelectedIP; }
    int theme() const { return mTheme; }

    // Set by the main window around loadSlotFromProject: the load then sends
    // no grid command to the projector.
    bool loadingFromProject = false;

    // Binds the editor to the projector (building the editor on first use).
    void setProjectorIP(QString ip);
    // Prepares the editor's projector for transfers: files go to the
    // projector's own address.
    void startWarpSlotQuery();
    // The projector's stored warp memory becomes the editor's, and its stored
    // mesh is loaded into the editor.
    void loadSlotFromProject();

    // Warp reads and writes of the editor's projector; each waits for the
    // editor's sequence (at most 25 x 500 ms).
    void downloadWarps(bool download);
    void downloadWarp(QString ip);
    void uploadWarps();
    void uploadWarp(QString ip);

public slots:
    void slotIP_Selected(QString ip);
    void slotOpenProject_clicked();
    void slotChangeTheme(int theme);
    // The masking page's warp overlay is not there yet; the request is recorded.
    void slotWarpParamChanged();

private slots:
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();
    void on_toolButton_Fullscreen_toggled(bool checked);
    void on_toolButton_GroupRead_clicked();
    void on_toolButton_GroupWrite_clicked();

private:
    void initViewButtons();
    CustomWarpItem *ensureEditor();
    // One read (download true) or write of the editor's projector.
    void transfer(const QString &ip, bool download);

    Ui::CustomWarpSingleMain *ui;
    CustomWarpItem *mEditor = nullptr; // child of the page, built on first use
    QString mSelectedIP;
    int mTheme = 2;
};
