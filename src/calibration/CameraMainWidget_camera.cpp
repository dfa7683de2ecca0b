// The calibration panel's camera: the camera list, starting and stopping a
// camera, grabbing local frames, the live view with its overlays, and the
// result of the network camera's connection check.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "camera/CameraAddressDialog.h"
#include "widgets/CMsgBox.h"

#include <QDebug>
#include <QPixmap>
#include <QScopeGuard>
#include <QTimer>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp> // property numbers only: the capture is in its plug-in

#include <exception>
#include <type_traits>

namespace {

// Fills the camera list, starts and stops the camera behind the chosen entry, and turns grabbed
// frames into measurement pictures and the live view. A choice stops the running camera, then
// either connects the network camera or goes through startLocalCamera and a signal to the capture
// start, which hooks a timer to the grabbing slot. Each successful grab stores an untouched
// picture and draws overlays on a second one. mChosenCamera remembers the choice by its list text,
// so it survives a refresh and a stop. The device source is a replaceable function held in a
// function-local static, created on first use.
std::function<QList<CameraDevice>()> &deviceSource()
{
    static std::function<QList<CameraDevice>()> source = [] { return LocalCamera::systemDevices(); };
    return source;
}

// Serves both as the list's label and as the identity compared with the current text and
// mChosenCamera, so it is left untranslated and must stay the same in all these places.
const QString NetworkCameraEntry = QStringLiteral("Orbicam");

} // namespace

void CameraMainWidget::setCameraDeviceSource(std::function<QList<CameraDevice>()> source)
{
    // An empty function brings back the machine's own devices, so the stored source can be called
    // without a check. A new source shows at the next refreshCameraList.
    deviceSource() = source ? std::move(source) : [] { return LocalCamera::systemDevices(); };
}

void CameraMainWidget::showCameraStatus(bool green)
{
    mStatusIcon = green ? QStringLiteral(":/images/Icon_pj_status_green_WB.png")
                        : QStringLiteral(":/images/Icon_pj_status_grey_WB_113.png");
    // Two thirds of the list's height in whole pixels: a height of 25 gives 50 / 3 = 16. A side of
    // 0 or a picture that failed to load skips the scaling.
    const int side = 2 * ui->comboBox_Cam->height() / 3;
    QPixmap icon(mStatusIcon);
    if (!icon.isNull() && side > 0)
        icon = icon.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    ui->label_CamStatus->setPixmap(icon);
    ui->label_CamStatus->setProperty("statusIcon", mStatusIcon);
}

// Returns at once, since open() does not wait for the answer; callers carry on while the box is
// up. The box deletes itself when closed, which also empties mMsgBox.
void CameraMainWidget::cameraWarning(const QString &title, const QString &text, QSize size)
{
    auto *box = new CMsgBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(title, text, QDialogButtonBox::Ok, size);
    mMsgBox = box;
    box->open();
}

// The list stays on the camera the user chose while it is still there.
void CameraMainWidget::refreshCameraList()
{
    mCameraDevices = deviceSource()();
    // The order fixes the index arithmetic used elsewhere: "None" is 0, device n sits at n + 1,
    // the network camera comes last. With two devices the entries are 0 None, 1 and 2 the devices,
    // 3 the network camera.
    ui->comboBox_Cam->clear();
    ui->comboBox_Cam->addItem(tr("None"));
    for (const CameraDevice &device : qAsConst(mCameraDevices))
        ui->comboBox_Cam->addItem(device.description);
    ui->comboBox_Cam->addItem(NetworkCameraEntry);
    const int chosen = mChosenCamera.isEmpty() ? -1 : ui->comboBox_Cam->findText(mChosenCamera);
    // Signals are not blocked here, so unless the caller blocks them this change reaches
    // on_comboBox_Cam_currentIndexChanged like a choice by the user.
    if (chosen > 0)
        ui->comboBox_Cam->setCurrentIndex(chosen);
}

