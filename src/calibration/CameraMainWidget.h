#pragma once

// The "Roruz Uviruv" task panel: the camera-assisted calibration of a
// projector group, a seven-page wizard. This class holds the panel's state;
// its methods live in several files by concern:
//   CameraMainWidget.cpp          frame: construction, entry, pages, messages
//   CameraMainWidget_groups.cpp   projector groups and the selected projector
//   CameraMainWidget_displays.cpp display outputs and the layout tool
//   CameraMainWidget_theme.cpp    theme, title pictures, retranslation
//   CameraMainWidget_camera.cpp   camera choice, local capture, live view
//   CameraMainWidget_network.cpp  network camera: commands, answers, pictures
//   CameraMainWidget_commands.cpp projector commands, their timed sequences, the lens page
//   CameraMainWidget_checks.cpp   checks before a run, Back, Cancel, Default, restoreDisplay
//   CameraMainWidget_reset.cpp    the reply-driven warp reset and finish, the display layout
//   CameraMainWidget_detection.cpp detection settings
//   CameraMainWidget_results.cpp  result files, upload runs, Apply, Export
//   CameraMainWidget_preview.cpp  pictures on the projectors, fine-tuning, mouse and keys
//   CameraMainWidget_colour.cpp   colour road: screen regions, colour measurement and
//                                 correction, the colour page, colour apply and reset
//   CameraMainWidget_wizard.cpp   the wizard's step forward (Next) and the test patterns
//   CameraMainWidget_geometry.cpp the geometry run: judgement, verification,
//                                 collection, maps, tiling, stacking, warp files

#include "calibration/CalibrationPanel.h"
#include "calibration/CalibrationRules.h"
#include "calibration/ColourMatch.h"
#include "calibration/ColourMeasurement.h"
#include "calibration/ColourRun.h"
#include "calibration/DisplayOutputs.h"
#include "camera/CameraFrameView.h"
#include "camera/LocalCamera.h"
#include "camera/NetworkCameraProtocol.h"
#include "detection/AreaMapping.h"
#include "detection/FeatureMaps.h"
#include "detection/Tiling.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <QSignalMapper>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>
#include <vector>

class CalibrationHost;
class CameraCommandLink;
class CameraCommands;
class CMsgBox;
class MeshGrid;
class ProjectorShutters;
class MeshModel;
class MeshWidget;
class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QUdpSocket;
class WarpGridRecord;
class WarpTableBuilder;

namespace Ui {
class CameraMainWidget;
}

class CameraMainWidget : public QWidget, public CalibrationPanel
{
    Q_OBJECT
    // The calibration tests reach inner parts through it (tests/support).
    friend class CameraMainWidgetTestAccess;

public:
    // Wizard pages of stackedWidget_Calibration.
    enum Page {
        PageEnvironment = 0, PageControl = 1, PageSmartPhone = 2, PageGeometryFilter = 3,
        PageRunning = 4, PageResult = 5, PageColour = 6
    };

    explicit CameraMainWidget(CalibrationHost *host, QWidget *parent = nullptr);
    ~CameraMainWidget() override;

    // What the main window calls (CalibrationPanel).
    QWidget *widget() override { return this; }
    void setTheme(int theme) override { slotChangeTheme(theme); }
    void setSelectedProjector(const QString &ip) override { slot_SetSelectedIP(ip); }
    void setProjectorGroup(const QString &group) override { slot_SetProjectorIP(group); }
    void prepareToShow() override;
    void shown() override { refreshDisplayList(); }
    void leave() override;
    void setRequests(std::function<void(const QString &group)> chooseGroup,
                     std::function<void(bool editable)> layoutEditable) override;

    // Prepares the panel each time the user enters the task.
    void initRoruzUviruv();
    // Opens a full-screen pattern window on each selected output (closing
    // those open before) and closes them.
    void openPatternWindows();
    void closePatternWindows();
    static void showOnOutput(QLabel *window, const QList<int> &output);
    // The look of the current wizard page.
    void updateStepUi();
    void updateMethodImages(int method);
    void updateTitleImage(int step);
    void setWizardButtonsEnabled(bool enabled);
    void showMessage(const QString &title, const QString &text, bool listing = false);
    void showNetworkErrors();

