#pragma once

#include "customwarp/CustomWarp.h"
#include "customwarp/CustomWarpParts.h"
#include "customwarp/WarpCommandSender.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class CustomWarpItem;
class CustomWarpViewHost;

// The short command sequence a geometry view runs before an editor moves a
// warp file to or from a projector, and the group loops over the editors of
// a view.
//
// Per projector: the network service mode is switched on (when its model has
// one), the address of its file service is asked (the transfer address of
// that projector's editor), the warp memory stored in the project is set, and
// the editor then reads or writes that memory by itself. A read or a write
// first asks the projector for its network mode and switches it only when it
// is not in the service mode already; once the projector is over (done,
// failed or stopped) the mode it was found in is set again. A write sends
// nothing at all to a projector it leaves out: whether the project names a
// memory for it is known before the first command. A read of a
// projector whose memory the project does not store asks the projector which
// memory it uses, reads that one and stores it in the project with the warp. A group loop changes
// only the editor of the projector that answered: the editor the user has
// selected keeps its own memory and its own transfer address. Three
// independent steps run it: the query step (mode and address only), the read
// step and the write step. Nothing waits in place: each reply, transfer end
// or time limit moves the sequence on, one projector after the other, so
// that the commands go out in the same order as one waiting loop would send
// them.
// Each step sends one command and waits for its answer: only a reply on that
// command's connection, from the address the step waits on and naming the
// command's key moves it on. A refusal ("nack", "NA", "Unknown Command"), an
// address that is no IPv4 address, or a connection that times out ends the
// step for that projector (its value goes back to 0) and is reported on the
// console as "<kind> <WarpMain>".
//
// The two views differ only in the settings of Style.
class WarpSlotSequence : public QObject
{
    Q_OBJECT
public:
    struct Style
    {
        // Log tag and translation context of the view ("GeoMultiMain").
        QString viewName;
        // Commands go out with the projector's own prefix ("*", "&ADDRESS.")
        // instead of "op ".
        bool prefixedCommands = false;
    };
    // The time limits, changeable so that tests of silent projectors stay short.
    struct Timing
    {
        int loopWaitMs = 500;   // a projector's commands may take loopWaits x loopWaitMs
        int loopWaits = 25;
        int editorWaitMs = 500; // an editor's own read or write may take editorWaits x editorWaitMs
        int editorWaits = 20;
        int watchdogMs = 8000;  // a command's connection waits this long for its reply
    };
    struct Hooks
    {
        // The editor of a projector's address (the view's editor for an empty one).
        std::function<CustomWarpItem *(const QString &ip)> findEditor;
        // The view's own editor, when it has one outside its grid (the one
        // the warp slot query is for).
        std::function<CustomWarpItem *()> viewEditor;
        // Errors reach the console only while the view is shown.
        std::function<bool()> shown;
    };
    enum StepKind { Query = 0, Read = 1, Write = 2 };

    // What a read or a write did with one projector.
    struct Outcome
    {
        enum Result { Done, LeftOut, Failed, Stopped };
        QString ip;
        Result result = Done;
        // Why it was left out or what failed (may be empty), and what the
        // user can do about a failure.
        QString why;
        QString advice;
        // What went wrong after the transfer itself (its network mode could
        // not be set back); empty when nothing did.
        QString after;
    };

    WarpSlotSequence(CustomWarpViewHost *host, const CustomWarpParts &parts, const Style &style, const Hooks &hooks,
                     QObject *parent);
    ~WarpSlotSequence() override;

    void setTiming(const Timing &timing);
    const Timing &timing() const { return mTiming; }

    int queryStep() const { return mSteps[Query].value; }
    int readStep() const { return mSteps[Read].value; }
    int writeStep() const { return mSteps[Write].value; }
    QProgressDialog *progressDialog() const { return mProgress; }

    // Mode and transfer address of one projector for the view's editor;
    // returns at once (the address query goes out 300 ms later without a
    // network mode); queryStep() is 0 again once it is over.
    void startWarpSlotQuery(const QString &ip);

