#pragma once
// The program as a user meets it: the real main window, started with the
// same steps as the program's start-up, in folders of its own, with
// simulated projectors on loopback. Features are reached only through what
// the user sees: ribbon pages and buttons by their text, dialog buttons by
// their text, typed text, clicks and context menus on the projector tree.

#include "../support/SimProcess.h"
#include "../support/ProgramFolders.h"
#include "../support/LookChecks.h"
#include "../support/Settle.h"
#include "app/startup.h"
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "panelcycle/TaskPanel.h"
#include "widgets/MyTreeIP.h"
#include "widgets/ThemeColors.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TabToolbar.h"
#include "colour/ColorWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "layout/LayoutWidget.h"
#include "lens/LensWidget.h"
#include "picture/PictureWidget.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace UserPath {

// How often the helpers below look for the box, window or menu they wait
// for: every 50 ms, or every BEAMDESK_TEST_PICK_MS. A slow look (800 ms, as
// on a loaded machine) shows a step that races the program: a menu that a
// window showing meanwhile closes before the pick, as any dialog that shows
// closes the open menus.
inline int pickPollMs()
{
    const int ms = qEnvironmentVariableIntValue("BEAMDESK_TEST_PICK_MS");
    return ms > 0 ? ms : 50;
}

// Text as shown: "&&" is a literal ampersand, a single "&" marks a shortcut,
// a line break in a ribbon caption reads as a blank.
inline QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The visible button of `root` whose shown text is `text`.
inline QAbstractButton *buttonByText(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisible() && shown(b->text()) == text)
            return b;
    return nullptr;
}

// The visible button of `root` whose tool tip is `tip` (picture buttons
// without a text).
inline QAbstractButton *buttonByToolTip(QWidget *root, const QString &tip)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->toolTip() == tip)
            return b;
    return nullptr;
}

// Puts a colour theme in force as the theme button does it (the window's
// theme number, its colours, then its save and change signals) and a font
// size as the font-size menu's entries do.
inline void putThemeInForce(MainWindow *w, int theme)
{
    w->settings().setTheme(theme);
    ThemeColors::apply(theme);
    emit w->sigSaveTheme(theme);
    emit w->sigChangeTheme(theme);
}
inline void putFontSizeInForce(MainWindow *w, int level)
{
    static const char *const entries[] = {"actionFontSizeSmall", "actionFontSizeNormal", "actionFontSizeLarge"};
    if (QAction *a = w->ribbonAction(QLatin1String(entries[qBound(0, level, 2)])))
        a->trigger();
}

// (tests/support/Settle.h: the posted work of a theme, font or page change
// run until nothing of it is left.)
using ::settleLayout;

// One look: the size, text and contrast checks of every shown part of
// `root` (the window or a dialog of it), each fault named with the look's
// name, theme and font size. When BEAMDESK_SCREENSHOT_DIR names a folder the
// look is also saved there for a look by eye, as
// "<name>-theme<T>-size<S>.png" (the grab of `root`).
// The window as the looks take it: not maximised (the test screen may be
// small), 1920 x 1080. Kept so while looking, as the window maximises itself
// a moment after its first show.
inline void keepLookSize(MainWindow *w)
{
    if (w->isMaximized() || w->isFullScreen())
        w->showNormal();
    if (w->size() != QSize(1920, 1080))
        w->resize(1920, 1080);
}

// Where every shown widget of every shown window lies now: two equal
// pictures taken a round of events apart tell that the layouts have settled.
inline QVector<QPair<const QWidget *, QRect>> shownGeometries()
{
    QVector<QPair<const QWidget *, QRect>> all;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        all << qMakePair(static_cast<const QWidget *>(top), top->geometry());
        for (const QWidget *c : top->findChildren<QWidget *>())
            if (c->isVisible())
                all << qMakePair(c, c->geometry());
    }
    return all;
}

