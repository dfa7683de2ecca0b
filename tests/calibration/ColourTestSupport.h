#pragma once
// What the colour tests of the calibration panel share: a host answering
// from a model's catalogue, the panel's children by name, and the dialogs
// the panel opens (message boxes, the camera's address).

#include "../support/CalibrationTestHost.h"
#include "catalogue/cataloguecsv.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"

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

// A host whose projectors play (playModels) the model's catalogue of the
// build (of the standard family). What the panel sends through the window's
// sender is recorded and, when `forward` is set, sent to the projector
// simulator on `port`.
class CatalogueHost : public CalibrationTestHost
{
public:
    // The projectors play another shipped model's catalogue from now on.
    void useModel(const QString &name) { modelShown = name; }
    // Each projector at `ips` plays modelShown's catalogue, without the
    // functions `missing` names for it.
    void playModels(const QStringList &ips)
    {
        for (const QString &ip : ips) {
            QStringList without;
            for (const QString &m : qAsConst(missing))
                if (m.startsWith(ip + QLatin1Char('|')))
                    without << m.mid(ip.size() + 1);
            QVERIFY(play(ip, shippedRows(modelShown, {{QStringLiteral("Model Family"), QStringLiteral("Standard")}},
                                         without)));
        }
    }
    // The key of a function in the model's catalogue.
    QString keyOf(const QString &function) const
    {
        for (const QString &row : shippedRows(modelShown, {}))
            if (row.section(QLatin1Char(','), 1, 1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
                return row.section(QLatin1Char(','), 2, 2).trimmed();
        return QString();
    }
    int commandPort() const override { return port; }
    void sendCommand(const QString &ip, const QString &line) override
    {
        sent << ip + QStringLiteral(" ") + line;
        if (forward)
            MyTcpSocket::sendLine(owner.get(), ip, port, line, 5000, nullptr, nullptr);
    }
    // The colour match's settings: recorded like the others; sent to the
    // simulator and answered by it when forwarding, else taken at once
    // (or refused, for an address in `refusing`).
    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override
    {
        sent << ip + QStringLiteral(" ") + line;
        if (!forward) {
            const bool taken = !refusing.contains(ip);
            if (holdAnswers)
                heldAnswers << [done, taken] { done(taken); };
            else
                done(taken);
            return;
        }
        auto reported = std::make_shared<bool>(false);
        const QString awaited = ProjectorReplies::awaitedKey(line);
        MyTcpSocket::sendLine(
            owner.get(), ip, port, line, 5000,
            [done, reported, awaited](const QString &, const QString &reply) {
                const ReplyCheck check = ProjectorReplies::check(reply, awaited);
                if (!*reported && check.matches) {
                    *reported = true;
                    done(check.accepted());
                }
            },
            [done, reported](int, const QString &) {
                if (!*reported) {
                    *reported = true;
                    done(false);
                }
            });
    }
    QString dataRoot() const override { return root; }

    QString modelShown = model();
    QStringList missing; // "ip|function" without a key
    QStringList sent;
    QStringList refusing; // addresses whose colour settings are refused (without forwarding)
    // With holdAnswers (and without forwarding), the answers to the colour
    // match's settings wait here until the test gives them.
    bool holdAnswers = false;
    QList<std::function<void()>> heldAnswers;
    bool forward = false;
    QString root;
    int port = 7000;
    std::shared_ptr<QObject> owner = std::make_shared<QObject>();
};

// The value a projector simulator holds for a key of `ip` (its last accepted
// set); "" when none was set.
template <typename Sim>
QString heldBy(Sim &sim, const QString &ip, const QString &key)
{
    QString value;
    const QString head = QStringLiteral("set %1:%2 %3 = ").arg(ip).arg(sim.port).arg(key);
    for (const QString &l : sim.lines())
        if (l.startsWith(head))
            value = l.mid(head.size());
    return value;
}

// The next box the panel shows: its texts kept in `text` (joined by
// newlines), then closed with OK.
inline void takeBoxTexts(QString *text, int ceilingMs = 600000)
{
    whenModal(
        [text](QWidget *m) {
            QStringList texts;
            for (QLabel *label : m->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
            *text = texts.join(QLatin1Char('\n'));
            static_cast<QDialog *>(m)->accept();
        },
        {}, ceilingMs);
}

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