    // The reads and writes return at once and go on from the projectors'
    // replies; `then` runs when they are over (after transferEnded), and
    // report() then tells what became of each projector. One asked for while
    // another runs starts after it.
    //
    // Group read over the editors (first to last) that `whyLeftOut` lets
    // take part (it returns why a projector is left out, or nothing); with
    // readBack false it ends with the transfer addresses (and leaves the
    // projectors in the service mode for the editors' own transfers).
    void downloadWarps(const QList<QPointer<CustomWarpItem>> &editors, bool readBack,
                       const std::function<QString(const QString &ip)> &whyLeftOut = {},
                       const std::function<void()> &then = {});
    void downloadWarp(const QString &ip, const std::function<void()> &then = {});
    void uploadWarps(const QList<QPointer<CustomWarpItem>> &editors, const std::function<void()> &then = {});
    // A group write of these projectors only, each through the editor
    // findEditor gives for it; one without an editor is left out (and named).
    void uploadWarpsOf(const QStringList &ips, const std::function<void()> &then = {});
    void uploadWarp(const QString &ip, const std::function<void()> &then = {});
    // A read or a write is under way (or waits to start).
    bool running() const { return mRun.active || !mPending.isEmpty(); }
    // Runs `f` now when no read or write is under way, otherwise once the
    // last one (and its `then`) is over.
    void whenIdle(const std::function<void()> &f);
    // Each projector of the last read or write, in the order visited.
    QList<Outcome> report() const { return mRun.outcomes; }
    // The last read only asked for the transfer addresses (no warp was read).
    bool lastReadAddressesOnly() const { return mRun.kind == Read && !mRun.readBack; }

signals:
    // A read (kind Read) or a write (kind Write) of a group or of one
    // projector is over.
    void transferEnded(int kind, bool group);

public slots:
    void slotCancelWarp();
    void errorTcpCmd(CustomWarp::TcpCmdError err);

private:
    enum Command { NetMode, ModeQuery, AddressQuery, SlotSet, SlotQuery };
    struct Step
    {
        int value = 0;
        QString ip;
        int commandId = 0; // the command whose answer the step waits for
        QString key;       // that command's key
        QString function;  // and its function, as the user reads it
        Command command = NetMode;
        bool failed = false;
    };
    // The read or write under way: a group walk or one projector.
    struct Run
    {
        bool active = false;
        StepKind kind = Read;
        bool group = false;
        bool readBack = false;
        QList<QPointer<CustomWarpItem>> editors; // the group's walk
        QString single;                          // the one projector
        int next = 0;
        QStringList visited;
        std::function<QString(const QString &ip)> whyLeftOut;
        std::function<void()> then;
        QString ip; // the projector in progress
        QPointer<CustomWarpItem> editor; // its editor, once it reads or writes
        int askedSlot = 0;               // the memory it named when asked (none stored)
        int modeFound = 0;               // its network mode when asked (normal when it would not say)
        int modeToRestore = -1;          // the mode to set again once it is over; -1: not switched
        bool restoring = false;          // that command is on its way
        Outcome held;                    // the projector's outcome meanwhile
        QMetaObject::Connection editorEnd;
        QList<Outcome> outcomes;
    };

    QString logTag() const;
    QString tr2(const char *text) const;
    int finalValue(StepKind kind) const { return kind == Read ? 5 : kind == Write ? 4 : 0; }
    // The step value while a projector's network mode is set back.
    static constexpr int kModeBack = 6;
    // A read of warps or a write sets the projector's network mode back
    // once it is over; the address-only read does not.
    bool setsModeBack() const { return mRun.kind == Write || mRun.readBack; }
    // Why a write leaves a projector out before sending it anything, or nothing.
    QString whyNotWritten(const QString &ip) const;
    // The network mode answered is taken; the service mode is switched on
    // when the projector is not in it.
    void takeMode(StepKind kind, const QString &ip, const QString &value);
    bool inProgress(StepKind kind) const;
    // Sends a command of the sequence for a step on a connection of its
    // own; the step then waits for its answer. An empty address or command
    // line ("IP Empty") fails the step.
    bool sendStep(StepKind kind, Command command, const QString &ip, int value = 0);
    void onReply(int commandId, const QString &leading, const QString &key, const QString &sIP,
                 const QString &sResult);
    void onEnding(int commandId, int iIdx, int iTotal, int iErr, const QString &sMsg);
    // The step that waits for the answer to a command.
    bool awaiting(int commandId, StepKind *kind) const;
    // The step ends for its projector as a failure; `why` says what failed.
    void fail(StepKind kind, const QString &why, const QString &advice = QString());
    void advance(StepKind kind, const QString &ip, const QString &value);
    // Takes the address answer for the editor; false when the answer is no
    // address.
    bool takeTransferAddress(CustomWarpItem *editor, const QString &value);

    static Run makeRun(StepKind kind, bool readBack, const std::function<void()> &then);
    // The read or write: queued while another runs, then started.
    void startRun(Run run);
    // Goes on with the next projector of the run, or ends it.
    void proceed();
    // One projector: its first command; false when it is left out.
    bool startProjector(const QString &ip);
    // The editor's own read or write of the slot; the projector ends with it.
    void runEditor(StepKind kind, CustomWarpItem *editor, CustomWarp::WarpSlot slot);
    void onEditorEnded(const QString &sequence, bool ok);
    void onDeadline();
    static QString noAnswerAdvice();
    static QString editorGone();
    // The projector in progress is over: its network mode is set back when
    // the run switched it, then the run goes on.
    void endProjector(Outcome::Result result, const QString &why = QString(), const QString &advice = QString());
    void finishProjector(const Outcome &outcome);
    void endRun();
    void note(const QString &text);
    void showProgress();
    void closeProgress();

    CustomWarpViewHost *mHost;
    CustomWarpParts mParts;
    Style mStyle;
    Hooks mHooks;
    Timing mTiming;
    WarpCommandSender mSender{299};
    Step mSteps[3];
    bool mCancelled = false;
    int mNextCommandId = 1;
    Run mRun;
    QList<Run> mPending;
    QList<std::function<void()>> mWhenIdle;
    QTimer *mDeadline = nullptr;
    QPointer<QProgressDialog> mProgress;
    QPointer<QProgressBar> mProgressBar;
};