// A theme or font change relayouts through posted events and zero-time
// timers: the checks are repeated until they pass, or until the window has
// had `settleMs` to settle and has stopped moving (settledFaults), and what is
// left is reported. A slow machine (a loaded one, a sanitized build) takes
// longer over each round, so the window is not judged while its layouts are
// still moving, however long that takes; one that never stops moving is
// judged after two minutes more.
inline QStringList settledFaults(MainWindow *w, const std::function<QStringList()> &checks, int settleMs)
{
    QStringList found;
    QElapsedTimer clock;
    clock.start();
    QVector<QPair<const QWidget *, QRect>> before = shownGeometries();
    bool moving = true;
    do {
        keepLookSize(w);
        QTest::qWait(20);
        found = checks();
        const QVector<QPair<const QWidget *, QRect>> now = shownGeometries();
        moving = now != before;
        before = now;
    } while (!found.isEmpty() && (clock.elapsed() < settleMs || (moving && clock.elapsed() < settleMs + 120000)));
    return found;
}

inline QStringList lookNow(MainWindow *w, const QString &name, QWidget *root, int settleMs = 5000)
{
    QStringList faults;
    const QString tag = QStringLiteral("%1 theme %2 size %3: ").arg(name).arg(w->settings().theme()).arg(w->settings().fontSizeLevel());
    const QStringList found = settledFaults(w, [root] { return LookChecks::allFaults(root); }, settleMs);
    for (const QString &f : qAsConst(found))
        faults << tag + f;
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty()
        && !root->grab().save(QStringLiteral("%1/%2-theme%3-size%4.png")
                                  .arg(shots, name)
                                  .arg(w->settings().theme())
                                  .arg(w->settings().fontSizeLevel())))
        faults << tag + QStringLiteral("picture not saved in ") + shots;
    return faults;
}

// The looks to take: the three themes at the normal, the largest and the
// smallest font size. Changing the theme restyles every widget of the
// program, so the order starts from the theme in force and runs back at the
// next size.
inline QList<QPair<int, int>> lookOrder(MainWindow *w)
{
    QList<int> themes{w->settings().theme()};
    for (int t = 0; t < 3; ++t)
        if (t != w->settings().theme())
            themes << t;
    QList<QPair<int, int>> order;
    for (int level : {1, 2, 0}) {
        for (int t : qAsConst(themes))
            order << qMakePair(level, t);
        std::reverse(themes.begin(), themes.end());
    }
    return order;
}

// Whether `w` is shown whole: no part of it cut off by what holds it (a
// scroll area's edge, the window's edge).
inline bool shownWhole(QWidget *w)
{
    return w && w->isVisible() && w->visibleRegion() == QRegion(w->rect());
}

// The widgets `cells` shown whole in the 1920 x 1080 window at each font
// size; what is cut off, by font size. The window is left at the normal size.
inline QStringList cutOffAtEveryFontSize(MainWindow *w, const QList<QWidget *> &cells)
{
    QStringList faults;
    for (int level : {0, 1, 2}) {
        putFontSizeInForce(w, level);
        keepLookSize(w);
        const auto allWhole = [&cells] {
            return std::all_of(cells.begin(), cells.end(), [](QWidget *c) { return shownWhole(c); });
        };
        if (QTest::qWaitFor(allWhole, 5000))
            continue;
        for (QWidget *c : cells)
            if (!shownWhole(c))
                faults << QStringLiteral("size %1: %2 shows %3x%4 of %5x%6 px")
                              .arg(level)
                              .arg(c->objectName().isEmpty() ? QLatin1String(c->metaObject()->className()) : c->objectName())
                              .arg(c->visibleRegion().boundingRect().width())
                              .arg(c->visibleRegion().boundingRect().height())
                              .arg(c->width())
                              .arg(c->height());
    }
    putFontSizeInForce(w, 1);
    return faults;
}

// The framed boxes under `boxes` without an empty stretch in them
// (LookChecks::emptyStretches, with two text lines of slack) at each font
// size; what is found, by font size. The window is left at the normal size.
inline QStringList emptyStretchesAtEveryFontSize(MainWindow *w, const QList<QWidget *> &boxes)
{
    QStringList faults;
    for (int level : {0, 1, 2}) {
        putFontSizeInForce(w, level);
        keepLookSize(w);
        const int slack = 2 * QFontMetrics(w->font()).height();
        QStringList found;
        (void)QTest::qWaitFor(
            [&] {
                found = LookChecks::emptyStretches(boxes, slack);
                return found.isEmpty();
            },
            5000);
        for (const QString &f : qAsConst(found))
            faults << QStringLiteral("size %1: ").arg(level) + f;
    }
    putFontSizeInForce(w, 1);
    return faults;
}

