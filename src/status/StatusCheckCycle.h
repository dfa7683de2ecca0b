#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ConsoleSink;
class ProgramSettings;
class ProjectorRegistry;
class QTimer;
class ReplyPacer;
class StatusCheckHost;
class StatusCheckLink;
class StatusLine;

// The status check cycle: the staggered check of every listed projector,
// the single check of one projector, the start-up sweep, the full check of
// all connected projectors, and the replies of the program's own command
// link with the two state machines they drive. What a reply says of a
// projector goes to the registry (its model, its values); who shows it
// follows the registry.
class StatusCheckCycle : public QObject
{
    Q_OBJECT
public:
    // Where the check of one projector stands.
    enum class CheckState {
        Idle,        // never asked
        Single,      // a single check asked
        Asked,       // a check asked (staggered, discovered, or asked again after a time-out)
        Refreshing,  // "Refresh status" sent its batch
        AwaitSerial, // the start-up sweep: the next reply asks for the serial number
        Ended
    };
    // Where the status query of a tree click stands.
    enum class ClickState {
        Idle,
        Asked,
        AskedAgain // after a time-out
    };

    // The polling switch and the local address come from `settings`; its
    // console lines go to `console`, its batch progress to `statusLine`
    // (none null).
    StatusCheckCycle(ProjectorRegistry *registry, StatusCheckHost *host, StatusCheckLink *link,
                     const ProgramSettings *settings, ConsoleSink *console, StatusLine *statusLine,
                     QObject *parent = nullptr);
    ~StatusCheckCycle() override;

    // Where what the cycle learns goes.
    ProjectorRegistry *registry() const { return mRegistry; }
    void setLink(StatusCheckLink *link);

    CheckState checkState(const QString &ip) const { return mCheckState.value(ip, CheckState::Idle); }
    void setCheckState(const QString &ip, CheckState state) { mCheckState.insert(ip, state); }
    ClickState clickState() const { return mClickState; }
    // The projector last clicked in the list: its replies answer the click,
    // and it gets the longer wait before its refresh.
    QString clickedIP() const { return mClickedIP; }
    void setClickedIP(const QString &ip) { mClickedIP = ip; }

    // Asks for the check of all (reached through sigNewCheckStatus).
    void requestCheck(bool force) { emit sigNewCheckStatus(force); }
    // A projector's state asked with the check at `state`.
    void askStatus(const QString &ip, CheckState state);
    // The single check of one projector; `ended` runs once it has ended or
    // 25 × 500 ms have passed, whichever comes first (from the event loop).
    void checkStatusByIP(bool force, const QString &ip, std::function<void()> ended = {});
    // One projector per pass of the event loop, in the order of the connected
    // list: its extended polling batch (and, without a catalogue, its serial
    // number once the state is in).
    void startupStatusSweep();
    // The state queries of the full check: one listed projector after the
    // other, each over a short connection of its own.
    void startStatusCheckSweep();
    // "Refresh status" of one projector: its state first, then the polled values.
    void refreshAddressStatus(const QString &ip);
    // The status query of a click on the list's projector `ip`; `ended` runs
    // when the query has ended (or after 25 × 300 ms), from the event loop.
    // A newer click's query replaces an older one's: only the newest ends.
    void clickStatusQuery(const QString &ip, std::function<void()> ended);

    // The queries of the functions the polls read, for one projector.
    QStringList pollingAllQueries(const QString &ip) const;
    QStringList pollingExtQueries(const QString &ip) const;

    // Spacing of the staggered status check (one projector per step).
    int mStaggerMs = 3000;

    // The delays of the follow-ups, in ms (tests shorten them).
    struct Timings
    {
        int stepMs = 300;          // state end, refresh after other statuses
        int clickedMs = 1200;      // refresh of an imaging projector
        int unknownModelMs = 2200; // refresh when the model is still unknown
        int mapRefreshMs = 1200;   // re-probe of the listed projectors
        int followUpMs = 300;      // status re-query and state reset after a time-out
        int sweepConnectMs = 300;  // the full status check's connection to each projector
        int sweepReplyMs = 300;    // and its answer
        int singleWaitMs = 12500;  // the longest a single check is waited for
        int clickWaitMs = 7500;    // the longest a click's query is waited for
    };
    Timings timings;

signals:
    void sigNewCheckStatus(bool force);
    void sigNewCheckStatusByIP(bool force, QString ip);
    void sigGetStatusCmd(QString ip);
    // The clicked projector is imaging: its common settings are read again.
    void sigClickedImaging(QString ip);
    // The clicked projector did not answer its state: its signal controls
    // are off until it does.
    void sigClickedSilent();

public slots:
    void slotNewCheckStatus(bool force);
    void slotNewCheckStatusByIP(bool force, QString ip);
    void slotCheckStatus(bool force);
    // Every reply of the program's own command link.
    void slotCmdResult(QString sIP, QString sResult);
    // A command to `ip` timed out.
    void slotStatusTimedOut(QString ip);

private:
    void statusCheckMachine(const QString &ip, bool isStatus, const QString &status);
    void clickTreeMachine(const QString &ip, bool isStatus, const QString &status);
    void setClickState(ClickState state);
    // A state learnt: into the registry, which tells whoever shows it.
    void reportState(const QString &ip, const QString &status);
    void endCheckAt(const QString &ip, int ms);
    // A projector that answers again after it did not may be another one:
    // its model is asked, and once it reports another model the polled
    // values are asked with that model's keys.
    void askModelAgain(const QString &ip);
    void idleClickAt(int ms);
    void forget(const QString &ip);
    // The host's refresh of a projector, from the event loop a few at a time,
    // in the order asked.
    void refreshSoon(const QString &ip, bool forced, const QStringList &queries);

    ProjectorRegistry *mRegistry = nullptr;
    StatusCheckHost *mHost = nullptr;
    StatusCheckLink *mLink = nullptr;
    const ProgramSettings *mSettings = nullptr;
    ConsoleSink *mConsole = nullptr;
    StatusLine *mStatusLine = nullptr;
    QHash<QString, CheckState> mCheckState;
    ClickState mClickState = ClickState::Idle;
    QString mClickedIP;
    bool mReportingNoUdp = false;
    // The end of the newest click's query: its continuation and its
    // longest wait.
    std::function<void()> mClickEnded;
    QTimer *mClickWait = nullptr;
    ReplyPacer *mRefreshes = nullptr;
    // The ends of single checks waited for, per address.
    QHash<QString, QList<std::function<void()>>> mSingleEnded;
    // Projectors whose model was asked as they answered again.
    QSet<QString> mModelAsked;
};
