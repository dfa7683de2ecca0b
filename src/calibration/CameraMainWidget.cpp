// The calibration panel's frame: construction, the entry into the task, the
// look of each wizard page, the method choice, the messages, the region of
// interest and the pattern windows.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraCommands.h"
#include "camera/CameraMaskingDialog.h"
#include "calibration/ProjectorShutters.h"
#include "common/ProgramDefaults.h"
#include "log/QsLog.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warp/mesh/WarpGridRecord.h"
#include "warp/mesh/WarpTableBuilder.h"
#include "warpeditor/MeshWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/HiddenLayouts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUdpSocket>
#include <QWindow>

CameraMainWidget::CameraMainWidget(CalibrationHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::CameraMainWidget), mHost(host)
{
    ui->setupUi(this);
    rememberFormItems();
    // Each step's control strip is as high as its rows: its scroll area
    // takes the height of what it holds, and the pages not shown do not
    // count. The first page fills the panel and scrolls as it needs.
    for (QScrollArea *area : ui->stackedWidget_Calibration->findChildren<QScrollArea *>())
        if (!ui->page_EnvironmentSetts->isAncestorOf(area))
            sizeScrollAreaByContents(area);
    sizeStackByCurrentPage(ui->stackedWidget_Calibration, Qt::Vertical);
    mWarpTableBuilder = new WarpTableBuilder();
    mWarpGridRecord = new WarpGridRecord();
    mCameraLink = new CameraCommandLink(this);
    connect(mCameraLink, &CameraCommandLink::written, this, [this] { mReplyReceived = false; });
    connect(mCameraLink, &CameraCommandLink::answered, this, &CameraMainWidget::onCameraAnswer);
    connect(mCameraLink, &CameraCommandLink::unanswered, this, &CameraMainWidget::onCameraUnanswered);
    connectCameraSettingChoices();
    connectCameraChoice();
    mShutters = new ProjectorShutters(mHost, this);
    // Every shutter as it was told: pictures from before do not count.
    connect(mShutters, &ProjectorShutters::allSet, this, [this] {
        ++mSceneVersion;
        requireFreshPicture();
    });
    connect(mShutters, &ProjectorShutters::failed, this, &CameraMainWidget::shutterFailed);
}

CameraMainWidget::~CameraMainWidget()
{
    if (mUdpSocket) {
        mUdpSocket->close();
        mUdpSocket->deleteLater();
    }
    closePatternWindows();
    delete mWarpTableBuilder;
    delete mWarpGridRecord;
    delete mMeshModel;
    delete mMeshGrid;
    delete ui;
}

// A step goes to the console (and from there to the system log); a failure
// ("#S...") also to the program log, where a failed run is looked up.
void CameraMainWidget::logStep(const QString &line)
{
    if (line.startsWith(QLatin1Char('#'))) {
        QLOG_WARN() << "[CameraMainWidget]" << qUtf8Printable(line);
    }
    if (mHost)
        mHost->displayLogMessage(line);
}

