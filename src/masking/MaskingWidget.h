#pragma once

// The control panel of the Masking task. It shows and edits the masking
// settings of the mask view being edited (the process-wide MaskingCommon,
// which the pages fill from their current view), shows the panel
// coordinates of what is selected there and takes typed ones, and chooses the
// projector's mask memory slot. It sends no projector command: apart from
// keeping the chosen slot in the project and asking for file names, every
// user action becomes a signal that the main window hands to the masking
// pages, whose current view does the work.
//
// Source files: MaskingWidget.cpp (state, refresh, coordinate edits, memory
// slot), MaskingWidgetActions.cpp (edge, bitmap, slot and file actions),
// MaskingWidgetTheme.cpp (style sheets and pictures of the three themes).

#include <QColor>
#include <QMap>
#include <QRegExp>
#include <QSet>
#include <QSettings>
#include <QWidget>

#include "masking/MaskingTypes.h"

class QCheckBox;

class MaskingHost;
struct PanelContext;
class QComboBox;
class QLineEdit;
class QSignalMapper;

namespace Ui {
class MaskingWidget;
}

class MaskingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskingWidget(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskingWidget() override;

    void updateGUI();
    void refreshFromProject();
    // Some projector's mask was edited and not written to it since.
    bool needWrite() const { return !mUnwritten.isEmpty(); }
    // Those projectors, in address order.
    QStringList unwrittenIPs() const;
    Masking::MaskingSlot maskingSlot() const { return mMaskingSlot; }
    QString projectorIP() const { return mProjIP; }
    QString projectFile() const { return mProjectFile; }
    QString exportFile() const { return mExportFile; }
    QString importFile() const { return mImportFile; }
    int theme() const { return mTheme; }
    Masking::MarkerMoveRange markerRange() const { return mMarkerRange; }
    QColor swatchColor(Masking::EdgeType side) const;

    // The file a save-file dialog proposes: the folder of the last export
    // (the data folder before any) and the projector's address.
    QString proposedFileName() const;
    // A save name with the extension a format needs: ".json" is added to a
    // project name that does not end in "json", ".bmp" to an export without suffix.
    static QString projectFileName(const QString &chosen);
    static QString exportFileName(const QString &chosen);

    // The file dialogs of the panel, replaceable by tests: (parent, title,
    // folder or proposed name, filter) -> chosen path or empty.
    using FileDialog = QString (*)(QWidget *, const QString &, const QString &, const QString &);
    static void setFileDialogs(FileDialog open, FileDialog save);
    // The colour picker, replaceable by tests.
    using ColorPicker = bool (*)(Masking::ColorEnum &out, Masking::ColorEnum initial);
    static void setColorPicker(ColorPicker picker);

    // Theme functions.
    QString themeBackground() const;
    QString lockIconPath() const;
    QString unlockIconPath() const;

signals:
    void sigSelectEdgeColor(Masking::EdgeType side);
    void sigChangeEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex);
    void sigChangeEdgeEnabled(Masking::EdgeType side, bool enabled);
    void sigChangeEdgeLocked(Masking::EdgeType side, bool enabled);
    void sigChangeActiveOn(bool enabled);
    void sigChangeInvertOn(bool enabled);
    void sigChangeLineType(Masking::EdgeType side, Masking::LineType lineType);
    void sigResetLine(Masking::EdgeType side);
    void sigFineTuneXEditChanged(int x);
    void sigFineTuneYEditChanged(int y);
    void sigPosXEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigPosYEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigImportBitmap(QString importFile);
    void sigRemoveBitmap();
    void sigChangeBitmapActive(bool enabled);
    void sigChangeBitmapInvert(bool enabled);
    void sigChangeBitmapLocked(bool locked);
    void sigLoadProject(QString projectFile);
    void sigSaveProject(QString projectFile);
    void sigUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName);
    void sigDeleteMaskedImage(Masking::MaskingSlot slot);
    void sigDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName);
    void sigExportMaskedImage(QString fileName);
    void sigResetMasking();
    void sigMaskingSlotChanged(Masking::MaskingSlot slot, QString sIP, QString slotObjName);
    void sigChangeMaskPreview(bool enabled);
    void sigViewNodeEnabled(bool enabled);
    void sigBitmapXEditChanged(int x);
    void sigBitmapYEditChanged(int y);
    void sigBitmapWEditChanged(int x);
    void sigBitmapHEditChanged(int y);
    void sigBitmapPosXEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigBitmapPosYEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigBitmapSizeWEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigBitmapSizeHEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void sigBitmapFullSize();
    void sigBitmapCenter();
    void sigSaveJsonStrToBDK();
    void sigUIServable_checked(int status);
    void sigVerifyWriteMasks();

public slots:
    void slotFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void slotFineTuneDeSelect();
    void slotFineTunePosChanged(QPoint pos);
    void slotBitmapPosChanged(QPoint pos);
    void slotBitmapSizeChanged(QSize sz);
    void slotRefresh();
    void slotResetBitmapMaskEdit();
    void slotEnableMaskControls(bool enabled);
    void slotCntrlPnl_MaskingChanged(QWidget *wgt);
    void slotFineTuneBitmapSelect();
    void slotIP_Selected(QString sIP);
    void slotSelectedIP_Changed(QString ip);
    void slotBitmapSelected();
    void slotBitmapDeSelected();
    // The projector shown by the panel has, or has no more, a mask it lacks.
    void slotSetNeedWrite(bool v);
    // The projector `ip` has, or has no more, a mask it lacks.
    void slotMaskNeedsWrite(const QString &ip, bool write);
    // The projector is gone: nothing of it is shown or waits to be written.
    void forgetProjector(const QString &ip);
    void slotChangeTheme(int theme);

