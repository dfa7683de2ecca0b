#pragma once

#include "panelcycle/PanelContext.h"
#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarp.h"
#include "warp/mesh/MeshTypes.h"

#include <QColor>
#include <QPointer>
#include <QSettings>
#include <QSignalMapper>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class CustomWarpWidget;
}
class CMsgBox;
class QComboBox;
class QLabel;

// Task panel of the custom (mesh) warp. It holds no warp of its own: the
// user's actions become signals for the custom-warp views, which hand them to
// the editor of the projector shown; the editor's grid, screen type and modes
// come back through the silent setters. The panel keeps the projector's warp
// memory ("Off", "User 1", "User 2") in step with the project file and the
// projector, and sends its few commands (memory, grid, white gains) itself.
class CustomWarpWidget : public QWidget
{
    Q_OBJECT
public:
    // Index of a grid preset of the given column count (every count that is
    // no preset gives 0, the "2 x 2" preset).
    static int gridPresetIndexOfColumns(int columns);
    static const int gridPresetSizes[7];

    CustomWarpWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~CustomWarpWidget() override;

    Ui::CustomWarpWidget *form() const { return ui; }
    QString projectorIP() const { return mProjectorIP; }
    QString leading() const { return mLeading; }
    int tcpPort() const { return mTcpPort; }
    int warpSlot() const { return mWarpSlot; }
    int pendingReply() const { return mPendingReply; }
    int gridPresetIndex() const { return mGridPresetIndex; }
    // The grid of the last confirmed grid preset (the default grid before any).
    int gridColumns() const { return mGridColumns; }
    int gridRows() const { return mGridRows; }

    void connectControls();
    void requestNewData();

    // Sends one command line on a connection of its own; false (and "IP
    // Empty") when the address or the line is empty.
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port);
    // The same; `then` runs once the projector has answered or the
    // connection has failed.
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port, std::function<void()> then);

public slots:
    void slotCntrlPnl_CustomWarpChanged(QWidget *widget);
    void slotCusomWarpMainRefreshed();
    void slotSetGridSizeControl(int rows, int cols);
    void slotIP_Selected(QString sIP);
    void slotSelectedIP_Changed(QString sIP);
    void slotEnableWarpControls(bool enabled);
    void slotSetScreenTypeControl(ScreenType screenType);
    void slotSetSymmetricByControl(int index);
    void slotSetSnapModeControl(int index);
    void slotSetSpreadModeControl(int index);
    void slotChangeTheme(int theme);

signals:
    void sigBuildGrid();
    void sigWarpParamChanged();
    void sigWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile);
    void sigResetWarp();
    void sigPlayWarpFile();
    void sigUploadWarpFile(CustomWarp::WarpSlot slot);
    void sigDownloadWarpProject(CustomWarp::WarpSlot slot);
    void sigDeleteWarpFile(CustomWarp::WarpSlot slot);
    void sigGridX_valueChanged(int v);
    void sigGridY_valueChanged(int v);
    void sigScreenType_currentIndexChanged(int index);
    void sigSymmetric_currentIndexChanged(int index);
    void sigSnapMode_currentIndexChanged(int index);
    void sigSpreadMode_currentIndexChanged(int index);
    void sigResetMesh();
    void sigNodeColor(QColor color);
    void sigNodeBorder(QColor color);
    void sigSelectedNode(QColor color);
    void sigSelectedBorder(QColor color);
    void sigLineColor(QColor color);
    void sigUpdateMesh();
    void sigOpenProject();
    void sigOpenProject1(QString fileName);
    void sigSaveProject();
    void sigSaveProjectAs();
    void sigGetWarpSlotCmd();
    void sigSetWarpSlotCmd(CustomWarp::WarpSlot slot);
    void sigSetWarpGridCmd(int index);
    void sigDistanceChanged(double v);
    void sigDistance2Changed(double v);
    void sigDistance3Changed(double v);
    void sigCustomWarp_ReadGropu_clicked();
    void sigCustomWarp_WriteGropu_clicked();
    void sigVerifyWriteWarps();
    void sigRefreshSpWithCmd();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Connected by name by the form.
    void on_toolButton_GroupRead_clicked();
    void on_toolButton_GroupWrite_clicked();
    void on_comboBoxWarpMemory_activated(int index);
    void on_toolButton_UploadToProjector_clicked();
    void on_toolButton_DownloadFromProjector_clicked();
    void on_toolButton_DeleteWarp_clicked();
    void on_spinBoxGridX_valueChanged(int v);
    void on_spinBoxGridY_valueChanged(int v);
    void on_comboBoxWarpGrid_activated(int index);
    void on_pushButtonGridOn_clicked();
    void on_pushButtonGridOff_clicked();
    void on_comboBoxScreenType_currentIndexChanged(int index);
    void on_comboBoxSymmetric_currentIndexChanged(int index);
    void on_comboBoxSnapMode_currentIndexChanged(int index);
    void on_comboBoxSpreadMode_currentIndexChanged(int index);
    void on_pushButton_Preview_clicked();
    void on_pushButtonResetMesh_clicked();
    void on_toolButton_Red_clicked();
    void on_toolButton_Yellow_clicked();
    void on_toolButton_Green_clicked();
    void on_toolButton_Blue_clicked();
    void on_toolButton_OpenProject_clicked();
    void on_toolButton_SaveProject_clicked();
    void on_toolButton_SaveProjectAs_clicked();
    void on_pushButton_RefreshSP_clicked();

    void slotCmdResult(QString sIP, QString sResult);
    void slotMySocketEnding(int iIdx, int iTotal, int iErr, QString sMsg);
    void slotGetWarpSlotCmd();
    void slotSetWarpSlotCmd(CustomWarp::WarpSlot slot);
    void slotSetWarpGridCmd(int index);
    void slotHSG_WhiteCmd();
    void errorTcpCmd(CustomWarp::TcpCmdError err);
    void slotDistance1_Changed(int v);
    void slotDistance2_Changed(int v);
    void slotDistance3_Changed(double v);

private:
    void initControls();
    void fillModeItems();
    void applyTheme();
    void applyButtonStyle();
    void applyMemoryButtonIcons();
    void applyProjectButtonIcons();
    void updateComboItemColors(QComboBox *box);
    void limitGridPresets();
    void applyGridPreset(int index);
    void applyColorPreset(const QColor &node, const QColor &line, const QColor &selected);
    void setColorLabel(QLabel *swatch, const QColor &color);
    void pickColor(QLabel *swatch);
    void showBusyBox(const QString &title, const QString &text);
    void closeBusyBox();
    void applyLabelWidths();
    bool iChip472() const { return mIChip.contains(QLatin1String("472")); }
    QString memoryFunction() const;
    // The projector's own address inside an "&address." prefix; empty otherwise.
    QString addressOfLeading() const;

    Ui::CustomWarpWidget *ui;
    PanelContext mContext;
    QSignalMapper mSignalMapper;
    QPointer<CMsgBox> mBusyBox;
    bool mShownOnce = false;
    int mWarpSlot = 0;
    QString mProjectorIP;
    int mPendingReply = 0;
    int mGridPresetIndex = 1;
    int mGridColumns = defaultWarpGridColumns;
    int mGridRows = defaultWarpGridRows;
    QSettings mSettings;
    int mTheme = 0;
    QString mIChip;
    int mTcpPort = Defaults::CommandPort;
    QString mLeading = QStringLiteral("op ");
    bool mControlsBound = false;
    // What follows the next memory command once the projector has had it
    // (the grid command of a picked memory).
    std::function<void()> mAfterMemoryCommand;
};
