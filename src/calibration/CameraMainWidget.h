#pragma once

// The "Roruz Uviruv" task panel: the camera-assisted calibration of a
// projector group, a seven-page wizard. The run itself (its geometry and
// colour roads, its projector commands and transfers) is CalibrationRun,
// which holds no widget; this panel presents it and forwards the user's
// steps to it, and answers what only a window can do (CalibrationView:
// boxes, the pattern windows, the camera's pictures). Its methods live in
// several files by concern:
//   CameraMainWidget.cpp          frame: construction, entry, pages, messages, the view
//   CameraMainWidget_groups.cpp   projector groups and the selected projector
//   CameraMainWidget_displays.cpp display outputs and the layout tool's listing
//   CameraMainWidget_theme.cpp    theme, title pictures, retranslation
//   CameraMainWidget_camera.cpp   camera choice, local capture, live view
//   CameraMainWidget_network.cpp  network camera: commands, answers, pictures
//   CameraMainWidget_commands.cpp the lens page
//   CameraMainWidget_checks.cpp   the checks' boxes, Back, Cancel, Default, restoreDisplay
//   CameraMainWidget_results.cpp  the transfers' and the result page's looks, Apply, Export
//   CameraMainWidget_preview.cpp  the result page's choices, fine-tuning by buttons, keys and mouse
//   CameraMainWidget_colour.cpp   the colour page's controls and the colour road's looks
//   CameraMainWidget_wizard.cpp   the wizard's step forward (Next)
//   CameraMainWidget_geometry.cpp the geometry road's looks: Verify, collection, blend widths
//   CameraMainWidget_detection.cpp the detection settings' control pairs

#include "calibration/CalibrationPanel.h"
#include "calibration/CalibrationRun.h"
#include "calibration/CalibrationView.h"
#include "calibration/FineTuneState.h"
#include "calibration/GeometryRun.h"
#include "calibration/LensRepeat.h"
#include "camera/CameraConnection.h"
#include "camera/CameraFrameView.h"
#include "camera/LocalCamera.h"
#include "camera/NetworkCameraProtocol.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSignalMapper>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <opencv2/core.hpp>

#include <functional>

class CalibrationHost;
class CameraCommandLink;
class CameraCommands;
class CMsgBox;
class MeshGrid;
class MeshModel;
class MeshWidget;
class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class WarpGridRecord;
class WarpTableBuilder;

namespace Ui {
class CameraMainWidget;
}

class CameraMainWidget : public QWidget, public CalibrationPanel, public CalibrationView
{
    Q_OBJECT
    // The calibration tests reach the panel's own widgets through it
    // (tests/support).
    friend class CameraMainWidgetTestAccess;

public:
    // Wizard pages of stackedWidget_Calibration.
    enum Page {
        PageEnvironment = RunSetup::PageEnvironment, PageControl = RunSetup::PageControl,
        PageSmartPhone = RunSetup::PageSmartPhone, PageGeometryFilter = RunSetup::PageGeometryFilter,
        PageRunning = RunSetup::PageRunning, PageResult = RunSetup::PageResult, PageColour = RunSetup::PageColour
    };

    CameraMainWidget(CalibrationHost *host, const CalibrationParts &parts, QWidget *parent = nullptr);
    ~CameraMainWidget() override;

    // The run the panel presents.
    CalibrationRun &run() const { return *mRun; }
    // The camera link the panel drives (which camera delivers pictures, the
    // network camera's address, commands and picture socket).
    CameraConnection &cameraConnection() const { return *mCamera; }
    // The lens page's hold-to-repeat.
    LensRepeat &lensRepeat() const { return *mLensRepeat; }
    // Where the result page's hand corrections are.
    FineTuneState &fineTune() { return mFineTune; }

    // What the main window calls (CalibrationPanel).
    QWidget *widget() override { return this; }
    void setTheme(int theme) override { slotChangeTheme(theme); }
    void setSelectedProjector(const QString &ip) override { slot_SetSelectedIP(ip); }
    void setProjectorGroup(const QString &group) override { slot_SetProjectorIP(group); }
    void prepareToShow() override;
    void shown() override { refreshDisplayList(); }
    bool runInProgress() const override { return mRun->inProgress(); }
    void leave() override;
    void whenLeft(std::function<void()> then) override;
    void setRequests(std::function<void(const QString &group)> chooseGroup,
                     std::function<void(bool editable)> layoutEditable) override;

