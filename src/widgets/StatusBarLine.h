#pragma once

#include "widgets/StatusLine.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolButton;

// The status line on a window's status bar: it owns the bar's batch
// caption, version label, progress bar and search Cancel button (named
// "batchLabel", "versionLabel", "statusProgressBar", "searchCancelButton").
// A search's start and end are announced (the window keeps its projector
// list from edits meanwhile) and so is the Cancel button's click.
class StatusBarLine : public QObject, public StatusLine
{
    Q_OBJECT
public:
    // Adds its widgets to `bar` (the batch caption and progress hidden).
    StatusBarLine(QStatusBar *bar, const QString &versionText);

    void displayStatusMessage(const QString &text) override;
    void showStatusBarMessage(const QString &text, int timeoutMs) override;
    void showStatusBar(const QString &name, const QStringList &items) override;
    void statusProgressStep() override;
    void hideBatchProgress() override;
    void beginSearchProgress() override;
    void setSearchProgress(int percent) override;
    void endSearchProgress(const QString &message) override;

    // The progress bar's value while it shows (a search's finds move it).
    void advanceShownProgress(int percent);

signals:
    void searchShown(bool on);
    void searchCancelled();

private:
    void setSearchControlsVisible(bool on);

    QPointer<QStatusBar> mBar;
    QLabel *mBatchLabel = nullptr;
    QProgressBar *mProgress = nullptr;
    QToolButton *mCancel = nullptr;
    int mBatchValue = 0;
    int mBatchTotal = 0;
};
