// The real main window against a wall of 99 simulated projectors on loopback.
// Prints: the worst event-loop stall (lateness of a 5 ms timer) in each phase
// over its rounds, with the 99th percentile of the timer's lateness,
// the time from the first probe until all 99 projectors are in the tree, the
// peak resident memory, and the time to the first painted frame against a
// bare QMainWindow measured in the same run, and the time the layout editor
// of a 99-projector wall takes to its first frame.
// Each figure is printed beside its goal ("holds" or "MISSES"); goals are
// never asserted, as timings depend on the machine and its load.
// Start-up is measured twice: whole processes (the real program and a bare
// QMainWindow program started side by side, each from its start until its
// first frame is painted, libraries, platform plugin and fonts included) and
// inside this process (from `new MainWindow` to its first paint event).
//
// It runs on a virtual X display of its own (Xvfb), so that windows are
// really drawn and shown, as a user sees them; "--offscreen" keeps the
// platform the environment names (offscreen in the test suite). The stalls
// after the first frame are measured from the end of that frame on: the
// worst in the first 200 ms and after them, each with the time it happened,
// and on X also the latency of input (a message sent to the window through
// the X server every 5 ms, see InputPing.h). Their reference is a bare
// QMainWindow in its first second after its own first frame, in the same run.
// "--stalls" measures the stalls only; "--trace" also lists every stall of
// 20 ms or more in the first seconds after the first frame, each with the
// event dispatches that ran in it (what received which event, for how long)
// and the events sent inside them that took 1 ms or more.
// "--server-reference" first measures how long the display server takes in
// a first frame of the main window's size (a bare window repainted right
// after it waits that long); it warms the server up, so it is left out
// unless asked for.
#include "InputPing.h"
#include "ProgramFolders.h"
#include "ShippedCatalogues.h"
#include "SimProcess.h"
#include "VirtualDisplay.h"

#include "app/startup.h"
#include "layout/LayoutEditor.h"
#include "layout/LayoutEditorProjWidget.h"
#include "discovery/netLocalInfo.h"
#include "discovery/ProjectorDiscovery.h"
#include "mainwindow/mainwindow.h"
#include "projectors/ProjectorTreeWidget.h"
#include "widgets/MyTreeIP.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMetaEnum>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kProjectors = 99;

// A 5 ms timer; its worst lateness is the longest time the event loop was
// busy with something else. Every lateness is kept with the time its tick
// came, so that a high percentile tells a lone spike (the machine was busy
// elsewhere) from stalls that come again and again, and a stall can be
// placed in time (CLOCK_MONOTONIC, as a profiler's clock).
class StallMeter : public QObject
{
public:
    struct Tick
    {
        qint64 endNs;  // when the late tick came: the stall ended then
        double lateMs; // the stall: how much later than 5 ms after the one before
    };

    StallMeter()
    {
        mTimer.setTimerType(Qt::PreciseTimer);
        mTimer.setInterval(5);
        connect(&mTimer, &QTimer::timeout, this, [this] {
            const qint64 now = monotonicNs();
            const double late = (now - mLast) / 1e6 - 5.0;
            mLast = now;
            mTicks.push_back({now, late});
            if (late > mWorst) {
                mWorst = late;
                mWorstEndNs = now;
            }
            if (onTick)
                onTick();
        });
    }
    void start()
    {
        mWorst = 0;
        mWorstEndNs = 0;
        mTicks.clear();
        mLast = monotonicNs();
        mTimer.start();
    }
    double worst() const { return mWorst; }
    // The lateness that `fraction` of the ticks stayed below.
    double percentile(double fraction) const
    {
        if (mTicks.empty())
            return 0;
        std::vector<double> s;
        for (const Tick &t : mTicks)
            s.push_back(t.lateMs);
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, size_t(fraction * (s.size() - 1) + 0.5))];
    }
    // When the worst stall ended (CLOCK_MONOTONIC seconds), to find it in a profile.
    double worstEnd() const { return mWorstEndNs / 1e9; }
    const std::vector<Tick> &ticks() const { return mTicks; }
    std::function<void()> onTick;