    // What the run asks of the panel (CalibrationView).
    void tell(const Box &box) override;
    void askLayoutTool(std::function<void(bool agreed)> answer) override;
    void raiseWindow() override;
    Form form() const override;
    int patternWindowCount() const override { return mPatternWindows.size(); }
    void showPattern(int window, const QImage &image, QSize size) override;
    void showPatternOnOutput(int window, const QImage &image, const QList<int> &output, QSize size) override;
    void openPatternWindows(const QImage &image) override;
    void closePatternWindows() override;
    cv::Mat cameraPicture() const override { return cameraFrame; }
    cv::Size cameraPictureSize() const override { return mCameraFrameSize; }
    void requireFreshPicture() override { mFreshFromPicture = mCameraPictures + 2; }
    bool hasFreshPicture() const override { return mCameraPictures >= mFreshFromPicture; }
    bool networkCamera() const override { return mCamera->isNetwork(); }
    bool remoteCamera() const override { return mCamera->isRemote(); }
    quint64 askCamera(const QString &line, int replyType) override;

    // Prepares the panel each time the user enters the task.
    void initRoruzUviruv();
    static void showOnOutput(QLabel *window, const QList<int> &output);
    // The look of the current wizard page.
    void updateStepUi();
    void updateMethodImages(int method);
    void updateTitleImage(int step);
    void setWizardButtonsEnabled(bool enabled);
    // A box of the panel over the panel: a message (not while another is
    // open; its lines from the left when `listing`).
    void showMessage(const QString &title, const QString &text, bool listing = false);

    void refreshProjectorGroups();
    void refreshDisplayList();
    // The display list's first column: 80 px, or what its caption needs.
    void fitDisplayItemColumn();
    void refreshCameraList();
    void processFrame();
    // A new picture of the camera (the untouched one the measurements use).
    void takeCameraPicture(const cv::Mat &picture);
    // True while the camera delivers pictures.
    bool isCameraRunning() const { return mCamera->isConnected(); }

    // Where the camera list comes from (default: the machine's capture
    // devices); tests and demonstrations name video files instead.
    static void setCameraDeviceSource(std::function<QList<CameraDevice>()> source);
    // The command link of the network camera (its timing can be set).
    CameraCommandLink *cameraLink() const { return mCamera->link(); }
    // Waits of the network camera: connection check after "Connect".
    void setConnectionCheckDelay(int ms) { mCamera->setCheckDelay(ms); }
    // Asks for the name of an export (default: a save-file dialog): parent,
    // caption, start folder, filter.
    using FileQuestion = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setExportFileQuestion(FileQuestion ask) { mAskSaveFileName = std::move(ask); }
    // The projectors' command client (built on the first entry).
    CameraCommands *cameraCommands() const;