// The command client, the mesh objects and the timers exist once: the first
// entry creates them and makes their connections, so that every later entry
// finds exactly one of each and each signal reaches its slot once.
void CameraMainWidget::createRunObjects()
{
    if (mRunObjectsCreated)
        return;
    mRunObjectsCreated = true;

    mMeshGrid = new MeshGrid(3, 3);
    mMeshModel = new MeshModel(ScreenType::Curved, Defaults::PanelWidth, Defaults::PanelHeight, mMeshGrid);
    mMeshWidget = new MeshWidget(mMeshModel, mMeshGrid, mScreenType, this);
    mMeshWidget->hide();

    mRegionTimer = new QTimer(this);
    mGetParameterTimer = new QTimer(this);
    mCollectTimer = new QTimer(this);
    mFrameTimer = new QTimer(this);
    mLensTimer = new QTimer(this);
    mListCmdTimer = new QTimer(this);
    mColorTimer = new QTimer(this);
    connect(mGetParameterTimer, &QTimer::timeout, this, &CameraMainWidget::slot_GetParameter);

    // The lens buttons: their own pressed and clicked slots are connected by
    // name when the form is set up, so they run before these.
    // The repeat keeps its interval (a coarse timer may fire 5 % early).
    mLensTimer->setTimerType(Qt::PreciseTimer);
    connect(mLensTimer, &QTimer::timeout, this, &CameraMainWidget::slot_LensClick);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->pushbuttonUp), static_cast<QAbstractButton *>(ui->pushbuttonDown),
                               static_cast<QAbstractButton *>(ui->pushbuttonLeft), static_cast<QAbstractButton *>(ui->pushbuttonRight),
                               static_cast<QAbstractButton *>(ui->pushbuttonZoomIn), static_cast<QAbstractButton *>(ui->pushbuttonZoomOut),
                               static_cast<QAbstractButton *>(ui->pushbuttonFocusNear),
                               static_cast<QAbstractButton *>(ui->pushbuttonFocusFar)}) {
        connect(b, &QAbstractButton::pressed, this, &CameraMainWidget::slotPushButtonPressed);
        connect(b, &QAbstractButton::released, this, &CameraMainWidget::slotPushButtonReleased);
    }

    // The projectors' command client: its replies drive the reset and finish
    // sequences, its dialogs show the warp transfer and the run's progress.
    mCameraCommands = new CameraCommands(mHost, this);
    connect(mCameraCommands, &CameraCommands::sigResetGeometry, this, &CameraMainWidget::slot_ResetWarp);
    connect(mCameraCommands, &CameraCommands::sigFinishCalibration, this, &CameraMainWidget::slot_FinishCalibration);
    connect(mCameraCommands, &CameraCommands::sigResetColor, this, &CameraMainWidget::slot_ResetColor);
    connect(mCameraCommands, &CameraCommands::sigApplyColorCalibration, this,
            &CameraMainWidget::slot_ApplyColorCalibrationResult);
    connect(mColorTimer, &QTimer::timeout, this, &CameraMainWidget::slot_SingleColorCorrection);
    connect(mRegionTimer, &QTimer::timeout, this, &CameraMainWidget::slot_DetectRegion);
    connect(mCameraCommands, &CameraCommands::sigStopListCommand, this, &CameraMainWidget::slot_StopCommandList);
    connect(mCameraCommands, &CameraCommands::ResetUI, this, &CameraMainWidget::slot_ResetUI);
    // The upload runs of the results follow the transfers' outcomes.
    connect(mCameraCommands, &CameraCommands::sigFinishPlay, this, &CameraMainWidget::slot_GetPlayFinish);
    connect(mCameraCommands, &CameraCommands::sigFinishWrite, this, &CameraMainWidget::slot_GetWriteFinish);
    connect(mCameraCommands, &CameraCommands::sigError, this, &CameraMainWidget::slot_GetNetworkErrors);
    connect(this, &CameraMainWidget::sig_TilingResult, this, &CameraMainWidget::slot_SendTilingResult);
    connect(this, &CameraMainWidget::sig_UploadWarpFile, mCameraCommands, &CameraCommands::slotUploadWarpFile);
    connect(this, &CameraMainWidget::sig_WriteWarpFile, mCameraCommands, &CameraCommands::slotWriteWarpFile);
    connect(this, &CameraMainWidget::sig_StartProgress, mCameraCommands, &CameraCommands::StartProgress);
    connect(this, &CameraMainWidget::sigSetBarValue, mCameraCommands, &CameraCommands::SetProgressValue);
    connect(this, &CameraMainWidget::sig_CloseProgress, mCameraCommands, &CameraCommands::CloseProgress);

    connect(this, &CameraMainWidget::sig_activateCam, this, &CameraMainWidget::slot_start_camera);
    connectCameraPropertyControls();
    connectFilterControls();
    connectGeometryChain();
}