// The list's entry chosen again: a choice of the entry already shown (the
// camera the list stays on) starts it anew, as a new choice does.
void CameraMainWidget::connectCameraChoice()
{
    // activated also fires when the user picks the entry already shown, where currentIndexChanged
    // stays silent. On a real change both fire, the change first; mChangedBox then names this box
    // and keeps the camera from being started twice.
    connect(ui->comboBox_Cam, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (mChangedBox != ui->comboBox_Cam)
            on_comboBox_Cam_currentIndexChanged(index);
    });
}

// Entering the task again: the camera chosen before runs again (leaving the
// task stopped it); the network camera at the address it had.
void CameraMainWidget::restartChosenCamera()
{
    const int index = mChosenCamera.isEmpty() ? -1 : ui->comboBox_Cam->findText(mChosenCamera);
    // Nothing was chosen, or the chosen camera has left the list: the choice is forgotten and no
    // camera starts. The list therefore has to be filled before this call.
    if (index < 1) {
        mChosenCamera.clear();
        return;
    }
    {
        // Without the block the change handler would run as well, stopping and starting the camera
        // a second time or asking for the network address again.
        const QSignalBlocker block(ui->comboBox_Cam);
        ui->comboBox_Cam->setCurrentIndex(index);
    }
    if (mChosenCamera == NetworkCameraEntry)
        mCamera->connectTo(mCamera->address(), mChosenFastCompute);
    else
        startLocalCamera(index);
}

void CameraMainWidget::on_comboBox_Cam_currentIndexChanged(int index)
{
    // Marked once handled: a dialog or box on the way runs events of its own.
    const auto handled = qScopeGuard([this] { noteChangeHandled(ui->comboBox_Cam); });
    // Covers "None" and the -1 that clearing the list reports. Returning here keeps mChosenCamera
    // intact while refreshCameraList rebuilds the entries and then looks it up.
    if (index < 1)
        return;

    if (ui->comboBox_Cam->currentText() == NetworkCameraEntry) {
        // The address first: the camera that runs keeps running until the
        // user settles on the network camera's address.
        const bool fastComputeBefore = mChosenCamera == NetworkCameraEntry && mChosenFastCompute;
        // A modal dialog of its own loop: nothing goes to a camera before it
        // is answered, so no reply or command can come between.
        _dialogAddress dialog(mCamera->address(), this, fastComputeBefore);
        if (dialog.exec() != QDialog::Accepted) {
            // The dialog was cancelled before anything was stopped, so just the list has to go
            // back to the earlier entry.
            showChosenCamera();
            return;
        }
        slot_StopCamera();
        mChosenCamera = NetworkCameraEntry;
        mChosenFastCompute = dialog.fastCompute;
        mCamera->connectTo(dialog.ipAddress, dialog.fastCompute);
        return;
    }
    slot_StopCamera();
    // Cleared before the start because startLocalCamera can leave early with a warning; the
    // earlier camera, already stopped, must not remain the chosen one.
    mChosenCamera.clear();
    startLocalCamera(index);
}

// A choice given up: the list shows the camera that still runs, or "None".
void CameraMainWidget::showChosenCamera()
{
    const int chosen = mChosenCamera.isEmpty() ? -1 : ui->comboBox_Cam->findText(mChosenCamera);
    // Putting the list back is no new choice: with signals on, the handler would restart the
    // camera that still runs.
    const QSignalBlocker block(ui->comboBox_Cam);
    ui->comboBox_Cam->setCurrentIndex(chosen > 0 ? chosen : 0);
}

void CameraMainWidget::startLocalCamera(int index)
{
    // Has to precede the start: while isNetwork() holds, slot_UpdateWindow unhooks itself and
    // releases the capture at its first tick.
    mCamera->chooseLocal();
    try {
        if (ui->comboBox_Cam->itemText(index).contains(QLatin1String("OBS"))) {
            logStep(QStringLiteral("#S00071 - Can not connect to virtual camera."));
            cameraWarning(tr("Warning"), QStringLiteral("#S00036 - ") + tr("Please change the camera") + QStringLiteral("."),
                          QSize(287, 140));
            return;
        }
        // List entry 1 is device position 0, hence the - 1. The connection state is read right
        // after the emit, so the receiver must run directly; a queued one would not have set it
        // yet.
        emit sig_activateCam(true, QString::number(index - 1));
        // A camera that did not start is not the chosen one.
        mChosenCamera = mCamera->isConnected() ? ui->comboBox_Cam->itemText(index) : QString();
    } catch (const std::exception &) {
        logStep(QStringLiteral("#S00071 - Can not connect to camera."));
        cameraWarning(tr("Warning"), QStringLiteral("#S00036 - ") + tr("Please change the camera") + QStringLiteral("."),
                      QSize(287, 140));
    }
}

