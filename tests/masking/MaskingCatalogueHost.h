#pragma once
// A main window as far as the mask transfer needs it: the real caption
// table, the command keys of the QL-1080 catalogue the build ships, the
// connected projectors and the console.

#include "catalogue/captiontable.h"
#include "catalogue/cataloguecsv.h"
#include "../support/MaskingHostStandIn.h"
#include "../support/PanelHostStandIn.h"

#include <QHash>
#include <QStringList>

class MaskingCatalogueHost : public MaskingHostStandIn, public PanelHostStandIn
{
public:
    MaskingCatalogueHost()
    {
        Catalogue::ReadableSettings readable;
        Catalogue::parseCaptionTable(QString::fromUtf8(Catalogue::captionTableText()), &captions, &readable);
        Catalogue::CsvRows rows;
        Catalogue::readCatalogueFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/QL-1080.csv"), &rows);
        for (const QStringList &row : rows)
            if (row.size() > 2)
                keys.insert(row.at(1), row.at(2));
    }
    PanelHost *panelHost() override { return this; }
    QWidget *dialogParent() override { return nullptr; }

    QString functionOfObject(const QString &objectName) const override { return captions.value(objectName); }
    bool hasCaptionTable() const override { return true; }
    // Keys of the projector (any address while none is named).
    QString cmdName2opByIP(const QString &function, const QString &ip) override
    {
        return projector.isEmpty() || ip == projector ? keys.value(function) : QString();
    }
    int tcpPortByIP(const QString &) override { return 7000; }
    QStringList connectedIPs() const override { return connected; }
    void displayLogMessage(const QString &line) override { console << line; }

    Catalogue::WidgetFuncMap captions;
    QHash<QString, QString> keys;
    QString projector;
    QStringList connected;
    QStringList console;
};