    void refreshProjectorGroups();
    void refreshDisplayList();
    // The display list's first column: 80 px, or what its caption needs.
    void fitDisplayItemColumn();
    void refreshCameraList();
    void processFrame();
    // A new picture of the camera (the untouched one the measurements use).
    void takeCameraPicture(const cv::Mat &picture);
    // The scene changed (a colour shown, a shutter moved): a measurement
    // waits for pictures taken after it. The picture that was on its way
    // when the scene changed may still show the old one, so two are needed.
    void requireFreshPicture()
    {
        mFreshFromPicture = mCameraPictures + 2;
        mTicksWithoutPicture = 0;
    }
    bool hasFreshPicture() const { return mCameraPictures >= mFreshFromPicture; }
    // A tick of the colour run or the region search (`intervalMs` apart):
    // true when a fresh picture is there to measure. When none has come for
    // the picture wait (and at least three ticks), the run stops and tells
    // the user that no pictures arrive from the camera.
    bool freshPictureForTick(int intervalMs, bool regionSearch);
    void stopForMissingPictures(bool regionSearch);

    // Sends one line to the network camera (or a projector's command port)
    // on a connection of its own; the answer goes to the handler of the
    // reply type.
    // Returns the request's number (CameraCommandLink::send).
    quint64 sendTcpLine(const QString &host, const QString &text, quint16 port, int replyType);

    // True while the camera delivers pictures.
    bool isCameraRunning() const { return mCameraConnected; }

    // Where the camera list comes from (default: the machine's capture
    // devices); tests and demonstrations name video files instead.
    static void setCameraDeviceSource(std::function<QList<CameraDevice>()> source);
    // The display-layout tool's time limit (30 s by default).
    void setDisplayToolTimeout(int ms) { mDisplayToolTimeoutMs = ms; }
    // The command link of the network camera (its timing can be set).
    CameraCommandLink *cameraLink() const { return mCameraLink; }
    // Waits of the network camera: connection check after "Connect".
    void setConnectionCheckDelay(int ms) { mConnectionCheckMs = ms; }
    // The projectors' command client (built on the first entry).
    CameraCommands *cameraCommands() const { return mCameraCommands; }
    // The wait before restoreDisplay enables the wizard again (3 s).
    void setRestoreDelay(int ms) { mRestoreDelayMs = ms; }
    // The wait between the steps of a geometry run (2 s: the projectors, the
    // pattern windows and the camera show the new picture); the wizard's
    // other waits are scaled with it.
    void setChainDelay(int ms) { mChainDelayMs = qMax(0, ms); }

    // ---- Results of a geometry run (read by the result page and the upload) ----
    // The run folder of the group's calibration files (data folder,
    // "/RoruzUviruv/", group tag); empty without a data folder or a group.
    QString runFolder() const;
    // Per projector of calibIPs(): 27 x 43 camera points and the panel points
    // of the same nodes.
    const QList<Detection::PointMap> &cameraMaps() const { return mCameraMaps; }
    const QList<Detection::PointMap> &projectorMaps() const { return mProjectorMaps; }
    // The common target area [[TL, TR], [BL, BR]] in camera pixels.
    const QList<QList<cv::Point2f>> &wallCorners() const { return mTargetCorners; }
    // Per matched projector the 9 x 9 target nodes in camera pixels.
    const QList<Detection::PointMap> &targetGrids() const { return mTargetGrids; }
    // Per mapped projector the 81 node offsets ((panel - reference) / panel size).
    const QList<std::vector<QPair<float, float>>> &nodeOffsets() const { return mNodeOffsets; }
    // The 9 x 9 reference nodes on the panel the offsets start from.
    const Detection::PointMap &referenceNodes() const { return mReferenceNodes; }
    // Soft calibration: per projector the 9 x 9 nodes' panel positions.
    const QList<Detection::PointMap> &projectedNodes() const { return mProjectorNodes; }
    // Per projector of calibIPs(): left, right, top, bottom blend width (the
    // white levels its sides get), and its address when a run computed them.
    const QList<QStringList> &blendingAreas() const { return mBlendingAreas; }
    // Per projector the display output that feeds it (soft calibration only).
    const QList<int> &outputIndices() const { return mOutputIndices; }
    const QStringList &calibIPs() const { return mCalibIPs; }
    // The warp files the last hard run wrote, one per projector.
    const QStringList &warpFiles() const { return mWarpFiles; }

