#pragma once
// A main window as far as the mask transfer needs it: the real caption
// table and the QL-1080 catalogue the build ships, answered through the
// registry's catalogue lookup, the connected projectors and the console.

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "catalogue/commandtable.h"
#include "../support/MaskingHostStandIn.h"

#include <QStringList>

class MaskingCatalogueHost : public MaskingHostStandIn
{
public:
    MaskingCatalogueHost()
        : catalogue(*panel.registry.commandCatalogue()), captions(panel.registry.captions()),
          console(panel.console.lines)
    {
        Catalogue::ReadableSettings readable;
        Catalogue::parseCaptionTable(QString::fromUtf8(Catalogue::captionTableText()), &captions, &readable);
        catalogue.readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), &catalogue);
        panel.sender.port = 7000;
    }
    QWidget *dialogParent() override { return nullptr; }

    // The projector at ip is a connected QL-1080.
    bool addProjector(const QString &ip)
    {
        projector = ip;
        panel.registry.setConnected({ip});
        catalogue.loadBlock(ip, QStringLiteral("QL-1080"), QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), {});
        return catalogue.hasBlock(ip);
    }
    QString key(const QString &function) const { return panel.registry.catalogue().cmdName2opByIP(function, projector); }
    // The catalogue gives a function another function's command key.
    void setKey(const QString &function, const QString &key)
    {
        CommandTable *table = catalogue.table();
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->index(r, CommandCatalogue::ColFunction).data().toString() == function)
                table->setData(table->index(r, CommandCatalogue::ColOp), key);
    }

    CommandCatalogue &catalogue;
    Catalogue::WidgetFuncMap &captions;
    QString projector;
    QStringList &console;
};