// The window (or `dialog`, when given) looked at in every theme at the
// normal, the largest and the smallest font size (lookNow), the window 1920 x 1080. The
// window is left in the last look's theme, at the normal font size.
inline QStringList lookInEveryTheme(MainWindow *w, const QString &name, QWidget *dialog = nullptr)
{
    keepLookSize(w);
    QStringList faults;
    for (const auto &look : lookOrder(w)) {
        putFontSizeInForce(w, look.first);
        putThemeInForce(w, look.second);
        faults += lookNow(w, name, dialog ? dialog : static_cast<QWidget *>(w));
    }
    putFontSizeInForce(w, 1);
    return faults;
}

// Pictures and checks of the window as it is now (see lookInEveryTheme).
inline bool saveThemePictures(MainWindow *w, const QString &name)
{
    const QStringList faults = lookInEveryTheme(w, name);
    for (const QString &f : faults)
        qWarning("%s", qPrintable(f));
    return faults.isEmpty();
}

// Follows a task panel's command cycle from the moment it is made (before the
// click that brings the panel up or selects a projector) and tells when the
// panel shows what its projector holds (see done()).
class PanelReads
{
public:
    explicit PanelReads(TaskPanel *panel)
        : mPanel(panel)
    {
        const auto note = [this](const PanelBatch &b) {
            if (b.kind == CmdProcStatus)
                mStatus << b.ip;
            else if (b.kind != CmdProcControl)
                mRead << b.ip;
        };
        QObject::connect(panel->cycle(), &PanelCommandCycle::batchCompleted, &mContext, note);
        QObject::connect(panel->cycle(), &PanelCommandCycle::batchFailed, &mContext,
                         [note](const PanelBatch &b, int, const QString &) { note(b); });
    }
    // The panel's values for `ip` (its current projector when empty) have
    // been read and filled in, or its status check found the projector not
    // imaging (the panel then stays disabled and reads nothing); no batch of
    // the panel is on its way or held and no wait box is open.
    bool done(const QString &ip = QString()) const
    {
        const QString at = ip.isEmpty() ? mPanel->currentIP() : ip;
        const PanelCommandCycle *c = mPanel->cycle();
        const bool ended = mRead.contains(at) || (mStatus.contains(at) && !mPanel->isEnabled());
        return ended && c->openBatchCount() == 0 && c->heldCount(at) == 0 && !c->waitBoxVisible();
    }
    bool wait(const QString &ip = QString(), int ms = 30000) const
    {
        return QTest::qWaitFor([this, ip] { return done(ip); }, ms);
    }

private:
    TaskPanel *mPanel;
    QObject mContext;
    QStringList mStatus;
    QStringList mRead;
};

// The first visible line edit of a dialog.
inline QLineEdit *firstLineEdit(QWidget *root)
{
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            return e;
    return nullptr;
}

// Runs `act` on the next visible modal window that `match` accepts (polled
// from the event loop, so that it also runs while a button's handler waits
// in exec()). When none comes within the time, the modal window open then
// (if any) is closed, so that a test waiting in a dialog's own event loop
// fails instead of hanging.
inline void whenDialogOpensMatching(std::function<bool(QWidget *)> match, std::function<void(QWidget *)> act,
                                    int timeoutMs = 15000)
{
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m->isVisible() && match(m)) {
            timer->stop();
            timer->deleteLater();
            act(m);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (m && m->isVisible())
                m->close();
        }
    });
    timer->start(pickPollMs());
}