    // Projector commands of the calibration (CameraMainWidget_commands.cpp):
    // "op KEY = VALUE" with the key the catalogue names for the projector,
    // through the window's command sender.
    enum Side { SideLeft = 0, SideRight = 1, SideTop = 2, SideBottom = 3 };
    void sendEdgeBlendWhiteLevel(Side side, const QString &ip, const QString &value);
    void sendEdgeBlendWhiteLevelLeft(const QString &ip, const QString &value) { sendEdgeBlendWhiteLevel(SideLeft, ip, value); }
    void sendEdgeBlendWhiteLevelRight(const QString &ip, const QString &value) { sendEdgeBlendWhiteLevel(SideRight, ip, value); }
    void sendEdgeBlendWhiteLevelTop(const QString &ip, const QString &value) { sendEdgeBlendWhiteLevel(SideTop, ip, value); }
    void sendEdgeBlendWhiteLevelBottom(const QString &ip, const QString &value) { sendEdgeBlendWhiteLevel(SideBottom, ip, value); }
    void sendEdgeBlend(const QString &ip, int value);
    void sendEdgeBlendAlignPattern(const QString &ip, int value);
    // Sets a projector's shutter (0 open, 1 closed) on a connection of its
    // own and waits for its answer (CameraMainWidget_shutters.cpp).
    void sendShutter(const QString &ip, int value);
    void setShutterAll(const QString &value);
    // True while a projector has not yet confirmed the shutter state it was
    // last told.
    bool shuttersPending() const;

    // Checks before a run (CameraMainWidget_checks.cpp).
    void checkBeforeCalibration();
    void checkSameModel();
    bool readSelectedDisplays();
    void buildFeatureGrid(int width, int height);
    void restoreDisplay();

    // Results (CameraMainWidget_results.cpp). The send data of the projector
    // at mSendIndex with the result file of `address`: projector, TFTP host,
    // file; empty when no transfer can go to it (the reason is logged).
    QStringList GetSendData(const QString &address);
    void writeBlendingFiles();
    void startResultUpload();

