#pragma once
// Steps of the calibration task as the user takes them: the display
// outputs ticked in the panel's list, the network camera chosen at the end
// of the camera list with its address typed into the dialog, and the boxes
// the wizard shows on the way.
#include "UserPath.h"
#include "../support/CameraSimProcess.h"

#include "calibration/CalibrationRun.h"
#include "calibration/CameraMainWidget.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/RunTransfers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace UserPath {

// The value the projector simulator holds for a catalogue key of `ip` (its
// last accepted set); "" when none was set.
inline QString heldValue(Session &s, const QString &ip, const QString &key)
{
    QString value;
    const QString head = QStringLiteral("set %1:7000 %2 = ").arg(ip, key);
    for (const QString &l : s.sim.lines())
        if (l.startsWith(head))
            value = l.mid(head.size());
    return value;
}

// What a box says: its labels' texts, joined by "|".
inline QString boxLines(QWidget *box)
{
    QStringList texts;
    for (QLabel *l : box->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join(QLatin1Char('|'));
}

// The projectors of `ips` that are not lit as both simulators tell it, each
// with what their printouts say ("; " between them, empty when all are lit):
// lit is the shutter the projector simulator took last open ("set
// IP:7000 shutter = 0") and the camera simulator's last sight of it open
// ("projector IP shutter=0").
inline QString darkProjectors(Session &s, CameraSimProcess &camera, const QStringList &ips)
{
    QStringList dark;
    const QStringList seenLines = camera.lines();
    for (const QString &ip : ips) {
        const QString held = heldValue(s, ip, QStringLiteral("shutter"));
        const QString head = QStringLiteral("projector %1 shutter=").arg(ip);
        QString seen;
        for (const QString &l : seenLines)
            if (l.startsWith(head))
                seen = l.mid(head.size());
        if (held != QLatin1String("0") || seen != QLatin1String("0"))
            dark << QStringLiteral("%1 (projector took shutter = %2, camera saw shutter=%3)").arg(ip, held, seen);
    }
    return dark.join(QLatin1String("; "));
}

// Leaves the calibration task as `leave` does (the window closed, another
// task chosen) and answers the question that asks first with `button`:
// the question's text, empty when none was asked.
inline QString answerLeaving(const QString &button, const std::function<void()> &leave)
{
    auto asked = std::make_shared<QString>();
    whenDialogOpensMatching([button](QWidget *m) { return buttonByText(m, button) != nullptr; },
                            [asked, button](QWidget *m) {
                                *asked = boxLines(m);
                                QTest::mouseClick(buttonByText(m, button), Qt::LeftButton);
                            });
    leave();
    (void)QTest::qWaitFor([asked] { return !asked->isEmpty(); }, 20000);
    return *asked;
}

// The pattern windows on the display outputs, left to right.
inline QList<QLabel *> patternWindows()
{
    QList<QLabel *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(top);
        if (label && label->isVisible() && label->objectName() == QLatin1String("patternWindow"))
            windows << label;
    }
    std::sort(windows.begin(), windows.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    return windows;
}

// The camera simulator looking at the wall of 127.0.0.2 and 127.0.0.3 showing
// white, their shutters read from the projector simulator; with `truthFile`
// it writes where each projector lands in its picture.
inline bool startWallCamera(CameraSimProcess &camera, const QString &truthFile = QString())
{
    QStringList args{"--count", "2", "--first-projector", "127.0.0.2", "--source", "white", "--fps", "4",
                     "--poll", "300", "--plugin-dir", BEAMDESK_BIN_DIR "/pluginPJ"};
    if (!truthFile.isEmpty())
        args << QStringLiteral("--truth") << truthFile;
    return camera.start(CameraSimProcess::randomAddress(), args);
}

// Ticks every listed output; false when the list has fewer than `count`.
inline bool tickAllOutputs(CameraMainWidget *panel, int count)
{
    auto *outputs = panel->findChild<QTreeWidget *>(QStringLiteral("treeWidget_Display"));
    if (!outputs || outputs->topLevelItemCount() < count)
        return false;
    for (int i = 0; i < outputs->topLevelItemCount(); ++i) {
        auto *tick = qobject_cast<QCheckBox *>(outputs->itemWidget(outputs->topLevelItem(i), 0));
        if (!tick)
            return false;
        outputs->scrollToItem(outputs->topLevelItem(i));
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(tick->width() / 2, tick->height() / 2));
        if (!QTest::qWaitFor([tick] { return tick->isChecked(); }, 30000))
            return false;
    }
    return true;
}

