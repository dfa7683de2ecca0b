#include "ProjectorPoller.h"

#include "SimWarpCheck.h"
#include "catalogue/cataloguecsv.h"

#include <QFile>

#include <QDir>
#include <QTcpSocket>

namespace {

// The key of a catalogue function in the model's file; empty when none.
QString catalogueKey(const QString &pluginDir, const QString &model, const QString &function)
{
    Catalogue::CsvRows rows;
    if (!Catalogue::readCatalogueFile(QDir(pluginDir).filePath(model + QStringLiteral(".csv")), &rows))
        return QString();
    for (const QStringList &row : rows)
        if (row.size() > 2 && row.at(1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
            return row.at(2).trimmed();
    return QString();
}

} // namespace

ProjectorPoller::ProjectorPoller(const QList<CameraSim::ProjectorSetup> &projectors, const QString &pluginDir,
                                 int intervalMs, QObject *parent)
    : QObject(parent), mProjectors(projectors), mStates(size_t(projectors.size())),
      mKnown(size_t(projectors.size()), false), mPluginDir(pluginDir), mWarpTexts(size_t(projectors.size()))
{
    for (const CameraSim::ProjectorSetup &p : projectors) {
        QString key = p.shutterKey;
        if (key.isEmpty())
            key = catalogueKey(pluginDir, p.model, QStringLiteral("Shutter"));
        mShutterKeys << (key.isEmpty() ? QStringLiteral("shutter") : key);
    }
    mTimer.setInterval(std::max(50, intervalMs));
    connect(&mTimer, &QTimer::timeout, this, &ProjectorPoller::poll);
}

void ProjectorPoller::start()
{
    poll();
    mTimer.start();
}

void ProjectorPoller::poll()
{
    for (int i = 0; i < mProjectors.size(); ++i) {
        ask(i);
        readWarp(i);
    }
}

// The warp a projector shows, decoded once per new text.
void ProjectorPoller::readWarp(int projector)
{
    if (mWarpDir.isEmpty())
        return;
    const CameraSim::ProjectorSetup &p = mProjectors.at(projector);
    QFile file(mWarpDir + QLatin1Char('/') + p.address + QStringLiteral("/active-warp.txt"));
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (text == mWarpTexts[size_t(projector)])
        return;
    mWarpTexts[size_t(projector)] = text;
    CameraSim::ProjectorState &state = mStates[size_t(projector)];
    SimWarpTable table;
    if (text.isEmpty() || !decodeWarpText(text, simWarpPanel(p.model, mPluginDir), &table)) {
        state.warpX = cv::Mat();
        state.warpY = cv::Mat();
        emit line(QStringLiteral("projector %1 warp=none").arg(p.address));
        return;
    }
    CameraSim::warpMaps(table.x, table.y, table.columns, table.rows, table.pitch,
                        cv::Size(p.panel.width(), p.panel.height()), &state.warpX, &state.warpY);
    emit line(QStringLiteral("projector %1 warp=applied").arg(p.address));
}

void ProjectorPoller::ask(int projector)
{
    const CameraSim::ProjectorSetup &p = mProjectors.at(projector);
    auto *socket = new QTcpSocket(this);
    QTimer::singleShot(mTimer.interval() * 3, socket, [socket] { socket->abort(); socket->deleteLater(); });
    connect(socket, &QTcpSocket::connected, socket, [this, socket, projector] {
        socket->write("op " + mShutterKeys.at(projector).toLatin1() + " ?\r\n");
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, projector] {
        if (!socket->canReadLine())
            return;
        const QString reply = QString::fromLatin1(socket->readLine()).trimmed();
        socket->abort();
        socket->deleteLater();
        const int eq = reply.indexOf(QLatin1Char('='));
        if (!reply.startsWith(QLatin1String("OP "), Qt::CaseInsensitive) || eq < 0)
            return;
        const bool closed = reply.mid(eq + 1).trimmed() != QLatin1String("0");
        CameraSim::ProjectorState &state = mStates[size_t(projector)];
        if (!mKnown[size_t(projector)] || state.shutterClosed != closed) {
            mKnown[size_t(projector)] = true;
            state.shutterClosed = closed;
            emit line(QStringLiteral("projector %1 shutter=%2").arg(mProjectors.at(projector).address).arg(closed ? 1 : 0));
        }
    });
    connect(socket, &QTcpSocket::errorOccurred, socket, [socket] { socket->deleteLater(); });
    socket->connectToHost(p.address, p.port);
}
