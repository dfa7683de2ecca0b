/*
 * Keeps a process-wide list of call records: trace() and traceObject() format class, method and
 * argument, and StubTrace::record() appends the result.
 */
#include "stubtrace.h"

namespace StubTrace {
namespace {
QStringList &store()
{
    static QStringList list;
    return list;
}
} // namespace

void record(const QString &entry)
{
    store().append(entry);
}

QStringList entries()
{
    return store();
}

void clear()
{
    store().clear();
}
} // namespace StubTrace

PlaceholderWidget::PlaceholderWidget(MainWindow *mainWindow, QWidget *parent)
    : QWidget(parent), mMainWindow(mainWindow)
{
}

void PlaceholderWidget::trace(const char *method, const QString &arg) const
{
    traceObject(this, method, arg);
}

void traceObject(const QObject *object, const char *method, const QString &arg)
{
    QString entry = QLatin1String(object->metaObject()->className()) + QStringLiteral("::")
                    + QLatin1String(method);
    // Only a null argument leaves out the brackets; an empty one is recorded as
    // "slotIP_Selected()" with its class in front.
    if (!arg.isNull())
        entry += QLatin1Char('(') + arg + QLatin1Char(')');
    StubTrace::record(entry);
}
