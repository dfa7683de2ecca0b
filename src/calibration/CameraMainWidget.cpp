// The calibration panel's frame: construction, the entry into the task, the
// look of each wizard page, the method choice, the messages, the region of
// interest and the pattern windows.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/RunTransfers.h"
#include "camera/CameraAddressDialog.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraCommands.h"
#include "camera/CameraMaskingDialog.h"
#include "common/ProgramDefaults.h"
#include "log/QsLog.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warp/mesh/WarpGridRecord.h"
#include "warp/mesh/WarpTableBuilder.h"
#include "warpeditor/MeshWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/DialogStacking.h"
#include "widgets/HiddenLayouts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

CameraMainWidget::CameraMainWidget(CalibrationHost *host, const CalibrationParts &parts, QWidget *parent)
    : QWidget(parent), ui(new Ui::CameraMainWidget), mHost(host), mRun(new CalibrationRun(host, parts, this, this)),
      mCamera(new CameraConnection(this)), mLensRepeat(new LensRepeat(this))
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
    // The run knows the page the wizard is at. Until the task is entered
    // (which opens the first page) the form's page is no run under way.
    mRun->setup().page = PageEnvironment;
    connect(ui->stackedWidget_Calibration, &QStackedWidget::currentChanged, this,
            [this](int page) { mRun->setup().page = page; });
    mWarpTableBuilder = new WarpTableBuilder();
    mWarpGridRecord = new WarpGridRecord();
    connectCamera();
    connectCameraSettingChoices();
    connectCameraChoice();
    connectRun();
}

CameraMainWidget::~CameraMainWidget()
{
    closePatternWindows();
    delete mWarpTableBuilder;
    delete mWarpGridRecord;
    delete mMeshModel;
    delete mMeshGrid;
    delete ui;
}

void CameraMainWidget::logStep(const QString &line)
{
    mRun->log(line);
}

CameraCommands *CameraMainWidget::cameraCommands() const
{
    return mRun->commands();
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

    mGetParameterTimer = new QTimer(this);
    mFrameTimer = new QTimer(this);
    mListCmdTimer = new QTimer(this);
    connect(mGetParameterTimer, &QTimer::timeout, this, &CameraMainWidget::slot_GetParameter);

    // The lens buttons: their own pressed and clicked slots are connected by
    // name when the form is set up, so they run before these.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->pushbuttonUp), static_cast<QAbstractButton *>(ui->pushbuttonDown),
                               static_cast<QAbstractButton *>(ui->pushbuttonLeft), static_cast<QAbstractButton *>(ui->pushbuttonRight),
                               static_cast<QAbstractButton *>(ui->pushbuttonZoomIn), static_cast<QAbstractButton *>(ui->pushbuttonZoomOut),
                               static_cast<QAbstractButton *>(ui->pushbuttonFocusNear),
                               static_cast<QAbstractButton *>(ui->pushbuttonFocusFar)}) {
        connect(b, &QAbstractButton::pressed, this, &CameraMainWidget::slotPushButtonPressed);
        connect(b, &QAbstractButton::released, this, &CameraMainWidget::slotPushButtonReleased);
    }

    // The projectors' command client (the run's): its replies drive the
    // run's sequences, its dialogs show the warp transfer and the progress.
    CameraCommands *commands = mRun->createCommands();
    connect(commands, &CameraCommands::sigStopListCommand, this, [this] {
        if (mListCmdTimer)
            mListCmdTimer->stop();
    });
    connect(commands, &CameraCommands::ResetUI, this, [this] {
        ui->frame_CalibrationResultControl->setEnabled(true);
        ui->frame_Steps->setEnabled(true);
    });

    connect(this, &CameraMainWidget::sig_activateCam, this, &CameraMainWidget::slot_start_camera);
    connectCameraPropertyControls();
    connectFilterControls();
}