    // Pictures on the pattern windows (CameraMainWidget_preview.cpp).
    void drawProjectionPreview();
    void drawGridOverlay(int width, int height);
    void drawAdjustView();
    void drawNodeOverlay(int width, int height);
    // Colour road (CameraMainWidget_colour.cpp).
    // One solid colour on every pattern window.
    void showSolidColor(int r, int g, int b);
    // One HSG value to a projector, "op KEY = VALUE" through the window's
    // sender; nothing when the projector's model has no key for it.
    void sendHsgHue(const QString &ip, char colour, int value);
    void sendHsgSaturation(const QString &ip, char colour, int value);
    void sendHsgGain(const QString &ip, char colour, int value);
    void sendHsgWhiteGain(const QString &ip, char colour, int value);
    // Ranges of the projector's HSG functions from the command table (0 when
    // it has none); kind 0 hue, 1 saturation, 2 gain.
    int getHsgMax(const QString &ip, char colour, int kind) const;
    int getHsgMid(const QString &ip, char colour, int kind) const;
    int getHsgWhiteGainMax(const QString &ip, char colour) const;
    int getHsgWhiteGainMid(const QString &ip, char colour) const;
    int getCustomPowerLevelMax(const QString &ip) const;
    QPair<int, int> getCustomPowerLevelRange(const QString &ip) const;
    static int findNativeIndex(const QStringList &list);
    // Stores a target control's value (0 A, 1 B, 2 C) for the selected
    // projector and the target colour; returns its command (empty without a key).
    QString setHsgTarget(int control, int value);
    // The end of the colour reset: the colour page prepared, page 1.
    void resetColorHelper(const QString &address);
    // The colour road's steps of the wizard's Next: the screen-region search
    // (page 2) and the storing of the results (page 6).
    void startRegionDetection();
    void finishColourRoad();
    // Sends the stored colour results (mColorResults) to the group.
    void startColourApply();
    // Intervals of the colour measurement and the region search (1500 ms).
    void setColourIntervals(int measureMs, int regionMs);
    // How long a run waits for a new camera picture before it stops (6 s).
    void setPictureWaitMs(int ms) { mPictureWaitMs = ms; }
    // The colour-value table: per projector eight entries of three values.
    const ColourMeasurement::HsgTable &hsgValues() const { return mHsgValues; }

signals:
    void sig_activateCam(bool cam, QString SelectedInfo);
    void sig_ChangeGroup(QString Groupname);
    void sig_TilingResult();
    void sig_BuildStacking();
    void sig_BuildTiling();
    void sig_UploadWarpFile(int slot);
    void sig_WriteWarpFile(int slot);
    void sig_StartProgress();
    void sigSetBarValue(int value, QString LabelText);
    void sig_CloseProgress();
    void SwitchLayoutEditState(bool Status);
    void SigJudgePosition();
    void SigVerifyPosition();
    void SigCollectFeature1();
    void SigCollectFeature2();
    void SigCollectFeature3();
    // A geometry run ended: true with its results on page 5 (soft) or its
    // warp files written and the upload started (hard).
    void sig_GeometryFinished(bool ok);

public slots:
    void slotChangeTheme(int ThemeIndex);
    void slot_StopCommandList();
    void slot_ResetWarp(bool status, QString ResponseIP, QStringList Result);
    void slot_FinishCalibration(bool status, QString ResponseIP, QStringList Result);
    void slot_ResetColor(bool status, QString ResponseIP, QStringList Result);
    void slot_ApplyColorCalibrationResult(bool status, QString ResponseIP, QStringList Result);
    void slot_SingleColorCorrection();
    void slot_DetectRegion();
    void findSquares(const cv::Mat &mask);
    void slot_ResetUI();
    void slot_SetProjectorIP(QString Groupname);
    void slot_SetSelectedIP(QString TargetIP);
    void slot_start_camera(bool check, QString IPCam);
    void slot_StopCamera();
    void CloseServer();
    void slot_SendTilingResult();
    void slot_GetPlayFinish(bool status);
    void slot_GetWriteFinish(bool status);
    void slot_GetNetworkErrors(int index);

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
    void handleDatagram();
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
    void slot_LensClick();
    // Wizard moves.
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
    void on_pushButton_Next_clicked();
    // Geometry run.
    void on_pushButton_verifyTP_clicked();
    void slot_judgePosition();
    void slot_VerifyPosition();
    void slot_CollectFeature1();
    void slot_CollectFeature2();
    void slot_CollectFeature3();
    void slot_BuildTiling();
    void slot_BuildStacking();
    void on_pushButton_SetBlendingArea_clicked();

private:
    // Upload runs and stored results.
    QString stepAddress(int index) const;
    bool beginUploadRun();
    bool armTransfer(const QString &address);
    void transferCurrentStep(int function);
    void endUploadRun(bool showErrors);
    void refuseTransfer(const QString &reason);
    void enableResultFrames();
    void applyMissingResult(const QString &code, const QString &sentence);
    // Pictures and fine-tuning.
    int patternWindowOf(int projector) const;
    bool windowPerProjector() const;
    void showOnPatternWindow(int windowIndex, const cv::Mat &bgr, QSize windowSize);
    void raisePatternWindows();
    void moveAdjustPoint(double oldX, double oldY);
    // How a corner was moved: by a button or an arrow key, by dragging it,
    // or by letting it go.
    enum CornerMove { CornerButton, CornerDrag, CornerRelease };
    bool recomputeCorner(CornerMove move, double oldX, double oldY);
    void nudge(int direction, double step);
    void fineTuneWarning(const QString &code, const QString &sentence);
    void fineTuneKey(QKeyEvent *event, bool press);
    void fineTuneMouse(QMouseEvent *event);

    // Camera link (CameraMainWidget_camera.cpp, _network.cpp).
    void checkCameraConnection();
    void connectCameraChoice();
    void restartChosenCamera();
    void connectNetworkCamera(const QString &address, bool fastCompute);
    void sendConnect();
    void stopEnded(quint64 request);
    void showChosenCamera();
    void startLocalCamera(int index);
    void showCameraStatus(bool green);
    void connectCameraPropertyControls();
    // Ties the detection, blend, colour-target and light-power pairs (once).
    void connectFilterControls();
    void setCaptureProperty(int property, int value);
    void showBackground();
    void cameraWarning(const QString &title, const QString &text, QSize size, bool hideTitleButtons);
    void readTcpData(const QString &answer);
    void readBeamdesk(const QString &answer);
    void readLotData(const QString &answer);
    void onCameraAnswer(int replyType, const QString &answer, quint64 request);
    void selectCameraParameters(int exposure, int iso);
    // Commands to the network camera, sent only while it is the chosen camera.
    void sendCameraCommand(const QString &text, int replyType);
    void sendCameraSetting(const QComboBox *box, const QString &text);
    void cameraSettingChanged(const QComboBox *box, const QString &text);
    void connectCameraSettingChoices();
    void noteChangeHandled(const QComboBox *box);
    CameraOverlays currentOverlays() const;

