/*
 * Keeps each projector's state current by asking its settings over TCP and reading its warp file.
 * poll() starts a round, ask() opens one connection per projector, and take() turns each reply
 * into a change of mStates. mAsking counts the shares of the round still open; askFinished() takes
 * one off and, at zero, runs the callbacks waiting for fresh states. Rounds don't overlap, and
 * changes are reported through line().
 */
#include "ProjectorPoller.h"

#include "SimWarpCheck.h"
#include "catalogue/cataloguecsv.h"

#include <QFile>

#include <QDir>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

namespace {

// The row of a catalogue function in the model's file; empty when none.
QStringList catalogueRow(const QString &pluginDir, const QString &model, const QString &function)
{
    Catalogue::CsvRows rows;
    if (!Catalogue::readCatalogueFile(QDir(pluginDir).filePath(model + QStringLiteral(".csv")), &rows))
        return {};
    // The function name is in the second column and is compared without regard to case; the first
    // match wins. Rows of two columns or fewer are skipped, so a row found has its key column.
    for (const QStringList &row : rows)
        if (row.size() > 2 && row.at(1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
            return row;
    return {};
}

} // namespace

ProjectorPoller::ProjectorPoller(const QList<CameraSim::ProjectorSetup> &projectors, const QString &pluginDir,
                                 int intervalMs, bool colourModel, QObject *parent)
    : QObject(parent), mProjectors(projectors), mStates(size_t(projectors.size())),
      mKnown(size_t(projectors.size()), false), mPluginDir(pluginDir), mWarpTexts(size_t(projectors.size()))
{
    for (const CameraSim::ProjectorSetup &p : projectors) {
        QList<Query> queries;
        // The key comes from the setup, else from the model's catalogue, else it is "shutter".
        // value(2) gives an empty string when no row was found, so the fallback needs no extra
        // check.
        QString key = p.shutterKey;
        if (key.isEmpty())
            key = catalogueRow(pluginDir, p.model, QStringLiteral("Shutter")).value(2).trimmed();
        // Added without condition, so each projector has at least one question and ask() can
        // finish by counting answers.
        queries << Query{key.isEmpty() ? QStringLiteral("shutter") : key, 0, 0, 0, 0};
        if (colourModel) {
            // Kind 1 fills whiteGain and kind 2 colourGain, with index as the place in the array;
            // columns 5 and 6 give the range that lightFactor() works with. A function without a
            // key in the catalogue is not asked.
            const auto add = [&](const QString &function, int kind, int index) {
                const QStringList row = catalogueRow(pluginDir, p.model, function);
                if (!row.value(2).trimmed().isEmpty())
                    queries << Query{row.at(2).trimmed(), kind, index, row.value(5).toInt(), row.value(6).toInt()};
            };
            const char *const channels[] = {"Red", "Green", "Blue"};
            for (int c = 0; c < 3; ++c)
                add(QStringLiteral("HSG White %1Gain").arg(QLatin1String(channels[c])), 1, c);
            const char *const colours[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
            for (int c = 0; c < 6; ++c)
                add(QStringLiteral("HSG %1 Gain").arg(QLatin1String(colours[c])), 2, c);
        }
        mQueries << queries;
        mValues << QHash<QString, QString>();
    }
    mTimer.setInterval(std::max(50, intervalMs));
    connect(&mTimer, &QTimer::timeout, this, &ProjectorPoller::poll);
}

double ProjectorPoller::lightFactor(int value, int min, int max)
{
    return CameraSim::settingLight(value, min, max);
}

void ProjectorPoller::start()
{
    poll();
    mTimer.start();
}

void ProjectorPoller::poll()
{
    // A timer tick during a round is skipped, so a slow projector delays the next round instead of
    // piling up connections.
    if (mAsking > 0)
        return;
    ++mRound;
    // Three projectors give a count of 4. The extra share keeps the round open until the loop has
    // asked everyone, even if a question were to end at once.
    mAsking = mProjectors.size() + 1;
    for (int i = 0; i < mProjectors.size(); ++i) {
        ask(i);
        readWarp(i);
    }
    askFinished(); // the round's own share: a round without projectors ends here
}

// A round already running may have read a projector before this call, so only the next one counts.
// During round 7 the callback waits for round 8, which starts as soon as 7 ends. Without
// projectors the callback runs before this returns.
void ProjectorPoller::afterFreshRead(std::function<void()> done)
{
    mWaiters << Waiter{mRound + 1, std::move(done)};
    if (mAsking == 0)
        poll();
}

void ProjectorPoller::askFinished()
{
    if (--mAsking > 0)
        return;
    // Taken out of the member first, because a callback may call afterFreshRead() and add to
    // mWaiters while the loop runs. If it starts a round that way, the poll() at the end returns
    // at once.
    const QList<Waiter> waiters = mWaiters;
    mWaiters.clear();
    for (const Waiter &w : waiters) {
        if (w.round <= mRound)
            w.done();
        else
            mWaiters << w;
    }
    if (!mWaiters.isEmpty())
        poll();
}

// The warp a projector shows, decoded once per new text.
void ProjectorPoller::readWarp(int projector)
{
    if (mWarpDir.isEmpty())
        return;
    const CameraSim::ProjectorSetup &p = mProjectors.at(projector);
    QFile file(mWarpDir + QLatin1Char('/') + p.address + QStringLiteral("/active-warp.txt"));
    // A missing file counts as empty text. That equals the initial value, so a projector that
    // never had a warp reports nothing.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (text == mWarpTexts[size_t(projector)])
        return;
    // Remembered before decoding, so a text that can't be decoded is reported once and not tried
    // again until it changes.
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
    // The question ends once: every answer in, a connection error, or a
    // ceiling that leaves a loaded machine time to answer.
    auto ended = std::make_shared<bool>(false);
    // The timer, an error and the last answer can each get here, but the round may lose only one
    // share per projector. The flag is set before abort(), whose signals could lead back here. The
    // socket is deleted later because this can run inside one of its own signals.
    const auto end = [this, socket, ended] {
        if (*ended)
            return;
        *ended = true;
        socket->abort();
        socket->deleteLater();
        askFinished();
    };
    // Three intervals, but at least 3 seconds: 200 ms gives 3000 and 2000 ms gives 6000. The timer
    // goes with the socket when that is deleted first.
    QTimer::singleShot(std::max(mTimer.interval() * 3, 3000), socket, end);
    connect(socket, &QTcpSocket::connected, socket, [this, socket, projector] {
        QByteArray lines;
        for (const Query &q : mQueries.at(projector))
            lines += "op " + q.key.toLatin1() + " ?\r\n";
        socket->write(lines);
    });
    auto answered = std::make_shared<int>(0);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, projector, answered, ended, end] {
        while (!*ended && socket->canReadLine()) {
            // Each full line counts as an answer, even one that take() ignores, so a refused key
            // doesn't hold up the round. An unfinished line stays in the socket until the rest
            // arrives.
            take(projector, QString::fromLatin1(socket->readLine()).trimmed());
            if (++*answered == mQueries.at(projector).size()) {
                end();
                return;
            }
        }
    });
    connect(socket, &QTcpSocket::errorOccurred, socket, [end] { end(); });
    socket->connectToHost(p.address, p.port);
}

void ProjectorPoller::take(int projector, const QString &reply)
{
    const int eq = reply.indexOf(QLatin1Char('='));
    if (!reply.startsWith(QLatin1String("OP "), Qt::CaseInsensitive) || eq < 0)
        return;
    // Cuts out what lies between "OP " and the equals sign: "OP SHUTTER = 1" gives the key
    // "SHUTTER" and the value "1".
    const QString key = reply.mid(3, eq - 3).trimmed();
    const QString value = reply.mid(eq + 1).trimmed();
    CameraSim::ProjectorState &state = mStates[size_t(projector)];
    const QString address = mProjectors.at(projector).address;
    for (const Query &q : mQueries.at(projector)) {
        if (q.key.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (q.kind == 0) {
            // Any value but "0" counts as closed.
            const bool closed = value != QLatin1String("0");
            // mKnown makes the first answer reported even when it matches the initial state.
            if (!mKnown[size_t(projector)] || state.shutterClosed != closed) {
                mKnown[size_t(projector)] = true;
                state.shutterClosed = closed;
                emit line(QStringLiteral("projector %1 shutter=%2").arg(address).arg(closed ? 1 : 0));
            }
            return;
        }
        bool ok = false;
        const int v = value.toInt(&ok);
        // A reply that is no whole number leaves the last factor in force.
        if (!ok)
            return;
        const double factor = lightFactor(v, q.min, q.max);
        if (q.kind == 1)
            state.whiteGain[size_t(q.index)] = factor;
        else
            state.colourGain[size_t(q.index)] = factor;
        // The factor is stored on each reply, but a line is emitted only when the text differs
        // from the last one under this key.
        QString &last = mValues[projector][q.key.toLower()];
        if (last != value) {
            last = value;
            emit line(QStringLiteral("projector %1 %2=%3").arg(address, q.key).arg(v));
        }
        return;
    }
}