void CameraMainWidget::initRoruzUviruv()
{
    // A camera still running is started again below, as the entry resets
    // what the panel knows of it.
    if (mCameraConnected)
        slot_StopCamera();
    ui->pushButton_Edit->hide();
    logStep(QStringLiteral("$S00000 - initial Roruz Uviruv"));
    ui->comboBox_Subfunction->setVisible(ui->comboBox_Method->currentIndex() == 1);

    mTargetIP = QString();
    ui->pushButton_auto->hide();
    ui->frame_environment->setEnabled(true);
    ui->frame_Steps->setEnabled(true);

    showCameraStatus(false);

    updateTitleImage(0);
    logStep(QStringLiteral("$S00001 - initial Retrieve Hdmi"));
    refreshDisplayList();

    ui->comboBox_TargetColorModel->setCurrentIndex(4);

    ui->pushButton_Back->setEnabled(false);
    ui->pushButton_Export->hide();
    ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
    ui->frame_Blending->show();
    updateStepUi();

    for (QWidget *w : {static_cast<QWidget *>(ui->comboBox_Cam), static_cast<QWidget *>(ui->label_CamView),
                       static_cast<QWidget *>(ui->comboBox_Node), static_cast<QWidget *>(ui->comboBox_ProjectorGroup),
                       static_cast<QWidget *>(ui->pushButton_Export), static_cast<QWidget *>(ui->pushButton_Back),
                       static_cast<QWidget *>(ui->pushButton_Next)})
        w->installEventFilter(this);
    ui->label_CamView->setTextInteractionFlags(Qt::TextSelectableByMouse);

    {
        const QSignalBlocker block(ui->comboBox_Cam);
        refreshCameraList();
    }

    createRunObjects();
    logStep(QStringLiteral("$S00144 - Set Default"));

    mProjectorNodes.clear();
    mPatternWindows.clear();
    mRoiPoints.clear();
    mRoiPolygon.clear();
    mCornerDragging = mPointSelected = mFineTuneReady = false;
    mKeyMoveMode = mKeySelectMode = mKeyFineStep = false;
    mCameraConnected = mSquareFound = mShowRegion = false;
    mColorStep = mRetryCount = currentProjector = mCollectStage = 0;
    mSelectedCornerX = mSelectedCornerY = 99;
    mBlendingWidth = 384;
    mBlendingHeight = 240;

    // The camera the user chose before runs again.
    restartChosenCamera();
}

void CameraMainWidget::updateStepUi()
{
    const int page = ui->stackedWidget_Calibration->currentIndex();
    const QString next = QStringLiteral(" ") + tr("Next") + QStringLiteral(" ");
    // The environment page fills the panel; every later step is a strip
    // under the camera view, as high as its rows.
    if (page != PageEnvironment)
        ui->frame_Calibration->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    switch (page) {
    case PageEnvironment:
        ui->pushButton_Next->setText(next);
        ui->frame_Calibration->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        mRoiPoints.clear();
        mRoiPolygon.clear();
        mFineTuneReady = false;
        mFollowLayoutGroup = true;
        mShowRegion = false;
        showThresholdPreview = false;
        closePatternWindows();
        ui->pushButton_Back->hide();
        ui->pushButton_Export->hide();
        ui->pushButton_auto->hide();
        ui->label_CamView->hide();
        updateMethodImages(mMethod);
        ui->pushButton_Next->setEnabled(true);
        emit SwitchLayoutEditState(true);
        updateTitleImage(0);
        break;
    case PageControl:
        updateTitleImage(1);
        mShowFeatureOverlay = false;
        mFollowLayoutGroup = false;
        ui->pushButton_Export->hide();
        ui->label_CamView->show();
        ui->pushButton_Next->setText(next);
        emit SwitchLayoutEditState(false);
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Back->show();
        break;
    case PageSmartPhone:
        updateTitleImage(2);
        break;
    case PageGeometryFilter:
        ui->pushButton_Next->setEnabled(false);
        ui->pushButton_Back->setEnabled(true);
        showThresholdPreview = true;
        mShowFeatureOverlay = true;
        updateTitleImage(2);
        showFilterProjector(!ui->pushButton_verifyTP->isEnabled() && mCalibrationRunning);
        if (!mCalibIPs.isEmpty() && currentProjector == mCalibIPs.size() - 1)
            ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Start to calibrate") + QStringLiteral(" "));
        else
            ui->pushButton_Next->setText(next);
        break;
    case PageRunning:
        updateTitleImage(3);
        ui->pushButton_Next->setText(next);
        ui->pushButton_Export->hide();
        showThresholdPreview = mShowFeatureOverlay = false;
        break;
    case PageResult:
        updateTitleImage(4);
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Finish") + QStringLiteral(" "));
        ui->pushButton_Export->show();
        ui->pushButton_Next->setEnabled(true);
        showThresholdPreview = mShowFeatureOverlay = false;
        break;
    case PageColour:
        updateTitleImage(4);
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Finish") + QStringLiteral(" "));
        break;
    default:
        break;
    }
}

