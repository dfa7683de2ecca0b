#pragma once

#include "camera/NetworkCameraProtocol.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

class CameraCommandLink;

// The calibration's camera link, without widgets: whether pictures arrive
// (from a local camera or the network camera), and the network camera's
// side of it: its address, its command channel, the socket its pictures
// come on, the connection check after "Connect", and the order of its
// "stop" and a "Connect" that follows it.
//
// Each line to the network camera goes on a connection of its own, and the
// camera takes them in the order they reach it: a "Connect" that overtook
// the "stop" just sent to the same camera would be undone by it, so it
// waits until that "stop" was answered or given up.
class CameraConnection : public QObject
{
    Q_OBJECT
public:
    explicit CameraConnection(QObject *parent = nullptr);
    ~CameraConnection() override;

    // Pictures arrive (a local camera started, or the network camera sent
    // a whole picture).
    bool isConnected() const { return mConnected; }
    // A local camera started delivering, or stopped.
    void setConnected(bool connected) { mConnected = connected; }
    // The network camera passed its connection check.
    bool isNetwork() const { return mNetwork; }
    // "Fast Compute": the network camera computes regions and sums itself.
    bool isRemote() const { return mRemote; }
    void setRemote(bool remote) { mRemote = remote; }
    // A local camera is chosen: the network camera is not in use, its
    // picture socket is released and a "Connect" still held is given up.
    void chooseLocal();

    // The network camera's address (the last one connected to).
    QString address() const { return mAddress; }
    // The socket the network camera's pictures come on: bound on the first
    // "Connect" and kept until the camera is stopped or a local camera is
    // chosen. Pictures are taken from it only while the network camera is
    // the chosen one (connected to and neither given up nor replaced).
    QUdpSocket *pictureSocket() const { return mSocket; }
    void closePictureSocket();
    // The command channel (every line goes to address()).
    CameraCommandLink *link() const { return mLink; }
    // The wait between "Connect" and its connection check.
    void setCheckDelay(int ms) { mCheckDelayMs = ms; }

    // Connects to the network camera at `address`: the picture socket bound
    // (once), "Connect" sent (after a "stop" to the same camera still
    // unanswered), and after the check delay checked(). Only the latest
    // "Connect" is checked; stop() and chooseLocal() give its check up.
    void connectTo(const QString &address, bool fastCompute);
    // A "Connect" waiting for a "stop" is given up.
    void dropPendingConnect() { mConnectAfterStop = false; }
    bool connectPending() const { return mConnectAfterStop; }

    // Stops the camera that delivers pictures; the network camera is sent
    // "stop" and its picture socket released. What ran: nothing, the
    // network camera, or a local camera (whose capture is the caller's).
    enum class Stopped { Nothing, Network, Local };
    Stopped stop();

    // A line to the network camera while it is the camera in use (with a
    // local camera its address may be anyone's on the network).
    void command(const QString &text, int replyType);
    // A line to the network camera's address, in use or not: the request's
    // number (CameraCommandLink::send).
    quint64 ask(const QString &text, int replyType);

signals:
    // The network camera's first whole picture since it was last stopped:
    // pictures arrive.
    void streamStarted();
    // A whole picture of the network camera (its JPEG bytes): the newest of
    // those that came in since the last one; older ones not yet delivered
    // are dropped.
    void pictureReceived(const QByteArray &picture);
    // The connection check after "Connect": passed (pictures arrive, the
    // network camera is in use) or failed (it is not).
    void checked(bool passed);

private:
    void sendConnect();
    void releasePictureSocket();
    void check();
    void readDatagrams();
    void requestEnded(quint64 request);

    CameraCommandLink *mLink;
    QPointer<QUdpSocket> mSocket;
    NetworkCamera::PictureAssembler mPictures;
    bool mConnected = false;
    bool mNetworkChosen = false; // connected to (connectTo) and not given up since
    bool mNetwork = false;
    bool mRemote = false;
    QString mAddress = QStringLiteral("192.168.0.125");
    int mCheckDelayMs = 1500;
    QTimer mCheck;                  // the check of the latest "Connect"
    quint64 mStopRequest = 0;       // the "stop" not yet answered
    QString mStopAddress;           // where it went
    bool mConnectAfterStop = false; // a "Connect" to that camera waits for it
};
