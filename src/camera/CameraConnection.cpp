#include "camera/CameraConnection.h"

#include "camera/CameraCommandLink.h"
#include "log/QsLog.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

using namespace NetworkCamera;

CameraConnection::CameraConnection(QObject *parent) : QObject(parent), mLink(new CameraCommandLink(this))
{
    // Made before any other receiver's: a "Connect" held for a "stop" goes
    // before that answer is read anywhere else.
    connect(mLink, &CameraCommandLink::answered, this,
            [this](int, const QString &, quint64 request) { requestEnded(request); });
    connect(mLink, &CameraCommandLink::unanswered, this,
            [this](int, const QString &, quint64 request) { requestEnded(request); });
    mCheck.setSingleShot(true);
    connect(&mCheck, &QTimer::timeout, this, &CameraConnection::check);
}

CameraConnection::~CameraConnection()
{
    if (mSocket)
        mSocket->close();
}

void CameraConnection::chooseLocal()
{
    mCheck.stop();
    mConnectAfterStop = false;
    mNetworkChosen = false;
    mNetwork = false;
    mRemote = false;
    // The network camera's pictures are no longer wanted: one still on its
    // way must not reach the view over the local camera's.
    releasePictureSocket();
}

void CameraConnection::releasePictureSocket()
{
    if (!mSocket)
        return;
    mSocket->abort();
    mSocket->deleteLater();
    mSocket = nullptr;
}

void CameraConnection::closePictureSocket()
{
    if (mSocket)
        mSocket->close();
}

void CameraConnection::connectTo(const QString &address, bool fastCompute)
{
    if (!mSocket) {
        mSocket = new QUdpSocket(this);
        const bool bound = mSocket->bind(QHostAddress::AnyIPv4, ImagePort,
                                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
        QLOG_INFO() << "Bind: " << (bound ? "true" : "false");
        // A picture comes as a burst of datagrams; while the window is busy
        // with the previous one, the whole burst must wait in the socket
        // (the system's default holds less than one picture of a detailed
        // scene, so every such picture would be lost). The system may grant
        // less than asked.
        mSocket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, PictureReceiveBuffer);
        QLOG_INFO() << "Picture receive buffer: "
                    << mSocket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
        connect(mSocket, &QUdpSocket::readyRead, this, &CameraConnection::readDatagrams);
    }
    mCheck.stop();
    mNetworkChosen = true;
    mAddress = address;
    mRemote = fastCompute;
    mPictures.setCameraAddress(QHostAddress(mAddress));
    mPictures.clear();
    if (mStopRequest != 0 && mStopAddress == address) {
        mConnectAfterStop = true;
        return;
    }
    sendConnect();
}

void CameraConnection::sendConnect()
{
    mConnectAfterStop = false;
    mLink->send(mAddress, QStringLiteral("Connect"), CommandPort, ReplyCamera);
    mCheck.start(mCheckDelayMs);
}

// The check of the latest "Connect" finds pictures arriving, or gives the
// network camera up; a "Connect" still held for a "stop" is given up with it.
void CameraConnection::check()
{
    if (mConnected) {
        mNetwork = true;
        emit checked(true);
        return;
    }
    mConnectAfterStop = false;
    mNetworkChosen = false;
    mRemote = false;
    mNetwork = false;
    emit checked(false);
}

void CameraConnection::requestEnded(quint64 request)
{
    if (request == 0 || request != mStopRequest)
        return;
    mStopRequest = 0;
    if (mConnectAfterStop)
        sendConnect();
    mConnectAfterStop = false;
}

CameraConnection::Stopped CameraConnection::stop()
{
    mCheck.stop();
    mConnectAfterStop = false;
    if (!mConnected)
        return Stopped::Nothing;
    mConnected = false;
    // Pictures of the network camera before its check are its own too: it
    // is told to stop as well.
    const bool network = mNetwork || mNetworkChosen;
    mNetworkChosen = false;
    if (network && mSocket) {
        releasePictureSocket();
        mNetwork = false;
        mRemote = false;
        mStopAddress = mAddress;
        mStopRequest = mLink->send(mAddress, QStringLiteral("stop"), CommandPort, ReplyCamera);
        return Stopped::Network;
    }
    return network ? Stopped::Network : Stopped::Local;
}

void CameraConnection::command(const QString &text, int replyType)
{
    if (mNetwork)
        mLink->send(mAddress, text, CommandPort, replyType);
}

quint64 CameraConnection::ask(const QString &text, int replyType)
{
    return mLink->send(mAddress, text, CommandPort, replyType);
}

void CameraConnection::readDatagrams()
{
    // Of the whole pictures that came in since the last read only the
    // newest is delivered. The socket holds many pictures: a receiver
    // slower than the camera (a busy machine) handed each of them would
    // fall ever further behind, taking pictures of patterns long gone while
    // the rest of the program waited.
    QByteArray newest;
    while (mSocket && mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        // Only the network camera in use (connected to and not given up
        // since) delivers: a picture arriving after its check failed, or
        // after another camera was chosen, is dropped.
        if (!mNetworkChosen) {
            mPictures.clear();
            newest.clear();
            continue;
        }
        if (mPictures.feed(datagram.data(), datagram.senderAddress()) == PictureAssembler::Complete)
            newest = mPictures.takePicture();
    }
    if (newest.isEmpty() || !mNetworkChosen)
        return;
    if (!mConnected) {
        mConnected = true;
        emit streamStarted();
    }
    // A receiver of the start may have stopped the camera meanwhile.
    if (mNetworkChosen)
        emit pictureReceived(newest);
}
