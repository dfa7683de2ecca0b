#pragma once

#include "catalogue/captiontable.h"
#include "common/ProgramDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

class CommandCatalogue;

// What the settings-transfer dialogs (read into the project, write back,
// backup, restore) need of the main window. The main window implements it.
class SettingsTransferHost
{
public:
    virtual ~SettingsTransferHost() = default;

    // The command table of all projectors; null when there is none.
    virtual const CommandCatalogue *catalogue() const = 0;
    // The caption table: control object name -> function, and its readable rows.
    virtual const Catalogue::WidgetFuncMap &widgetFunctions() const = 0;
    virtual const Catalogue::ReadableSettings &readableSettings() const = 0;
    // Stores an answered value in the command table and returns its display text.
    virtual QString convertReplyValue(const QString &ip, const QString &key, const QString &value) = 0;
    virtual int tcpPort(const QString &ip) const = 0;
    // Console line and status-bar text.
    virtual void logMessage(const QString &line) = 0;
    virtual void statusMessage(const QString &text) = 0;
    // The writers of the files the project keeps per projector, in the order
    // they go to a projector (owned by parent).
    virtual QList<class StoredFileWrite *> storedFileWrites(QObject *parent) = 0;
    virtual QString projectFilePath() const = 0;
    // Connected projectors, in the order they first answered.
    virtual QStringList connectedIPs() const = 0;
    virtual bool statusPollEnabled() const = 0;
    virtual void setStatusPollEnabled(bool on) = 0;
};