// Watches for modal boxes no step of the test answers: one still open after
// `ms` has its texts noted and is closed, so that a test waiting behind a
// box's own event loop goes on and fails with what the box said instead of
// hanging until the run's time-out.
class UnansweredBoxes
{
public:
    explicit UnansweredBoxes(int ms = 20000)
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this, ms] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) {
                mBox = nullptr;
                return;
            }
            if (m != mBox) {
                mBox = m;
                mSince.start();
                return;
            }
            if (mSince.elapsed() < ms)
                return;
            QString text = m->windowTitle();
            for (QLabel *l : m->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    text += QStringLiteral(" | ") + l->text();
            mTexts << text;
            qWarning("unanswered box closed: %s", qPrintable(text));
            mBox = nullptr;
            m->close();
        });
        mTimer.start(200);
    }
    // What the boxes closed so far said, one line each.
    QString texts() const { return mTexts.join(QLatin1Char('\n')); }
    bool none() const { return mTexts.isEmpty(); }

private:
    QTimer mTimer;
    QPointer<QWidget> mBox;
    QElapsedTimer mSince;
    QStringList mTexts;
};

// Answers every modal box that `match` accepts with its button `button`
// while it lives, and notes what each box said (its title and labels).
class AnswerBoxes
{
public:
    AnswerBoxes(std::function<bool(QWidget *)> match, const QString &button)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, match, button] {
            QWidget *m = QApplication::activeModalWidget();
            // A box shown again after it closed is answered again.
            if (!m || !m->isVisible() || m != mLast)
                mLast = nullptr;
            if (!m || !m->isVisible() || m == mLast || !match(m))
                return;
            QAbstractButton *b = buttonByText(m, button);
            if (!b)
                return;
            mLast = m;
            QString text = m->windowTitle();
            for (QLabel *l : m->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    text += QStringLiteral(" | ") + l->text();
            mTexts << text;
            QTest::mouseClick(b, Qt::LeftButton);
        });
        mTimer.start(pickPollMs());
    }
    // What the boxes answered so far said, one entry each.
    QStringList texts() const { return mTexts; }

private:
    QTimer mTimer;
    QPointer<QWidget> mLast;
    QStringList mTexts;
};

// A box whose text label says `text`.
inline std::function<bool(QWidget *)> boxSays(const QString &text)
{
    return [text](QWidget *m) {
        auto *label = m->findChild<QLabel *>(QStringLiteral("label_Text"));
        return label && label->text().contains(text);
    };
}

// Answers "No" to every "Save changes to projector before leaving ?" while
// it lives (a task left after its work was written may still ask).
class DeclineLeavingWrites : public AnswerBoxes
{
public:
    DeclineLeavingWrites() : AnswerBoxes(boxSays(QStringLiteral("Save changes to projector")), QStringLiteral("No")) {}
};

inline void whenDialogOpens(std::function<void(QWidget *)> act, QWidget *notThis = nullptr, int timeoutMs = 15000)
{
    whenDialogOpensMatching([notThis](QWidget *m) { return m != notThis; }, std::move(act), timeoutMs);
}

// Declines a box as a user does: its "Cancel", or Escape when it has none.
inline void declineBox(QWidget *box)
{
    if (QAbstractButton *b = buttonByText(box, QStringLiteral("Cancel")))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Escape);
}

// Declines the question "Read Projector Settings" (asked once a project
// saved under a new name is open, after the notice that it was saved) when
// it comes within `timeoutMs`.
inline void declineReadQuestion(int timeoutMs = 30000)
{
    whenDialogOpensMatching([](QWidget *d) { return d->windowTitle() == QLatin1String("Read Projector Settings"); },
                            declineBox, timeoutMs);
}

// Runs `act` on the next shown window (modal or not, other than the main
// window) that `match` accepts, polled from the event loop; gives up after
// the time. `seen`, when given, is set once `act` has run.
inline void whenShown(std::function<bool(QWidget *)> match, std::function<void(QWidget *)> act,
                      int timeoutMs = 15000, std::shared_ptr<bool> seen = {})
{
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        // Past its time first: the caller's wait has ended, and what `match`
        // and `act` refer to may be gone.
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || qobject_cast<MainWindow *>(top) || !match(top))
                continue;
            timer->stop();
            timer->deleteLater();
            act(top);
            if (seen)
                *seen = true;
            return;
        }
    });
    timer->start(pickPollMs());
}

