#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `step` for each item of a list in order, one item per pass of the
// event loop, so that work over every projector of a wall never holds the
// window. Nothing more runs once `context` is gone.
inline void runStepped(QObject *context, const QStringList &items, std::function<void(const QString &)> step)
{
    struct State
    {
        QStringList items;
        int next = 0;
        std::function<void(const QString &)> step;
        QPointer<QObject> context;
    };
    auto state = std::make_shared<State>();
    state->items = items;
    state->step = std::move(step);
    state->context = context;
    auto run = std::make_shared<std::function<void()>>();
    *run = [state, weak = std::weak_ptr<std::function<void()>>(run)] {
        if (!state->context || state->next >= state->items.size())
            return;
        state->step(state->items.at(state->next++));
        if (state->context && state->next < state->items.size()) {
            if (auto again = weak.lock())
                QTimer::singleShot(0, state->context, [again] { (*again)(); });
        }
    };
    QTimer::singleShot(0, context, [run] { (*run)(); });
}
