/*
 * Connects a TransferRow to the link, registry and window through callbacks and signals.
 */
#include "project/TransferHost.h"

#include "catalogue/CatalogueLookup.h"
#include "link/ProjectorLink.h"
#include "project/TransferRow.h"
#include "registry/ProjectorRegistry.h"

void TransferParts::serve(TransferRow &row) const
{
    // The lambdas capture these pointers, not this, so the row may outlive the TransferParts
    // object. What they point to must outlive the row.
    const ProjectorLink *const projectorLink = link;
    ProjectorRegistry *const projectors = registry;
    SettingsTransferHost *const window = host;
    row.portOf = [projectorLink](const QString &ip) { return projectorLink->getTcpPortByIP(ip); };
    row.convert = [projectors](const QString &ip, const QString &key, const QString &value) {
        QString shown = value;
        // Converts in place, starting from the received value.
        projectors->catalogue().convertCmdResultValue(ip, key, shown);
        return shown;
    };
    QObject::connect(&row, &TransferRow::logLine, &row, [window](const QString &line) { window->logMessage(line); });
    QObject::connect(&row, &TransferRow::statusLine, &row,
                     [window](const QString &text) { window->statusMessage(text); });
}