private:
    QTimer mTimer;
    qint64 mLast = 0;
    double mWorst = 0;
    qint64 mWorstEndNs = 0;
    std::vector<Tick> mTicks;
};

// The worst of a series of delays that ended in [fromNs, toNs): how long,
// and when it began and ended, in milliseconds after `originNs`.
struct WorstDelay
{
    double ms = -1;
    double beganMs = 0;
    double endedMs = 0;
    void consider(qint64 endNs, double delayMs, qint64 originNs)
    {
        if (delayMs > ms) {
            ms = delayMs;
            endedMs = (endNs - originNs) / 1e6;
            beganMs = endedMs - delayMs;
        }
    }
    QString text() const
    {
        if (ms < 0)
            return QStringLiteral("  n/a");
        return QStringLiteral("%1 ms (from +%2 to +%3 ms)")
            .arg(ms, 5, 'f', 1)
            .arg(beganMs, 0, 'f', 0)
            .arg(endedMs, 0, 'f', 0);
    }
};

// The stalls after a window's first frame, split at `splitMs` by when they
// began: the timer's worst lateness and, on X, the worst input latency.
struct AfterFrame
{
    WorstDelay stallEarly, stallLate, pingEarly, pingLate;
    std::vector<StallMeter::Tick> longStalls; // 20 ms or more, for --trace
    void take(const StallMeter &meter, const std::vector<InputPing::Sample> &pings, qint64 frameNs,
              double splitMs)
    {
        const qint64 split = frameNs + qint64(splitMs * 1e6);
        for (const StallMeter::Tick &t : meter.ticks()) {
            const qint64 began = t.endNs - qint64(t.lateMs * 1e6);
            (began < split ? stallEarly : stallLate).consider(t.endNs, t.lateMs, frameNs);
            if (t.lateMs >= 20)
                longStalls.push_back(t);
        }
        for (const InputPing::Sample &p : pings) {
            const qint64 handled = p.sentNs + qint64(p.latencyMs * 1e6);
            (p.sentNs < split ? pingEarly : pingLate).consider(handled, p.latencyMs, frameNs);
        }
    }
    double worstStall() const { return std::max(stallEarly.ms, stallLate.ms); }
    double worstPing() const { return std::max(pingEarly.ms, pingLate.ms); }
};

// The stalls of one phase over its rounds: the worst of each round and the
// 99th percentile of every tick's lateness in all of them.
struct PhaseStalls
{
    std::vector<double> worstPerRound;
    std::vector<double> p99PerRound;
    double worstEnd = 0;
    void add(const StallMeter &m)
    {
        if (worstPerRound.empty() || m.worst() > worst())
            worstEnd = m.worstEnd();
        worstPerRound.push_back(m.worst());
        p99PerRound.push_back(m.percentile(0.99));
    }
    double worst() const
    {
        return worstPerRound.empty() ? -1 : *std::max_element(worstPerRound.begin(), worstPerRound.end());
    }
    double p99() const { return p99PerRound.empty() ? -1 : *std::max_element(p99PerRound.begin(), p99PerRound.end()); }
    void print(const char *name) const
    {
        QString rounds;
        for (double w : worstPerRound)
            rounds += QString::number(w, 'f', 1) + QLatin1Char(' ');
        std::printf("worst stall, %-21s: %5.1f ms, p99 %4.1f ms (round worsts: %s)  goal < 50 ms: %s\n", name,
                    worst(), p99(), qPrintable(rounds.trimmed()), worst() < 50 ? "holds" : "MISSES");
    }
};

// Lets the event loop run until the condition holds or the time is up.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done();
}

void runFor(int ms)
{
    runUntil([] { return false; }, ms);
}