// What the run says, presented.
void CameraMainWidget::connectRun()
{
    CalibrationRun *run = mRun;
    connect(run, &CalibrationRun::wizardEnabled, this, [this](bool enabled) {
        setWizardButtonsEnabled(enabled);
        ui->frame_Steps->setEnabled(enabled);
    });
    connect(run, &CalibrationRun::lensControlEnabled, ui->frame_LensControl, &QWidget::setEnabled);
    connect(run, &CalibrationRun::maskFrameShown, ui->frame_Mask, &QWidget::show);
    connect(run, &CalibrationRun::cameraStopWanted, this, &CameraMainWidget::slot_StopCamera);

    GeometryRun *geometry = &run->geometry();
    connect(geometry, &GeometryRun::verified, this, [this] {
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_verifyTP->setEnabled(true);
        showFilterProjector(false);
        mShowFeatureOverlay = true;
    });
    connect(geometry, &GeometryRun::verificationStopped, this, &CameraMainWidget::verificationStopped);
    connect(geometry, &GeometryRun::chainCancelled, this, [this] {
        returnToFilterPage(true);
        updateStepUi();
    });
    connect(geometry, &GeometryRun::collectionStopped, this, &CameraMainWidget::collectionStopped);
    connect(geometry, &GeometryRun::mapsBuilt, this, [this] {
        ui->pushButton_Back->show();
        ui->pushButton_Next->show();
    });
    connect(geometry, &GeometryRun::projectorCollected, this, &CameraMainWidget::projectorCollected);
    connect(geometry, &GeometryRun::resultShown, this, &CameraMainWidget::resultShown);
    connect(geometry, &GeometryRun::progress, ui->CameraAsistProgressBar, &QProgressBar::setValue);
    connect(geometry, &GeometryRun::runLabel, ui->label_run, &QLabel::setText);
    connect(geometry, &GeometryRun::blendWidthsShown, this, &CameraMainWidget::showBlendWidths);
    connect(geometry, &GeometryRun::blendDirectionsFixed, this, &CameraMainWidget::fixBlendDirections);
    RunTransfers *transfers = &run->transfers();
    connect(geometry, &GeometryRun::tilingResultReady, transfers, &RunTransfers::sendTilingResult);
    connect(geometry, &GeometryRun::stackingResultReady, transfers, &RunTransfers::startResultUpload);
    connect(geometry, &GeometryRun::resultUploadWanted, transfers, &RunTransfers::startResultUpload);

    connect(transfers, &RunTransfers::restoreWanted, this, &CameraMainWidget::restoreDisplay);
    connect(transfers, &RunTransfers::resultControlsEnabled, this, &CameraMainWidget::enableResultFrames);
    connect(transfers, &RunTransfers::environmentEnabled, this, &CameraMainWidget::enableEnvironment);
    connect(transfers, &RunTransfers::resultPageReached, this, &CameraMainWidget::showResultPage);
    connect(transfers, &RunTransfers::firstPageReached, this, &CameraMainWidget::showFirstPage);
    connect(transfers, &RunTransfers::displayListWanted, this, &CameraMainWidget::refreshDisplayList);

    ColourRoad *colour = &run->colour();
    connect(colour, &ColourRoad::regionSearchStopped, this, &CameraMainWidget::regionSearchStopped);
    connect(colour, &ColourRoad::regionsFound, this, &CameraMainWidget::regionsFound);
    connect(colour, &ColourRoad::matchProgress, this, &CameraMainWidget::matchProgress);
    connect(colour, &ColourRoad::cameraLightChanged, this, &CameraMainWidget::cameraLightChanged);
    connect(colour, &ColourRoad::matchStopped, this, &CameraMainWidget::matchStopped);
    connect(colour, &ColourRoad::matchFinished, this, &CameraMainWidget::matchFinished);
    connect(colour, &ColourRoad::restoreWanted, this, &CameraMainWidget::restoreDisplay);
    connect(colour, &ColourRoad::resetEnded, this, &CameraMainWidget::resetColorHelper);
}