    // Checks before a run and the reset that follows them; the display
    // outputs ticked; the pattern windows opened once the reset was answered.
    void checkBeforeCalibration();
    bool readSelectedDisplays();
    void restoreDisplay();
    // The end of the colour reset: the colour page prepared, page 1.
    void resetColorHelper(const QString &address);

signals:
    void sig_activateCam(bool cam, QString SelectedInfo);
    void sig_ChangeGroup(QString Groupname);
    // The pattern windows were closed (the progress box of the run with them).
    void sig_CloseProgress();
    void SwitchLayoutEditState(bool Status);

public slots:
    void slotChangeTheme(int ThemeIndex);
    void slot_SetProjectorIP(QString Groupname);
    void slot_SetSelectedIP(QString TargetIP);
    void slot_start_camera(bool check, QString IPCam);
    void slot_StopCamera();
    void CloseServer();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_comboBox_Method_currentIndexChanged(int index);
    void on_pushButton_Mask_clicked();
    void on_comboBox_ProjectorGroup_currentIndexChanged(int index);
    void on_Refresh_clicked();
    void on_pushButton_Edit_clicked();
    void on_comboBox_Cam_currentIndexChanged(int index);
    void slot_UpdateWindow();
    void slot_GetParameter();
    void on_comboBox_DExposure_currentIndexChanged(int index);
    void on_comboBox_DISO_currentIndexChanged(int index);
    void on_comboBox_GeoFocus_currentIndexChanged(int index);
    void on_comboBox_CFocus_currentIndexChanged(int index);
    void on_comboBox_Exposure_currentIndexChanged(QString arg1);
    void on_comboBox_ISO_currentIndexChanged(QString arg1);
    // Lens page.
    void on_pushbuttonUp_pressed();
    void on_pushbuttonDown_pressed();
    void on_pushbuttonLeft_pressed();
    void on_pushbuttonRight_pressed();
    void on_pushbuttonZoomIn_pressed();
    void on_pushbuttonZoomOut_pressed();
    void on_pushbuttonFocusNear_pressed();
    void on_pushbuttonFocusFar_pressed();
    void on_pushbuttonUp_clicked();
    void on_pushbuttonDown_clicked();
    void on_pushbuttonLeft_clicked();
    void on_pushbuttonRight_clicked();
    void on_pushbuttonZoomIn_clicked();
    void on_pushbuttonZoomOut_clicked();
    void on_pushbuttonFocusNear_clicked();
    void on_pushbuttonFocusFar_clicked();
    void slotPushButtonPressed();
    void slotPushButtonReleased();
    // Wizard moves.
    void on_pushButton_Next_clicked();
    void on_pushButton_Back_clicked();
    void on_pushButton_CancelCalibration_clicked();
    void on_pushButton_defaultGeometry_clicked();
    // Results and fine-tuning.
    void on_pushButton_ApplyCalib_clicked();
    void on_pushButton_Export_clicked();
    void on_checkBox_ShowBlendingArea_clicked(bool checked);
    void on_comboBox_AdjustMode_currentIndexChanged(int index);
    void on_comboBox_Node_currentIndexChanged(int index);
    void on_comboBox_FineTuneTSP_currentIndexChanged(int index);
    void on_pushbuttonUp_2_clicked();
    void on_pushbuttonDown_2_clicked();
    void on_pushbuttonLeft_2_clicked();
    void on_pushbuttonRight_2_clicked();
    // Colour page.
    void on_pushButton_auto_clicked();
    void on_comboBox_TestPattern_currentIndexChanged(int index);
    void on_sliderHSG_TargetA_sliderReleased();
    void on_sliderHSG_TargetB_sliderReleased();
    void on_sliderHSG_TargetC_sliderReleased();
    void on_spinboxHSG_TargetA_valueChanged(int value);
    void on_spinboxHSG_TargetB_valueChanged(int arg1);
    void on_spinboxHSG_TargetC_valueChanged(int arg1);
    void on_comboBox_TargetColorModel_currentIndexChanged(int index);
    void on_spinBox_LightPower_valueChanged(int arg1);
    void on_Slider_LightPower_sliderReleased();
    void on_pushButton_HSGReset_clicked();
    // Geometry road.
    void on_pushButton_verifyTP_clicked();
    void on_pushButton_SetBlendingArea_clicked();

private:
    // Frame.
    void createRunObjects();
    void connectRun();
    void rememberFormItems();
    void logStep(const QString &line);
    void raisePatternWindows();
    void showNetworkErrors();
    // The small modal box of a check that did not pass; a question whose
    // `answer` runs once it is answered (a continuation: nothing waits in
    // place for the user).
    void showCheckBox(const QString &title, const QString &text, int width = 287);
    void ask(const QString &title, const QString &text, QSize size, std::function<void()> onOk);
    void refuseStart(const QString &title, const QString &text);

    // Wizard steps forward (CameraMainWidget_wizard.cpp).
    void nextOnEnvironment();
    void startRun();
    void nextOnControl();
    void nextOnSmartPhone();
    void nextOnGeometryFilter();
    void startCollection();
    void nextOnResult();
    void nextOnColour();
    bool ensureRunFolders();

    // The geometry road's looks (CameraMainWidget_geometry.cpp).
    void showFilterProjector(bool verifying);
    void returnToFilterPage(bool thresholdPreview);
    void verificationStopped();
    void collectionStopped(bool thresholdPreview, bool refreshLook);
    void projectorCollected();
    void resultShown(bool backShown);
    void showBlendWidths(int width, int height);
    void fixBlendDirections(bool across, bool down);
    // The transfers' looks (CameraMainWidget_results.cpp).
    void enableResultFrames(bool enabled);
    void enableEnvironment(bool enabled);
    void showResultPage();
    void showFirstPage(bool refreshDisplays);

    // Fine-tuning (CameraMainWidget_preview.cpp).
    void nudge(int direction, double step);
    void afterCornerMove(GeometryRun::CornerMove move, GeometryRun::Remap remap);
    void fineTuneKey(QKeyEvent *event, bool press);
    void fineTuneMouse(QMouseEvent *event);

    // Camera link (CameraMainWidget_camera.cpp, _network.cpp).
    void connectCamera();
    void cameraChecked(bool passed);
    void connectCameraChoice();
    void restartChosenCamera();
    void showChosenCamera();
    void startLocalCamera(int index);
    void showCameraStatus(bool green);
    void connectCameraPropertyControls();
    // Ties the detection, blend, colour-target and light-power pairs (once).
    void connectFilterControls();
    void setCaptureProperty(int property, int value);
    void showBackground();
    void cameraWarning(const QString &title, const QString &text, QSize size);
    void readTcpData(const QString &answer);
    void readBeamdesk(const QString &answer);
    void readLotData(const QString &answer);
    void onCameraAnswer(int replyType, const QString &answer, quint64 request);
    void onCameraUnanswered(int replyType, const QString &text, quint64 request);
    void takeNetworkPicture(const QByteArray &picture);
    void selectCameraParameters(int exposure, int iso);
    void sendCameraSetting(const QComboBox *box, const QString &text);
    void cameraSettingChanged(const QComboBox *box, const QString &text);
    void connectCameraSettingChoices();
    void noteChangeHandled(const QComboBox *box);
    CameraOverlays currentOverlays() const;

