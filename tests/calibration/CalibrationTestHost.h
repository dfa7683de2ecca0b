#pragma once
// A calibration host for the panel tests: records the console lines and
// answers with a chosen group, projector list, layout tool and outputs.

#include "calibration/CalibrationHost.h"

#include <QStringList>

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
