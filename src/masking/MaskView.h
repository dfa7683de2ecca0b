#pragma once

// The mask editor of one projector: the widget a masking page shows in each
// cell of its grid, or alone. It owns the projector's mask scene, its mask
// transfer client and (once its page attaches one) its undo history, and a
// copy of the masking settings that the control panel edits. It turns panel
// changes, mouse presses, keys and context-menu choices into scene
// operations, records undo snapshots, and reports what happens through its
// signals, which the pages relay to the panel and the main window.
//
// Each view keeps its own panel size, taken from its projector when it is
// bound to one (setProjectorIP).
//
// Source files: MaskView.cpp (construction, settings, binding, signals of the
// scene), MaskViewInput.cpp (context menu, mouse, keys, undo and redo),
// MaskViewStore.cpp (masking-project JSON, masked image, node lines,
// transfers and the project store).

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSettings>
#include <QSharedPointer>

#include "masking/MaskDocument.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingTypes.h"
#include "maskscene/MaskOutline.h"
#include "maskscene/MaskSceneHost.h"
#include "maskscene/MaskingViewWidget.h"

class EditHistory;
class MaskBitmapItem;
class MaskCrossPoint;
class MaskEdge;
class MaskScene;
class MaskingCommand;
class MaskingHost;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QProgressDialog;
struct MaskMemento;

