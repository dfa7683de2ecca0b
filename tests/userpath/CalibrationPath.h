#pragma once
// Steps of the calibration task as the user takes them: the display
// outputs ticked in the panel's list and the network camera chosen at the
// end of the camera list with its address typed into the dialog.
#include "UserPath.h"
#include "../support/CameraSimProcess.h"

#include "calibration/CameraMainWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>

namespace UserPath {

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
        if (!QTest::qWaitFor([tick] { return tick->isChecked(); }, 5000))
            return false;
    }
    return true;
}

// Chooses the network camera (the last entry of the camera list) and types
// the camera simulator's address; true once the panel's status icon turned
// green at the connection check.
inline bool chooseNetworkCamera(CameraMainWidget *panel, const CameraSimProcess &camera)
{
    auto *cameras = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Cam"));
    QTest::mouseClick(cameras, Qt::LeftButton);
    cameras->hidePopup();
    if (cameras->itemText(cameras->count() - 1) != QLatin1String("Orbicam"))
        return false;
    whenDialogOpensMatching([](QWidget *m) { return m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")); },
                            [address = camera.address](QWidget *d) {
                                const QStringList parts = address.split(QLatin1Char('.'));
                                int i = 0;
                                for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"}) {
                                    auto *box = d->findChild<QSpinBox *>(QLatin1String(name));
                                    box->setFocus();
                                    box->selectAll();
                                    QTest::keyClicks(box, parts.at(i++));
                                }
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    cameras->setFocus();
    QTest::keyClick(cameras, Qt::Key_End);
    auto *status = panel->findChild<QLabel *>(QStringLiteral("label_CamStatus"));
    return QTest::qWaitFor(
        [status] { return status->property("statusIcon").toString().contains(QLatin1String("green")); }, 15000);
}

} // namespace UserPath