void CameraMainWidget::slot_start_camera(bool check, QString IPCam)
{
    Q_UNUSED(check)
    createRunObjects();
    // The early returns below leave the timer as it is; with the slot unhooked, its ticks cannot
    // read a capture that is closed or has the wrong size.
    disconnect(mFrameTimer, &QTimer::timeout, this, &CameraMainWidget::slot_UpdateWindow);
    mCapture.release();

    // Despite its name the text is a position in mCameraDevices: "0" is the first device. A
    // position outside the list passes an empty device name to open().
    const int position = IPCam.toInt();
    const QString device = position >= 0 && position < mCameraDevices.size() ? mCameraDevices.at(position).device
                                                                             : QString();
    try {
        if (!mCapture.open(device)) {
            cameraWarning(tr("Camera Error - St2"), QStringLiteral("#S00007 - ") + tr("Please set a usable camera"),
                          QSize(287, 60));
            return;
        }
    } catch (const cv::Exception &) {
        cameraWarning(tr("Camera Error - St1"), QStringLiteral("#S00006 - ") + tr("Please set an available camera") + QStringLiteral("."),
                      QSize(287, 60));
        return;
    }

    try {
        // Setting a size is a request the device may not follow, so the values are read back. A
        // 1280 x 720 camera returns below before setConnected(true) is reached.
        mCapture.set(cv::CAP_PROP_FRAME_WIDTH, 1920);
        mCapture.set(cv::CAP_PROP_FRAME_HEIGHT, 1080);
        if (int(mCapture.get(cv::CAP_PROP_FRAME_WIDTH)) != 1920 || int(mCapture.get(cv::CAP_PROP_FRAME_HEIGHT)) != 1080)
            return; // held open: it does not deliver 1920 x 1080
        const int contrast = int(mCapture.get(cv::CAP_PROP_CONTRAST));
        const int exposure = int(mCapture.get(cv::CAP_PROP_EXPOSURE));
        const int brightness = int(mCapture.get(cv::CAP_PROP_BRIGHTNESS));

        const bool showContrast = contrast >= 0;
        for (QWidget *w : {static_cast<QWidget *>(ui->Slider_Contrast), static_cast<QWidget *>(ui->spinBox_Contrast),
                           static_cast<QWidget *>(ui->label_Contrast)})
            w->setVisible(showContrast);
        if (showContrast) {
            // setValue clamps to the control's range. Once connectCameraPropertyControls has run,
            // a changed value is also written back to the device through setCaptureProperty.
            ui->Slider_Contrast->setValue(contrast);
            ui->spinBox_Contrast->setValue(contrast);
        }
        // Exposure may be negative on some capture back ends, so 0 stands for "not available"
        // here: -6 shows the controls, 0 hides them. Contrast and brightness are hidden when
        // negative instead.
        const bool showShutter = exposure != 0;
        for (QWidget *w : {static_cast<QWidget *>(ui->Slider_Shutter), static_cast<QWidget *>(ui->spinBox_Shutter),
                           static_cast<QWidget *>(ui->label_Shutter)})
            w->setVisible(showShutter);
        if (showShutter) {
            ui->Slider_Shutter->setValue(exposure);
            ui->spinBox_Shutter->setValue(exposure);
        }
        const bool showBrightness = brightness >= 0;
        for (QWidget *w : {static_cast<QWidget *>(ui->Slider_Brightness),
                           static_cast<QWidget *>(ui->spinBox_Brightness), static_cast<QWidget *>(ui->label_Brightness)})
            w->setVisible(showBrightness);
        if (showBrightness) {
            ui->Slider_Brightness->setValue(brightness);
            ui->spinBox_Brightness->setValue(brightness);
        }

        // The unique connection keeps a repeated start from hooking the slot twice, which would
        // grab twice per tick. A 20 ms interval allows at most 50 ticks a second.
        connect(mFrameTimer, &QTimer::timeout, this, &CameraMainWidget::slot_UpdateWindow, Qt::UniqueConnection);
        mFrameTimer->start(20);
        ui->pushButton_Next->setEnabled(true);
        // Reached after the size and property steps have passed; startLocalCamera reads this state
        // to decide whether the entry becomes the chosen camera.
        mCamera->setConnected(true);
        ui->frame_DCam->hide();
        ui->frame_FilterSmart->hide();
        ui->frame_GeometryCamera->show();
        showCameraStatus(true);
    } catch (const cv::Exception &) {
        cameraWarning(tr("Camera Error"), QStringLiteral("#S00008 - ") + tr("Please set a usable camera"),
                      QSize(287, 60));
    }
}