private slots:
    void slotPosXEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void slotPosYEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void slotBitmapPosXEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void slotBitmapPosYEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void slotBitmapSizeWEditFinish(QLineEdit *lineEdit, int &editItemValue);
    void slotBitmapSizeHEditFinish(QLineEdit *lineEdit, int &editItemValue);

    void slotSelectEdgeColor(Masking::EdgeType side);
    void on_checkBox_LineActive_toggled(bool checked);
    void on_checkBox_LineInvert_toggled(bool checked);
    void on_toolButton_TopLock_toggled(bool checked);
    void on_checkBox_LeftOn_toggled(bool checked);
    void on_checkBox_TopOn_toggled(bool checked);
    void on_checkBox_RightOn_toggled(bool checked);
    void on_checkBox_BottomOn_toggled(bool checked);
    void on_comboBox_LeftEdgeType_currentIndexChanged(int index);
    void on_comboBox_TopEdgeType_currentIndexChanged(int index);
    void on_comboBox_RightEdgeType_currentIndexChanged(int index);
    void on_comboBox_BottomEdgeType_currentIndexChanged(int index);
    void on_toolButton_LeftReset_clicked();
    void on_toolButton_TopReset_clicked();
    void on_toolButton_RightReset_clicked();
    void on_toolButton_BottomReset_clicked();
    void on_toolButton_LeftLock_toggled(bool checked);
    void on_toolButton_RightLock_toggled(bool checked);
    void on_toolButton_BottomLock_toggled(bool checked);
    void on_checkBox_BitmapActive_toggled(bool checked);
    void on_checkBox_BitmapInvert_toggled(bool checked);
    void on_toolButton_BitmapLock_toggled(bool checked);
    void on_toolButton_BitmapAdd_clicked();
    void on_toolButton_BitmapDel_clicked();
    void on_toolButton_OpenProject_clicked();
    void on_toolButton_SaveProject_clicked();
    void on_toolButton_SaveProjectAs_clicked();
    void on_toolButton_ResetMasking_clicked();
    void on_toolButton_ExportToBitmap_clicked();
    void on_toolButton_UploadToProjector_clicked();
    void on_toolButton_DownloadFromProjector_clicked();
    void on_comboboxMaskingMemory_currentIndexChanged(int index);
    void on_toolButton_DeleteMask_clicked();
    void on_checkBoxMaskPreview_toggled(bool checked);
    void on_checkBoxViewNode_toggled(bool checked);
    void on_toolButton_BitmapCenter_clicked();
    void on_toolButton_BitmapFullSize_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectControls();
    void updateGUI_FromProject();
    int checkUIServable();
    void paintEdgeSwatches();
    void setSwatchColor(QWidget *swatch, const QColor &color);
    void applyTheme();
    void applyEdgeSwitchStyle();
    void applyEdgeResetStyle();
    void applyTransferButtonStyle();
    void applyControlPageStyle();
    void applyBitmapToolbarStyle();
    void applyFileButtonStyle();
    void setEditStyle(QLineEdit *edit, bool enabled);
    void setSwitchCaption(class QCheckBox *box, bool checked);
    // One coordinate edit finished: the text checked, clamped into the
    // limits, the field and the edit set; true when the field changed.
    bool finishEdit(QLineEdit *edit, int &field, int min, int max);
    void edgeEnabled(Masking::EdgeType side, bool checked);
    void applyEnablingRules();
    // Choosing memory `index` while a mask drawn on "Off" is shown: asks
    // whether to keep it for that memory (done, `kept` set), drop it, or
    // stay on "Off" (false).
    bool keepOrDropUnkeptMask(int index, bool *kept);
    // The six on/off check boxes the themes draw as switches.
    QList<QCheckBox *> switches() const;
    void lineTypeChanged(Masking::EdgeType side, int index);
    void saved() { emit sigSaveJsonStrToBDK(); }
    QString defaultDir() const;
    const PanelContext *panel() const;
    // The panel of the mask being edited, which bounds the bitmap fields.
    QSize editedPanelSize() const;

    MaskingHost *mHost = nullptr;
    Ui::MaskingWidget *ui = nullptr;
    QSettings mSettings;
    bool mFirstShow = false;
    QList<QWidget *> mColorWidgets;
    QRegExp mEditRegExp;
    Masking::MarkerMoveRange mMarkerRange;
    Masking::MarkerMoveRange mBitmapPosRange;
    Masking::MarkerMoveRange mBitmapSizeRange;
    QString mExportFile;
    QString mImportFile;
    QString mProjectFile;
    Masking::MaskingSlot mMaskingSlot = Masking::SlotNone;
    QSignalMapper *mSignalMapper = nullptr;
    bool mMapperConnected = false;
    QString mProjIP;
    QSet<QString> mUnwritten; // projectors whose mask was edited since it was last written
    int mTheme = 0;
    QMap<int, QColor> mEdgeColors;
};
