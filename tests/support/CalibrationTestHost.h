#pragma once
// Calibration hosts for the panel tests: one that records the console lines
// and answers with a chosen group, projector list, layout tool and outputs,
// and one that also sends to the projector simulator and answers from a
// model's catalogue (the panel's children by name come with TestHelpers.h).

#include "calibration/CalibrationHost.h"
#include "common/ProgramDefaults.h"
#include "catalogue/cataloguecsv.h"
#include "link/MyTcpSocket.h"
#include "TestHelpers.h"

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

// Every other answer is spelled out: no catalogue, the command port, a
// line sent goes nowhere and counts as taken, no projector imaging (the
// 100 x 100 stand-in size), no warp memory, scaled warp tables, no folders,
// no window above the panel.
class CalibrationTestHost : public CalibrationHost
{
public:
    void displayLogMessage(const QString &line) override { log << line; }
    QString currentGroupName() const override { return group; }
    QString projectorListPath() const override { return listPath; }
    bool hasCaptionTable() const override { return captionTable; }
    QString displayLayoutProgram() const override { return tool; }
    QString displayOutputSetting() const override { return outputs; }

    QString commandKey(const QString &, const QString &) const override { return QString(); }
    QStringList commandOptions(const QString &, const QString &) const override { return QStringList(); }
    QString modelName(const QString &) const override { return QString(); }
    int commandPort() const override { return Defaults::CommandPort; }
    void displayStatusMessage(const QString &) override {}
    void sendCommand(const QString &, const QString &) override {}
    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override
    {
        sendCommand(ip, line);
        if (done)
            done(true);
    }
    bool isOlderFamily(const QString &) const override { return false; }
    QSize activeResolution(const QString &) const override { return QSize(100, 100); }
    bool hasWarpMemory(const QString &) const override { return false; }
    QString commandItem(const QString &, int, const QString &) const override { return QString(); }
    int dctType(const QString &, int, int) const override { return 1; }
    int dctVersion(const QString &) const override { return 0; }
    QString dataRoot() const override { return QString(); }
    QWidget *mainWidget() override { return nullptr; }
    QString iChip(const QString &) const override { return QString(); }
    QString localBroadcast() const override { return QString(); }
    QString projectFolder() const override { return QString(); }

    QStringList log;
    QString group;
    QString listPath;
    bool captionTable = true;
    QString tool = QStringLiteral("/nonexistent/layout-tool");
    QString outputs;
};

// The key of a catalogue function in a model's file of the build ("" when
// the model or the function has none).
inline QString catalogueKeyOf(const QString &model, const QString &function)
{
    Catalogue::CsvRows rows;
    if (!Catalogue::readCatalogueFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/") + model + QStringLiteral(".csv"),
                                      &rows))
        return QString();
    for (const QStringList &row : rows)
        if (row.size() > 2 && row.at(1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
            return row.at(2).trimmed();
    return QString();
}

// A host that sends through connections of its own to the projector
// simulator on `port` (each line also recorded in `sent`), with the keys of
// `catalogueModel`'s catalogue of the build, a model name per address
// (`model` for the others), imaging 1920 x 1200 panels with warp memory,
// and the warp chip, DCT type, broadcast address and folders the test sets.
class SimCalibrationHost : public CalibrationTestHost
{
public:
    QString commandKey(const QString &function, const QString &) const override
    {
        return catalogueKeyOf(catalogueModel, function);
    }
    QString modelName(const QString &ip) const override { return models.value(ip, model); }
    int commandPort() const override { return port; }
    void sendCommand(const QString &ip, const QString &line) override
    {
        sent << ip + QLatin1Char(' ') + line;
        MyTcpSocket::sendLine(owner.get(), ip, port, line, 5000, nullptr, nullptr);
    }
    QSize activeResolution(const QString &) const override { return QSize(1920, 1200); }
    bool hasWarpMemory(const QString &) const override { return true; }
    int dctType(const QString &, int, int) const override { return dct; }
    QString dataRoot() const override { return root; }
    QString iChip(const QString &) const override { return chip; }
    QString localBroadcast() const override { return broadcast; }
    QString projectFolder() const override { return project; }

    QString catalogueModel = QStringLiteral("QX-W9000");
    QString model = QStringLiteral("QW-5300");
    QHash<QString, QString> models;
    QString chip = QStringLiteral("DDP4720");
    int dct = 1;
    QString broadcast;
    QString root;
    QString project;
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
