#pragma once
// What the colour tests of the calibration panel share: a host answering
// from a model's catalogue, the panel's children by name, and the dialogs
// the panel opens (message boxes, the camera's address).

#include "../support/CalibrationTestHost.h"
#include "catalogue/cataloguecsv.h"
#include "link/MyTcpSocket.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace ColourTest {

// The colour-matching model of the tests: its hue, saturation and gain
// share the range 0..100, its white gains 0..200, its power levels 20..100.
inline QString model() { return QStringLiteral("QX-W9000"); }

// A host that answers from the model's catalogue. What the panel sends
// through the window's sender is recorded and, when `forward` is set, sent
// to the projector simulator on `port`.
class CatalogueHost : public CalibrationTestHost
{
public:
    CatalogueHost()
    {
        Catalogue::readCatalogueFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/") + model() + QStringLiteral(".csv"),
                                     &rows);
    }
    QString commandKey(const QString &function, const QString &ip) const override
    {
        if (missing.contains(ip + QLatin1Char('|') + function))
            return QString();
        for (const QStringList &row : rows)
            if (row.size() > 2 && row.at(1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
                return row.at(2).trimmed();
        return QString();
    }
    QStringList commandOptions(const QString &key, const QString &) const override
    {
        for (const QStringList &row : rows)
            if (row.size() > 7 && row.at(2).trimmed() == key)
                return row.mid(7);
        return {};
    }
    QString commandItem(const QString &, int column, const QString &key) const override
    {
        for (const QStringList &row : rows)
            if (row.size() > column && row.at(2).trimmed() == key)
                return row.at(column);
        return QString();
    }
    QString modelName(const QString &) const override { return model(); }
    int commandPort() const override { return port; }
    void sendCommand(const QString &ip, const QString &line) override
    {
        sent << ip + QStringLiteral(" ") + line;
        if (forward)
            MyTcpSocket::sendLine(owner.get(), ip, port, line, 5000, nullptr, nullptr);
    }
    QString dataRoot() const override { return root; }

    Catalogue::CsvRows rows;
    QStringList missing; // "ip|function" without a key
    QStringList sent;
    bool forward = false;
    QString root;
    int port = 7000;
    std::shared_ptr<QObject> owner = std::make_shared<QObject>();
};

// Answers the network camera's address dialog, with or without "Fast Compute".
inline void answerAddress(const QString &address, bool fastCompute)
{
    whenModal(
        [=](QWidget *m) {
            const QStringList parts = address.split(QLatin1Char('.'));
            int i = 0;
            for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"})
                m->findChild<QSpinBox *>(QLatin1String(name))->setValue(parts.at(i++).toInt());
            auto *remote = m->findChild<QCheckBox *>(QStringLiteral("checkBox_Remote"));
            if (remote->isChecked() != fastCompute)
                QTest::mouseClick(remote, Qt::LeftButton);
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
        },
        [](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")) != nullptr; });
}

} // namespace ColourTest
