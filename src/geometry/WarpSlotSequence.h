#pragma once

#include "customwarp/CustomWarp.h"
#include "customwarp/WarpCommandSender.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QString>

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
// the editor then reads or writes that memory by itself. A group loop changes
// only the editor of the projector that answered: the editor the user has
// selected keeps its own memory and its own transfer address. Three
// independent steps run it: the query step (mode and address only), the read
// step and the write step.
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
        // A read without a memory stored in the project asks the projector
        // which memory it uses and reads that one (else it reads nothing).
        bool queryUnstoredSlot = false;
    };
    // The waits, changeable so that tests of silent projectors stay short.
    struct Timing
    {
        int loopWaitMs = 500;   // a group loop checks its step this often ...
        int loopWaits = 25;     // ... at most this many times per projector
        int editorWaitMs = 500; // the wait for an editor's own read or write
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

    WarpSlotSequence(CustomWarpViewHost *host, const Style &style, const Hooks &hooks, QObject *parent);
    ~WarpSlotSequence() override;

    void setTiming(const Timing &timing);
    const Timing &timing() const { return mTiming; }

    int queryStep() const { return mSteps[Query].value; }
    int readStep() const { return mSteps[Read].value; }
    int writeStep() const { return mSteps[Write].value; }
    QProgressDialog *progressDialog() const { return mProgress; }

    // Mode and transfer address of one projector for the view's editor;
    // returns at once (the address query goes out 300 ms later without a
    // network mode).
    void startWarpSlotQuery(const QString &ip);
    // Group read over the editors (first to last) that `takesPart` accepts;
    // with readBack false it ends with the transfer addresses.
    void downloadWarps(const QList<QPointer<CustomWarpItem>> &editors, bool readBack,
                       const std::function<bool(const QString &ip)> &takesPart = {});
    void downloadWarp(const QString &ip);
    void uploadWarps(const QList<QPointer<CustomWarpItem>> &editors);
    void uploadWarp(const QString &ip);

public slots:
    void slotCancelWarp();
    void errorTcpCmd(CustomWarp::TcpCmdError err);

private:
    struct Step
    {
        int value = 0;
        QString ip;
        int commandId = 0; // the command whose answer the step waits for
        QString key;       // that command's key
        bool failed = false;
    };
    enum Command { NetMode, AddressQuery, SlotSet, SlotQuery };

    QString logTag() const;
    QString tr2(const char *text) const;
    int finalValue(StepKind kind) const { return kind == Read ? 5 : kind == Write ? 4 : 0; }
    bool inProgress(StepKind kind) const;
    // Sends a command of the sequence for a step on a connection of its
    // own; the step then waits for its answer. An empty address or command
    // line ("IP Empty") ends the step.
    bool sendStep(StepKind kind, Command command, const QString &ip, int value = 0);
    void onReply(int commandId, const QString &leading, const QString &key, const QString &sIP,
                 const QString &sResult);
    void onEnding(int commandId, int iIdx, int iTotal, int iErr, const QString &sMsg);
    // The step that waits for the answer to a command.
    bool awaiting(int commandId, StepKind *kind) const;
    void fail(StepKind kind);
    void advance(StepKind kind, const QString &ip, const QString &value);
    // Takes the address answer for the editor; false when the answer is no
    // address.
    bool takeTransferAddress(CustomWarpItem *editor, const QString &value);
    // The editor's own read or write of the slot, waited for.
    void runEditor(StepKind kind, CustomWarpItem *editor, CustomWarp::WarpSlot slot);
    // One projector: starts its step and waits for it; false when the
    // projector has no warp memory (it is left out).
    bool runProjector(StepKind kind, const QString &ip);
    void runGroup(StepKind kind, const QList<QPointer<CustomWarpItem>> &editors,
                  const std::function<bool(const QString &ip)> &takesPart);
    void note(const QString &text);
    void showProgress();
    void closeProgress();

    CustomWarpViewHost *mHost;
    Style mStyle;
    Hooks mHooks;
    Timing mTiming;
    WarpCommandSender mSender{299};
    Step mSteps[3];
    bool mReadBack = false;
    bool mCancelled = false;
    int mNextCommandId = 1;
    QPointer<QProgressDialog> mProgress;
    QPointer<QProgressBar> mProgressBar;
};
