#pragma once

#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarp.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QString>

#include <functional>

class QTftp;
class QWidget;

// What the custom warp editor's projector link needs of the editor and of the
// main window. Every entry may be left empty.
struct CustomWarpLinkHost
{
    // Catalogue: function name in brackets of a widget key ("(Custom Warp Send)").
    std::function<QString(const QString &objectName)> functionOf;
    // OP key of a function name (without brackets) for an address; empty when none.
    std::function<QString(const QString &function, const QString &ip)> opOf;
    // "Value" column of the catalogue row of a function name for an address.
    std::function<QString(const QString &ip, const QString &function)> catalogueValue;
    std::function<int(const QString &ip)> smoothPicture; // -1 when the model has none
    std::function<QString(const QString &ip)> modelName;
    // Main window's log view and status line.
    std::function<void(const QString &text)> log;
    std::function<void(const QString &text)> status;
    // The editor: write its warp text / its SurfaceMesh (without the DCT
    // texts) for a slot to a path; open a received file; store its mesh in the
    // project; its node selection; select one node; the grab-point line of a
    // selection.
    std::function<bool(int slot, const QString &path)> writeWarpText;
    std::function<bool(int slot, const QString &path)> writeWarpXml;
    std::function<void(const QString &path)> openReceivedFile;
    std::function<void()> saveToProject;
    std::function<QList<int>()> selection;
    std::function<void(int node)> selectNode;
    std::function<QString(const QList<int> &selection)> grabPointLine;
    // Why the editor could not make the warp file it was asked for.
    std::function<QString()> warpError;
    // Parent of the transfer progress dialog (the main window).
    std::function<QWidget *()> dialogParent;
};

// The projector side of one custom warp editor: its commands (warp memories,
// long command, colours, grid, grab point) and the five transfer sequences
// (send, play, receive, clear, long command), each a small state machine
// advanced by the reply to the command it sent and by TFTP completions.
//
// Every command goes out on a connection of its own, and its reply comes
// back tagged with the command: a sequence moves on only on the reply to the
// command it waits for. A refusal ("nack", "NA", "Unknown Command") or a
// time-out ends that sequence as a failure, like a TFTP error: the projector's
// mode is closed with 0, the states go to 0, the controls come back and
// nothing is saved.
class CustomWarpLink : public QObject
{
    Q_OBJECT
public:
    // Widget keys of the commands, as the caption table names them.
    static const char KeyNodeColor[], KeyNodeBorder[], KeySelectedNode[], KeySelectedBorder[], KeyLineColor[],
        KeyMemory[], KeyReset[], KeyWrite[], KeyClear[], KeySend[], KeyReceive[], KeyPlay[], KeyLongSend[],
        KeyLongExe[];

    explicit CustomWarpLink(const CustomWarpLinkHost &host, QObject *parent = nullptr);
    ~CustomWarpLink() override;

    // The projector: command address and port, transfer address, command
    // prefix (for the grid command), chip text and DCT version.
    void setProjector(const QString &ip, int port, const QString &transferIP, const QString &leading,
                      const QString &iChip, int dctVersion);
    QString projectorIP() const { return mProjIP; }
    void setWarpSlot(CustomWarp::WarpSlot slot) { mWarpSlot = slot; }
    CustomWarp::WarpSlot warpSlot() const { return mWarpSlot; }
    void setSlotObjName(const QString &name) { mSlotObjName = name; }
    QTftp *tftp() const { return mTftp; }
    QProgressDialog *progressDialog() const { return mProgress; }

