/*
 * Drives the widgets of a status bar for three uses: passing messages, a counted batch and a
 * search in percent. Batch and search share one caption and one progress bar, so each sets the
 * maximum anew when it starts. showStatusBar must come before the statusProgressStep calls that
 * count its items; beginSearchProgress and endSearchProgress bracket a search and emit searchShown
 * around it.
 */
#include "widgets/StatusBarLine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

StatusBarLine::StatusBarLine(QStatusBar *bar, const QString &versionText) : QObject(bar), mBar(bar)
{
    setObjectName(QStringLiteral("statusLine"));
    mBatchLabel = new QLabel(bar);
    mBatchLabel->setObjectName(QStringLiteral("batchLabel"));
    auto *version = new QLabel(versionText, bar);
    version->setObjectName(QStringLiteral("versionLabel"));
    mProgress = new QProgressBar(bar);
    mProgress->setObjectName(QStringLiteral("statusProgressBar"));
    bar->addPermanentWidget(mBatchLabel, 0);
    bar->addPermanentWidget(version, 0);
    // The stretch of 1 gives the progress bar the spare width, while the labels keep their own.
    bar->addPermanentWidget(mProgress, 1);
    mBatchLabel->hide();
    mProgress->hide();
}

void StatusBarLine::displayStatusMessage(const QString &text)
{
    if (!mBar)
        return;
    // A new style sheet restyles the bar: only when the colour changes.
    const bool error = text.startsWith(QLatin1String("Err"));
    const QString sheet = error ? QStringLiteral("QStatusBar{color:#259959}") : QStringLiteral("QStatusBar{color:#424344}");
    if (mBar->styleSheet() != sheet)
        mBar->setStyleSheet(sheet);
    // A timeout of 0 keeps an error until another message replaces it.
    mBar->showMessage(text, error ? 0 : 3000);
}

void StatusBarLine::showStatusBarMessage(const QString &text, int timeoutMs)
{
    if (mBar)
        mBar->showMessage(text, timeoutMs);
}

void StatusBarLine::showStatusBar(const QString &name, const QStringList &items)
{
    mBatchLabel->setText(name);
    mProgress->setMaximum(items.size());
    // The counter holds the value the next step will show, so it starts at 1.
    mBatchValue = 1;
    mBatchTotal = items.size();
    mProgress->setValue(1);
    qDebug() << name << items.size();
}

void StatusBarLine::statusProgressStep()
{
    mProgress->setValue(mBatchValue);
    ++mBatchValue;
    // With three items the steps show 1, 2 and 3; the third raises the counter to 4, past the
    // total, and puts the batch away.
    if (mBatchValue > mBatchTotal) {
        mBatchLabel->hide();
        mProgress->hide();
        mBatchTotal = 0;
    }
}

void StatusBarLine::hideBatchProgress()
{
    mBatchLabel->hide();
    mProgress->hide();
}

void StatusBarLine::beginSearchProgress()
{
    emit searchShown(true);
    setSearchControlsVisible(true);
    // The captions are the main window's texts (translated under its name).
    mBatchLabel->setText(QCoreApplication::translate("MainWindow", "Searching targets       "));
    // Replaces the maximum a batch may have left, so that values count as percent.
    mProgress->setRange(0, 100);
    mProgress->setValue(0);
}

void StatusBarLine::setSearchProgress(int percent)
{
    mProgress->setValue(percent);
}

void StatusBarLine::advanceShownProgress(int percent)
{
    // Does nothing while the bar is hidden, so a late report changes no value.
    if (mProgress->isVisible())
        mProgress->setValue(percent);
}

void StatusBarLine::endSearchProgress(const QString &message)
{
    setSearchControlsVisible(false);
    if (mBar)
        mBar->showMessage(message);
    emit searchShown(false);
}

void StatusBarLine::setSearchControlsVisible(bool on)
{
    // The Cancel button is made at the first search and reused afterwards, so its click is
    // connected only once.
    if (!mCancel && mBar) {
        mCancel = new QToolButton(mBar);
        mCancel->setObjectName(QStringLiteral("searchCancelButton"));
        mCancel->setText(QCoreApplication::translate("MainWindow", "Cancel"));
        mBar->addPermanentWidget(mCancel);
        connect(mCancel, &QToolButton::clicked, this, &StatusBarLine::searchCancelled);
    }
    mBatchLabel->setVisible(on);
    mProgress->setVisible(on);
    if (mCancel)
        mCancel->setVisible(on);
}
