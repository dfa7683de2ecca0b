// The shutters of the calibration's projectors. The camera must see exactly
// the projectors the step needs, so every shutter command goes out on a
// connection of its own and its answer is awaited (with the command link's
// time limit). A capture or a measurement starts only once every projector
// confirmed the state it was last told; a projector that refuses it or does
// not answer stops the step that waits for it, and the user is told which
// projector failed, not that the camera settings are wrong.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "log/QsLog.h"

#include <QPointer>
#include <QTimer>

#include <utility>

void CameraMainWidget::sendShutter(const QString &ip, int value)
{
    const QString key = mHost ? mHost->commandKey(QStringLiteral("Shutter"), ip) : QString();
    if (key.isEmpty()) {
        // The model has no shutter: nothing to wait for.
        QLOG_DEBUG() << "sFuncName = Shutter, cmd is empty";
        mShutters.remove(ip);
        return;
    }
    ShutterState &state = mShutters[ip];
    state.wanted = value;
    state.command = ++mShutterCommands;
    state.status = ShutterPending;
    const quint64 command = state.command;
    QPointer<CameraMainWidget> self(this);
    mHost->sendCommandAcknowledged(ip, QStringLiteral("op %1 = %2").arg(key).arg(value),
                                   [self, ip, command](bool taken) {
                                       if (self)
                                           self->shutterAnswered(ip, command, taken);
                                   });
}

void CameraMainWidget::shuttersLater(int ms, std::function<void()> send)
{
    ++mShuttersScheduled;
    after(ms, [this, send = std::move(send)] {
        --mShuttersScheduled;
        send();
        runShutterWaiters();
    });
}

bool CameraMainWidget::shuttersPending() const
{
    if (mShuttersScheduled > 0)
        return true;
    for (const ShutterState &s : mShutters) {
        if (s.status == ShutterPending)
            return true;
    }
    return false;
}

void CameraMainWidget::afterShutters(std::function<void()> step, std::function<void()> failed)
{
    // A projector that did not confirm its state before is asked again.
    QList<QPair<QString, int>> again;
    for (auto it = mShutters.cbegin(); it != mShutters.cend(); ++it) {
        if (it->status == ShutterFailed)
            again << qMakePair(it.key(), it->wanted);
    }
    for (const auto &shutter : qAsConst(again))
        sendShutter(shutter.first, shutter.second);
    for (const ShutterState &s : qAsConst(mShutters)) {
        if (s.status == ShutterFailed) {
            // Refused again at once (and said so).
            if (failed)
                failed();
            return;
        }
    }
    if (shuttersPending())
        mShutterWaiters << ShutterWaiter{std::move(step), std::move(failed)};
    else
        step();
}

void CameraMainWidget::shutterAnswered(const QString &ip, quint64 command, bool taken)
{
    const auto it = mShutters.find(ip);
    if (it == mShutters.end() || it->command != command)
        return; // a later command of this projector decides its state
    if (!taken) {
        it->status = ShutterFailed;
        shutterFailed(ip, it->wanted);
        return;
    }
    it->status = ShutterSet;
    if (shuttersPending())
        return;
    // What the camera sees changed now: pictures from before do not count.
    ++mSceneVersion;
    requireFreshPicture();
    runShutterWaiters();
}

void CameraMainWidget::runShutterWaiters()
{
    for (const ShutterState &s : qAsConst(mShutters)) {
        if (s.status == ShutterFailed)
            return;
    }
    QList<ShutterWaiter> waiters = std::exchange(mShutterWaiters, {});
    while (!waiters.isEmpty()) {
        // A step that moved a shutter again holds back the ones after it.
        if (shuttersPending()) {
            mShutterWaiters = waiters + mShutterWaiters;
            return;
        }
        const ShutterWaiter w = waiters.takeFirst();
        if (w.step)
            w.step();
    }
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
    const QList<ShutterWaiter> waiters = std::exchange(mShutterWaiters, {});
    for (const ShutterWaiter &w : waiters) {
        if (w.failed)
            w.failed();
    }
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
