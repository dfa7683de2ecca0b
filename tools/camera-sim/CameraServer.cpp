/*
 * Takes one command line per TCP connection and streams JPEG pictures over UDP to the host that
 * last sent "Connect". onConnection() gathers the line, handleLine() acts on it and answer()
 * replies and closes the connection. While the stream timer runs, sendFrame() collects the inputs
 * on the server's thread, has a pool thread render and encode them, and hands the result to
 * sendPicture() back on the server's thread. The analyses render a frame of their own instead and
 * don't wait for the stream. listen() has to succeed first, since it opens both sockets and makes
 * the first picture.
 */
#include "CameraServer.h"

#include <QPointer>

#include <QTcpSocket>
#include <QtConcurrent>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

// Only connects signals: the port opens in listen() and the timer starts with "Connect". The
// renderer is kept as a plain pointer that worker threads use too, so it must outlive the server
// and a frame still being made.
CameraServer::CameraServer(const Options &options, CameraSim::SceneRenderer *renderer,
                           std::function<FrameInputs()> inputs, QObject *parent)
    : QObject(parent), mOptions(options), mRenderer(renderer), mInputs(std::move(inputs))
{
    connect(&mServer, &QTcpServer::newConnection, this, &CameraServer::onConnection);
    // The lower bound of 1 prevents a division by zero. 5 frames per second give 200 ms; a rate
    // above 1000 gives 0, which fires whenever the event loop is idle.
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
    // Port 0 lets the system pick a free port; only the sender's address is fixed.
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

// Uses no member, so a worker thread can call it. An empty frame or a failed encoding gives an
// empty array, which sendPicture() drops.
QByteArray CameraServer::encode(const cv::Mat &frame, int quality)
{
    std::vector<uchar> jpeg;
    if (frame.empty() || !cv::imencode(".jpg", frame, jpeg, {cv::IMWRITE_JPEG_QUALITY, quality}))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(jpeg.data()), int(jpeg.size()));
}

