#pragma once

#include "SimRenderer.h"

#include <QHostAddress>
#include <QPoint>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUdpSocket>
#include <QFutureWatcher>

#include <functional>
#include <vector>

class QTcpSocket;

// The network camera's two channels: a TCP command server (one command line
// per connection: "Connect", "stop", "getparam", "exposure=", "iso=",
// "focus=", and the analyses of a fresh frame "getregion=T,255",
// "getsum=X0,Y0,X1,Y1,..." and "getpoints=T") on the camera's own address, and the picture stream, JPEG
// pictures sent over UDP to port 55555 of the host that connected, from a
// socket bound to the camera's address. Each picture is split into
// datagrams; the last one ends with "size=" and the picture's byte count.
//
// Everything it receives and does is printed on a line of its own:
// `cmd PEER "TEXT"`, `set exposure=60`, `stream on PEER:PORT`, `stream off`,
// `frame N BYTES`, `unknown "TEXT"`, `answer "TEXT"` (an analysis answer).
//
// The analyses: "region=" the four corners of the largest area whose three
// channels all reach T; "sum=" per point the red, green and blue sums of the
// 100 x 100 pixels around it; "points=" x, y and brightness of the nine
// largest spots that reach T, in rows of three from the top, each row from
// the left.
class CameraServer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QHostAddress address{QStringLiteral("127.0.0.50")};
        quint16 commandPort = 9191;
        quint16 imagePort = 55555;
        int fps = 5;
        int chunk = 60000;        // bytes of picture per datagram
        int quality = 85;         // JPEG quality
        bool silent = false;      // take no command and answer nothing
        int splitMs = -1;         // >= 0: write each answer in two parts, this far apart
        int whiteBalance = 5;     // third "wbrgb" field
        // Faulty "sum=" answers: "extra" one triple too many, "short" one too
        // few, "range" a red sum beyond 255 per pixel; "" none.
        QString sumFault;
    };

    // What the next frame is made of: the projectors' pictures and states,
    // read on the server's thread; the frame itself is rendered and encoded
    // on a worker thread, so that commands are answered meanwhile.
    struct FrameInputs
    {
        std::vector<cv::Mat> pictures;
        std::vector<CameraSim::ProjectorState> states;
    };
    CameraServer(const Options &options, CameraSim::SceneRenderer *renderer,
                 std::function<FrameInputs()> inputs, QObject *parent = nullptr);

    bool listen(QString *error);
    // Before an analysis is answered: `wait` runs its argument once the
    // states the next frame is made of are fresh (the projectors read anew).
    void setFreshStates(std::function<void(std::function<void()>)> wait) { mFreshStates = std::move(wait); }
    bool streaming() const { return mStreamTimer.isActive(); }

signals:
    void line(QString text);

private:
    void onConnection();
    void handleLine(QTcpSocket *socket, const QByteArray &line);
    void answer(QTcpSocket *socket, const QByteArray &text);
    void sendFrame();
    void sendPicture(const QByteArray &picture, quint64 index);
    static QByteArray encode(const cv::Mat &frame, int quality);
    cv::Mat freshFrame();

public:
    // The analyses of a frame (the answer texts without line end).
    static QString regionAnswer(const cv::Mat &frame, int threshold);
    static QString sumAnswer(const cv::Mat &frame, const QList<QPoint> &points, const QString &fault = QString());
    static QString pointsAnswer(const cv::Mat &frame, int threshold);

private:

    Options mOptions;
    CameraSim::SceneRenderer *mRenderer;
    std::function<FrameInputs()> mInputs;
    std::function<void(std::function<void()>)> mFreshStates;
    bool mRendering = false;
    QByteArray mLastPicture; // the latest picture made
    QTcpServer mServer;
    QUdpSocket mImageSocket;
    QHostAddress mClient;
    QTimer mStreamTimer;
    quint64 mFrameIndex = 0;
};
