// The calibration panel's projector groups: the group list from the
// projector list file, the group that follows the layout view, and the
// projector selected in the tree.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationGroups.h"
#include "calibration/CalibrationHost.h"
#include "projectors/ProjectorListFile.h"
#include "registry/ProjectorRegistry.h"

#include <QDebug>

void CameraMainWidget::refreshProjectorGroups()
{
    logStep(QStringLiteral("$S00328 - Refresh Group"));
    if (ui->stackedWidget_Calibration->currentIndex() == PageEnvironment) {
        QByteArray bytes;
        if (mHost && !mHost->projectorListPath().isEmpty())
            ProjectorListFile::readBytes(mHost->projectorListPath(), &bytes);
        const QList<CalibrationGroup> groups = CalibrationGroups::parse(bytes);
        logStep(QStringLiteral("$S00362 - Read Projectors file"));

        QComboBox *box = ui->comboBox_ProjectorGroup;
        bool upToDate = box->count() == groups.size() + 1;
        for (int i = 0; upToDate && i < groups.size(); ++i)
            upToDate = box->itemText(i + 1) == groups.at(i).name;
        logStep(QStringLiteral("$S00385 - Check the group count."));
        if (!upToDate) {
            const QSignalBlocker block(box);
            box->clear();
            box->addItem(tr("None"));
            for (const CalibrationGroup &g : groups)
                box->addItem(g.name);
        }

        if (mFollowLayoutGroup) {
            const QString current = mRun->parts().registry->currentGroup();
            for (int i = 0; i < groups.size(); ++i) {
                const CalibrationGroup &g = groups.at(i);
                if (g.name != current || i + 1 >= box->count())
                    continue;
                {
                    const QSignalBlocker block(box);
                    box->setCurrentIndex(i + 1);
                }
                RunSetup &setup = mRun->setup();
                setup.projectorIPs = g.addresses;
                setup.layoutProjectorCount = g.cells();
                setup.layoutRows = g.rows;
                setup.layoutCols = g.cols;
                break;
            }
        }
        logStep(QStringLiteral("$S00385 - Check Layout."));
    }
    mRun->setup().groupTag = CalibrationGroups::groupTag(mRun->setup().projectorIPs);
}

// The layout view loaded a group: another one, or the same one again after
// its layout was edited or a projector moved into or out of it. Either way
// the group's projectors and cells are read again.
void CameraMainWidget::slot_SetProjectorIP(QString Groupname)
{
    Q_UNUSED(Groupname) // the layout's group is the one the window shows
    if (!mFollowLayoutGroup)
        return;
    refreshProjectorGroups();
}

void CameraMainWidget::on_comboBox_ProjectorGroup_currentIndexChanged(int index)
{
    if (ui->comboBox_ProjectorGroup->currentIndex() == 0)
        return;
    emit sig_ChangeGroup(ui->comboBox_ProjectorGroup->itemText(index));
    refreshProjectorGroups();
}

void CameraMainWidget::slot_SetSelectedIP(QString TargetIP)
{
    qDebug() << "TargetIP: " << TargetIP;
    if (ui->stackedWidget_Calibration->currentIndex() == PageEnvironment)
        return;
    // A projector outside the calibration changes nothing.
    RunSetup &setup = mRun->setup();
    if (!setup.chooseTarget(TargetIP))
        return;
    if (setup.method == 3 && ui->stackedWidget_Calibration->currentIndex() == PageColour)
        showTargetColourControls(setup.targetIndex);
}