    // Grab-point lines: the control grid's nodes row by row, and the 33 x 33
    // lattice form where only control nodes are listed (control columns and
    // rows given as lattice indexes).
    static QString makeGrabPointCmd(int columns, int rows, const QList<int> &selection);
    static QString generateLongCmd472(const QList<int> &controlColumns, const QList<int> &controlRows,
                                      const QList<int> &selection);
    // Writes text to path as it stands (no line end added).
    static bool writeTextFile(const QString &path, const QString &text);

    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port);

    int uploadState() const { return UploadWarpState; }
    int downloadState() const { return DownloadWarpState; }
    int playState() const { return PlayWarpState; }
    int longCmdState() const { return LongCmdState; }
    int deleteState() const { return DeleteWarpState; }
    // A play waits for the sequence under way (it starts when that ends).
    bool playWaiting() const { return mPlayAfter; }
    bool downError() const { return mDownError; }
    // What made the last failed sequence fail, as the user reads it: the
    // step and what happened ("The projector did not answer the \"Custom
    // Warp Write\" command."); empty after a sequence that did not fail.
    QString failure() const { return mFailure; }
    // What the user can do about that failure; empty when nothing is to be done.
    QString failureAdvice() const { return mFailureAdvice; }
    // The last sequence ended by Cancel.
    bool stoppedByUser() const { return mStopped; }
    QList<int> lastGrabbedNodes() const { return mLastGrabbedNodes; }

public slots:
    // Commands of the table; each sends at once.
    void slotNodeColor(QColor color);
    void slotNodeBorder(QColor color);
    void slotSelectedNode(QColor color);
    void slotSelectedBorder(QColor color);
    void slotLineColor(QColor color);
    void slotChangeWarpCmd(int slot, QString sObjName);
    void slotResetWarpCmd();
    void slotWriteWarpCmd(int slot);
    void slotClearWarpCmd(int slot);
    void slotSendWarpCmd(int slot);
    void slotRecvWarpCmd(int slot);
    void slotPlayWarpCmd();
    void slotSendLongCmd(int flag);
    void slotExeLongCmd();
    void setWarpGridCmd(int index);

    void slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile);
    void slotGrapPoint();

    // Sequence starts.
    void slotUploadWarpFile(CustomWarp::WarpSlot slot);
    void slotPlayWarpFile();
    void slotDownloadWarpProject(CustomWarp::WarpSlot slot);
    void slotDeleteWarpFile(CustomWarp::WarpSlot slot);
    void slotCancelWarp();

    void errorTcpCmd(CustomWarp::TcpCmdError err);
    void reportWarpError(const QString &text);

signals:
    void sigSendWarpCmd(int slot);
    void sigWriteWarpCmd(int slot);
    void sigClearWarpCmd(int slot);
    void sigChangeWarpCmd(int slot, QString sObjName);
    void sigResetWarpCmd();
    void sigRecvWarpCmd(int slot);
    void sigPlayWarpCmd();
    void sigSendLongCmd(int flag);
    void sigExeLongCmd();
    void sigEnableWarpControls(bool enabled);
    // Whether the projector's memory lacks edits of the editor's warp: true
    // once a warp that differs from what the memory holds is played, false
    // once the warp is written or read back.
    void sigSetNeedWrite(bool write);
    // The slot's mesh is to be loaded from the project (a memory change).
    void sigOpenFromProject();
    // A sequence ended: ok, or failed.
    void sigSequenceFinished(QString sequence, bool ok);

private slots:
    void sent(QString file);
    void received(QString file);
    void error(int err);