void CameraMainWidget::updateMethodImages(int method)
{
    ui->label_ScreenAlignments->hide();
    ui->label_ImageMatchings->hide();
    ui->label_Stackings->hide();
    // Without a method there is nothing to describe or to show: the frames
    // of the description and the pictures are left out rather than empty.
    ui->frame_Description->setVisible(method >= 2 && method <= 4 && method == mMethod);
    ui->frame_Show->setVisible(method >= 1 && method <= 4);
    if (method == 0) {
        ui->label_src->clear();
        ui->label_dst->clear();
        ui->label_arrowColor->clear();
        return;
    }
    if (method < 1 || method > 4)
        return;
    QPixmap first;
    QPixmap second;
    if (method == mMethod) {
        if (method == 2) {
            first.load(QStringLiteral(":/images/ScreenAlignment0.png"));
            second.load(QStringLiteral(":/images/ScreenAlignment1.png"));
            ui->label_ScreenAlignments->show();
        } else if (method == 3) {
            first.load(QStringLiteral(":/images/ImageMatching0.png"));
            second.load(QStringLiteral(":/images/ImageMatching1.png"));
            ui->label_ImageMatchings->show();
        } else if (method == 4) {
            first.load(QStringLiteral(":/images/Stacking0.png"));
            second.load(QStringLiteral(":/images/Stacking1.png"));
            ui->label_Stackings->show();
        }
    }
    // The pictures are made for the labels' largest size: the frame around
    // them takes its height from them.
    const QSize size = ui->label_src->maximumSize().boundedTo(QSize(500, 300));
    ui->label_src->setPixmap(first.isNull() ? QPixmap()
                                            : first.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    ui->label_dst->setPixmap(second.isNull() ? QPixmap()
                                             : second.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    ui->label_arrowColor->setPixmap(QPixmap(QStringLiteral(":/images/CameraAssistArrows.png")));
}

void CameraMainWidget::setWizardButtonsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_environment), static_cast<QWidget *>(ui->comboBox_Cam),
                       static_cast<QWidget *>(ui->comboBox_Method),
                       static_cast<QWidget *>(ui->comboBox_ProjectorGroup), static_cast<QWidget *>(ui->Refresh),
                       static_cast<QWidget *>(ui->pushButton_ApplyCalib),
                       static_cast<QWidget *>(ui->pushButton_defaultGeometry),
                       static_cast<QWidget *>(ui->treeWidget_Display)})
        w->setEnabled(enabled);
}

// A message has a box of its own, never another box of the panel (whose
// text and answer, a question's, must stay its own). While it is open, a
// further message is not shown.
void CameraMainWidget::showMessage(const QString &title, const QString &text, bool listing)
{
    if (mMessage && mMessage->isVisible())
        return;
    if (!mMessage)
        mMessage = new CMsgBox(this);
    CMsgBox *box = mMessage;
    mMsgBox = box;
    box->setModal(true);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(400, 200));
    // A listing (one item per line) reads from the left, the box as large
    // as its lines need.
    box->setTextAlignment(listing ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (listing)
        box->resize(box->sizeHint().expandedTo(QSize(400, 200)));
    box->exec();
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
}

void CameraMainWidget::showNetworkErrors()
{
    mMsgBox = new CMsgBox(this);
    mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
    mMsgBox->setUp(tr("Network Connection Errors"),
                   QStringLiteral("#S00004 - ") + tr("Please check the following item") + QStringLiteral("\n")
                       + QStringLiteral("1. ") + tr("Projector Connection.") + QStringLiteral("\n")
                       + QStringLiteral("2.") + tr("Network Connection") + QStringLiteral("."),
                   QDialogButtonBox::Ok, QSize(287, 140));
    mMsgBox->exec();
}

