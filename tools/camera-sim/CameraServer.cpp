#include "CameraServer.h"

#include <QTcpSocket>
#include <QtConcurrent>

#include <opencv2/imgcodecs.hpp>

CameraServer::CameraServer(const Options &options, CameraSim::SceneRenderer *renderer,
                           std::function<FrameInputs()> inputs, QObject *parent)
    : QObject(parent), mOptions(options), mRenderer(renderer), mInputs(std::move(inputs))
{
    connect(&mServer, &QTcpServer::newConnection, this, &CameraServer::onConnection);
    mStreamTimer.setInterval(1000 / std::max(1, mOptions.fps));
    connect(&mStreamTimer, &QTimer::timeout, this, &CameraServer::sendFrame);
}

bool CameraServer::listen(QString *error)
{
    if (!mServer.listen(mOptions.address, mOptions.commandPort)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                     .arg(mOptions.address.toString())
                     .arg(mOptions.commandPort)
                     .arg(mServer.errorString());
        return false;
    }
    if (!mImageSocket.bind(mOptions.address, 0)) {
        *error = QStringLiteral("cannot bind the picture socket: ") + mImageSocket.errorString();
        return false;
    }
    // A first picture is ready before anyone connects, so that "Connect" is
    // followed by a picture at once, however long a frame takes to make.
    const FrameInputs inputs = mInputs();
    mLastPicture = encode(mRenderer->render(inputs.pictures, inputs.states, mFrameIndex++), mOptions.quality);
    return true;
}

QByteArray CameraServer::encode(const cv::Mat &frame, int quality)
{
    std::vector<uchar> jpeg;
    if (frame.empty() || !cv::imencode(".jpg", frame, jpeg, {cv::IMWRITE_JPEG_QUALITY, quality}))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(jpeg.data()), int(jpeg.size()));
}

void CameraServer::onConnection()
{
    while (QTcpSocket *socket = mServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->property("handled").toBool())
                return;
            QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
            const int end = buffer.indexOf('\n');
            if (end < 0) {
                socket->setProperty("buffer", buffer);
                return;
            }
            socket->setProperty("handled", true);
            QByteArray line = buffer.left(end);
            if (line.endsWith('\r'))
                line.chop(1);
            handleLine(socket, line);
        });
    }
}

void CameraServer::answer(QTcpSocket *socket, const QByteArray &text)
{
    const QByteArray bytes = text.isEmpty() ? QByteArray() : text + "\r\n";
    if (mOptions.splitMs >= 0 && bytes.size() > 1) {
        const int half = bytes.size() / 2;
        socket->write(bytes.left(half));
        socket->flush();
        QTimer::singleShot(mOptions.splitMs, socket, [socket, rest = bytes.mid(half)] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
        return;
    }
    if (!bytes.isEmpty())
        socket->write(bytes);
    socket->disconnectFromHost();
}

void CameraServer::handleLine(QTcpSocket *socket, const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    emit line(QStringLiteral("cmd %1 \"%2\"").arg(socket->peerAddress().toString(), text));
    if (mOptions.silent)
        return; // heard, not acted on, never answered
    const QString key = text.section(QLatin1Char('='), 0, 0).trimmed();
    const QString value = text.section(QLatin1Char('='), 1);

    if (text.trimmed() == QLatin1String("Connect")) {
        mClient = socket->peerAddress();
        mStreamTimer.start();
        emit line(QStringLiteral("stream on %1:%2").arg(mClient.toString()).arg(mOptions.imagePort));
        answer(socket, "Connect");
        sendPicture(mLastPicture, mFrameIndex);
        sendFrame();
    } else if (text.trimmed() == QLatin1String("stop")) {
        mStreamTimer.stop();
        emit line(QStringLiteral("stream off"));
        answer(socket, QByteArray());
    } else if (text.trimmed() == QLatin1String("getparam")) {
        const CameraSim::CameraSetup &cam = mRenderer->scene().camera;
        answer(socket, QStringLiteral("wbrgb=%1,%2,%3").arg(cam.exposureHz).arg(cam.iso).arg(mOptions.whiteBalance).toLatin1());
    } else if (key == QLatin1String("exposure") && value.trimmed().toInt() > 0) {
        mRenderer->setExposure(value.trimmed().toInt());
        emit line(QStringLiteral("set exposure=%1").arg(value.trimmed().toInt()));
        answer(socket, QByteArray());
    } else if (key == QLatin1String("iso") && value.trimmed().toInt() > 0) {
        mRenderer->setIso(value.trimmed().toInt());
        emit line(QStringLiteral("set iso=%1").arg(value.trimmed().toInt()));
        answer(socket, QByteArray());
    } else if (key == QLatin1String("focus")) {
        mRenderer->setFocus(value);
        emit line(QStringLiteral("set focus=%1").arg(value));
        answer(socket, QByteArray());
    } else {
        emit line(QStringLiteral("unknown \"%1\"").arg(text));
        answer(socket, QByteArray());
    }
}

void CameraServer::sendFrame()
{
    if (mClient.isNull() || mRendering)
        return; // a frame still being made: this tick is skipped
    mRendering = true;
    const FrameInputs inputs = mInputs();
    const CameraSim::CameraSetup camera = mRenderer->scene().camera;
    const quint64 index = mFrameIndex++;
    const int quality = mOptions.quality;
    const CameraSim::SceneRenderer *renderer = mRenderer;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, index] {
        mRendering = false;
        if (!watcher->result().isEmpty())
            mLastPicture = watcher->result();
        sendPicture(watcher->result(), index);
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([renderer, inputs, camera, index, quality] {
        return encode(renderer->render(inputs.pictures, inputs.states, index, camera), quality);
    }));
}

void CameraServer::sendPicture(const QByteArray &picture, quint64 index)
{
    if (picture.isEmpty() || mClient.isNull() || !mStreamTimer.isActive())
        return;
    const int chunk = std::max(1, mOptions.chunk);
    for (int at = 0; at < picture.size(); at += chunk) {
        QByteArray datagram = picture.mid(at, chunk);
        if (at + chunk >= picture.size())
            datagram += "size=" + QByteArray::number(picture.size());
        mImageSocket.writeDatagram(datagram, mClient, mOptions.imagePort);
    }
    emit line(QStringLiteral("frame %1 %2").arg(index).arg(picture.size()));
}