// The same, around `open`, waiting for the window; false when none came.
inline bool whenWindowShows(std::function<bool(QWidget *)> match, std::function<void(QWidget *)> act,
                            const std::function<void()> &open, int timeoutMs = 15000)
{
    auto seen = std::make_shared<bool>(false);
    whenShown(std::move(match), std::move(act), timeoutMs, seen);
    open();
    return QTest::qWaitFor([seen] { return *seen; }, timeoutMs);
}

// A window the user opens: how (`open`), how it is recognised (`match`),
// when it has settled (`ready`, optional) and how it is closed (`close`,
// by default as its title bar's close button does).
struct WindowCase
{
    QString name;
    std::function<void()> open;
    std::function<bool(QWidget *)> match;
    std::function<bool(QWidget *)> ready = {};
    std::function<void(QWidget *)> close = {};
};

// Each window opened anew in every look of lookOrder (the font size and
// theme put in force first, as a user changes them before opening it) and
// looked at (lookNow).
inline QStringList lookAtWindows(MainWindow *w, const QList<WindowCase> &cases)
{
    keepLookSize(w);
    QStringList faults;
    for (const auto &look : lookOrder(w)) {
        putFontSizeInForce(w, look.first);
        putThemeInForce(w, look.second);
        settleLayout();
        for (const WindowCase &c : cases) {
            const QString tag = QStringLiteral("%1 theme %2 size %3: ").arg(c.name).arg(look.second).arg(look.first);
            // The window is looked at once it has settled, as the look polls
            // for it: a wait for the settling inside the look could run
            // inside a wait of the program's own (which turns the event loop
            // too), and that wait, the one that lets the window settle,
            // could not end before the look's.
            bool came = false;
            const bool shown = whenWindowShows(
                [&](QWidget *window) {
                    if (!c.match(window))
                        return false;
                    came = true;
                    return !c.ready || c.ready(window);
                },
                [&](QWidget *window) {
                    faults += lookNow(w, c.name, window);
                    if (c.close)
                        c.close(window);
                    else
                        window->close();
                },
                c.open, c.ready ? 60000 : 15000);
            if (!shown)
                faults << tag + (came ? QStringLiteral("did not settle") : QStringLiteral("not shown"));
            settleLayout();
        }
    }
    putFontSizeInForce(w, 1);
    return faults;
}

// What became of a menu pick: done once a menu came (or none came in time),
// found when it had the entry and the entry was clicked.
struct MenuPick
{
    bool done = false;
    bool found = false;
    // The entries of the menu that came (empty when none came in time).
    QStringList seen;
    // Waits (with the event loop turning) until the pick is done; its result.
    bool wait(int ms = 20000) const
    {
        (void)QTest::qWaitFor([this] { return done; }, ms);
        return found;
    }
};

// Picks the first visible, enabled entry that `match` accepts in the next
// pop-up menu; `opened`, when given, sees the menu first (to read its
// entries).
inline std::shared_ptr<MenuPick> whenMenuOpens(std::function<bool(QAction *)> match,
                                               std::function<void(QMenu *)> opened = {}, int timeoutMs = 10000)
{
    auto pick = std::make_shared<MenuPick>();
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            timer->stop();
            timer->deleteLater();
            if (opened)
                opened(menu);
            for (QAction *a : menu->actions())
                pick->seen << a->text();
            for (QAction *a : menu->actions()) {
                if (a->isVisible() && a->isEnabled() && match(a)) {
                    pick->found = true;
                    pick->done = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return;
                }
            }
            pick->done = true;
            menu->close();
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            pick->done = true;
        }
    });
    timer->start(pickPollMs());
    return pick;
}

// Picks the entry `text` of the next pop-up menu.
inline std::shared_ptr<MenuPick> whenMenuOpens(const QString &text, int timeoutMs = 10000)
{
    return whenMenuOpens([text](QAction *a) { return shown(a->text()) == text; }, {}, timeoutMs);
}