// Must run once: connections to lambdas cannot be made unique, so a second call would send each
// change to the device twice.
void CameraMainWidget::connectCameraPropertyControls()
{
    const auto link = [this](auto *source, auto *target, int property) {
        connect(source, QOverload<int>::of(&std::remove_pointer_t<decltype(source)>::valueChanged), this,
                [this, target, property](int v) {
                    // Silences the partner while it follows. Moving a slider to 40 sets its spin
                    // box to 40 and the device once; unblocked, the spin box would answer with a
                    // second write.
                    const QSignalBlocker block(target);
                    target->setValue(v);
                    setCaptureProperty(property, v);
                });
    };
    link(ui->Slider_Contrast, ui->spinBox_Contrast, cv::CAP_PROP_CONTRAST);
    link(ui->spinBox_Contrast, ui->Slider_Contrast, cv::CAP_PROP_CONTRAST);
    link(ui->Slider_Shutter, ui->spinBox_Shutter, cv::CAP_PROP_EXPOSURE);
    link(ui->spinBox_Shutter, ui->Slider_Shutter, cv::CAP_PROP_EXPOSURE);
    link(ui->Slider_Brightness, ui->spinBox_Brightness, cv::CAP_PROP_BRIGHTNESS);
    link(ui->spinBox_Brightness, ui->Slider_Brightness, cv::CAP_PROP_BRIGHTNESS);
}

void CameraMainWidget::setCaptureProperty(int property, int value)
{
    try {
        mCapture.set(property, value);
    } catch (const cv::Exception &) {
        // A device that refuses the value keeps its own.
    }
}

void CameraMainWidget::slot_UpdateWindow()
{
    // The network camera took over while the timer was still hooked: the slot unhooks itself and
    // frees the local device.
    if (mCamera->isNetwork()) {
        disconnect(mFrameTimer, &QTimer::timeout, this, &CameraMainWidget::slot_UpdateWindow);
        mCapture.release();
        return;
    }
    try {
        // Two grabs rather than one shared picture: copying a cv::Mat shares its pixels, so
        // overlays drawn on the display frame would end up in the measured one.
        const cv::Mat display = mCapture.read();
        const cv::Mat camera = mCapture.read();
        // A grab that returned nothing is skipped: the last picture stays.
        if (display.empty() || camera.empty())
            return;
        displayFrame = display;
        takeCameraPicture(camera);
        processFrame();
    } catch (const cv::Exception &) {
        // A failing grab skips this tick.
    }
}

void CameraMainWidget::takeCameraPicture(const cv::Mat &picture)
{
    // Shares the pixels instead of copying them, so the caller must not draw on the picture
    // afterwards. The counter drives hasFreshPicture: a request made at 10 pictures is met at 12,
    // skipping one that may predate the request.
    cameraFrame = picture;
    ++mCameraPictures;
}