// The application, timing each dispatch the event loop makes (an event and
// all it sends on before control is back in the loop): the end of the
// dispatch that painted a frame is when the frame is done, and with --trace
// the long ones are kept, to name the work that held the loop.
class TimedApplication : public QApplication
{
public:
    struct Dispatch
    {
        qint64 beganNs;
        double ms;
        QString what;
    };

    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *e) override
    {
        if (mDepth > 0) {
            // Inside a dispatch: with --trace, the nested events that took
            // 1 ms or more are kept too, to name the part of a long one.
            const qint64 began = trace ? monotonicNs() : 0;
            const bool tracing = trace && began < traceUntilNs;
            const char *className = tracing ? receiver->metaObject()->className() : "";
            const QString name = tracing ? receiver->objectName() : QString();
            const QEvent::Type type = e->type();
            const int depth = mDepth;
            ++mDepth;
            const bool r = QApplication::notify(receiver, e);
            --mDepth;
            if (tracing) {
                const double ms = (monotonicNs() - began) / 1e6;
                if (ms >= 1) {
                    const char *typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
                    nested.push_back({began, ms,
                                      QStringLiteral("%1%2 to %3 \"%4\"")
                                          .arg(QString(depth * 2, QLatin1Char(' ')),
                                               typeName ? QLatin1String(typeName) : QString::number(int(type)),
                                               QLatin1String(className), name)});
                }
            }
            return r;
        }
        // The receiver may be gone when the dispatch ends: what it was is taken first.
        const char *className = receiver->metaObject()->className();
        const QObject *parent = receiver->parent();
        const char *parentClass = parent ? parent->metaObject()->className() : "";
        const QEvent::Type type = e->type();
        const qint64 began = monotonicNs();
        const bool tracing = trace && began < traceUntilNs;
        QString name = tracing ? receiver->objectName() : QString();
        ++mDepth;
        const bool r = QApplication::notify(receiver, e);
        --mDepth;
        const double ms = (monotonicNs() - began) / 1e6;
        if (tracing) {
            const char *typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            dispatches.push_back(
                {began, ms,
                 QStringLiteral("%1 to %2 \"%3\" (in %4)")
                     .arg(typeName ? QLatin1String(typeName) : QString::number(int(type)), QLatin1String(className),
                          name, QLatin1String(parentClass))});
        }
        if (afterDispatch) {
            const std::function<void()> f = std::move(afterDispatch);
            afterDispatch = nullptr;
            f();
        }
        return r;
    }

    static TimedApplication *instance() { return static_cast<TimedApplication *>(qApp); }

    // With `trace`, every dispatch that begins before `traceUntilNs` is kept.
    bool trace = false;
    qint64 traceUntilNs = std::numeric_limits<qint64>::max();
    std::vector<Dispatch> dispatches;
    // Events sent inside a dispatch that took 1 ms or more, indented by depth.
    std::vector<Dispatch> nested;
    // Runs once at the end of the dispatch under way.
    std::function<void()> afterDispatch;

private:
    int mDepth = 0;
};

// Milliseconds from the start of `make` until the window it made got its
// first paint event; when that frame is done (the dispatch that painted it
// ended), `onFrameEnd` runs.
class FirstPaint : public QObject
{
public:
    double measure(const std::function<QWidget *()> &make, QWidget **made)
    {
        mPainted = false;
        mFrameEndNs = 0;
        mClock.start();
        qApp->installEventFilter(this);
        mWindow = make();
        mWindow->show();
        runUntil([this] { return mFrameEndNs != 0; }, 30000);
        qApp->removeEventFilter(this);
        *made = mWindow;
        return mMs;
    }
    // When the first frame was done (CLOCK_MONOTONIC ns), or 0.
    qint64 frameEndNs() const { return mFrameEndNs; }
    std::function<void()> onFrameEnd;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!mPainted && e->type() == QEvent::Paint && o == mWindow) {
            mPainted = true;
            mMs = mClock.nsecsElapsed() / 1e6;
            TimedApplication::instance()->afterDispatch = [this] {
                mFrameEndNs = monotonicNs();
                if (onFrameEnd)
                    onFrameEnd();
            };
        }
        return false;
    }