void CameraMainWidget::initRoruzUviruv()
{
    // A camera still running is started again below, as the entry resets
    // what the panel knows of it.
    if (mCamera->isConnected())
        slot_StopCamera();
    ui->pushButton_Edit->hide();
    logStep(QStringLiteral("$S00000 - initial Roruz Uviruv"));
    ui->comboBox_Subfunction->setVisible(ui->comboBox_Method->currentIndex() == 1);

    mRun->setup().clearTarget();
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

    GeometryRun &geometry = mRun->geometry();
    geometry.projectedNodes().clear();
    mPatternWindows.clear();
    mRun->setup().roiPoints.clear();
    mRun->setup().roiPolygon.clear();
    mFineTune.reset();
    mShowRegion = false;
    mRun->colour().colourStep() = 0;
    mRun->colour().collectStage() = 0;
    mRun->colour().retryCount() = 0;
    geometry.setRetryCount(0);
    geometry.setCurrentProjector(0);
    geometry.choice().cornerRow = geometry.choice().cornerColumn = 99;
    geometry.resetBlendWidths();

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
        mRun->setup().roiPoints.clear();
        mRun->setup().roiPolygon.clear();
        mFineTune.ready = false;
        mFollowLayoutGroup = true;
        mShowRegion = false;
        showThresholdPreview = false;
        closePatternWindows();
        ui->pushButton_Back->hide();
        ui->pushButton_Export->hide();
        ui->pushButton_auto->hide();
        ui->label_CamView->hide();
        updateMethodImages(mRun->setup().method);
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
        showFilterProjector(!ui->pushButton_verifyTP->isEnabled() && mRun->geometry().running());
        if (!mRun->setup().calibIPs.isEmpty()
            && mRun->geometry().currentProjector() == mRun->setup().calibIPs.size() - 1)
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
    const int chosen = mRun->setup().method;
    ui->frame_Description->setVisible(method >= 2 && method <= 4 && method == chosen);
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
    if (method == chosen) {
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
// further message is not shown. It does not hold up what showed it.
void CameraMainWidget::showMessage(const QString &title, const QString &text, bool listing)
{
    if (mMessage && mMessage->isVisible())
        return;
    if (!mMessage) {
        mMessage = new CMsgBox(this);
        connect(mMessage, &QDialog::finished, this, &CameraMainWidget::raiseWindow);
    }
    CMsgBox *box = mMessage;
    mMsgBox = box;
    box->setModal(true);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(400, 200));
    // A listing (one item per line) reads from the left, the box as large
    // as its lines need; a line longer than a box should be wide is wrapped
    // (the box is reused: a short text after a long one unwraps).
    box->setTextAlignment(listing ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    box->wrapLongLines();
    if (listing)
        box->resize(box->sizeHint().expandedTo(QSize(400, 200)));
    box->open();
}

void CameraMainWidget::showNetworkErrors()
{
    showCheckBox(tr("Network Connection Errors"),
                 QStringLiteral("#S00004 - ") + tr("Please check the following item") + QStringLiteral("\n")
                     + QStringLiteral("1. ") + tr("Projector Connection.") + QStringLiteral("\n")
                     + QStringLiteral("2.") + tr("Network Connection") + QStringLiteral("."));
}

// The small modal box of a check that did not pass. It does not hold up what
// showed it: the box stays until it is closed.
void CameraMainWidget::showCheckBox(const QString &title, const QString &text, int width)
{
    // One click may find two things to tell (mixed models, then the
    // refusal): the second box opens once the first is closed, so they are
    // read in the order they were found.
    if (mMsgBox && mMsgBox->isVisible() && mMsgBox != mMessage) {
        connect(mMsgBox.data(), &QDialog::finished, this,
                [this, title, text, width] { showCheckBox(title, text, width); });
        return;
    }
    auto *box = new CMsgBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(width, 140));
    box->setModal(true);
    mMsgBox = box;
    box->open();
}

// A question of the wizard: what follows an Ok runs once it is given.
void CameraMainWidget::ask(const QString &title, const QString &text, QSize size, std::function<void()> onOk)
{
    auto *box = new CMsgBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, size);
    box->setModal(true);
    mMsgBox = box;
    connect(box, &QDialog::finished, this, [onOk = std::move(onOk)](int result) {
        if (result == QDialogButtonBox::Ok && onOk)
            onOk();
    });
    box->open();
}

// ---- What the run asks of the panel ------------------------------------------

void CameraMainWidget::tell(const Box &box)
{
    if (box.message)
        showMessage(box.title, box.text, box.listing);
    else
        showCheckBox(box.title, box.text, box.size.width());
}

void CameraMainWidget::askLayoutTool(std::function<void(bool agreed)> answer)
{
    auto *dialog = new _dialogCamSettings(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this,
            [answer = std::move(answer)](int result) { answer(result == QDialog::Accepted); });
    dialog->open();
}

// The window comes up at the end of a step, but never over a box of its
// own that is open: a box is told before the window is raised in several
// steps, and without a window manager nothing would put it back above its
// window (it would wait, modal and unseen, under it).
void CameraMainWidget::raiseWindow()
{
    QWidget *w = mHost ? mHost->mainWidget() : nullptr;
    if (w && !hasOpenDialog(w->window()))
        w->raise();
}

