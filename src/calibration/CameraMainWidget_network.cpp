// The calibration panel's network camera: command lines and their answers,
// the pictures streamed over UDP, and the camera's setting boxes.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "camera/CameraCommandLink.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using namespace NetworkCamera;

void CameraMainWidget::sendTcpLine(const QString &host, const QString &text, quint16 port, int replyType)
{
    mCameraLink->send(host, text, port, replyType);
}

void CameraMainWidget::onCameraAnswer(int replyType, const QString &answer)
{
    switch (replyType) {
    case ReplyCamera: readTcpData(answer); break;
    case ReplyCommandList: readBeamdesk(answer); break;
    case ReplyIgnored: readLotData(answer); break;
    case ReplyControl: readControlTcpData(answer); break;
    default: break;
    }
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

void CameraMainWidget::handleDatagram()
{
    if (!mUdpSocket)
        return;
    while (mUdpSocket && mUdpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mUdpSocket->receiveDatagram();
        if (mDatagramBuffer.feed(datagram.data(), datagram.senderAddress()) != PictureAssembler::Complete)
            continue;
        if (!mCameraConnected) {
            mCameraConnected = true;
            ui->frame_Steps->setEnabled(true);
            ui->pushButton_Next->setEnabled(true);
        }
        try {
            const QByteArray picture = mDatagramBuffer.takePicture();
            const cv::Mat bytes(1, picture.size(), CV_8UC1, const_cast<char *>(picture.constData()));
            const cv::Mat decoded = cv::imdecode(bytes, cv::IMREAD_COLOR);
            if (decoded.empty())
                continue;
            cv::Mat frame;
            cv::resize(decoded, frame, cv::Size(1920, 1080), 0, 0, cv::INTER_LINEAR);
            takeCameraPicture(frame);
            mFrame = frame.clone();
            processFrame();
        } catch (const cv::Exception &) {
            qDebug() << "Can not update image";
        }
    }
}

void CameraMainWidget::CloseServer()
{
    if (mUdpSocket)
        mUdpSocket->close();
}

void CameraMainWidget::slot_GetParameter()
{
    sendTcpLine(mCameraIP, QStringLiteral("getparam"), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_DExposure_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (ui->stackedWidget_Calibration->currentIndex() == PageGeometryFilter)
        sendTcpLine(mCameraIP, exposureCommand(ui->comboBox_DExposure->currentText()), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_DISO_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (ui->stackedWidget_Calibration->currentIndex() == PageGeometryFilter)
        sendTcpLine(mCameraIP, isoCommand(ui->comboBox_DISO->currentText()), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_GeoFocus_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (ui->stackedWidget_Calibration->currentIndex() == PageGeometryFilter)
        sendTcpLine(mCameraIP, focusCommand(ui->comboBox_GeoFocus->currentText()), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_CFocus_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (ui->stackedWidget_Calibration->currentIndex() == PageSmartPhone)
        sendTcpLine(mCameraIP, focusCommand(ui->comboBox_CFocus->currentText()), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_Exposure_currentIndexChanged(QString arg1)
{
    if (ui->stackedWidget_Calibration->currentIndex() == PageSmartPhone)
        sendTcpLine(mCameraIP, exposureCommand(arg1), CommandPort, ReplyCamera);
}

void CameraMainWidget::on_comboBox_ISO_currentIndexChanged(QString arg1)
{
    if (ui->stackedWidget_Calibration->currentIndex() == PageSmartPhone)
        sendTcpLine(mCameraIP, isoCommand(arg1), CommandPort, ReplyCamera);
}