private:
    QElapsedTimer mClock;
    QWidget *mWindow = nullptr;
    bool mPainted = false;
    double mMs = 0;
    qint64 mFrameEndNs = 0;
};

int listedProjectors(MainWindow *w)
{
    if (!w->projectorTree())
        return 0;
    int n = 0;
    for (QTreeWidgetItemIterator it(w->projectorTree()->treeView()); *it; ++it)
        n += (*it)->parent() && (*it)->text(1).startsWith(QLatin1String("127.0.0."));
    return n;
}

QAbstractButton *buttonByText(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        QString t = b->text();
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (t == text && b->isVisible())
            return b;
    }
    return nullptr;
}

long peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The environment of a program started in folders of its own below `root`.
QProcessEnvironment programEnvironment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList dirs = {QStringLiteral("tmp"), QStringLiteral("pub"), QStringLiteral("xdg-data"),
                              QStringLiteral("xdg-config")};
    for (const QString &d : dirs)
        QDir().mkpath(root + QLatin1Char('/') + d);
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("PUBLIC"), root + QStringLiteral("/pub"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/xdg-data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/xdg-config"));
    return env;
}

// Starts a program with BEAMDESK_EXIT_AT_FIRST_FRAME=1 in folders of its own
// and returns the milliseconds from its start until it reported its first
// painted frame ("first-frame NS" on the same monotonic clock), or -1.
double processFirstFrameMs(const QString &program, const QString &root)
{
    QProcessEnvironment env = programEnvironment(root);
    env.insert(QStringLiteral("BEAMDESK_EXIT_AT_FIRST_FRAME"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const qint64 startNs = qint64(start.tv_sec) * 1000000000LL + start.tv_nsec;
    p.start(program, QStringList());
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first-frame "))
            return (line.mid(12).trimmed().toLongLong() - startNs) / 1e6;
    }
    return -1;
}

// Starts a program in folders of its own and returns its resident memory
// (MB) three seconds later, or -1; the program is ended then.
double residentAfterStartMb(const QString &program, const QString &root)
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment(root));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, QStringList());
    if (!p.waitForStarted(10000))
        return -1;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000 && p.state() == QProcess::Running)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    double mb = -1;
    QFile f(QStringLiteral("/proc/%1/status").arg(p.processId()));
    if (p.state() == QProcess::Running && f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                mb = line.mid(6).trimmed().split(' ').value(0).toLong() / 1024.0;
    }
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return mb;
}

// "holds" or "misses" for a figure against its goal.
const char *verdict(bool holds)
{
    return holds ? "holds" : "MISSES";
}

struct Runs
{
    std::vector<double> ms;
    double best() const { return ms.empty() ? -1 : *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        if (ms.empty())
            return -1;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    }
};

// Ends the virtual display after the application that drew on it.
struct DisplayGuard
{
    ~DisplayGuard() { stopXvfb(); }
};

// The display server's own delay after a first frame: a bare QMainWindow
// as large as the main window is repainted right after its first frame,
// and the repaint waits until the server has taken that frame in (so does
// anything else that asks the server while it is busy: the pointer's place,
// a window's state). Milliseconds, or -1.
double serverFirstFrameWaitMs(const QRect &geometry)
{
    QMainWindow window;
    window.setGeometry(geometry);
    double waited = -1;
    FirstPaint frame;
    frame.onFrameEnd = [&] {
        const qint64 began = monotonicNs();
        window.repaint();
        waited = (monotonicNs() - began) / 1e6;
    };
    QWidget *made = nullptr;
    frame.measure([&]() -> QWidget * { return &window; }, &made);
    return waited;
}

