// What the geometry run hands to the result page and the upload: until the
// result page draws its preview and sends the warp files itself, these keep
// the run's end visible in the log and name the files an upload would send.
#include "calibration/CameraMainWidget.h"

#include "calibration/CalibrationWarp.h"

void CameraMainWidget::drawProjectionPreview()
{
    logStep(QStringLiteral("$S00033 - Result preview of ") + QString::number(mTargetGrids.size())
            + QStringLiteral(" projectors."));
}

void CameraMainWidget::drawGridOverlay(int width, int height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
}

void CameraMainWidget::startResultUpload()
{
    logStep(QStringLiteral("$S00052 - Warp files ready: ") + mWarpFiles.join(QStringLiteral(", ")));
}

void CameraMainWidget::writeBlendingFiles()
{
}

QStringList CameraMainWidget::GetSendData(const QString &ip) const
{
    return {ip, QString(), CalibrationWarp::baseName(runFolder(), mMethodName, ip) + QStringLiteral(".txt")};
}
