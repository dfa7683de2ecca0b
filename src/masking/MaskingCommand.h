#pragma once

#include "masking/MaskingTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

class MaskingHost;
class PanelCommandCycle;
class QTftp;
struct PanelBatch;

// The mask transfer of one projector: a first-in, first-out queue of
// procedures that run one at a time on the GUI thread. A procedure is a short
// dialogue of command lines (each on a connection of its own, through the
// panel command cycle) and TFTP transfers to the projector's service address:
// uploads and downloads of memory slots, deletes, previews, slot changes,
// node colours, the node long command and the exploration of the service
// address.
//
// Every reply is tied to the line that caused it: a procedure moves on only
// on the reply to the line it waits for; other replies are logged and
// ignored. A refusal ("NA", "Unknown Command"), a time-out, a line that
// cannot be formed or a service address that is not an IPv4 address ends the
// running procedure as failed and drops the queue behind it (each dropped
// procedure is reported as not done); the next entry operation starts fresh.
// A transfer error leaves the projector's transfer mode with its exit command
// and ends the procedure as failed.
class MaskingCommand : public QObject
{
    Q_OBJECT
public:
    // Procedure kinds.
    enum Type {
        TypeNone = 0,
        TypeUpload = 1,
        TypeDownload = 2,
        TypeDelete = 3,
        TypeLongCmd = 4,
        TypePreview = 5,
        TypeSlotChange = 6,
        TypeNodeColor = 7,
        TypeExplore = 8,
        TypeClearNodes = 9
    };
    // Error kinds of errorTcpCmd.
    enum ErrorKind { CommandError = 0, UnknownCommand = 1, IpEmpty = 2, CommandTimeout = 3, Others = 4 };

    struct CmdProc
    {
        int type = TypeNone;
        int value = 0;
        QString text;
    };

    explicit MaskingCommand(MaskingHost *host, QObject *parent = nullptr);
    ~MaskingCommand() override;

    void setProgressWidgets(QProgressDialog *dialog, QProgressBar *bar);
    void setProjectorIP(const QString &ip);
    QString projectorIP() const { return mIP; }
    void clearServiceIP() { mServiceIP.clear(); }
    QString getServiceIP() const { return mServiceIP; }
    bool isCmdInProc() const;

    // Entry operations.
    void setSlot(int slot, const QString &sObjName);
    void uploadSlot(int slot, const QString &sObjName);
    void downloadSlot(int slot, const QString &sObjName);
    void deleteMaskedImage(int slot);
    // Shows the image of a slot (the current slot when none is given).
    void previewImage(int slot = -1);
    void setNodeColor(const QList<NodeColorStruct> &colors);
    void clearNodes();
    void exploreServiceIP();
    void addDelayedLongCmd(const QString &cmd);

    int currentSlot() const { return mSlot; }
    // The line the projector refused in the running or last procedure
    // (empty when it refused none).
    QString refusedLine() const { return mRefusedLine; }
    QTftp *tftp() const { return mTftp; }
    QProgressDialog *progressDialog() const { return mDialog; }
    QList<CmdProc> queued() const { return mQueue; }
    QList<NodeColorStruct> nodeColors() const { return mNodeColors; }
    bool longCmdMode() const { return mLongCmdMode; }

    // Watchdogs of a command line and of a write (8000 and 45,000 ms).
    void setWatchdogs(int commandMs, int writeMs);
    // Pacing of node lines (300 ms after a line, 100 ms re-checks).
    void setLongCmdPacing(int firstMs, int recheckMs);

    // The write progress after elapsedMs of a write with the given time-out,
    // in percent, halves rounded up.
    static int writeProgress(int elapsedMs, int timeoutMs);
    // "#rrggbb" of a colour (lower case, alpha dropped).
    static QString colorText(const QColor &color);
    // The node-colour line of one entry.
    static QString nodeColorLine(const NodeColorStruct &color);

    // Entry operations asked so far, as "name(args)" (console and tests).
    QStringList calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }
    // Tests of the pages: makes the client report a procedure running.
    void setBusy(bool busy) { mForcedBusy = busy; }
    void setServiceIP(const QString &ip) { mServiceIP = ip; }

