// The calibration panel's network camera: command lines and their answers,
// the pictures streamed over UDP, and the camera's setting boxes.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/ColourRoad.h"
#include "camera/CameraCommandLink.h"
#include "camera/PictureFiles.h"

#include <QDebug>
#include <QTimer>

#include <opencv2/imgproc.hpp>

using namespace NetworkCamera;

// The camera link's events, presented; its answers read.
void CameraMainWidget::connectCamera()
{
    CameraCommandLink *link = mCamera->link();
    connect(link, &CameraCommandLink::written, this, [this] { mReplyReceived = false; });
    connect(link, &CameraCommandLink::answered, this, &CameraMainWidget::onCameraAnswer);
    connect(link, &CameraCommandLink::unanswered, this, &CameraMainWidget::onCameraUnanswered);
    connect(mCamera, &CameraConnection::checked, this, &CameraMainWidget::cameraChecked);
    connect(mCamera, &CameraConnection::streamStarted, this, [this] {
        ui->frame_Steps->setEnabled(true);
        ui->pushButton_Next->setEnabled(true);
    });
    connect(mCamera, &CameraConnection::pictureReceived, this, &CameraMainWidget::takeNetworkPicture);
    connect(mLensRepeat, &LensRepeat::repeat, this, &CameraMainWidget::sendLensCommand);
}

void CameraMainWidget::onCameraAnswer(int replyType, const QString &answer, quint64 request)
{
    Q_UNUSED(request)
    switch (replyType) {
    case ReplyCamera: readTcpData(answer); break;
    case ReplyCommandList: readBeamdesk(answer); break;
    case ReplyIgnored: readLotData(answer); break;
    case ReplyControl:
        mReplyReceived = true;
        mRun->colour().cameraAnswer(answer, request);
        break;
    default: break;
    }
}

void CameraMainWidget::onCameraUnanswered(int replyType, const QString &text, quint64 request)
{
    Q_UNUSED(replyType)
    mRun->colour().cameraUnanswered(text, request);
}

void CameraMainWidget::readTcpData(const QString &answer)
{
    const Answer a = parseAnswer(answer);
    if (a.kind == Answer::Connect) {
        mReplyReceived = true;
        ui->pushButton_Next->setEnabled(true);
        return;
    }
    if (a.kind == Answer::Text) {
        qDebug() << "Response : " << answer;
        return;
    }
    if (const auto parameters = wbrgbParameters(a)) {
        mReplyReceived = true;
        selectCameraParameters(parameters->exposure, parameters->iso);
    }
}

void CameraMainWidget::selectCameraParameters(int exposure, int iso)
{
    for (int j = 0; j < ui->comboBox_DExposure->count(); ++j) {
        QString number = ui->comboBox_DExposure->itemText(j);
        number.remove(QStringLiteral(" Hz"));
        if (number.toInt() == exposure) {
            ui->comboBox_DExposure->setCurrentIndex(j);
            ui->comboBox_Exposure->setCurrentIndex(j);
        }
    }
    for (int k = 0; k < ui->comboBox_ISO->count(); ++k) {
        if (ui->comboBox_ISO->itemText(k).toInt() == iso) {
            ui->comboBox_DISO->setCurrentIndex(k);
            ui->comboBox_ISO->setCurrentIndex(k);
        }
    }
}

void CameraMainWidget::readBeamdesk(const QString &answer)
{
    const std::optional<QString> value = commandListValue(answer);
    if (!value)
        return;
    if (mListCmdStep == 0) {
        mListCommands << *value;
        ++mListCmdIndex;
        mReplyReceived = true;
    } else if (mListCmdStep == 1 || mListCmdStep == 2) {
        mReplyReceived = true;
        ++mListCmdIndex;
    }
}

void CameraMainWidget::readLotData(const QString &answer)
{
    Q_UNUSED(answer) // read and dropped; the connection is already released
}

void CameraMainWidget::takeNetworkPicture(const QByteArray &picture)
{
    try {
        const cv::Mat decoded = PictureFiles::decode(picture);
        if (decoded.empty())
            return;
        // The camera's own analyses ("region=", "getsum=") are in its
        // picture's pixels.
        mCameraFrameSize = decoded.size();
        cv::Mat frame;
        cv::resize(decoded, frame, cv::Size(1920, 1080), 0, 0, cv::INTER_LINEAR);
        takeCameraPicture(frame);
        displayFrame = frame.clone();
        processFrame();
    } catch (const cv::Exception &) {
        qDebug() << "Can not update image";
    }
}

void CameraMainWidget::CloseServer()
{
    mCamera->closePictureSocket();
}

void CameraMainWidget::slot_GetParameter()
{
    mCamera->command(QStringLiteral("getparam"), ReplyCamera);
}

// A setting box sends its value to the camera while its page is shown: the
// geometry page's boxes on page 3, the colour page's on page 2.
void CameraMainWidget::sendCameraSetting(const QComboBox *box, const QString &text)
{
    const bool geometryPage =
        box == ui->comboBox_DExposure || box == ui->comboBox_DISO || box == ui->comboBox_GeoFocus;
    if (ui->stackedWidget_Calibration->currentIndex() != (geometryPage ? PageGeometryFilter : PageSmartPhone))
        return;
    if (box == ui->comboBox_DExposure || box == ui->comboBox_Exposure)
        mCamera->command(exposureCommand(text), ReplyCamera);
    else if (box == ui->comboBox_DISO || box == ui->comboBox_ISO)
        mCamera->command(isoCommand(text), ReplyCamera);
    else
        mCamera->command(focusCommand(text), ReplyCamera);
}

// A new item of a setting box is sent by its change handler. Choosing the
// item already shown changes nothing, so the choice itself sends it then:
// the box shows what the user asked the camera for.
void CameraMainWidget::cameraSettingChanged(const QComboBox *box, const QString &text)
{
    noteChangeHandled(box);
    sendCameraSetting(box, text);
}

// A box's change is handled: the choice that made it (reported right after
// it, in the same turn of the event loop) is not handled again.
void CameraMainWidget::noteChangeHandled(const QComboBox *box)
{
    mChangedBox = box;
    QTimer::singleShot(0, this, [this] { mChangedBox = nullptr; });
}

void CameraMainWidget::connectCameraSettingChoices()
{
    for (QComboBox *box : {ui->comboBox_DExposure, ui->comboBox_DISO, ui->comboBox_GeoFocus, ui->comboBox_Exposure,
                           ui->comboBox_ISO, ui->comboBox_CFocus}) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, box] {
            if (mChangedBox != box)
                sendCameraSetting(box, box->currentText());
        });
    }
}

void CameraMainWidget::on_comboBox_DExposure_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    cameraSettingChanged(ui->comboBox_DExposure, ui->comboBox_DExposure->currentText());
}

void CameraMainWidget::on_comboBox_DISO_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    cameraSettingChanged(ui->comboBox_DISO, ui->comboBox_DISO->currentText());
}

void CameraMainWidget::on_comboBox_GeoFocus_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    cameraSettingChanged(ui->comboBox_GeoFocus, ui->comboBox_GeoFocus->currentText());
}

void CameraMainWidget::on_comboBox_CFocus_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    cameraSettingChanged(ui->comboBox_CFocus, ui->comboBox_CFocus->currentText());
}

void CameraMainWidget::on_comboBox_Exposure_currentIndexChanged(QString arg1)
{
    cameraSettingChanged(ui->comboBox_Exposure, arg1);
}

void CameraMainWidget::on_comboBox_ISO_currentIndexChanged(QString arg1)
{
    cameraSettingChanged(ui->comboBox_ISO, arg1);
}
