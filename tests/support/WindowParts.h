#pragma once
// The parts of a window as its user and its subsystems find them: by the
// object name the form or the code gave them, or, for a panel or view the
// window holds once, by its class.

#include <QList>
#include <QObject>
#include <QStackedWidget>
#include <QString>
#include <QtGlobal>

// The part of `window` named `name` (a widget, an action, a timer...); null
// when there is none. Several of that class and name would make the choice
// a guess: that is reported, and the first is taken.
template <class T>
T *partNamed(const QObject *window, const QString &name)
{
    const QList<T *> found = window->findChildren<T *>(name);
    if (found.size() > 1)
        qWarning("%d parts named %s", int(found.size()), qPrintable(name));
    return found.value(0);
}

// The one part of class T in `window`; null while none is built.
template <class T>
T *onlyPart(const QObject *window)
{
    const QList<T *> found = window->findChildren<T *>();
    if (found.size() > 1)
        qWarning("%d parts of class %s", int(found.size()), T::staticMetaObject.className());
    return found.value(0);
}

// The main window's central pages: the views of the tasks, one shown at a time.
inline QStackedWidget *centralPages(const QObject *window)
{
    return partNamed<QStackedWidget>(window, QStringLiteral("stackedWidget"));
}
