#pragma once

#include "catalogue/captiontable.h"
#include "common/ProgramDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProgramSettings;
class ProjectorLink;
class ProjectorRegistry;
class QObject;

// What the settings-transfer dialogs (read into the project, write back,
// backup, restore) need of the main window. The main window implements it.
class SettingsTransferHost
{
public:
    virtual ~SettingsTransferHost() = default;

    // Console line and status-bar text.
    virtual void logMessage(const QString &line) = 0;
    virtual void statusMessage(const QString &text) = 0;
    // The writers of the files the project keeps per projector, in the order
    // they go to a projector (owned by parent).
    virtual QList<class StoredFileWrite *> storedFileWrites(QObject *parent) = 0;
};

// What a settings-transfer dialog works with: the projector registry (the
// command table, the caption table and its readable rows, the reply
// conversion and the connected projectors, in the order they first
// answered), the link's port of each projector, the program settings (the
// status poll is held off while a backup or restore runs) and the window's
// part above.
struct TransferParts
{
    ProjectorRegistry *registry = nullptr;
    const ProjectorLink *link = nullptr;
    ProgramSettings *settings = nullptr;
    SettingsTransferHost *host = nullptr;

    // A row's projector port, its answers stored in the command table and
    // shown as their display text, and its console and status lines.
    void serve(class TransferRow &row) const;
};