class MaskView : public MaskingViewWidget, public MaskSceneHost
{
    Q_OBJECT
public:
    MaskView(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskView() override;

    MaskScene *scene() const { return mScene; }
    MaskingCommand *maskingCommand() const { return mMaskingCmd; }
    QString projectorIP() const { return mProjectorIP; }
    QSize panelSize() const;
    Masking::MaskingSlot slot() const { return mSlot; }
    QString slotObjName() const { return mSlotObjName; }
    int row() const { return mRow; }
    int col() const { return mCol; }
    void setGridPosition(int row, int col);
    bool isHighlighted() const { return mHighlighted; }
    bool isFull() const { return mFull; }
    bool editPoints() const { return mEditPoints; }
    bool viewNodeOn() const { return mViewNodeOn; }
    int theme() const { return mTheme; }
    // The view's copy of the masking settings.
    const MaskingCommon &settings() const { return mCommon; }

    // Takes ownership of the history; until one is attached no snapshot is kept.
    void setEditHistory(EditHistory *history);
    EditHistory *editHistory() const { return mHistory; }

    // ---- binding and state ----
    // Binds the view to a projector: the transfer client follows, and the
    // scene takes the projector's panel size (which empties the history when
    // it changes).
    void setProjectorIP(const QString &ip);
    // In a grid of look-alike views the view names its projector (address
    // and name) at its top left corner, as the other tasks' grids do.
    void setTitleShown(bool shown);
    QString title() const;
    // Binds the view to another projector and shows that projector's mask:
    // the memory slot kept in the project and the mask stored for it, or
    // slot 0 and an empty mask. The projector is not commanded. Nothing
    // happens for the address the view already has.
    void followProjector(const QString &ip);
    // Takes the mask the project keeps for the view's projector and slot when
    // it differs from the view's (another view of the projector stored it).
    void syncFromProject();
    // Binds a new view to the projector and takes the mask the project keeps
    // for the projector's stored memory, as followProjector() does but
    // without a box: false, and *why, when there is none or it is refused.
    bool takeStoredMask(const QString &ip, QString *why);
    // The mask shows something (moved markers, points, bitmaps) while no
    // memory is chosen: nothing keeps it.
    bool hasUnkeptMask() const;
    // The mask becomes the memory's mask in the project.
    void keepMaskIn(Masking::MaskingSlot slot);
    void setFullScreen(bool on);
    void setHighlighted(bool on);
    void setBorderless();
    bool isBusy() const;
    void resetView();
    // An empty mask with the switches a new mask starts with (what a memory
    // that holds nothing shows).
    void resetToEmptyMask();
    void clearHistory();
    void setUndoEnabled(bool on) override;
    void setRedoEnabled(bool on);
    void setPasteViewEnabled(bool on);
    void setEditPoints(bool on);
    void setViewWarp(bool on) override;
    void changeAlignWarp(bool on) override;
    void setBitmapWidth(int w);
    void setBitmapHeight(int h);
    void bitmapFullSize();
    void bitmapCenter();

    // ---- the scene's parts ----
    void redrawMask();
    void buildOutline(MaskOutline &out);
    const QList<MaskEdge *> &edges() const;
    const QList<MaskCrossPoint *> &crossPoints() const;
    const QList<MaskBitmapItem *> &bitmaps() const;

    // ---- masking-project document ----
    MaskDocument document() const;
    void writeMaskingJson(QJsonObject &rootObj) const;
    // Reads a document into the view without a reset and without messages;
    // false (view unchanged) when the document is refused.
    bool readMaskingJson(const QJsonObject &rootObj);
    // Replaces the mask with the document: reset, read, cross points, redraw.
    bool pasteView(const QJsonObject &rootObj);
    bool addBitmapFromData(const QByteArray &bytes, int x, int y);
    // The masked image of the panel (Format_Mono) and whether the bitmap
    // masks are active with at least one bitmap.
    void renderMaskedImage(QSharedPointer<QImage> &image, bool &withBitmaps);
    QImage renderMaskedImage();

    // ---- node display on the projector ----
    void setViewNodeEnabled(bool on);
    void sendNodeColors();
    void clearNodes();
    // The node lines of the mask (also what sendNodesToProjector sends).
    QStringList nodeLines();
    void sendNodesToProjector();

    // ---- what the scene asks of its view ----
    MaskingCommon &maskSettings() override { return mCommon; }
    void pushUndo(MaskMemento *memento) override;
    void setViewCursor(Qt::CursorShape shape) override;
    bool getContextPoint(MaskEdge *&edge, int &index, QPoint &pos) override;
    void saveMaskToProject() override { slotSaveJsonStrToBDK(); }
    void updateView() override;

    // ---- MaskingViewWidget ----
    void triggerMouseEvent(QMouseEvent *event) override;
    void setWarpParm(ScreenType screenType, QSize dimension, QSize grid, QList<QVector4D> &corrections) override;
    void setDefWarpParm() override;

    // The context menu's actions by their untranslated text ("Undo", "Copy view").
    QAction *action(const QString &text) const;
    QMenu *contextMenu() const { return mContextMenu; }
    QProgressDialog *progressDialog() const { return mProgressDialog; }
    int hitKind() const { return mHitKind; }

    // The memory slot the project keeps for an address ("CurrSlot"); false
    // when there is none or it is no slot number.
    static bool storedSlot(const QString &ip, Masking::MaskingSlot &slot);

    // Step of an arrow key: the repeat count after the event and the step.
    static int arrowStep(bool autoRepeat, int &repeatCount);

signals:
    void sigFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void sigFineTuneDeSelect();
    void sigFineTunePosChanged(QPoint pos);
    void sigBitmapPosChanged(QPoint pos);
    void sigBitmapSizeChanged(QSize sz);
    void sigBitmapSelected();
    void sigBitmapDeSelected();
    void sigRedrawSceneObjects();
    void sigRefreshMaskEdit();
    void sigFullScreen(bool enabled);
    void sigExitFullScreen();
    void sigCmdEmpty();
    void sigEnableMaskControls(bool enabled);
    void sigPreviewImage();
    void sigChangeViewWarp(bool enabled);
    void sigChangeAlignWarp(bool enabled);
    void sigRenewAlignWarp();
    void sigRenewMaskControls();
    void sigUpdateNodeToProjector();
    void sigFineTuneBitmapSelect(QRect &r);
    void sigMaskViewClicked(int row, int col);
    void sigLayoutFull(int row, int col, bool enabled);
    void sigCopyView(QJsonObject &rootObj);
    void sigPasteView();
    void sigUpdateViewRect();
    void sigUpdateCommonByView();
    void sigSaveJsonStrToBDK();
    void sigEditPoints_triggered(bool checked);
    void sigSetNeedWrite(bool write);
    // A write the view was asked for has ended: `done` says whether the
    // projector holds the mask in memory `slot` now (slot 0, memory "Off":
    // whether the projector switched its masking off); `why` is the
    // transfer's error when there was one.
    void sigWriteEnded(int slot, bool done, QString why);
    // A read the view was asked for has ended: `done` says whether the mask
    // of memory `slot` came from the projector and is shown now (slot 0,
    // memory "Off": nothing was asked of the projector); `why` is the
    // transfer's error or the reason the projector's file was refused.
    void sigReadEnded(int slot, bool done, QString why);

public slots:
    void slotFineTuneXEditChanged(int x);
    void slotFineTuneYEditChanged(int y);
    void slotBitmapSelected();
    void slotBitmapDeSelected();
    void slotUpdateEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex);
    void slotUpdateEdgeEnabled(Masking::EdgeType side, bool enabled);
    void slotUpdateEdgeLocked(Masking::EdgeType side, bool locked);
    void slotUpdateBitmapLocked(bool locked);
    void slotUpdateLineType(Masking::EdgeType side, Masking::LineType lineType);
    void slotResetLine(Masking::EdgeType side);
    void slotBitmapActiveOn(bool enabled);
    void slotBitmapInvertOn(bool enabled);
    void slotUpdateActiveOn(bool enabled);
    void slotUpdateInvertOn(bool enabled);
    void slotImportBitmap(QString fileName);
    void slotRemoveBitmap();
    // Replaces the mask with a file's document; a message tells why not.
    bool slotLoadProjectFile(QString projectFile);
    // Writes the document to a file; a message tells why not.
    bool slotSaveProjectFile(QString projectFile);
    void slotSaveJsonStrToBDK();
    bool slotGetJsonFileFromBDK();
    void slotUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName);
    void slotDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName);
    void slotMaskingSlotChanged(Masking::MaskingSlot slot, QString sObjName);
    void slotMaskingSlotChanged1(Masking::MaskingSlot slot, QString sObjName);
    void slotDeleteMaskedImage(Masking::MaskingSlot slot);
    void slotPreviewImage();
    // Saves the masked image (format by the suffix); a message tells why not.
    bool slotExportMaskedImage(QString fileName);
    void slotResetMasking();
    void slotUpdateMaskPreview(bool enabled);
    void undoAction();
    void redoAction();
    void bringToTopAction();
    void bringToTopMostAction();
    void bringToBottomAction();
    void bringToBottomMostAction();
    void slotUpdateViewRect();
    void slotEscLongCommandForNodes();
    void slotSetEnabled(bool enabled);
    void slotChangeTheme(int theme);

