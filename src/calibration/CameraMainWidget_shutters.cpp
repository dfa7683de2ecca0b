// A projector that did not take its shutter state: the step that waited for
// it is put back by the shutters; a colour match or a region search that
// runs stops, and the user is told which projector failed, not that the
// camera settings are wrong.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/ProjectorShutters.h"

#include <QPointer>
#include <QTimer>

void CameraMainWidget::sendShutter(const QString &ip, int value)
{
    mShutters->send(ip, value);
}

bool CameraMainWidget::shuttersPending() const
{
    return mShutters->pending();
}

void CameraMainWidget::shutterFailed(const QString &ip, int value)
{
    const QString why = (value ? tr("%1 did not close its shutter: it refused the command or did not answer.")
                               : tr("%1 did not open its shutter: it refused the command or did not answer."))
                            .arg(ip)
                        + QLatin1Char('\n')
                        + tr("Nothing was captured with it. Check the projector and its network connection, then "
                             "try the step again.");
    logStep(QStringLiteral("#S00078 - ") + QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (mColourMatch) {
        stopColourMatch(why);
        return;
    }
    if (mRegionTimer && mRegionTimer->isActive()) {
        // Back where the region search was started from.
        mRegionTimer->stop();
        showThresholdPreview = false;
        ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
        updateStepUi();
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
    }
    // The box opens once this step of the event loop is over.
    QPointer<CameraMainWidget> self(this);
    QTimer::singleShot(0, this, [self, why] {
        if (self)
            self->showMessage(self->tr("Projector Error"), QStringLiteral("#S00078 - ") + why);
    });
}