    // The lens page (CameraMainWidget_commands.cpp).
    void lensPressed(CalibrationRules::LensButton button);
    void lensClicked(CalibrationRules::LensButton button);
    void sendLensCommand();

    // The colour page (CameraMainWidget_colour.cpp).
    // The chosen projector's stored values of entry `entry` (a target
    // colour, or the light power after them); none when there are none.
    QList<int> *targetValues(int entry);
    // Stores a target control's value (0 A, 1 B, 2 C) for the selected
    // projector and the target colour; returns its command (empty without a key).
    QString setHsgTarget(int control, int value);
    void sendTarget(int control, int value);
    void sendLightPower(int value);
    // The target controls for projector k and target colour t: ranges, then
    // values, all with signals blocked.
    void loadTargetControls(int k, int t);
    void setTargetControlsEnabled(bool enabled);
    // The colour page's controls for projector k, enabled (a projector chosen).
    void showTargetColourControls(int k);
    // The target controls' captions for target colour t (White or a colour).
    void showTargetLabels(int target);
    void regionSearchStopped();
    void regionsFound();
    void matchProgress(int value, const QString &label);
    void cameraLightChanged(int exposureHz, int iso);
    void matchStopped();
    void matchFinished();

    Ui::CameraMainWidget *ui;
    CalibrationHost *mHost;
    CalibrationRun *mRun;

    // ---- Frame and owned objects ----
    MeshGrid *mMeshGrid = nullptr;
    int mScreenType = 0;
    MeshModel *mMeshModel = nullptr;
    MeshWidget *mMeshWidget = nullptr;
    WarpTableBuilder *mWarpTableBuilder = nullptr;
    WarpGridRecord *mWarpGridRecord = nullptr;
    QSignalMapper mSignalMapper;
    // The panel's current box; boxes closed with delete-on-close leave it empty.
    QPointer<CMsgBox> mMsgBox;
    QPointer<CMsgBox> mMessage; // the box of showMessage
    int mThemeIndex = 0;
    QList<QPointer<QLabel>> mPatternWindows; // each deletes itself when closed
    QImage mPatternImage;                    // the picture last put on them

    // ---- Projector group ----
    bool mFollowLayoutGroup = true;
    QList<int> mDisplayRowScratch;

    // ---- Camera ----
    LocalCamera mCapture;
    cv::Mat displayFrame;          // the frame the live view draws on
    cv::Mat cameraFrame;           // the untouched latest camera picture (1920 x 1080)
    quint64 mCameraPictures = 0;   // pictures taken in so far
    quint64 mFreshFromPicture = 0; // the first picture a measurement may use
    CameraConnection *mCamera;
    bool mReplyReceived = true;
    LensRepeat *mLensRepeat;
    QStringList mListCommands; // values collected from command-list answers
    int mListCmdIndex = 0;     // position in the command list
    int mListCmdStep = 0;      // how a command-list answer is used: 0 collect, 1 and 2 count
    QList<CameraDevice> mCameraDevices; // the capture devices the list shows
    // The box (a camera setting, the camera list) whose change handler ran
    // in this turn of the event loop.
    const QComboBox *mChangedBox = nullptr;
    // The camera the user chose (its entry in the list; empty: none) and the
    // network camera's "Fast Compute" with it: started again when the task
    // is entered again.
    QString mChosenCamera;
    bool mChosenFastCompute = false;
    QImage mViewImage;
    cv::Size mCameraFrameSize{1920, 1080}; // the network camera's own picture size

    // ---- Overlays of the live view and fine-tuning ----
    bool mShowRegion = false;
    bool showThresholdPreview = false; // threshold picture
    bool mShowFeatureOverlay = false;  // detected map points
    FineTuneState mFineTune;

    // ---- Timers (created on the first entry) ----
    QTimer *mGetParameterTimer = nullptr;
    QTimer *mFrameTimer = nullptr;
    QTimer *mListCmdTimer = nullptr;

    // ---- Set-up of this implementation ----
    bool mRunObjectsCreated = false;
    QString mStatusIcon; // the picture of label_CamStatus
    // The entries the form gave comboBox_Node and comboBox_TargetColorModel
    // in the language in force.
    QStringList mFormNodeItems;
    QStringList mFormTemperatureItems;
    FileQuestion mAskSaveFileName; // empty: the save-file dialog
};
