#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "customwarp/CustomWarpData.h"
#include "warp/SurfaceMeshXml.h"

class MeshGrid;
class MeshModel;
class QSettings;

// What the file operations of a custom warp editor need of the editor item:
// its warp slot, the grid-size command, its scene, its message boxes and file
// dialogs. The item implements it; tests give a plain one.
class CustomWarpFileHost
{
public:
    enum class Box { Warning, Critical };

    virtual ~CustomWarpFileHost() = default;
    // The editor's warp memory slot (0 = off, 1, 2).
    virtual int warpSlot() const = 0;
    // Sets the control grid size and sends the projector's warp-grid command.
    virtual void setGridSizeAndCommand(int rows, int columns) = 0;
    // Native resolution, panel size and node counts for the current pitch.
    virtual void updateNativeResolution() = 0;
    // Redraws the scene after the tables changed.
    virtual void applySceneUpdate(const CustomWarpSceneUpdate &update) = 0;
    // Refreshes the mesh editor widget (before a warp file of type 2 or 3).
    virtual void refreshMesh() = 0;
    // The error line in the main window's log view.
    virtual void reportWarpError(const QString &text) = 0;
    virtual void showMessage(Box box, const QString &title, const QString &text) = 0;
    // The "saved" confirmation: lead-in, line break, file name.
    virtual void confirmSaved(const QString &leadIn, const QString &fileName) = 0;
    // The current file changed (the item clears its window-modified flag).
    virtual void currentFileChanged(const QString &fileName) = 0;
    virtual void warpParamChanged() = 0;
    // Standard file dialogs; an empty answer means cancelled.
    virtual QString askOpenFileName(const QString &title, const QString &start, const QString &filter) = 0;
    virtual QString askSaveFileName(const QString &title, const QString &start, const QString &filter) = 0;
};

// The file side of one custom warp editor: the projector warp text (write,
// import), the stand-alone SurfaceMesh file, the SurfaceMesh element in a
// project file, ".txt" correction files, the mesh-dots listing and the
// remembered folder ("defaultProjectDir"). Works on the editor's
// CustomWarpData; the control grid and mesh model are needed only for the
// version 1.0 reader.
class CustomWarpFiles : public QObject
{
    Q_OBJECT
public:
    // settings may be null: the application's default settings are used.
    CustomWarpFiles(CustomWarpData &data, CustomWarpFileHost &host, MeshGrid *grid = nullptr,
                    const MeshModel *model = nullptr, QSettings *settings = nullptr, QObject *parent = nullptr);
    ~CustomWarpFiles() override;

    static QString settingsKey() { return QStringLiteral("defaultProjectDir"); }

    // --- the projector warp text ---
    bool onAutoGenerateWarpFile(const QString &fileName, char num);
    void onGenerateWarpFile(char num);
    // Imports mWarpTextLines. A refused text leaves the editor as it was.
    bool loadWarpFromTextLines();
    void slotLoadWarpFile(const QString &filename);
    bool openCorrectionTextFile(const QString &fileName);
    void slotExportMeshDots(const QString &filename);

    // --- SurfaceMesh files and the project ---
    bool saveFile(const QString &fileName, bool withDct);
    bool loadFile1(const QString &fileName);
    bool parseVer1Data(const QString &fileName);
    void openMeshFile(const QString &fileName);

    void onFileNew();
    void onFileOpen();
    void onFileOpen1(const QString &fileName);
    void onFileAutoOpen(const QString &fileName);
    void openFromProject();
    bool onFileSave();
    bool onFileSaveAs();
    bool onFileAutoSaveAs(const QString &fileName);
    bool saveToProject();
    bool onMeshFileSaveAs();
    bool saveToProjectFile(const QString &fileName);
    void setCurrentFile(const QString &fileName);

    // Writes text (LF line breaks become CR LF) into a file, replacing it.
    static bool writeTextFile(const QString &path, const QString &text);

    // --- state ---
    QString mCurrentFile;
    QString mMeshFileVersion;
    QString mDctHeadText;
    QString mDctDataText;
    QString mCoordinateText;
    QStringList mWarpTextLines;
    int mTotalPoints = 0;
    bool mIsCoordinateExist = false;
    QVector<QVector<QPointF>> mDCTData;
    QVector<QVector<QPointF>> mInvDCTData;
    int mTotalRows = 0;
    int mTotalCols = 0;

private:
    // How a reader of SurfaceMesh files ended: the warp loaded, no element
    // for this editor (or not XML), or an element refused as invalid.
    enum class Load { Loaded, Absent, Refused };
    Load readVersion2(const QString &fileName);
    Load readVersion1(const QString &fileName);
    // The control points a version 1.0 element places (the identity warp
    // of its grid, moved by its offsets).
    QVector<QVector<QPointF>> placeVersion1(const SurfaceMeshXml::Version1 &r) const;
    QString rememberedPath() const;
    void rememberPath(const QString &fileName);
    bool readXmlText(const QString &fileName, QString *text);
    // Logs and reports a SurfaceMesh file that is not well formed; true then.
    bool reportParseError(const SurfaceMeshXml::ParseError &error, const char *reader, const QString &fileName);
    void applySceneUpdate(const CustomWarpSceneUpdate &update) { mHost.applySceneUpdate(update); }

    CustomWarpData &mData;
    CustomWarpFileHost &mHost;
    MeshGrid *mGrid;
    const MeshModel *mModel;
    QSettings *mSettings;
    std::unique_ptr<QSettings> mOwnSettings;
};