private slots:
    void showContextMenu(QPoint pos);
    void editPointsAction();
    void cutAction();
    void copyAction();
    void copyViewAction();
    void pasteAction();
    void pasteViewAction();
    void rotateViewRightAction();
    void rotateViewLeftAction();
    void flipViewHoriAction();
    void flipViewVertAction();
    void changePictureAction();
    void addPointAction();
    void delPointAction();
    void fineTuneAction();
    void alignHoriAction();
    void alignVertAction();
    void slotMaskSlotChangeFinish(int slot);
    void slotUploadSlotFinished(int slot, bool written);
    void slotProcedureFinished(int type, int value, bool done);
    void slotDownloadStored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshTitle();
    void createActions();
    void createContextMenu();
    void retranslateActions();
    void createProgressDialog();
    void refocus();
    void preview();
    void updateUndoRedo();
    void pushSnapshot(int kind);
    void fitSceneToView();
    // A message box with the text, or, while a read's file is loaded, the
    // read's refusal (said when the read ends).
    void warn(const QString &text);
    // The file a read brought from the projector, loaded in place of the mask.
    void loadReadMask(const QString &path);
    // Reads a document in place of the mask (reset first); a refused one is
    // reported and leaves the mask as it was.
    bool replaceMask(const QJsonObject &rootObj);
    // Applies a checked document to the scene and the settings copy.
    void applyDocument(const MaskDocument &doc);
    // The switches and edge settings of a new mask, in the copy and the scene.
    void resetMaskSettings();
    // The settings copy's switches and edge settings, shown by the scene.
    void applyMaskSettings();
    // Shows the mask kept for the projector while its memory is "Off", or an
    // empty one.
    void showDraftOrEmpty();
    // Reads a text the program stored itself in place of the mask.
    bool replaceMaskWithText(const QString &text);
    class MaskDrafts *drafts() const;
    QString refusal(MaskingJson::ReadResult result) const;

    MaskingHost *mHost = nullptr;
    MaskScene *mScene = nullptr;
    QLabel *mTitle = nullptr;
    MaskingCommand *mMaskingCmd = nullptr;
    EditHistory *mHistory = nullptr;
    QSettings mSettings;
    QString mProjectorIP = QStringLiteral("192.168.0.103");
    Masking::MaskingSlot mSlot = Masking::SlotNone;
    QString mSlotObjName = QStringLiteral("comboboxMemory");
    int mRow = 0;
    int mCol = 0;
    bool mFull = false;
    bool mEditPoints = false;
    bool mViewNodeOn = false;
    bool mHighlighted = false;
    int mTheme = 0;
    QJsonObject mCopyObj;
    MaskingCommon mCommon;
    QPoint mContextPos;
    int mHitKind = 3;
    MaskEdge *mHitEdge = nullptr;
    int mHitIndex = 0;
    QPointF mHitScenePos;
    MaskCrossPoint *mHitCrossPoint = nullptr;
    bool mLastLoadOk = false; // the last project load replaced the mask
    QString mLastTransferError; // the transfer client's last error
    bool mOffWritePending = false; // a write of memory "Off" waits for the projector
    int mReadsPending = 0; // reads asked for whose end is not reported yet
    bool mReadLoaded = false; // the last read's file was taken as the mask
    QString mReadRefusal; // why the last read's file was not taken
    QString *mRefusalSink = nullptr; // while set, warn() keeps its text here instead of a box

    QMap<QString, QAction *> mActions; // by untranslated text
    QMenu *mContextMenu = nullptr;
    QMenu *mTopMenu = nullptr;
    QMenu *mBottomMenu = nullptr;
    QMenu *mRotateMenu = nullptr;
    QProgressDialog *mProgressDialog = nullptr;
    QProgressBar *mProgressBar = nullptr;
};
