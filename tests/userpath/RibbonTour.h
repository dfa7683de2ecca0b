#pragma once
// A walk through the window in any language: ribbon pages and buttons found
// by their actions' object names (their texts are translated), windows the
// walk opens waited for, looked at and closed, the projector tree's menus.
// What did not come as expected is noted in `trouble`.

#include "UserPath.h"

#include <QDialogButtonBox>
#include <QSplashScreen>

namespace UserPath {

class RibbonTour
{
public:
    Session &s;
    QStringList trouble;

    explicit RibbonTour(Session &session)
        : s(session)
    {
    }
    virtual ~RibbonTour() = default;

    static bool named(QAction *a, const char *name) { return a->objectName() == QLatin1String(name); }

    // The dialogs of the ribbon (page, action) and of the projector tree's
    // menus (line, action) a user opens.
    struct RibbonDialog
    {
        int page;
        const char *action;
    };
    static const QList<RibbonDialog> &ribbonDialogs()
    {
        static const QList<RibbonDialog> list{{0, "actionNew"},     {0, "actionOpen"},  {0, "actionSaveas"},
                                              {2, "actionUsers"},   {2, "actionNetwork"}, {4, "actionAbout"},
                                              {4, "actionContact"}, {4, "actionHelp"}};
        return list;
    }
    struct TreeDialog
    {
        const char *line;
        const char *action;
    };
    static const QList<TreeDialog> &treeDialogs()
    {
        static const QList<TreeDialog> list{{"Wall", "actionRenameGroup"},
                                            {"Wall", "actionAddProjector"},
                                            {"Wall", "actionDiscover"},
                                            {"127.0.0.2", "actionEditProjector"}};
        return list;
    }

    bool openPage(int index)
    {
        QTabBar *bar = s.w->tabToolbar()->TabBar();
        if (index >= bar->count())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return QTest::qWaitFor([bar, index] { return bar->currentIndex() == index; }, 5000);
    }

    QToolButton *ribbonButton(const char *action) const
    {
        for (QToolButton *b : s.w->tabToolbar()->findChildren<QToolButton *>())
            if (b->isVisible() && b->defaultAction() && named(b->defaultAction(), action))
                return b;
        return nullptr;
    }

    bool clickRibbon(int page, const char *action)
    {
        if (!openPage(page)) {
            trouble << QStringLiteral("page %1 not opened").arg(page);
            return false;
        }
        QToolButton *b = ribbonButton(action);
        if (!b || !b->isEnabled()) {
            trouble << QStringLiteral("%1 not on page %2").arg(QLatin1String(action)).arg(page);
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }

    // Waits until the task panels shown have read their projector (none is
    // busy: no batch on its way or held, no wait box, no refresh due) and the
    // window has taken in what they filled; false when one is still at it
    // after `ms`.
    bool settleTasks(int ms = 30000)
    {
        MainWindow *w = s.w.get();
        const bool rested = QTest::qWaitFor(
            [w] {
                const QList<TaskPanel *> panels = w->findChildren<TaskPanel *>();
                return std::none_of(panels.begin(), panels.end(),
                                    [](const TaskPanel *p) { return p->isVisible() && p->busy(); });
            },
            ms);
        settleLayout();
        return rested;
    }

    // What the walk does with a window it opened, before it closes it.
    virtual void seen(const QString &name, QWidget *window)
    {
        Q_UNUSED(name);
        Q_UNUSED(window);
    }

    // Opens a window with `open`, hands it to seen() and closes it (with
    // `close`, or as its title bar's close button does).
    void window(const QString &name, const std::function<void()> &open,
                const std::function<void(QWidget *)> &close = {})
    {
        QPointer<QWidget> closed;
        const bool shown = whenWindowShows(
            [](QWidget *top) { return !qobject_cast<QSplashScreen *>(top) && !qobject_cast<QMenu *>(top); },
            [&](QWidget *window) {
                settleLayout();
                seen(name, window);
                closed = window;
                if (close)
                    close(window);
                else
                    window->close();
            },
            open);
        if (!shown)
            trouble << name + QStringLiteral(" not shown");
        else if (!QTest::qWaitFor([&closed] { return !closed || !closed->isVisible(); }, 10000))
            trouble << name + QStringLiteral(" not closed");
        settleLayout();
    }

    // Clicks the standard button `which` of a box (closes it without one).
    static void answer(QWidget *box, QDialogButtonBox::StandardButton which)
    {
        for (QDialogButtonBox *bb : box->findChildren<QDialogButtonBox *>())
            if (QPushButton *b = bb->button(which)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        box->close();
    }

    // Right click on a line of the projector tree and the entry of `action`;
    // `opened`, when given, sees the menu first.
    void treeMenu(const QString &line, const char *action, std::function<void(QMenu *)> opened = {})
    {
        QTreeWidgetItem *item = s.treeItem(line);
        if (!item) {
            trouble << line + QStringLiteral(" not in the tree");
            return;
        }
        const auto pick = whenMenuOpens([action](QAction *a) { return named(a, action); }, std::move(opened));
        const QPoint pos = s.tree()->visualItemRect(item).center();
        QTest::mouseClick(s.tree()->viewport(), Qt::LeftButton, {}, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, s.tree()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(s.tree()->viewport(), &event);
        if (!pick->wait())
            trouble << QLatin1String(action) + QStringLiteral(" not in the menu of ") + line;
    }

    // Chooses a language through the corner's language menu; `opened`, when
    // given, sees the menu first.
    bool chooseLanguage(const QString &code, std::function<void(QMenu *)> opened = {})
    {
        QToolButton *b = cornerButton(s.w.get(), QStringLiteral("btnLanguage"));
        if (!b)
            return false;
        const auto pick = whenMenuOpens([code](QAction *a) { return a->data().toString() == code; }, std::move(opened));
        QTest::mouseClick(b, Qt::LeftButton);
        return pick->wait();
    }
};

} // namespace UserPath