    // Projector commands and their timed sequences.
    void sendCatalogueCommand(const QString &function, const QString &ip, const QString &value);
    // Edge-blend white levels from blend widths (CameraMainWidget_commands.cpp).
    QString whiteLevelLine(Side side, const QString &ip, const QString &width, QString *why) const;
    QString unsendableWhiteLevel(const QList<QStringList> &widths) const;
    void refuseWhiteLevel(const QString &why);
    void after(int ms, std::function<void()> step);
    void chainAfter(int ms, std::function<void()> step);
    void zeroWhiteLevels(Side side);              // every group projector's side to "0"
    void openShuttersByClient();                  // through the command client
    void edgeBlendAll(const QStringList &ips, int value);
    void gridOffAfterReset();
    void showLastProjectorOnly();
    void showCurrentProjector();
    void restoreWhiteLevels(Side side);           // every group projector's side from its labels
    void restoreWhiteLevel(Side side, int index);  // one projector's side
    void retryWhiteLevel(Side side, const QString &address);
    void restoreWhiteLevelsTimed();
    void restoreWhiteLevelsFromFiles(); // the blend widths the group's last Screen Alignment left
    void lensPressed(CalibrationRules::LensButton button);
    void lensClicked(CalibrationRules::LensButton button);
    void sendLensCommand();
    // The refusal boxes of the checks.
    void refuseStart(const QString &title, const QString &text);
    bool resetRefused(bool runStarting);
    void showCheckBox(const QString &title, const QString &text, int width = 287, bool titleButtons = false);
    void resetColourStart();
    void resetGeometryStart();
    // The finish of a Screen Alignment result: its reply-counted stages.
    void startFinishSequence();
    // The layout tool at the end of the reset and the finish.
    void splitMosaic();
    void runLayoutTool(const QStringList &arguments);
    void finishLayoutRun();
    void finishRestoreRun();
    QString layoutCommandFile() const;
    bool askMosaicAutomatically();
    bool isLayoutSystem() const;

    // Colour road.
    // An analysis answer of the network camera to request `request` (0: an
    // answer taken as the one waited for, as tests hand it in).
    void readControlTcpData(const QString &answer, quint64 request = 0);
    void takeRegionReply(const QStringList &parts, quint64 request);
    void showStepColour(int step);
    // The running page's label (between blanks) and progress of colour step `step`.
    static QString stepLabel(int step);
    static int stepProgress(int step);
    void finishColourMeasurement();
    // The automatic colour match (CameraMainWidget_colourmatch.cpp).
    ColourMatch::Setup colourMatchSetup() const;
    void takeColourMeasurement(const QVector<ColourMeasurement::Levels> &levels);
    void takeSumReply(const QStringList &parts, quint64 request);
    void sendColourChanges(const QList<ColourMatch::Change> &changes);
    void colourSettingTaken(quint64 run, const QString &ip, bool taken);
    void showMatchColour(int colour);
    void showMatchProgress();
    void cameraClipped();
    void stopColourMatch(const QString &why);
    // Cancel: the match ends, every value back as it was, without a box.
    void cancelColourMatch();
    QString colourMatchReport() const;
    void onCameraUnanswered(int replyType, const QString &text, quint64 request);
    void finishRegionCheck();
    // The target controls for projector k and target colour t: ranges, then
    // values, all with signals blocked.
    void loadTargetControls(int k, int t);
    void setTargetControlsEnabled(bool enabled);
    // The colour page's controls for projector k, enabled (a projector chosen).
    void showTargetColourControls(int k);
    // The target controls' captions for target colour t (White or a colour).
    void showTargetLabels(int target);
    void sendTarget(int control, int value);
    void sendLightPower(int value);
    void applyPointsReply(const QStringList &parts, bool *refused);
    void beginColourReset();
    void colourRunReply(int kind, bool status, const QString &ip, const QStringList &result);
    void runColourAction(int kind, ColourRun::Action action, const QString &lastAddress);
    bool sendColourStep(int kind, int step, int projector);
    void endColourRun(int kind, const QString &lastAddress);
    // Wizard steps forward (CameraMainWidget_wizard.cpp).
    void nextOnEnvironment();
    void nextOnControl();
    void nextOnSmartPhone();
    void nextOnGeometryFilter();
    void nextOnResult();
    void nextOnColour();
    void refuseNext(const QString &title, const QString &text, bool hideTitleButtons);
    void endRun();
    bool ensureRunFolders();
    int scaled(int ms) const { return int(qint64(ms) * mChainDelayMs / 2000); }
    // Draws pattern `kind` (n yellow dots for the identification grid) into
    // mPatternImage and puts it on every pattern window.
    void showTestPattern(int kind, int n = 0);
    void showPatternImage(); // mPatternImage on every pattern window