signals:
    void sigChangeMask(int slot, QString sObjName);
    void sigWriteMask(int slot);
    void sigClearMask(int slot);
    void sigSendMask(int slot);
    void sigRecvMask(int slot);
    void sigPlayMask();
    void sigLoadProject(QString projectFile);
    void sigEnterLongCmd(int enter);
    void sigExecLongCmd();
    void sigSetNetModeCmd(int mode);
    void sigGetIP_AddrCmd();
    void sigSetNodeColor(NodeColorStruct nodeColor);
    void sigClearNodes();
    void sigMaskSlotChangeFinish(int slot);
    void sigEscLongCommandForNodes();
    void sigSaveJsonStrToBDK();
    // The upload of a slot has ended: written says whether the projector now
    // holds the slot's image and project.
    void sigUploadSlotFinished(int slot, bool written);
    // Any procedure ended (done or not; a dropped one is not done).
    void sigProcedureFinished(int type, int value, bool done);
    // An error was reported (the console line).
    void sigError(QString message);

public slots:
    void sent(QString file);
    void received(QString file);
    void error(int err);

private slots:
    void slotCancelMasking();
    void slotChangeMask(int slot, QString sObjName);
    void slotWriteMask(int slot);
    void slotSendMask(int slot);
    void slotRecvMask(int slot);
    void slotClearMask(int slot);
    void slotPlayMask();
    void slotEnterLongCmd(int enter);
    void slotExecLongCmd();
    void slotTimeoutLongCmd();
    void slotSetNetModeCmd(int mode);
    void slotClearNodes();
    void slotGetIP_AddrCmd();
    void slotSetNodeColor(NodeColorStruct nodeColor);
    void slotTimeoutCmd();

private:
    void record(const QString &call);
    void enqueue(const CmdProc &proc);
    void procNextCmdProc();
    bool isConnected() const;
    QString keyOf(const char *objectName) const;
    bool sendKeyed(const char *objectName, bool withValue, int value, int watchdogMs = 0);
    bool sendMyTcpCmd(const QString &cmd, int watchdogMs);
    void onReply(const PanelBatch &batch, const QString &reply);
    void onBatchFailed(const PanelBatch &batch, int error);
    void advance();
    bool serviceAddressUsable(const char *step);
    void exitTransfer(const char *mark);
    void putFile(const QString &path);
    void errorTcpCmd(int kind);
    void reportFailure(const QString &text);
    void failCurrent();
    void refuseStart();
    void reportError(const QString &message);
    void resetProgress();
    void showDialog();
    void closeDialog();
    void allStatesIdle();
    void finishProcedure(bool done);
    void dropQueue();
    void startUpload();
    void startDownload();
    void startDelete();
    void startPreview();
    void startSlotChange();
    void startNodeColor();
    void startExplore();
    void startClearNodes();
    void startLongCmd();
    void sendNextNodeColor();

    MaskingHost *mHost;
    PanelCommandCycle *mCycle = nullptr;
    QTftp *mTftp = nullptr;
    int mSlot = 0;
    QString mIP;
    QString mServiceIP;
    QString mSlotObjName;

    int mUploadState = 0;
    int mDownloadState = 0;
    int mPreviewState = 0;
    int mDeleteState = 0;
    int mLongCmdState = 0;
    int mSlotChangeState = 0;
    int mExploreState = 0;
    int mNodeColorState = 0;
    int mClearNodesState = 0;

    bool mCancelled = false;
    bool mTransferFailed = false; // a transfer of the running procedure failed or could not start
    QPointer<QProgressDialog> mDialog;
    QPointer<QProgressBar> mBar;
    QStringList mLongCmds;
    QTimer mLongCmdTimer;
    int mLongFirstMs = 300;
    int mLongRecheckMs = 100;
    QList<CmdProc> mQueue;
    CmdProc mCurrent;
    bool mLongCmdMode = false;
    QList<NodeColorStruct> mNodeColors;
    int mNextNodeColor = 0;
    int mCommandWatchdogMs = 8000;
    int mWriteWatchdogMs = 45000;
    int mWriteTimeout = 8000;
    int mWriteElapsed = 0;
    QTimer mWriteTimer;
    QString mRefusedLine;      // the line the projector refused in the running procedure
    quint64 mAwaited = 0;      // the batch whose reply the running procedure waits for
    bool mSendFailed = false;  // the last line could not be sent (the error is raised)

    QStringList mCalls;
    bool mForcedBusy = false;
};