// Picks the entry `text` of a combo box from its opened list, as a user
// does (typing "User 2" into the closed box would pass "User 1" on the way):
// a click opens the list, the arrow keys go to the entry, Return takes it.
inline bool pickFromList(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index < 0 || !box->isEnabled() || !box->isVisible())
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 3000))
        return false;
    for (int i = box->currentIndex(); i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    for (int i = box->currentIndex(); i > index; --i)
        QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    return QTest::qWaitFor([box, index] { return box->currentIndex() == index && !box->view()->isVisible(); }, 3000);
}

// The button of the ribbon's corner (language, font size, theme, ...) named
// `objectName`.
inline QToolButton *cornerButton(MainWindow *w, const QString &objectName)
{
    for (QWidget *c : w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->objectName() == objectName)
                return b;
    return nullptr;
}

// Three catalogued models and one the program has no catalogue of, the
// first two imaging, in one group of four.
inline QStringList fourProjectors()
{
    return {QStringLiteral("127.0.0.2,model=QT-4K750,state=2"), QStringLiteral("127.0.0.3,model=QL-1080,state=2"),
            QStringLiteral("127.0.0.4,model=QX-W9000"), QStringLiteral("127.0.0.5,model=SIM-K1")};
}
inline QByteArray fourList()
{
    return "Group, Select, IP, Name, Col, Row, Port, Model\n"
           "Wall,1,,,2,2\n"
           " ,1,127.0.0.2,Left,0,0,7000,\n"
           " ,1,127.0.0.3,Right,1,0,7000,\n"
           " ,1,127.0.0.4,Lower Left,0,1,7000,\n"
           " ,1,127.0.0.5,Lower Right,1,1,7000,\n";
}

// Every fault on a line of its own (a test message is cut short); the
// first ones for the failure message.
inline QString listFaults(const QStringList &faults)
{
    // On standard error: a long run may have used up the test's warnings.
    for (const QString &f : faults)
        std::fprintf(stderr, "%s\n", f.toUtf8().constData());
    return faults.mid(0, 5).join(QLatin1Char('\n'));
}

class Session
{
public:
    QTemporaryDir dir;
    SimProcess sim;
    std::unique_ptr<MainWindow> w;
    // Further simulator arguments; with simTftp the simulator also serves
    // TFTP on its usual port (inside the test's own network namespace).
    QStringList simExtra;
    // The simulator's arguments as start() made them.
    QStringList simArgs;
    bool simTftp = false;
    // Time since the window was shown.
    QElapsedTimer clock;
    // Further [Default] lines of the "Config.ini" the program finds beside
    // itself (appended after the shipped ones).
    QStringList configLines;

    // The projector list the program finds beside itself at the first start.
    static QByteArray wallList()
    {
        return "Group, Select, IP, Name, Col, Row, Port, Model\n"
               "Wall,1,,,2,1\n"
               " ,1,127.0.0.2,Left,0,0,7000,\n"
               " ,1,127.0.0.3,Right,1,0,7000,\n";
    }

