#pragma once
// Calibration hosts for the panel tests: one that records the console lines
// and answers with a chosen group, projector list, layout tool and outputs,
// and one that also sends to the projector simulator; with each the
// projectors' catalogue the panel is given, where the projectors play models
// made from the catalogues of the build (the panel's children by name come
// with TestHelpers.h).

#include "calibration/CalibrationHost.h"
#include "camera/CalibrationParts.h"
#include "link/CommandSender.h"
#include "common/ProgramDefaults.h"
#include "catalogue/cataloguecsv.h"
#include "link/MyTcpSocket.h"
#include "registry/ProjectorRegistry.h"
#include "PlayedModels.h"
#include "RecordingConsole.h"
#include "TestHelpers.h"

#include <QFile>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The rows of a model's catalogue of the build as its file gives them, the
// value of each function named in `values` replaced and the functions in
// `without` left out (empty when the model has no file).
inline QStringList shippedRows(const QString &model, const QHash<QString, QString> &values,
                               const QStringList &without = {})
{
    QFile file(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/") + model + QStringLiteral(".csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        QStringList cells = QString::fromLatin1(lines.at(i)).trimmed().split(QLatin1Char(','));
        const QString function = cells.value(1).trimmed();
        if (cells.size() < 4 || without.contains(function, Qt::CaseInsensitive))
            continue;
        if (values.contains(function))
            cells[3] = values.value(function);
        rows << cells.join(QLatin1Char(','));
    }
    return rows;
}

// Every other answer is spelled out: no catalogue, the command port, a
// line sent goes nowhere and counts as taken, no projector imaging (the
// 100 x 100 stand-in size), no folders, no window above the panel. The host
// is also the panel's command sender; its console keeps the lines
// (console.lines) and its status line the messages; parts() hands them with the catalogue and
// the registry (its current group is the layout's).
class CalibrationTestHost : public CalibrationHost, public CommandSender
{
public:
    // The projectors' catalogue the panel is given: empty (every answer the
    // neutral one) until a test plays models; the caption table names the
    // custom warp panel's memory function.
    CalibrationTestHost()
    {
        registry->captions().insert(QStringLiteral("comboboxWarpMemory"), QStringLiteral("(Custom Warp)"));
    }
    const CatalogueLookup &catalogue() const { return registry->catalogue(); }
    // The projector at ip plays, from now on, a model of these rows.
    bool play(const QString &ip, const QStringList &rows)
    {
        return played->play(*registry->commandCatalogue(), ip, rows);
    }

    CalibrationParts parts()
    {
        CalibrationParts parts;
        parts.catalogue = &registry->catalogue();
        parts.sender = this;
        parts.console = &console;
        parts.statusLine = &statusLine;
        parts.registry = registry.get();
        return parts;
    }
    // The group the layout view shows.
    void showGroup(const QString &group) { registry->select(QString(), group); }

    QString projectorListPath() const override { return listPath; }
    QString displayLayoutProgram() const override { return tool; }
    QString displayOutputSetting() const override { return outputs; }

    // What the panel sends: a line to a projector, on the command port.
    virtual int commandPort() const { return Defaults::CommandPort; }
    virtual void sendCommand(const QString &, const QString &) {}

    // CommandSender: a line goes to sendCommand; nothing else is sent.
    int configuredPort() const override { return commandPort(); }
    int getTcpPortByIP(const QString &) const override { return commandPort(); }
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int) override
    {
        sendCommand(ip, cmd);
        return true;
    }
    void sendMyTcpCmds(const QTime &, const QString &ip, const QStringList &cmds, int, bool) override
    {
        for (const QString &cmd : cmds)
            sendCommand(ip, cmd);
    }
    void queryStatus(const QString &, int, std::function<void(int)> done) override
    {
        if (done)
            done(-1);
    }
    void powerOnProjectors(const QStringList &) override {}
    void powerOffProjectors(const QStringList &) override {}

    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override
    {
        sendCommand(ip, line);
        if (done)
            done(true);
    }
    QSize activeResolution(const QString &) const override { return QSize(100, 100); }
    QString dataRoot() const override { return QString(); }
    QWidget *mainWidget() override { return nullptr; }
    QString localBroadcast() const override { return QString(); }

    std::shared_ptr<ProjectorRegistry> registry = std::make_shared<ProjectorRegistry>();
    std::shared_ptr<PlayedModels> played = std::make_shared<PlayedModels>();
    RecordingConsole console;
    RecordingStatusLine statusLine;
    QString listPath;
    QString tool = QStringLiteral("/nonexistent/layout-tool");
    QString outputs;
};

// A host that sends through connections of its own to the projector
// simulator on `port` (each line also recorded in `sent`), imaging 1920 x
// 1200 panels, and the broadcast address and data folder the test sets. Its
// projectors play (playModels) `catalogueModel`'s catalogue of the build
// (the simulator's: its keys, ranges and choices) under a model name per
// address (`model` for the others), of the `family` and with the warp chip
// the test sets (the chip and the catalogue's "DCT Version" choose the warp
// file a run writes); the ones in noWarpMemory without the custom warp.
class SimCalibrationHost : public CalibrationTestHost
{
public:
    void playModels(const QStringList &ips)
    {
        for (const QString &ip : ips) {
            const QHash<QString, QString> values{{QStringLiteral("Model Name"), models.value(ip, model)},
                                                 {QStringLiteral("I Chip"), chip},
                                                 {QStringLiteral("Model Family"), family}};
            const QStringList without =
                noWarpMemory.contains(ip) ? QStringList{QStringLiteral("Custom Warp")} : QStringList();
            QVERIFY(play(ip, shippedRows(catalogueModel, values, without)));
        }
    }
    int commandPort() const override { return port; }
    void sendCommand(const QString &ip, const QString &line) override
    {
        sent << ip + QLatin1Char(' ') + line;
        MyTcpSocket::sendLine(owner.get(), ip, port, line, 5000, nullptr, nullptr);
    }
    QSize activeResolution(const QString &) const override { return QSize(1920, 1200); }
    QString dataRoot() const override { return root; }
    QString localBroadcast() const override { return broadcast; }

    QString catalogueModel = QStringLiteral("QX-W9000");
    QString model = QStringLiteral("QW-5300");
    QHash<QString, QString> models;
    QString family = QStringLiteral("Standard");
    QStringList noWarpMemory;
    QString chip = QStringLiteral("DDP4720");
    QString broadcast;
    QString root;
    QStringList sent;
    int port = 7000;
    std::shared_ptr<QObject> owner = std::make_shared<QObject>();
};

// Runs `act` on the next modal window (that `match` accepts, when given),
// polled from the event loop, so that it also runs while the code under test
// waits in the window's exec(). Gives up after `ceilingMs`.
inline void whenModal(std::function<void(QWidget *)> act, std::function<bool(QWidget *)> match = {},
                      int ceilingMs = 30000)
{
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m->isVisible() && (!match || match(m))) {
            timer->stop();
            timer->deleteLater();
            act(m);
        } else if (clock->elapsed() > ceilingMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(30);
}

// Keeps the "#S" text of the next message box, which is then closed.
inline void takeBoxText(QString *text)
{
    whenModal([text](QWidget *m) {
        for (QLabel *label : m->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("#S")))
                *text = label->text();
        static_cast<QDialog *>(m)->accept();
    });
}