CalibrationView::Form CameraMainWidget::form() const
{
    Form f;
    f.function = ui->comboBox_Subfunction->currentIndex();
    f.threshold = ui->doubleSpinBox_Threshold->value();
    f.circleMargin = ui->doubleSpinBox_CM->value();
    f.radius = ui->doubleSpinBox_radius->value();
    f.regionThreshold = ui->spinBox_Threshold->value();
    f.adjustMode = ui->comboBox_AdjustMode->currentIndex();
    f.previewPattern = ui->comboBox_FineTuneTSP->currentIndex();
    f.showBlending = ui->checkBox_ShowBlendingArea->isChecked();
    f.blendWidth = ui->spinBox_BlendingH->value();
    f.blendHeight = ui->spinBox_BlendingV->value();
    f.outputRows = ui->treeWidget_Display->topLevelItemCount();
    return f;
}

void CameraMainWidget::showPattern(int window, const QImage &image, QSize size)
{
    mPatternImage = image;
    const QPixmap pixmap = QPixmap::fromImage(image);
    for (int i = 0; i < mPatternWindows.size(); ++i) {
        QLabel *w = mPatternWindows.at(i);
        if (!w || (window >= 0 && i != window))
            continue;
        w->resize(size);
        w->setPixmap(pixmap);
        // Drawn now, not at the next round of events: the run's capture
        // that follows waits for camera pictures taken after this moment.
        w->repaint();
    }
}

void CameraMainWidget::showPatternOnOutput(int window, const QImage &image, const QList<int> &output, QSize size)
{
    mPatternImage = image;
    QLabel *w = window >= 0 && window < mPatternWindows.size() ? mPatternWindows.at(window).data() : nullptr;
    if (!w)
        return;
    if (size.isValid())
        w->resize(size);
    else
        w->clear();
    w->setPixmap(QPixmap::fromImage(image));
    w->repaint();
    w->update();
    showOnOutput(w, output);
}

quint64 CameraMainWidget::askCamera(const QString &line, int replyType)
{
    return mCamera->ask(line, replyType);
}

void CameraMainWidget::on_comboBox_Method_currentIndexChanged(int index)
{
    RunSetup &setup = mRun->setup();
    switch (index) {
    case 1:
        setup.method = 2;
        setup.methodName = QStringLiteral("ScreenAlignment");
        break;
    case 2:
        setup.method = 3;
        setup.methodName = QStringLiteral("Color");
        break;
    case 3:
        setup.method = 4;
        setup.methodName = QStringLiteral("Stacking");
        break;
    default:
        setup.method = 0;
        setup.methodName = QString();
        break;
    }
    const bool alignment = index == 1;
    ui->comboBox_Subfunction->setVisible(alignment);
    ui->frame_Blending->setVisible(alignment);
    ui->pushButton_Next->setEnabled(true);
    updateMethodImages(setup.method);
}

void CameraMainWidget::on_pushButton_Mask_clicked()
{
    // The region is taken once the dialog is accepted (it does not hold up
    // the click); Cancel keeps the one there was.
    auto *dialog = new _CameraMasking(cameraFrame, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        mRun->setup().roiPoints = dialog->corners;
        mRun->setup().roiPolygon = dialog->ringPolygon;
    });
    dialog->open();
}

// One full-screen pattern window on each selected output, showing
// mPatternImage. Each belongs to the panel (deleted when it is closed) and
// stays above the main window: where an output shares the operator's
// screen, the camera must see the pattern, not the program. The window
// leaves the keyboard to the main window.
void CameraMainWidget::openPatternWindows(const QImage &image)
{
    mPatternImage = image;
    closePatternWindows();
    QWidget *main = mHost ? mHost->mainWidget() : nullptr;
    if (main)
        main->installEventFilter(this);
    const QPixmap pixmap = QPixmap::fromImage(mPatternImage);
    for (const QList<int> &output : qAsConst(mRun->setup().displayGeometry)) {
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
    mCamera->dropPendingConnect();
    // A run left unfinished ends here: nothing of it goes on while the
    // user is elsewhere, and no projector stays dark; the wizard is on its
    // first page for the next one.
    if (mRun->leave()) {
        mLensRepeat->stopRepeating();
        mFineTune.ready = false;
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        ui->pushButton_verifyTP->setEnabled(true);
        ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
        enableEnvironment(true);
        setWizardButtonsEnabled(true);
        ui->frame_Steps->setEnabled(true);
        updateStepUi();
    }
    closePatternWindows();
    if (isCameraRunning())
        slot_StopCamera();
}

void CameraMainWidget::whenLeft(std::function<void()> then)
{
    // Answered or failed (and said so in the log), the program may go on.
    mRun->shutters().whenSet(then, then);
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
    if (CameraCommands *commands = mRun->commands())
        commands->CloseProgress();
    emit sig_CloseProgress();
}
