#pragma once

#include "calibration/CalibrationRules.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CalibrationRun;

// The reply-driven sequences of a calibration run, without widgets: the
// projectors' warp reset before a geometry run, the result files and the
// upload runs that play a result on the projectors and write it into their
// warp slot 2, the finish that sends the blend widths as white levels, the
// display-layout tool that ends it, and Apply (the stored results of the
// group sent again). Each moves on from the command client's replies; the
// panel presents where it is from the signals.
class RunTransfers : public QObject
{
    Q_OBJECT
public:
    explicit RunTransfers(CalibrationRun &run);

    // ---- Starts ----
    // The geometry reset of the group (Screen Alignment's `function`):
    // true when its replies will end it.
    bool startGeometryReset(int function);
    // Next on the result page: the run's maps, result files and blend
    // widths written, the results played and then written.
    void commitResults();
    // A hard run's result played on the projectors (the tiling's or the
    // stacking's).
    void sendTilingResult();
    void startResultUpload();
    // The white levels of the blend widths, reply by reply.
    void startFinishSequence();
    // Apply on the first page: the group's stored results sent again.
    void apply();
    // Writes every projector's result files again and records them in the
    // project.
    void writeBlendingFiles();
    // The send data of the projector at sendIndex() with the result file of
    // `address`: projector, TFTP host, file; empty when no transfer can go to
    // it (the reason is logged).
    QStringList sendData(const QString &address);

    // ---- The command client's replies ----
    void resetWarpReply(bool status, const QString &ip, const QStringList &result);
    void finishReply(bool status, const QString &ip, const QStringList &result);
    void playFinished(bool status);
    void writeFinished(bool status);
    void networkError(int index);

    int sendIndex() const { return mSendIndex; }
    // Whether a finished play goes on to write the results into slot 2
    // (commitResults sets it; an upload started on its own only plays).
    bool writeAfterPlay() const { return mWriteAfterPlay; }
    void setWriteAfterPlay(bool write) { mWriteAfterPlay = write; }
    int retryCount() const { return mRetryCount; }
    CalibrationRules::StageCounter &finishStages() { return mFinishStages; }
    // The wait before restoreDisplay enables the wizard again (3 s).
    int restoreDelayMs() const { return mRestoreDelayMs; }
    void setRestoreDelay(int ms) { mRestoreDelayMs = ms; }
    // The display-layout tool's time limit (30 s by default).
    int displayToolTimeoutMs() const { return mDisplayToolTimeoutMs; }
    void setDisplayToolTimeout(int ms) { mDisplayToolTimeoutMs = ms; }
    // The file the layout of the group's outputs is kept in.
    QString layoutCommandFile() const;
    // The layout tool's run that ends a Screen Alignment finish, and the
    // one that restores a stored layout.
    void finishLayoutRun();
    void finishRestoreRun();

signals:
    // To the command client: play or write the armed warp file in slot `slot`.
    void uploadWarpFile(int slot);
    void writeWarpFile(int slot);
    // The reset's replies ended, or a transfer wants the display restored
    // (restoreDisplay: the pattern windows and page 1 while a run starts).
    void restoreWanted();
    // The result page's controls (and the step bar) usable or held.
    void resultControlsEnabled(bool enabled);
    // The first page's controls (and the step bar) usable or held.
    void environmentEnabled(bool enabled);
    // The hard run's result was played: the result page.
    void resultPageReached();
    // The run ended on the first page; with the display list read again
    // when `refreshDisplays`.
    void firstPageReached(bool refreshDisplays);
    // The display outputs are listed again.
    void displayListWanted();

private:
    QString stepAddress(int index) const;
    bool beginUploadRun();
    bool armTransfer(const QString &address);
    void transferCurrentStep(int function);
    void endUploadRun(bool showErrors);
    void refuseTransfer(const QString &reason);
    void applyMissingResult(const QString &code, const QString &sentence);
    void showNetworkErrors();
    void splitMosaic();
    void runLayoutTool(const QStringList &arguments);
    void layoutAnswered(bool agreed);

    CalibrationRun &mRun;
    CalibrationRules::StageCounter mResetStages;
    CalibrationRules::StageCounter mFinishStages;
    int mSendIndex = 0;
    int mRetryCount = 0;
    bool mWriteAfterPlay = false;
    bool mResultBusy = false;
    int mRestoreDelayMs = 3000;
    int mDisplayToolTimeoutMs = 30000;
    QString mSendDataError; // why the last sendData gave nothing
};