// Prints the stalls after a window's first frame against the reference.
void printAfterFrame(const char *name, const AfterFrame &f, const AfterFrame &ref, bool pinged, double serverWaitMs)
{
    std::printf("%s, stalls that began in the first 200 ms after the first frame:\n", name);
    std::printf("  worst stall   : %s   goal < 50 ms: %s\n", qPrintable(f.stallEarly.text()),
                verdict(f.stallEarly.ms < 50));
    if (pinged)
        std::printf("  input latency : %s   goal < 50 ms: %s\n", qPrintable(f.pingEarly.text()),
                    verdict(f.pingEarly.ms < 50));
    std::printf("%s, stalls that began 200 ms or more after the first frame:\n", name);
    std::printf("  worst stall   : %s   goal < 50 ms: %s\n", qPrintable(f.stallLate.text()),
                verdict(f.stallLate.ms < 50));
    if (pinged)
        std::printf("  input latency : %s   goal < 50 ms: %s\n", qPrintable(f.pingLate.text()),
                    verdict(f.pingLate.ms < 50));
    const double refStall = ref.worstStall();
    const double refPing = ref.worstPing();
    std::printf("  reference, bare QMainWindow in its first second after its first frame: worst stall %.1f ms",
                refStall);
    if (pinged)
        std::printf(", input latency %.1f ms", refPing);
    // A reference below the timer's own step (1 ms) gives no ratio.
    std::printf("\n  ratio main/bare: worst stall %.1f", refStall >= 1 ? f.worstStall() / refStall : -1.0);
    if (pinged)
        std::printf(", input latency %.1f", refPing >= 1 ? f.worstPing() / refPing : -1.0);
    std::printf("\n");
    if (serverWaitMs >= 0)
        std::printf("  display server: a bare window of the same size, repainted right after its first frame, waited"
                    " %.1f ms;\n  ratio main's early worst stall / that wait: %.2f\n",
                    serverWaitMs, serverWaitMs > 0 ? f.stallEarly.ms / serverWaitMs : -1.0);
}

