#pragma once

#include "catalogue/captiontable.h"
#include "common/ProgramDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

class CommandCatalogue;

// What the settings-transfer dialogs (read into the project, write back,
// backup, restore) need of the main window. The main window implements it;
// the defaults let a dialog stand on its own.
class SettingsTransferHost
{
public:
    virtual ~SettingsTransferHost() = default;

    // The command table of all projectors; null when there is none.
    virtual const CommandCatalogue *catalogue() const { return nullptr; }
    // The caption table: control object name -> function, and its readable rows.
    virtual const Catalogue::WidgetFuncMap &widgetFunctions() const = 0;
    virtual const Catalogue::ReadableSettings &readableSettings() const = 0;
    // Stores an answered value in the command table and returns its display text.
    virtual QString convertReplyValue(const QString &ip, const QString &key, const QString &value)
    {
        Q_UNUSED(ip);
        Q_UNUSED(key);
        return value;
    }
    virtual int tcpPort(const QString &ip) const { Q_UNUSED(ip); return Defaults::CommandPort; }
    // Console line and status-bar text.
    virtual void logMessage(const QString &line) { Q_UNUSED(line); }
    virtual void statusMessage(const QString &text) { Q_UNUSED(text); }
    // The writers of the files the project keeps per projector, in the order
    // they go to a projector (owned by parent); none by default.
    virtual QList<class StoredFileWrite *> storedFileWrites(QObject *parent)
    {
        Q_UNUSED(parent);
        return {};
    }
    virtual QString projectFilePath() const { return QString(); }
    // Connected projectors, in the order they first answered.
    virtual QStringList connectedIPs() const { return QStringList(); }
    virtual bool statusPollEnabled() const { return false; }
    virtual void setStatusPollEnabled(bool on) { Q_UNUSED(on); }
};
