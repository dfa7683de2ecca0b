#pragma once
// A calibration host for the panel tests: records the console lines and
// answers with a chosen group, projector list, layout tool and outputs.

#include "calibration/CalibrationHost.h"
#include "catalogue/cataloguecsv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class CalibrationTestHost : public CalibrationHost
{
public:
    void displayLogMessage(const QString &line) override { log << line; }
    QString currentGroupName() const override { return group; }
    QString projectorListPath() const override { return listPath; }
    bool hasCaptionTable() const override { return captionTable; }
    QString displayLayoutProgram() const override { return tool; }
    QString displayOutputSetting() const override { return outputs; }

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

// Runs `act` on the next modal window, polled from the event loop (so that
// it also runs while the code under test waits in the window's exec()).
// Gives up after 15 s.
inline void whenModal(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(m);
        } else if (clock->elapsed() > 15000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(30);
}