// Every stall of 20 ms or more in the first `windowMs` after the first
// frame, each with the dispatches that ran in it (grouped by what they
// were, the longest first) and the time no dispatch accounts for (the
// event loop's own work: reading the X connection, polling, timers).
void printTrace(const AfterFrame &f, const std::vector<TimedApplication::Dispatch> &dispatches,
                const std::vector<TimedApplication::Dispatch> &nested, qint64 frameNs, double windowMs)
{
    const qint64 until = frameNs + qint64(windowMs * 1e6);
    std::printf("first frame done at monotonic %.3f s\n", frameNs / 1e9);
    std::printf("stalls of 20 ms or more in the first %.0f ms after the first frame, and what ran in them:\n",
                windowMs);
    for (const StallMeter::Tick &t : f.longStalls) {
        if (t.endNs >= until)
            continue;
        const qint64 from = t.endNs - qint64(t.lateMs * 1e6);
        std::printf("  %6.1f ms from +%.0f to +%.0f ms\n", t.lateMs, (from - frameNs) / 1e6, (t.endNs - frameNs) / 1e6);
        struct Group
        {
            int count = 0;
            double ms = 0;
        };
        std::map<QString, Group> groups;
        double inDispatches = 0;
        for (const TimedApplication::Dispatch &d : dispatches) {
            const qint64 end = d.beganNs + qint64(d.ms * 1e6);
            const qint64 a = std::max(from, d.beganNs), b = std::min(t.endNs, end);
            if (b <= a)
                continue;
            Group &g = groups[d.what];
            ++g.count;
            g.ms += (b - a) / 1e6;
            inDispatches += (b - a) / 1e6;
        }
        std::vector<std::pair<QString, Group>> sorted(groups.begin(), groups.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto &x, const auto &y) { return x.second.ms > y.second.ms; });
        for (size_t k = 0; k < sorted.size() && k < 8; ++k)
            std::printf("      %6.1f ms in %4d x %s\n", sorted[k].second.ms, sorted[k].second.count,
                        qPrintable(sorted[k].first));
        std::printf("      %6.1f ms outside any dispatch\n", t.lateMs - inDispatches);
        // The events sent inside the dispatches that held this stall, in
        // the order they began.
        std::vector<const TimedApplication::Dispatch *> inner;
        for (const TimedApplication::Dispatch &d : nested)
            if (d.beganNs < t.endNs && d.beganNs + qint64(d.ms * 1e6) > from)
                inner.push_back(&d);
        std::sort(inner.begin(), inner.end(), [](auto *x, auto *y) { return x->beganNs < y->beganNs; });
        for (size_t k = 0; k < inner.size() && k < 40; ++k)
            std::printf("        %6.1f ms at +%.1f: %s\n", inner[k]->ms, (inner[k]->beganNs - frameNs) / 1e6,
                        qPrintable(inner[k]->what));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // "--stalls" measures the stalls with 99 projectors only (start-up and
    // memory left out), for a quick look while working on them.
    bool stallsOnly = false;
    bool offscreen = false;
    bool trace = false;
    bool serverReference = false;
    for (int i = 1; i < argc; ++i) {
        stallsOnly |= !std::strcmp(argv[i], "--stalls");
        offscreen |= !std::strcmp(argv[i], "--offscreen");
        trace |= !std::strcmp(argv[i], "--trace");
        serverReference |= !std::strcmp(argv[i], "--server-reference");
    }
    DisplayGuard displayGuard;
    const bool onX = !offscreen && startXvfb(1920, 1200);
    if (!offscreen && !onX)
        std::printf("no virtual X display started: measured on the platform the environment names\n");
    TimedApplication app(argc, argv);
    app.trace = trace;
    QTemporaryDir dir;
    if (!useTemporaryProgramFolders(dir) || !copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ"))) {
        std::fprintf(stderr, "cannot prepare the program folders\n");
        return 1;
    }
    netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
    Startup::applyDefaultStyleSheet(app);
    std::printf("platform                         : %s%s\n", qPrintable(QGuiApplication::platformName()),
                onX ? qPrintable(QStringLiteral(" (Xvfb on %1)").arg(qEnvironmentVariable("DISPLAY"))) : "");

    // Resident memory 3 s after the start, before any projector is there to
    // be found (taking turns, median of three).
    const QString bareProgram = QStringLiteral(BEAMDESK_BIN_DIR "/../tests/bin/bench_bare_window");
    const QString mainProgram = QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk");
    Runs bareRss, mainRss;
    for (int i = 0; i < 3 && !stallsOnly; ++i) {
        bareRss.ms.push_back(residentAfterStartMb(bareProgram, dir.filePath(QStringLiteral("rss-bare"))));
        mainRss.ms.push_back(residentAfterStartMb(mainProgram, dir.filePath(QStringLiteral("rss-main"))));
    }

    SimProcess sim;
    if (!sim.startNoTftp({QStringLiteral("--count"), QString::number(kProjectors)})) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }

    // Whole processes, taking turns, after one unmeasured start of each
    // (which also fills the program's configuration folder, as after a
    // first start).
    constexpr int kProcessRuns = 7;
    Runs bareRuns, mainRuns;
    int failedRuns = 0;
    if (!stallsOnly) {
        processFirstFrameMs(bareProgram, dir.filePath(QStringLiteral("proc-bare")));
        processFirstFrameMs(mainProgram, dir.filePath(QStringLiteral("proc-main")));
    }
    for (int i = 0; i < kProcessRuns && !stallsOnly; ++i) {
        const double b = processFirstFrameMs(bareProgram, dir.filePath(QStringLiteral("proc-bare")));
        const double m = processFirstFrameMs(mainProgram, dir.filePath(QStringLiteral("proc-main")));
        if (b > 0)
            bareRuns.ms.push_back(b);
        if (m > 0)
            mainRuns.ms.push_back(m);
        failedRuns += (b <= 0) + (m <= 0);
    }

    StallMeter meter;
    InputPing ping;
    const bool pinged = onX && ping.connect();

    // Reference: a bare QMainWindow to its first frame, and its first second
    // after it.
    AfterFrame bareAfter;
    QWidget *bare = nullptr;
    FirstPaint bareFrame;
    bareFrame.onFrameEnd = [&] {
        if (pinged)
            ping.start(bare->winId());
        meter.start();
    };
    const double bareMs = bareFrame.measure(
        [&]() -> QWidget * {
            bare = new QMainWindow;
            return bare;
        },
        &bare);
    runFor(1000);
    ping.stop();
    bareAfter.take(meter, ping.take(), bareFrame.frameEndNs(), 200);
    delete bare;

    // Opt-in: the window it shows warms the display server up (the main
    // window's first frame then costs the server less than on a fresh one).
    const double serverWaitMs = onX && serverReference
                                    ? serverFirstFrameWaitMs(QGuiApplication::primaryScreen()->availableGeometry())
                                    : -1;

    QElapsedTimer sinceProbe;
    MainWindow *w = nullptr;
    meter.onTick = [&] {
        if (!sinceProbe.isValid() && w && !w->discovery()->lastProbeTarget().isEmpty())
            sinceProbe.start();
    };
    // The discovery phase starts when the first frame is done.
    FirstPaint mainFrame;
    mainFrame.onFrameEnd = [&] {
        app.traceUntilNs = monotonicNs() + 5000000000LL;
        if (pinged)
            ping.start(w->winId());
        meter.start();
    };
    meter.start();
    app.dispatches.clear();
    app.nested.clear();
    QWidget *made = nullptr;
    const double mainMs = mainFrame.measure(
        [&]() -> QWidget * {
            w = new MainWindow;
            return w;
        },
        &made);

    // Discovery: every projector in the tree (a first discovery happens
    // once per window: one round).
    PhaseStalls discovery, repeat, check, refreshPhase;
    const bool all = runUntil([&] { return listedProjectors(w) >= kProjectors; }, 90000);
    const double listedMs = sinceProbe.isValid() ? sinceProbe.nsecsElapsed() / 1e6 : -1;
    const int listed = listedProjectors(w);
    runFor(8000); // the forced status check and the start-up sweep
    discovery.add(meter);
    ping.stop();
    AfterFrame mainAfter;
    mainAfter.take(meter, ping.take(), mainFrame.frameEndNs(), 200);
    const qint64 mainFrameNs = mainFrame.frameEndNs();

    // Later probes: every projector answers again.
    for (int i = 0; i < 3; ++i) {
        meter.start();
        QMetaObject::invokeMethod(w->discovery(), "slotStartUdpBroadcast");
        runFor(3000);
        repeat.add(meter);
    }

    // The full status check ("Refresh" of the status table), three rounds.
    QAction *refresh = w->findChild<QAction *>(QStringLiteral("actionRefreshStatus"));
    for (int i = 0; i < 3 && refresh; ++i) {
        meter.start();
        refresh->trigger();
        runFor(10000);
        check.add(meter);
    }

    // "Refresh status" on the ribbon, as a user clicks it, three rounds.
    QAbstractButton *button = buttonByText(w, QStringLiteral("Refresh status"));
    for (int i = 0; i < 3 && button; ++i) {
        meter.start();
        button->click();
        runFor(12000);
        refreshPhase.add(meter);
    }

    // The layout editor of a 10 x 10 wall holding 99 projectors, to its
    // first frame.
    const QString wallFile = dir.filePath(QStringLiteral("wall99.csv"));
    {
        QFile f(wallFile);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,,10,10\n");
            for (int i = 0; i < kProjectors; ++i)
                f.write(QStringLiteral(",1,127.0.0.%1,PJ%1,%2,%3,7000,K1\n")
                            .arg(i + 2)
                            .arg(i % 10)
                            .arg(i / 10)
                            .toUtf8());
        }
    }
    QWidget *editor = nullptr;
    const double editorMs = FirstPaint().measure(
        [&]() -> QWidget * {
            auto *e = new LayoutEditor;
            e->setFilePath(wallFile);
            e->setGroup(QStringLiteral("Wall"));
            return e;
        },
        &editor);
    const int editorCells = editor ? editor->findChildren<LayoutEditorProjWidget *>().size() : 0;
    delete editor;

    const long rssKb = peakRssKb();
    const double peakMb = rssKb / 1024.0;
    const double processRatio = bareRuns.median() > 0 ? mainRuns.median() / bareRuns.median() : -1.0;
    const double inProcessRatio = bareMs > 0 ? mainMs / bareMs : -1.0;
    const double rssRatio = bareRss.median() > 0 ? mainRss.median() / bareRss.median() : -1.0;
    std::printf("projectors listed                : %d of %d%s\n", listed, kProjectors, all ? "" : " (not all)");
    std::printf("time to list all (from probe)    : %.0f ms\n", all ? listedMs : -1.0);
    discovery.print("discovery + checks");
    std::printf("  (it ended at monotonic %.3f s)\n", discovery.worstEnd);
    repeat.print("repeated probes");
    check.print(refresh ? "full status check" : "full status check (no action)");
    refreshPhase.print(button ? "Refresh status" : "Refresh (no button)");
    printAfterFrame("main window", mainAfter, bareAfter, pinged, serverWaitMs);
    if (trace)
        printTrace(mainAfter, app.dispatches, app.nested, mainFrameNs, 5000);
    if (stallsOnly) {
        std::fflush(stdout);
        delete w;
        return 0;
    }
    std::printf("peak resident memory (99 listed) : %.1f MB   goal <= 110 MB: %s\n", peakMb, verdict(peakMb <= 110));
    std::printf("process start to first frame, bare QMainWindow program: best %.1f ms, median %.1f ms\n",
                bareRuns.best(), bareRuns.median());
    std::printf("process start to first frame, beamdesk               : best %.1f ms, median %.1f ms\n",
                mainRuns.best(), mainRuns.median());
    std::printf("process-level ratio main/bare    : %.2f (medians), %.2f (best runs); %d runs each%s"
                "   goal <= 2: %s\n",
                processRatio, bareRuns.best() > 0 ? mainRuns.best() / bareRuns.best() : -1.0, kProcessRuns,
                failedRuns ? " (some runs gave no figure)" : "", verdict(processRatio > 0 && processRatio <= 2));
    std::printf("first frame: bare QMainWindow    : %.1f ms\n", bareMs);
    std::printf("first frame: main window         : %.1f ms\n", mainMs);
    std::printf("first frame ratio main/bare      : %.2f (in-process)   goal <= 5: %s\n", inProcessRatio,
                verdict(inProcessRatio > 0 && inProcessRatio <= 5));
    std::printf("resident 3 s after start         : bare %.1f MB, beamdesk %.1f MB (medians of 3)\n", bareRss.median(),
                mainRss.median());
    std::printf("resident ratio main/bare         : %.2f   goal <= 1.3: %s\n", rssRatio,
                verdict(rssRatio > 0 && rssRatio <= 1.3));
    std::printf("layout editor, 99 placed (%d cells): %.1f ms, %.2f x bare\n", editorCells, editorMs,
                bareMs > 0 ? editorMs / bareMs : -1.0);
    std::fflush(stdout);
    delete w;
    return 0;
}