    // Geometry run (CameraMainWidget_geometry.cpp).
    void connectGeometryChain();
    void saveJudgeImages();
    void verifyCapture();
    void collectCapture(int n);
    void analyseVerification(const Detection::PointMap &temp);
    void storePatternMap(int n, const Detection::PointMap &map);
    void buildMaps();
    QString disagreementText(const Detection::ProjectorMaps &maps) const;
    void collectSlot(int stage);
    void failCollection(int stage);
    void failJudgement(bool judge);
    QString parameterMessage() const;
    void returnToFilterPage(bool thresholdPreview);
    // The failure box of a geometry step: its code's text and the line of
    // the check that failed (checkLine()), which the program log gets too.
    void geometryWarning(const QString &code);
    // The line of the check that failed last (what was found against what
    // was expected, and on which projector), logged under `code` and
    // cleared; empty when no check said anything.
    QString takeCheckLine(const QString &code);
    static QString withCheckLine(const QString &text, const QString &line);
    QString mappingCheckLine(int i, int mapped) const;
    QString cellCheckLine(const Detection::BlendingArea &area) const;
    void SetProMaps(int n, int w, int h);
    bool mapProjector(int i);
    bool writeWarpFileFor(int i);
    bool softCalibration() const { return mOutputIndices.size() == mCalibIPs.size(); }
    void drawSoftStackingMeshes();
    void finishHardRun(bool filesOk, bool tiling);
    void setRunLabel(const QString &text);
    void showFilterProjector(bool verifying);
    QString judgeImagePath(const QString &name) const;
    // Frame.
    void createRunObjects();
    void rememberFormItems();
    void logStep(const QString &line);

    Ui::CameraMainWidget *ui;
    CalibrationHost *mHost;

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
    int mMethod = 0;
    QString mMethodName;
    QList<QPointer<QLabel>> mPatternWindows; // each deletes itself when closed
    QImage mPatternImage;

    // ---- Projector group and selection ----
    bool mFollowLayoutGroup = true;
    QStringList mProjectorIPs;
    QStringList mCalibIPs;
    int mLayoutProjectorCount = 0;
    int mLayoutRows = 0;
    int mLayoutCols = 0;
    QString mGroupTag;
    QString mTargetIP;
    int mTargetIndex = -1;

    // ---- Display outputs ----
    QList<QList<int>> mDisplayGeometry;
    QList<int> mDisplayRowScratch;
    bool mMosaicAvailable = false;
    bool mMosaicSpanning = false;
    int mMosaicGridSize = 4;
    int mMosaicDisplayCount = 4;

    // ---- Camera ----
    LocalCamera mCapture;
    cv::Mat displayFrame;          // the frame the live view draws on
    cv::Mat cameraFrame;           // the untouched latest camera picture (1920 x 1080)
    quint64 mCameraPictures = 0;   // pictures taken in so far
    quint64 mFreshFromPicture = 0; // the first picture a measurement may use
    bool mCameraConnected = false; // pictures arrive
    bool mNetworkCamera = false;   // the network camera passed its connection check
    bool mRemoteCamera = false;    // "Fast Compute": the camera computes regions and sums
    QString mCameraIP = QStringLiteral("192.168.0.125");
    CameraCommandLink *mCameraLink = nullptr;
    QPointer<QUdpSocket> mUdpSocket;
    NetworkCamera::PictureAssembler mDatagramBuffer;
    bool mReplyReceived = true;
    QString mLensCommand;
    int mLensPressCount = 0;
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
    quint64 mStopRequest = 0;      // the network camera's "stop" not yet answered
    QString mStopAddress;          // where it went
    bool mConnectAfterStop = false; // a "Connect" to that camera waits for it
    bool mChosenFastCompute = false;
    QImage mViewImage;