void CameraServer::onConnection()
{
    // One newConnection signal can stand for several waiting connections, so the queue is emptied
    // each time.
    while (QTcpSocket *socket = mServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // TCP may deliver a line in pieces, so an unfinished one is kept in the socket's "buffer"
        // property until its line feed arrives. "handled" then makes the socket ignore what
        // follows, which keeps it to one command per connection.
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

// Ends the connection in either case; an empty text closes it without sending a byte.
// disconnectFromHost() still sends what has been written before it closes. With splitMs set,
// "Connect\r\n" has 9 bytes and half is 4, so "Conn" goes first and "ect\r\n" after the delay.
void CameraServer::answer(QTcpSocket *socket, const QByteArray &text)
{
    const QByteArray bytes = text.isEmpty() ? QByteArray() : text + "\r\n";
    if (mOptions.splitMs >= 0 && bytes.size() > 1) {
        const int half = bytes.size() / 2;
        socket->write(bytes.left(half));
        socket->flush();
        // With the socket as the timer's context, the call is dropped if the socket is deleted
        // during the delay, so the captured pointer is not used after that.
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
    // Takes all that follows the first equals sign, so "focus=a=b" gives the key "focus" and the
    // value "a=b".
    const QString value = text.section(QLatin1Char('='), 1);

    if (text.trimmed() == QLatin1String("Connect")) {
        // The stream has a single receiver: a "Connect" from another host moves it there. The
        // timer must be started before sendPicture(), which drops pictures while it is inactive.
        mClient = socket->peerAddress();
        mStreamTimer.start();
        emit line(QStringLiteral("stream on %1:%2").arg(mClient.toString()).arg(mOptions.imagePort));
        answer(socket, "Connect");
        sendPicture(mLastPicture, mFrameIndex);
        sendFrame();
    } else if (text.trimmed() == QLatin1String("stop")) {
        // A frame still being made is finished and kept as the latest picture, but sendPicture()
        // no longer sends it.
        mStreamTimer.stop();
        emit line(QStringLiteral("stream off"));
        answer(socket, QByteArray());
    } else if (text.trimmed() == QLatin1String("getparam")) {
        const CameraSim::CameraSetup &cam = mRenderer->scene().camera;
        answer(socket, QStringLiteral("wbrgb=%1,%2,%3").arg(cam.exposureHz).arg(cam.iso).arg(mOptions.whiteBalance).toLatin1());
    } else if (key == QLatin1String("exposure") && value.trimmed().toInt() > 0) {
        // toInt() gives 0 for text that is no number, so a bad, zero or negative value fails the
        // condition above and ends up in the unknown branch. The same holds for "iso".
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
    } else if (key == QLatin1String("getregion") || key == QLatin1String("getsum")
               || key == QLatin1String("getpoints")) {
        // The frame shows what the projectors hold when the question came.
        QPointer<QTcpSocket> asker(socket);
        // May run long after handleLine() has returned, so key and value are captured by copy and
        // the socket through a QPointer. If the asker has gone by then, the answer is still worked
        // out and reported, just not sent.
        const auto analyse = [this, asker, key, value] {
            const cv::Mat frame = freshFrame();
            QString reply;
            if (key == QLatin1String("getsum")) {
                QList<QPoint> points;
                const QStringList n = value.split(QLatin1Char(','));
                // Stops before a coordinate without a partner: "10,20,30" gives the one point (10,
                // 20).
                for (int i = 0; i + 1 < n.size(); i += 2)
                    points << QPoint(n.at(i).trimmed().toInt(), n.at(i + 1).trimmed().toInt());
                reply = sumAnswer(frame, points, mOptions.sumFault);
            } else {
                // Only the first number counts: "120,255" gives a threshold of 120.
                const int threshold = value.section(QLatin1Char(','), 0, 0).trimmed().toInt();
                reply = key == QLatin1String("getregion") ? regionAnswer(frame, threshold)
                                                          : pointsAnswer(frame, threshold);
            }
            emit line(QStringLiteral("answer \"%1\"").arg(reply));
            if (asker)
                answer(asker, reply.toLatin1());
        };
        if (mFreshStates)
            mFreshStates(analyse);
        else
            analyse();
    } else {
        emit line(QStringLiteral("unknown \"%1\"").arg(text));
        answer(socket, QByteArray());
    }
}

void CameraServer::sendFrame()
{
    if (mClient.isNull() || mRendering)
        return; // a frame still being made: this tick is skipped
    // Guards against two frames in the making at once. It is set and cleared on the server's
    // thread only, so it needs no lock.
    mRendering = true;
    const FrameInputs inputs = mInputs();
    // Copied here so that an exposure, ISO or focus command arriving during the rendering changes
    // the next frame and not the one in the making.
    const CameraSim::CameraSetup camera = mRenderer->scene().camera;
    const quint64 index = mFrameIndex++;
    const int quality = mOptions.quality;
    const CameraSim::SceneRenderer *renderer = mRenderer;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, index] {
        mRendering = false;
        // A failed encoding leaves the last good picture in place for the next "Connect".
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
    // A chunk of at least 1 byte keeps the loop moving. With chunks of 60000, a picture of 130000
    // bytes goes out as 60000, 60000 and 10000 bytes, the last with "size=130000" after it.
    const int chunk = std::max(1, mOptions.chunk);
    for (int at = 0; at < picture.size(); at += chunk) {
        QByteArray datagram = picture.mid(at, chunk);
        // Also true for the last full chunk of an exact multiple: with 120000 bytes it holds at
        // 60000, so the size never needs a datagram of its own.
        if (at + chunk >= picture.size())
            datagram += "size=" + QByteArray::number(picture.size());
        mImageSocket.writeDatagram(datagram, mClient, mOptions.imagePort);
    }
    emit line(QStringLiteral("frame %1 %2").arg(index).arg(picture.size()));
}

// Renders on the calling thread, which handles nothing else until the frame is done. It draws its
// number from the same counter as the stream, so the stream's numbers can have gaps.
cv::Mat CameraServer::freshFrame()
{
    const FrameInputs inputs = mInputs();
    return mRenderer->render(inputs.pictures, inputs.states, mFrameIndex++);
}

QString CameraServer::regionAnswer(const cv::Mat &frame, int threshold)
{
    cv::Mat mask;
    // A pixel passes only if all three channels lie within the bounds, so a strong single colour
    // is left out.
    cv::inRange(frame, cv::Scalar::all(threshold), cv::Scalar::all(255), mask);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const auto largest = std::max_element(contours.begin(), contours.end(), [](const auto &a, const auto &b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    // The test for the end comes first because without contours there is nothing to dereference.
    // Areas under 1000 square pixels count as no region, and the answer then carries no numbers.
    if (largest == contours.end() || cv::contourArea(*largest) < 1000)
        return QStringLiteral("region=");
    std::vector<cv::Point> corners;
    // The outline may be simplified by 2 % of its length: 8 pixels for a perimeter of 400.
    cv::approxPolyDP(*largest, corners, 0.02 * cv::arcLength(*largest, true), true);
    // Any other number of corners is replaced by the smallest rotated rectangle around the area,
    // so a region found is always reported with eight numbers.
    if (corners.size() != 4) {
        cv::Point2f box[4];
        cv::minAreaRect(*largest).points(box);
        corners.clear();
        for (const cv::Point2f &b : box)
            corners.emplace_back(cvRound(b.x), cvRound(b.y));
    }
    QStringList numbers;
    for (const cv::Point &c : corners)
        numbers << QString::number(c.x) << QString::number(c.y);
    return QStringLiteral("region=") + numbers.join(QLatin1Char(','));
}

QString CameraServer::sumAnswer(const cv::Mat &frame, const QList<QPoint> &points, const QString &fault)
{
    QStringList numbers;
    for (const QPoint &p : points) {
        // Cut to the frame, since taking a part outside it would throw. For the point (20, 20) the
        // window starts at -30 and ends before 70, which leaves 70 x 70 pixels.
        const cv::Rect window = cv::Rect(p.x() - 50, p.y() - 50, 100, 100) & cv::Rect(0, 0, frame.cols, frame.rows);
        const cv::Scalar sum = window.empty() ? cv::Scalar::all(0) : cv::sum(frame(window));
        // OpenCV keeps the channels as blue, green, red, so they are read backwards to answer red
        // first.
        numbers << QString::number(qint64(sum[2])) << QString::number(qint64(sum[1])) << QString::number(qint64(sum[0]));
    }
    // The faults are put in after the real sums. A full window reaches at most 100 x 100 x 255 =
    // 2550000 per channel, so 2600000 cannot be a real sum.
    if (fault == QLatin1String("extra"))
        numbers << QStringLiteral("1000000") << QStringLiteral("1000000") << QStringLiteral("1000000");
    else if (fault == QLatin1String("short") && numbers.size() >= 3)
        numbers = numbers.mid(0, numbers.size() - 3);
    else if (fault == QLatin1String("range") && !numbers.isEmpty())
        numbers[0] = QStringLiteral("2600000");
    return QStringLiteral("sum=") + numbers.join(QLatin1Char(','));
}

QString CameraServer::pointsAnswer(const cv::Mat &frame, int threshold)
{
    cv::Mat grey, mask;
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    cv::threshold(grey, mask, threshold, 255, cv::THRESH_BINARY);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    std::sort(contours.begin(), contours.end(),
              [](const auto &a, const auto &b) { return cv::contourArea(a) > cv::contourArea(b); });
    // The contours are sorted by falling area, so the cut keeps the nine largest.
    if (contours.size() > 9)
        contours.resize(9);
    struct Spot { double x, y, v; };
    std::vector<Spot> spots;
    for (const auto &c : contours) {
        const cv::Moments m = cv::moments(c);
        // Single pixels and thin lines enclose no area, and the centre is a division by m00.
        if (m.m00 <= 0)
            continue;
        // The filled outline serves as a mask, so the brightness is the mean of the spot's own
        // pixels without the background around it.
        cv::Mat inside(grey.size(), CV_8UC1, cv::Scalar(0));
        cv::drawContours(inside, std::vector<std::vector<cv::Point>>{c}, 0, cv::Scalar(255), cv::FILLED);
        spots.push_back({m.m10 / m.m00, m.m01 / m.m00, cv::mean(grey, inside)[0]});
    }
    // Sorting by height first puts each row's spots next to each other; each group of three is
    // then sorted from the left. The grouping goes by count, so five spots give a row of three and
    // a row of two.
    std::sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.y < b.y; });
    for (size_t row = 0; row < spots.size(); row += 3)
        std::sort(spots.begin() + long(row), spots.begin() + long(std::min(spots.size(), row + 3)),
                  [](const Spot &a, const Spot &b) { return a.x < b.x; });
    QStringList numbers;
    for (const Spot &s : spots)
        numbers << QString::number(s.x, 'f', 1) << QString::number(s.y, 'f', 1) << QString::number(s.v, 'f', 1);
    return QStringLiteral("points=") + numbers.join(QLatin1Char(','));
}
