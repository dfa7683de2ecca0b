#pragma once
// Small helpers shared by tests of several folders.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QLabel>
#include <QTest>
#include <QWidget>

// The whole content of a file; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The non-empty lines of a text file; none when it cannot be read.
inline QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A named child widget of a form; a test that misses one stops at once.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("missing child %s", name);
    return w;
}

// The text of a box the program shows on its own (a window whose object name
// starts with `namePrefix`): its longest shown text, once such a box shows
// within `ms`; empty when none does.
inline QString shownBoxText(const QString &namePrefix, int ms)
{
    QString text;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || !top->objectName().startsWith(namePrefix))
                    continue;
                for (QLabel *l : top->findChildren<QLabel *>())
                    if (l->isVisible() && l->text().size() > text.size())
                        text = l->text();
            }
            return !text.isEmpty();
        },
        ms);
    return text;
}