    // ---- Region of interest ----
    QPolygon mRoiPolygon;
    std::vector<cv::Point> mRoiPoints;

    // ---- Detection and mapping (overlays of the live view) ----
    QList<std::vector<cv::Point>> mRegionQuads;
    QList<cv::Point> mRegionCentres;
    int regionIndex = 0;
    bool mSquareFound = false;
    bool mShowRegion = false;
    bool showThresholdPreview = false; // threshold picture
    bool mShowFeatureOverlay = false;  // detected map points
    bool mMapsFlag = true;
    QList<std::vector<std::vector<cv::Point2f>>> mFeatureMaps; // per projector, rows of points
    int mRetryCount = 0;
    int currentProjector = 0;
    int mCollectStage = 0;
    bool mCalibrationRunning = true;

    // ---- Results, preview and fine-tuning ----
    QList<int> mProjectorWindowIndex;
    QList<QList<int>> mProjectorLayoutPos;
    QList<QList<QList<cv::Point2f>>> mProjectorNodes; // per projector, 9 x 9 nodes
    QList<QList<cv::Point2f>> mTargetCorners;         // [row][column] of the target area
    QList<QStringList> mBlendingAreas; // per projector of mCalibIPs its blend widths (left, right, top, bottom)
    QList<QStringList> mColorResults;
    int mProjectorPanelWidth = -1;
    int mProjectorPanelHeight = -1;
    int mBlendingWidth = 384;
    int mBlendingHeight = 240;
    int mSelectedCornerX = 99;
    int mSelectedCornerY = 99;
    int mSingleXindex = 999;
    int mSingleYindex = 999;
    bool mCornerDragging = false;
    bool mPointSelected = false;
    bool mFineTuneReady = false;
    bool mKeyMoveMode = false;
    bool mKeySelectMode = false;
    bool mKeyFineStep = false;
    int mSendIndex = 0;
    bool mWriteAfterPlay = false;
    bool mCalibrationStarted = false;
    int mStepDelayMs = 500;
    int mPanelWidth = 0;
    int mPanelHeight = 0;
    int mPitch = 16;
    int mGridRows = 9;
    QString mWarpHeader;
    QString mDCT_Data;
    QString mCoordinateData;
    int mDctType = 0;
    int mDctVersion = 0;
    int mScreenCurved = 0;

    // ---- Projector commands ----
    CameraCommands *mCameraCommands = nullptr;
    int mModelType = 0;
    QList<QList<QPointF>> mFeatureGrid;
    CalibrationRules::StageCounter mResetStages;
    CalibrationRules::StageCounter mFinishStages;
    bool mResultBusy = false;
    int mRestoreDelayMs = 3000;

