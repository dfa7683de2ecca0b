/*
 * Walks the owner's whole object subtree and unhooks each descendant from it.
 */
#include "widgets/ChildSignals.h"

#include <QObject>

void disconnectFromDescendants(QObject *owner)
{
    if (!owner)
        return;
    const QList<QObject *> descendants = owner->findChildren<QObject *>();
    // The null signal and method match every connection, lambdas with owner as context included.
    for (QObject *child : descendants)
        QObject::disconnect(child, nullptr, owner, nullptr);
}