// The entry `name` of a list chosen with the keyboard, as a user does; false
// when the list has no such entry.
inline bool chooseEntry(QComboBox *list, const QString &name)
{
    if (!list)
        return false;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    while (list->currentText() != name && list->currentIndex() < list->count() - 1)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentText() == name;
}

// The method chosen from the panel's list.
inline bool chooseMethod(CameraMainWidget *panel, const QString &name)
{
    return chooseEntry(panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method")), name);
}

// The function of "Screen Alignment" chosen from its list (shown with
// that method only).
inline bool chooseFunction(CameraMainWidget *panel, const QString &name)
{
    auto *list = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Subfunction"));
    return list && list->isVisible() && chooseEntry(list, name);
}

// Chooses the network camera (the last entry of the camera list) and types
// the camera simulator's address, ticking "Fast Compute" (the camera
// computes) when asked; true once the panel's status icon turned green at
// the connection check.
inline bool chooseNetworkCamera(CameraMainWidget *panel, const CameraSimProcess &camera,
                                bool computeOnCamera = false)
{
    auto *cameras = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Cam"));
    QTest::mouseClick(cameras, Qt::LeftButton);
    cameras->hidePopup();
    if (cameras->itemText(cameras->count() - 1) != QLatin1String("Orbicam"))
        return false;
    whenDialogOpensMatching([](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")); },
                            [address = camera.address, computeOnCamera](QWidget *d) {
                                const QStringList parts = address.split(QLatin1Char('.'));
                                int i = 0;
                                for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"}) {
                                    auto *box = d->findChild<QSpinBox *>(QLatin1String(name));
                                    box->setFocus();
                                    box->selectAll();
                                    QTest::keyClicks(box, parts.at(i++));
                                }
                                if (computeOnCamera)
                                    QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("checkBox_Remote")),
                                                      Qt::LeftButton);
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    cameras->setFocus();
    // Chosen before and stopped since (the end of a run stops the camera):
    // away from it and back, as a new choice.
    if (cameras->currentIndex() == cameras->count() - 1)
        QTest::keyClick(cameras, Qt::Key_Home);
    QTest::keyClick(cameras, Qt::Key_End);
    auto *status = panel->findChild<QLabel *>(QStringLiteral("label_CamStatus"));
    return QTest::qWaitFor(
        [status] { return status->property("statusIcon").toString().contains(QLatin1String("green")); }, 60000);
}

// The window has read every projector's model and, imaging, its panel:
// the wizard's checks refuse an unknown model or panel. (A status query
// left unanswered on a loaded machine leaves them unknown until the next.)
inline bool modelsRead(Session &s, const QStringList &addresses, const QString &model,
                       const QSize &panel = QSize(1920, 1200))
{
    for (const QString &ip : addresses) {
        if (!QTest::qWaitFor([&] { return s.w->catalogueLookup().getModelNameByIP(ip) == model; }, 20000)
            || !QTest::qWaitFor([&] { return s.w->getActiveResolution(ip) == panel; }, 20000))
            return false;
    }
    return true;
}

// While it lives: answers every question of the wizard (a box with Ok and
// Cancel) with Ok; a box with Ok alone is a refusal, whose text is kept and
// which is closed, so that the test fails with it instead of waiting in it.
// Boxes without Ok (the transfer's progress) are left alone.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] { poll(); });
        mTimer.start(50);
    }
    QString questions;
    QString refusal;
    // Runs on a refusal before it is closed (to look at it), when set.
    std::function<void(QWidget *box)> beforeClosing;

private:
    static QString textOf(QWidget *box)
    {
        QString text;
        for (QLabel *l : box->findChildren<QLabel *>())
            text += l->text() + QLatin1Char(' ');
        return text;
    }
    void poll()
    {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        QAbstractButton *ok = buttonByText(box, QStringLiteral("Ok"));
        if (!ok)
            return;
        if (buttonByText(box, QStringLiteral("Cancel"))) {
            questions += textOf(box) + QLatin1Char('|');
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        refusal += textOf(box);
        if (beforeClosing) {
            // The look of the box may change the looks of the program:
            // the poll waits for it.
            mTimer.stop();
            beforeClosing(box);
            mTimer.start();
        }
        box->close();
    }
    QTimer mTimer;
};

} // namespace UserPath