    // Starts the simulator (discovery on, catalogued model) and the window
    // as the program's start-up does.
    bool start(const QStringList &projectors = {QStringLiteral("127.0.0.2,model=QT-4K750,state=2"),
                                                QStringLiteral("127.0.0.3,model=QT-4K750")},
               const QByteArray &projectorList = wallList())
    {
        if (!useTemporaryProgramFolders(dir))
            return false;
        const QDir bin(QStringLiteral(BEAMDESK_BIN_DIR));
        for (const char *name : {"Config.ini", "Schedule.csv"})
            QFile::copy(bin.filePath(QLatin1String(name)), appDir + QLatin1Char('/') + QLatin1String(name));
        if (!configLines.isEmpty()) {
            QFile ini(appDir + QStringLiteral("/Config.ini"));
            if (!ini.open(QIODevice::Append))
                return false;
            ini.write('\n' + configLines.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QDir().mkpath(appDir + QStringLiteral("/pluginPJ"));
        const QDir plugins(bin.filePath(QStringLiteral("pluginPJ")));
        for (const QString &f : plugins.entryList(QDir::Files))
            QFile::copy(plugins.filePath(f), appDir + QStringLiteral("/pluginPJ/") + f);
        QFile list(appDir + QStringLiteral("/Projectors.csv"));
        if (!list.open(QIODevice::WriteOnly))
            return false;
        list.write(projectorList);
        list.close();

        QStringList args;
        for (const QString &p : projectors)
            args << QStringLiteral("--projector") << p;
        args << QStringLiteral("--warm-up") << QStringLiteral("300") << QStringLiteral("--cool-down")
             << QStringLiteral("300");
        args << simExtra;
        simArgs = args;
        if (!projectors.isEmpty() && !startSimulator())
            return false;

        Startup::createUserDataDir();
        Startup::createLogDir();
        Startup::prepareConfigDir();
        Startup::createUserDocDir();
        Startup::applyDefaultStyleSheet(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        w = std::make_unique<MainWindow>();
        clock.start();
        return QTest::qWaitForWindowExposed(w.get()) || w->isVisible();
    }

    // The simulator as start() ran it.
    bool startSimulator()
    {
        return simTftp ? sim.startArgs(simArgs + QStringList{QStringLiteral("--plugin-dir"),
                                                             QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")})
                       : sim.startNoTftp(simArgs);
    }
    // The projectors replaced by fresh ones at the same addresses: the
    // simulator ended and started again as start() ran it (with `extra`
    // arguments), with nothing in its memories (its lines start anew).
    bool replaceSimulator(const QStringList &extra = {})
    {
        sim.stop();
        const QStringList before = simArgs;
        simArgs += extra;
        const bool started = startSimulator();
        simArgs = before;
        return started;
    }

    // Waits until the start-up search has found `n` projectors.
    bool waitConnected(int n, int ms = 30000)
    {
        return QTest::qWaitFor([this, n] { return w->registry()->connectedIPs().size() >= n; }, ms);
    }

    // --- ribbon ---
    bool openPage(const QString &page)
    {
        QTabBar *bar = w->tabToolbar()->TabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (shown(bar->tabText(i)) == page) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return QTest::qWaitFor([bar, i] { return bar->currentIndex() == i; }, 5000);
            }
        }
        return false;
    }
    QToolButton *ribbonButton(const QString &text) const
    {
        for (QToolButton *b : w->tabToolbar()->findChildren<QToolButton *>())
            if (b->isVisible() && shown(b->text()) == text)
                return b;
        return nullptr;
    }
    // Opens the page and clicks the button; false when either is not there.
    bool clickRibbon(const QString &page, const QString &text)
    {
        if (!openPage(page))
            return false;
        QToolButton *b = ribbonButton(text);
        if (!b || !b->isEnabled())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }

    // --- projector tree ---
    QTreeWidget *tree() const { return w->projectorTree()->treeView(); }
    QTreeWidgetItem *treeItem(const QString &text) const
    {
        for (QTreeWidgetItem *i : tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0))
            return i;
        for (QTreeWidgetItem *i : tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 1))
            return i;
        return nullptr;
    }
    // A click on a line. The views follow it at once; its status query and
    // the refresh that follows run on from the event loop: `settle` waits
    // until they are done, as a user waits for the panel to fill.
    bool clickTree(const QString &text, bool settle = true)
    {
        QTreeWidgetItem *item = treeItem(text);
        if (!item)
            return false;
        tree()->scrollToItem(item);
        // A line in a group just opened is laid out from the event loop.
        if (!QTest::qWaitFor([this, item] { return tree()->visualItemRect(item).isValid(); }, 5000))
            return false;
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
        return !settle || clickSettled();
    }
    bool clickSettled(int ms = 15000)
    {
        return QTest::qWaitFor([this] { return w->statusCheck()->clickState() == StatusCheckCycle::ClickState::Idle; },
                               ms);
    }
    // Right click on a tree line and the menu entry `entry`.
    bool treeMenu(const QString &text, const QString &entry)
    {
        QTreeWidgetItem *item = treeItem(text);
        if (!item)
            return false;
        const auto pick = whenMenuOpens(entry);
        const QPoint pos = tree()->visualItemRect(item).center();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(tree()->viewport(), &event);
        return pick->wait();
    }

    // Every line the console dock shows.
    QString consoleText() const
    {
        QString all;
        for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
            all += e->toPlainText() + QLatin1Char('\n');
        for (QTextEdit *e : w->findChildren<QTextEdit *>())
            all += e->toPlainText() + QLatin1Char('\n');
        return all;
    }

    // Discovery probes the simulator received so far.
    int probes()
    {
        int n = 0;
        for (const QString &l : sim.lines())
            n += l.startsWith(QLatin1String("udp-rx "));
        return n;
    }
    // Command lines an address received, as bytes without the line end.
    QStringList received(const QString &ip)
    {
        QStringList out;
        for (const QByteArray &b : sim.received(ip))
            out << QString::fromLatin1(b).trimmed();
        return out;
    }
    // The command lines an address received that change something (no
    // question).
    QStringList writes(const QString &ip)
    {
        QStringList out;
        for (const QString &line : received(ip))
            if (!line.endsWith(QLatin1Char('?')))
                out << line;
        return out;
    }
};

// The layout editor opened with the layout view's "Edit": `change` works its
// boxes, then "Save & Close" (or "Cancel" when saving is not offered, so
// that the dialog closes). True once the layout was saved.
inline bool editLayout(Session &s, const std::function<void(QWidget *)> &change)
{
    auto *edit = s.w->layoutView()->findChild<QToolButton *>(QStringLiteral("toolButton_Edit"));
    if (!edit || !QTest::qWaitFor([edit] { return edit->isEnabled(); }, 5000))
        return false;
    auto saved = std::make_shared<bool>(false);
    auto answered = std::make_shared<bool>(false);
    whenDialogOpens([change, saved, answered](QWidget *d) {
        change(d);
        QAbstractButton *save = buttonByText(d, QStringLiteral("Save & Close"));
        *saved = save && save->isEnabled();
        *answered = true;
        QTest::mouseClick(*saved ? save : buttonByText(d, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    return QTest::qWaitFor([answered] { return *answered; }, 10000) && *saved;
}

// The panel of a task of the "Adjust" page, once made (the first click on
// the task's ribbon button makes it).
inline TaskPanel *adjustTaskPanel(MainWindow *w, const QString &task)
{
    if (task == QLatin1String("Picture"))
        return w->findChild<PictureWidget *>();
    if (task == QLatin1String("Lens"))
        return w->findChild<LensWidget *>();
    if (task == QLatin1String("Color"))
        return w->findChild<ColorWidget *>();
    return nullptr;
}

// Clicks task `task` on the "Adjust" page and waits until its panel shows
// and has read what projector `ip` holds (see PanelReads).
inline bool openAdjustTask(Session &s, const QString &task, const QString &ip)
{
    // A panel made before is followed from before the click.
    std::unique_ptr<PanelReads> reads;
    if (TaskPanel *panel = adjustTaskPanel(s.w.get(), task))
        reads = std::make_unique<PanelReads>(panel);
    if (!s.clickRibbon(QStringLiteral("Adjust"), task))
        return false;
    TaskPanel *panel = adjustTaskPanel(s.w.get(), task);
    if (!panel)
        return false;
    if (!reads)
        reads = std::make_unique<PanelReads>(panel);
    return QTest::qWaitFor([panel] { return panel->isVisible(); }, 10000) && reads->wait(ip);
}

// The blend panel is shown, has read its projector's group and has nothing
// on its way.
inline bool blendSettled(const EdgeWidget *panel)
{
    return panel && panel->isVisible() && !panel->groupReadRunning() && !panel->busy();
}

// Clicks projector `ip` in the tree, then "Blend" on the "Adjust" page, and
// waits until the panel has settled; the panel, or null when it did not.
inline EdgeWidget *openBlendTask(Session &s, const QString &ip)
{
    if (!s.clickTree(ip) || !QTest::qWaitFor([&s] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000)
        || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")))
        return nullptr;
    auto *panel = s.w->findChild<EdgeWidget *>();
    return QTest::qWaitFor([panel] { return blendSettled(panel); }, 30000) ? panel : nullptr;
}

} // namespace UserPath