void CameraMainWidget::slot_ResetUI()
{
    ui->frame_CalibrationResultControl->setEnabled(true);
    ui->frame_Steps->setEnabled(true);
}

void CameraMainWidget::on_comboBox_Method_currentIndexChanged(int index)
{
    switch (index) {
    case 1:
        mMethod = 2;
        mMethodName = QStringLiteral("ScreenAlignment");
        break;
    case 2:
        mMethod = 3;
        mMethodName = QStringLiteral("Color");
        break;
    case 3:
        mMethod = 4;
        mMethodName = QStringLiteral("Stacking");
        break;
    default:
        mMethod = 0;
        mMethodName = QString();
        break;
    }
    const bool alignment = index == 1;
    ui->comboBox_Subfunction->setVisible(alignment);
    ui->frame_Blending->setVisible(alignment);
    ui->pushButton_Next->setEnabled(true);
    updateMethodImages(mMethod);
}

void CameraMainWidget::on_pushButton_Mask_clicked()
{
    _CameraMasking dialog(cameraFrame, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mRoiPoints = dialog.corners;
    mRoiPolygon = dialog.ringPolygon;
}

// One full-screen pattern window on each selected output, showing
// mPatternImage. Each belongs to the panel (deleted when it is closed) and
// stays above the main window: where an output shares the operator's
// screen, the camera must see the pattern, not the program. The window
// leaves the keyboard to the main window.
void CameraMainWidget::openPatternWindows()
{
    closePatternWindows();
    QWidget *main = mHost ? mHost->mainWidget() : nullptr;
    if (main)
        main->installEventFilter(this);
    const QPixmap pixmap = QPixmap::fromImage(mPatternImage);
    for (const QList<int> &output : qAsConst(mDisplayGeometry)) {
        auto *window = new QLabel;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window->setFocusPolicy(Qt::NoFocus);
        window->setObjectName(QStringLiteral("patternWindow"));
        // A window manager keeps a window above the one it belongs to.
        if (main && main->window()->windowHandle()) {
            window->winId();
            window->windowHandle()->setTransientParent(main->window()->windowHandle());
        }
        mPatternWindows << window;
        window->resize(Defaults::PanelWidth, Defaults::PanelHeight);
        window->setPixmap(pixmap);
        showOnOutput(window, output);
    }
    raisePatternWindows();
}

// A pattern window covers its output: full screen where the output takes a
// whole screen; where it is a part of a screen (outputs named in the
// settings on a display without separate monitors) it is placed on the
// output's rectangle, as a full-screen window there would cover the whole
// display, the operator's part with the wizard too.
void CameraMainWidget::showOnOutput(QLabel *window, const QList<int> &output)
{
    const QRect rect(output.value(1), output.value(2), output.value(3), output.value(4));
    window->move(rect.topLeft());
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen || rect.contains(screen->geometry()))
        window->showFullScreen();
    else
        window->show();
}

void CameraMainWidget::raisePatternWindows()
{
    for (QLabel *window : qAsConst(mPatternWindows))
        if (window && window->isVisible())
            window->raise();
}

void CameraMainWidget::prepareToShow()
{
    initRoruzUviruv();
    // A panel built on this entry missed the layout's group changes: it
    // reads the groups now and stands on the layout's one.
    refreshProjectorGroups();
}

void CameraMainWidget::setRequests(std::function<void(const QString &group)> chooseGroup,
                                   std::function<void(bool editable)> layoutEditable)
{
    if (chooseGroup)
        connect(this, &CameraMainWidget::sig_ChangeGroup, this, chooseGroup);
    if (layoutEditable)
        connect(this, &CameraMainWidget::SwitchLayoutEditState, this, layoutEditable);
}

void CameraMainWidget::leave()
{
    mConnectAfterStop = false;
    closePatternWindows();
    if (isCameraRunning())
        slot_StopCamera();
}

void CameraMainWidget::closePatternWindows()
{
    // The pattern windows are the program's own frameless windows; no other
    // window of the calibration is open.
    for (QLabel *window : qAsConst(mPatternWindows)) {
        if (!window)
            continue;
        window->clear();
        window->close();
    }
    mPatternWindows.clear();
    emit sig_CloseProgress();
}