private:
    enum Sequence { None, Send, Play, Receive, Clear, LongCmd };

    void slotCmdResult(int commandId, const QString &sIP, const QString &sResult);
    void commandFailed(int commandId, CustomWarp::TcpCmdError err);
    // Ends a sequence as failed; `why` says what failed (by default what
    // the error means for the command the sequence waited for).
    void failSequence(Sequence seq, CustomWarp::TcpCmdError err, const QString &why = QString());
    // The answer (or the failure) of a failed sequence's close: the sequence
    // ends now. False for any other command.
    bool endClosedSequence(int commandId);
    void setFailure(const QString &why, const QString &advice);
    // The function a widget key stands for, as the user reads it.
    QString stepName(const char *key) const;
    void abandonUnwritten(Sequence seq);
    // Sends a command of the table; the sequence that waits for its reply is
    // remembered. False (and "Command Error") when the function has no key.
    // OP key of a command's widget key for the editor's projector; empty when none.
    QString opOfKey(const char *key) const;
    bool sendKeyed(const char *key, bool withValue, int value, Sequence seq);
    bool sendKeyedLine(const QString &ip, const QString &cmd, int port, Sequence seq);
    void emitFor(Sequence seq, const std::function<void()> &emitter);
    void sendColor(const char *key, const QColor &color);

    void onSendReply();
    void onPlayReply();
    void onReceiveReply();
    void onLongReply();
    void onClearReply();
    void startLongCommand();
    void receiveFailure(const QString &file);
    bool checkWarpFile(const QString &file);
    bool checkProjectFile(const QString &file);
    void allStatesIdle();
    void showProgress();
    void closeProgress();
    void resetProgress();
    void putFile(const QString &path);
    void getFile(const QString &remote);
    // A new sequence: the file transfers still under way belong to the one
    // before, and their ends are passed over.
    void newRun() { ++mRun; }
    // The transfer that just ended (sent, received or failed) belongs to the
    // running sequence.
    bool endedTransferIsOurs();
    bool is472() const { return mIChip.contains(QLatin1String("472")); }
    bool slowPlayModel() const;
    void finish(Sequence seq, bool ok);
    // Every end of a sequence: what the memory now holds, then the signal.
    void sequenceEnded(Sequence seq, bool ok);
    // A play asked for while another sequence ran starts now.
    void playIfAsked();

    CustomWarpLinkHost mHost;
    QString mProjIP;
    QString mTransferIP;
    QString mLeading = QStringLiteral("op ");
    QString mIChip;
    int mTcpPort = Defaults::CommandPort;
    int mDctVersion = 0;
    CustomWarp::WarpSlot mWarpSlot = CustomWarp::SlotOff;
    QString mSlotObjName;

    int UploadWarpState = 0;
    int DownloadWarpState = 0;
    int PlayWarpState = 0;
    int LongCmdState = 0;
    int DeleteWarpState = 0;
    bool mCancelWarp = false;
    bool mDownError = false;
    int mDownRetry = 0;
    QList<int> mLastGrabbedNodes;

    // The command each sequence waits for (0: none) and the sequence of each
    // command in flight.
    int mNextCommandId = 1;
    int mAwaited[6] = {0, 0, 0, 0, 0, 0};
    QString mAwaitedStep[6]; // the function of the command each sequence waits for
    Sequence mSendingFor = None;
    // A failed sequence whose mode close is on its way: it ends (and says
    // so) once the projector has answered that close or failed to.
    int mClosingId = 0;
    Sequence mClosingSeq = None;
    CustomWarp::TcpCmdError mClosingError = CustomWarp::Others;
    bool mSendingClose = false;
    bool mTransferFailed = false; // a file transfer of the running sequence failed
    QString mFailure;
    QString mFailureAdvice;
    // What each warp memory holds as far as this editor knows (a sum of the
    // warp text written into it or read from it), and the sum of the warp
    // text a running send writes.
    QHash<int, QByteArray> mHeld;
    QByteArray mSendingSum;
    bool mStopped = false;

    QTftp *mTftp = nullptr;
    // The client runs the transfers one after the other and ends each with
    // one signal (sent, received or error): each transfer started, oldest
    // first, with the sequence run it was started for. A play still sending
    // its warp text when a write starts would otherwise have its end taken
    // for the write's own file.
    QList<quint64> mTransfers;
    quint64 mRun = 0;
    // A play asked for while a write or read runs: it follows that one.
    bool mPlayAfter = false;
    QPointer<QProgressDialog> mProgress;
    QPointer<QProgressBar> mProgressBar;
};