CameraOverlays CameraMainWidget::currentOverlays() const
{
    const RunSetup &setup = mRun->setup();
    GeometryRun &geometry = mRun->geometry();
    const int current = geometry.currentProjector();
    const QList<QList<cv::Point2f>> &corners = geometry.wallCorners();
    CameraOverlays o;
    o.showThreshold = showThresholdPreview;
    o.method = setup.method;
    o.colourThreshold = ui->Slider_ColorThreshold->value();
    o.geometryThreshold = int(ui->doubleSpinBox_Threshold->value());
    // The current projector may have no map yet; the range check protects the at() below from -1
    // or an index past the list.
    o.showMap = mShowFeatureOverlay && current >= 0 && current < geometry.featureMaps().size();
    if (o.showMap)
        o.mapRows = geometry.featureMaps().at(current);
    o.showRegions = mShowRegion;
    o.regions = mRun->colour().regionQuads();
    o.regionLabels = setup.calibIPs;
    o.roi = setup.roiPoints;
    // Compares page numbers, so it depends on the order of the Page values.
    o.roiPage = ui->stackedWidget_Calibration->currentIndex() <= PageGeometryFilter;
    // The size tests come before the at() calls they protect and guarantee the 2 x 2 corners
    // copied below.
    o.showWall = ui->comboBox_AdjustMode->currentIndex() == 0 && mFineTune.ready && corners.size() >= 2
                 && corners.at(0).size() >= 2 && corners.at(1).size() >= 2;
    if (o.showWall) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                o.wall[r][c] = corners.at(r).at(c);
    }
    o.highlightCorner = mFineTune.pointSelected;
    o.cornerRow = geometry.choice().cornerRow;
    o.cornerColumn = geometry.choice().cornerColumn;
    return o;
}

void CameraMainWidget::processFrame()
{
    if (displayFrame.empty())
        return;
    // Draws into displayFrame itself, so a further call without a new grab would draw on top of
    // the earlier overlays.
    CameraFrameView::drawOverlays(displayFrame, currentOverlays());
    mViewImage = CameraFrameView::compose(displayFrame, ui->label_CamView->size(), CameraFrameView::background());
    if (!mViewImage.isNull())
        ui->label_CamView->setPixmap(QPixmap::fromImage(mViewImage));
}

void CameraMainWidget::showBackground()
{
    cv::Mat back;
    cv::resize(CameraFrameView::background(), back, cv::Size(CameraFrameView::ViewWidth, CameraFrameView::ViewHeight),
               0, 0, cv::INTER_LINEAR);
    // The label takes the standard view size again, and processFrame composes later frames to
    // whatever size the label has.
    ui->label_CamView->resize(CameraFrameView::ViewWidth, CameraFrameView::ViewHeight);
    mViewImage = CameraFrameView::toImage(back);
    ui->label_CamView->setPixmap(QPixmap::fromImage(mViewImage).scaled(
        ui->label_CamView->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CameraMainWidget::slot_StopCamera()
{
    qDebug() << "[CameraMainWidget] slot_StopCamera";
    showCameraStatus(false);
    // The grey status applies to whichever camera was stopped; the timer, capture and background
    // below concern a local one. mChosenCamera is left alone so that restartChosenCamera can start
    // it again.
    if (mCamera->stop() != CameraConnection::Stopped::Local)
        return;
    // The timer does not exist before the first entry into the task, and a stop may come earlier.
    if (mFrameTimer)
        disconnect(mFrameTimer, &QTimer::timeout, this, &CameraMainWidget::slot_UpdateWindow);
    mCapture.release();
    showBackground();
}

void CameraMainWidget::cameraChecked(bool passed)
{
    if (passed) {
        showCameraStatus(true);
        ui->frame_DCam->show();
        ui->frame_FilterSmart->show();
        ui->frame_GeometryCamera->hide();
        return;
    }
    showCameraStatus(false);
    // A failed check forgets the choice, so entering the task again does not retry it. Picking the
    // entry again still works, through connectCameraChoice.
    mChosenCamera.clear();
    cameraWarning(tr("Connection Errors"), QStringLiteral("#S00035 - ") + tr("Please check the connection"),
                  QSize(287, 60));
}