    // ---- Colour calibration ----
    int mColorStep = 0;
    bool mColorShowPending = false;
    ColourMeasurement::HsgTable mHsgValues;
    std::unique_ptr<ColourRun> mColourRun; // the colour apply or reset in progress
    int mColourRunKind = 0;                // CameraCommands::ApplyColorCalibration or ResetColor
    QList<QPair<int, int>> mColourUnsent;  // (projector, step) that had nothing to send
    QList<QList<QList<QPointF>>> mDetectedFeatures; // per capture, rows of 3 x 3 feature points
    QList<double> mJudgeList;
    int mColourIntervalMs = 1500;
    int mRegionIntervalMs = 1500;
    int mPictureWaitMs = 6000;
    int mTicksWithoutPicture = 0;
    // The automatic match: one camera request at a time, tied to the scene
    // (what the screens and the projectors show) it was sent in.
    std::unique_ptr<ColourMatch> mColourMatch;
    ColourMatch::Report mColourReport;  // of the last match that ended
    QString mColourReportText;          // what the user was told about it
    int mShownMatchColour = -1;         // the colour the pattern windows show for the match
    quint64 mSceneVersion = 0;          // grows with every change of what the camera sees
    quint64 mMeasureRequest = 0;        // the camera request a measurement waits for (0: none)
    quint64 mMeasureScene = 0;          // the scene it was sent in
    QList<QPoint> mMeasurePoints;       // its points
    quint64 mRegionRequest = 0;         // the "getregion=" waited for (0: none)
    quint64 mRegionScene = 0;
    int mUnansweredRequests = 0;        // camera requests in a row that got no answer
    int mFaultyAnswers = 0;             // measurements in a row that did not fit the request
    int mPendingSettings = 0;           // colour settings sent and not yet answered
    quint64 mSettingsRun = 0;           // answers to settings of an ended run do nothing
    int mCameraLightStep = -1;          // step of dimmerCameraSettings in force (-1: none)
    QStringList mCameraNotes;           // what was done about the camera during the match
    cv::Size mCameraFrameSize{1920, 1080}; // the network camera's own picture size

    // ---- Timers (created on the first entry) ----
    QTimer *mRegionTimer = nullptr;
    QTimer *mGetParameterTimer = nullptr;
    QTimer *mCollectTimer = nullptr;
    QTimer *mFrameTimer = nullptr;
    QTimer *mLensTimer = nullptr;
    QTimer *mListCmdTimer = nullptr;
    QTimer *mColorTimer = nullptr;

    // ---- Geometry run (CameraMainWidget_geometry.cpp) ----
    QList<double> mDetectParams;                 // the current projector's six judgement parameters
    QList<Detection::PointMap> mJudgeGrids;      // per projector its judged 3 x 3 grid
    QList<int> mOutputIndices;                   // per projector its display output (yellow count)
    QList<QList<double>> mProjectorParams;       // per projector its judgement parameters
    QList<QList<double>> mFilterSettings;        // per projector: circle margin, threshold, radius
    QList<Detection::PointMap> mTempMaps;        // per projector the verification grid's map
    QList<Detection::PointMap> mPatternMaps;     // the current projector's maps of patterns 2, 3, 4
    QList<Detection::PointMap> mCameraMaps;      // per projector 27 x 43 camera points
    QList<Detection::PointMap> mProjectorMaps;   // per projector 27 x 43 panel points
    QList<Detection::Quad> mTileCells;           // per projector its tile cell
    QList<Detection::PointMap> mTargetGrids;     // per matched projector 9 x 9 camera points
    QList<QPoint> mCellPositions;                // per matched projector its cell (column, row)
    QList<int> mCellIndices;                     // per matched projector its cell, row-major
    QList<std::vector<QPair<float, float>>> mNodeOffsets; // per mapped projector 81 offsets
    QList<QList<QList<int>>> mNodeCells;         // per mapped projector the cells that held its nodes
    Detection::PointMap mReferenceNodes;         // nominal 9 x 9 warp nodes of the panel
    QStringList mWarpFiles;                      // the last hard run's warp files
    QString mWarpWriteError;                     // the warp file that could not be written
    QString mCheckLine;                          // the check that failed last (takeCheckLine())
    Detection::WallOverlaps mWallOverlaps;       // the last tiled wall's narrowest overlaps
    int mDetectErrorCode = 0;
    bool mResultPreviewActive = false;
    bool mStepFailed = false;
    int mChainDelayMs = 2000;
    quint64 mChainRun = 0; // the detection chain in progress (chainAfter)

    // ---- The run's shutters ----
    ProjectorShutters *mShutters = nullptr;
    void shutterFailed(const QString &ip, int value);

    // ---- Set-up of this implementation ----
    bool mRunObjectsCreated = false;
    int mDisplayToolTimeoutMs = 30000;
    int mConnectionCheckMs = 1500;
    QString mStatusIcon; // the picture of label_CamStatus
    // The entries the form gave comboBox_Node and comboBox_TargetColorModel
    // in the language in force.
    QStringList mFormNodeItems;
    QStringList mFormTemperatureItems;
    // Asks for the name of an export (a save-file dialog; tests answer
    // themselves): parent, caption, start folder, filter.
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> mAskSaveFileName;
    // Why the last GetSendData gave nothing.
    QString mSendDataError;
};
